#pragma once

// Puts the live preview into the designer window: the dock, the menu "&Ansicht" with "&Vorschau",
// and the controls of the window and its dialogs that the preview follows and marks.

namespace zentaric::ui {

class TForm1;
class TPreviewDock;
struct TDesignerDialogs;

TPreviewDock* attachPreview(TForm1& form, const TDesignerDialogs& dialogs);

} // namespace zentaric::ui
