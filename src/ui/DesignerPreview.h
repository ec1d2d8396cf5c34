#pragma once

// Puts the live preview into the designer window: the dock, which follows the window's session,
// the menu "&Ansicht" with "&Vorschau", and the places in the window and its dialogs where the
// preview marks its findings.

namespace zentaric::ui {

class TDesignerWindow;
class TPreviewDock;
struct TDesignerDialogs;

TPreviewDock* attachPreview(TDesignerWindow& form, const TDesignerDialogs& dialogs);

} // namespace zentaric::ui
