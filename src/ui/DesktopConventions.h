#pragma once

// What users of a desktop program expect of every window: Qt's own dialogs in German, a mnemonic
// on every button, Enter in an input field that adds to its list.

class QAbstractButton;
class QCoreApplication;
class QLineEdit;
class QWidget;

namespace zentaric::ui {

// Loads Qt's own German texts, so that file, print and message dialogs speak German whatever the
// system's language. False when they are not installed (Debian: qt6-translations-l10n).
bool installGermanQtTexts(QCoreApplication& app);

// Gives every button and check box of `window` that has no mnemonic one: the first letter of its
// caption that no control visible together with it uses (the menu bar included). Captions that
// carry one keep it; running again after a caption changed gives only that caption one.
void assignMnemonics(QWidget* window);

// Enter in `field` clicks `add` instead of reaching the dialog's default button.
void addOnEnter(QLineEdit* field, QAbstractButton* add);

} // namespace zentaric::ui
