#pragma once

// The compiler dialog: one field per compiler setting (languages may share one), in table order; the
// fields are the compiler paths in use for the whole run, and "OK" keeps them for the next start.

#include "compilers/CompilerSettings.h"
#include "model/ClassModel.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class TCompilerDialog : public QDialog {
    Q_OBJECT
public:
    // Without a store of its own the dialog keeps the values in the user's settings.
    explicit TCompilerDialog(IUserInteraction& interaction, QWidget* parent = nullptr,
                          std::unique_ptr<ISettingsStore> store = nullptr);
    ~TCompilerDialog() override;

    // The field of a language; empty for a language without a compiler.
    QString path(TTargetLanguage language) const;
    void setPaths(const TCompilerPaths& paths);
    TCompilerPaths paths() const;
    // Seconds a compiler may run, as read at start.
    int timeLimitSeconds() const { return timeLimitSeconds_; }

    // Start-up read: the values into the fields, in order, and the time limit. A value that
    // cannot be read shows its message; the reading of the paths stops there.
    void readSettings();

    // Detection for "Automatisch ermitteln" and for the designer's "Klasse Kompilieren".
    std::string DetectCompilerPath(TTargetLanguage language) const;
    void setDetection(std::function<std::string(TTargetLanguage)> detect) { detect_ = std::move(detect); }
    // A detected path becomes the language's field and is kept as "OK" keeps the fields.
    void keepDetected(TTargetLanguage language, const QString& path);

    // Handlers.
    void browseClick(TTargetLanguage language);
    void btnAutoDetectClick();
    void btnOKClick();

private:
    struct TCompilerRow {
        std::vector<TTargetLanguage> languages; // those that keep this setting, in table order
        QLineEdit* field;
        QPushButton* browse;
    };
    QLineEdit* field(TTargetLanguage language) const;
    // Writes the fields to the store; false, and told, when they cannot be written.
    bool keepFields(QWidget* owner);

    IUserInteraction& ui_;
    std::unique_ptr<ISettingsStore> store_;
    std::function<std::string(TTargetLanguage)> detect_;
    TFileDialogOptions od_; // shared by the browse buttons
    int timeLimitSeconds_ = kDefaultTimeLimitSeconds;

    std::vector<TCompilerRow> rows_; // txtVB with VBBrowse, txtCS with CSBrowse, ...
    QPushButton* btnAutoDetect;
    QPushButton* btnOK;
    QPushButton* btnAbbrechen;
};

} // namespace zentaric::ui
