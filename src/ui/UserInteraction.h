#pragma once

// Everything a window asks of the person goes through here, so that a test can answer in its place.

#include "documents/ClassFileRegions.h"
#include "model/Outcome.h"

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QUrl;
class QWidget;

namespace zentaric::ui {

struct TFileDialogOptions {
    QString title;
    QString filter;        // Qt filter text: "Name (*.ext);;Other (*.*)"
    QString defaultSuffix; // without the dot; added to a name typed without one
    bool confirmOverwrite = false;
    QString proposedName; // the file name the dialog starts with; empty: none
    QString folder;       // where the dialog opens; empty: where Qt chooses
};

// The answers to the question before unsaved work would be discarded.
enum class TUnsavedChoice { Save, Discard, Cancel };

class IUserInteraction {
public:
    virtual ~IUserInteraction() = default;

    // A modal box with the information icon and one OK button.
    virtual void information(QWidget* owner, const QString& title, const QString& text) = 0;
    // The same without an icon.
    virtual void notice(QWidget* owner, const QString& title, const QString& text) = 0;
    // The application's general error box.
    virtual void error(QWidget* owner, const QString& text) = 0;
    // An information box that also shows a longer text to read, such as a compiler's output.
    virtual void report(QWidget* owner, const QString& title, const QString& text, const QString& details) = 0;
    // A question whose answers are buttons, the first the default and the last the one Escape gives;
    // the index of the answer chosen, -1 when the box was closed.
    virtual int choose(QWidget* owner, const QString& title, const QString& text, const QStringList& answers) = 0;
    // A one-line input box; nullopt when the person cancels or closes it.
    virtual std::optional<QString> inputText(QWidget* owner, const QString& caption, const QString& prompt,
                                             const QString& defaultText) = 0;
    // "Speichern", "Verwerfen", "Abbrechen" in the desktop's order; closing the box cancels.
    virtual TUnsavedChoice askUnsavedChanges(QWidget* owner, const QString& text) = 0;
    // The full path confirmed in a file dialog; nullopt when cancelled.
    virtual std::optional<QString> openFileName(QWidget* owner, const TFileDialogOptions& options) = 0;
    virtual std::optional<QString> saveFileName(QWidget* owner, const TFileDialogOptions& options) = 0;
    // The print dialog on the given printer, which takes the choice; true when confirmed.
    virtual bool printDialog(QWidget* owner, QPrinter& printer) = 0;
    // Hands an address ("mailto:", web) to the desktop's default program; its result is not reported.
    virtual void openUrl(const QUrl& url) = 0;
    // A warning with two buttons; true for the first, false for the second or when closed.
    virtual bool question(QWidget* owner, const QString& title, const QString& text, const QString& yes,
                          const QString& no) = 0;
    // The diff view of a class file update; true when the person chose to update.
    virtual bool confirmUpdate(QWidget* owner, const TClassFileUpdate& update) = 0;
};

// The box the outcome's kind asks for, with its caption and text.
void showOutcome(IUserInteraction& ui, QWidget* owner, const TOutcome& outcome);

// Shows real Qt dialogs.
class QtUserInteraction final : public IUserInteraction {
public:
    void information(QWidget* owner, const QString& title, const QString& text) override;
    void notice(QWidget* owner, const QString& title, const QString& text) override;
    void error(QWidget* owner, const QString& text) override;
    void report(QWidget* owner, const QString& title, const QString& text, const QString& details) override;
    int choose(QWidget* owner, const QString& title, const QString& text, const QStringList& answers) override;
    std::optional<QString> inputText(QWidget* owner, const QString& caption, const QString& prompt,
                                     const QString& defaultText) override;
    TUnsavedChoice askUnsavedChanges(QWidget* owner, const QString& text) override;
    std::optional<QString> openFileName(QWidget* owner, const TFileDialogOptions& options) override;
    std::optional<QString> saveFileName(QWidget* owner, const TFileDialogOptions& options) override;
    bool printDialog(QWidget* owner, QPrinter& printer) override;
    void openUrl(const QUrl& url) override;
    bool question(QWidget* owner, const QString& title, const QString& text, const QString& yes,
                  const QString& no) override;
    bool confirmUpdate(QWidget* owner, const TClassFileUpdate& update) override;
};

} // namespace zentaric::ui
