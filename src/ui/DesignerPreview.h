#pragma once

// Puts the live preview into the designer window: the dock, the menu "&Ansicht" with "&Vorschau",
// and the controls of the window and its dialogs that the preview follows and marks.

namespace zentaric::ui {

class TDesignerWindow;
class TPreviewDock;
struct TDesignerDialogs;

TPreviewDock* attachPreview(TDesignerWindow& form, const TDesignerDialogs& dialogs);

} // namespace zentaric::ui
