#pragma once

// The compiler dialog: its fields are the compiler paths in use for the whole run; "OK" keeps
// them for the next start.

#include "compilers/CompilerSettings.h"
#include "model/ClassModel.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class TfrmCompiler : public QDialog {
    Q_OBJECT
public:
    // Without a store of its own the dialog keeps the values in the user's settings.
    explicit TfrmCompiler(IUserInteraction& interaction, QWidget* parent = nullptr,
                          std::unique_ptr<ISettingsStore> store = nullptr);
    ~TfrmCompiler() override;

    QString vbPath() const;
    QString csPath() const;
    QString javaPath() const;
    QString cppPath() const;
    void setPaths(const QString& vb, const QString& cs, const QString& java, const QString& cpp = QString());
    TCompilerPaths paths() const;
    // Seconds a compiler may run, as read at start.
    int timeLimitSeconds() const { return timeLimitSeconds_; }

    // Start-up read: the values into the fields, in order, and the time limit. A value that
    // cannot be read shows its message; the reading of the paths stops there.
    void readSettings();

    // Detection for "Automatisch ermitteln" and for the designer's "Klasse Kompilieren".
    std::string DetectCompilerPath(TTargetLanguage language) const;
    void setDetection(std::function<std::string(TTargetLanguage)> detect) { detect_ = std::move(detect); }

    // Handlers.
    void VBBrowseClick();
    void CSBrowseClick();
    void JavaBrowseClick();
    void CppBrowseClick();
    void btnAutoDetectClick();
    void btnOKClick();

private:
    void browse(QLineEdit* field);

    IUserInteraction& ui_;
    std::unique_ptr<ISettingsStore> store_;
    std::function<std::string(TTargetLanguage)> detect_;
    TFileDialogOptions od_; // shared by the browse buttons
    int timeLimitSeconds_ = kDefaultTimeLimitSeconds;

    QLineEdit* txtVB;
    QLineEdit* txtCS;
    QLineEdit* txtJava;
    QLineEdit* txtCpp;
    QPushButton* VBBrowse;
    QPushButton* CSBrowse;
    QPushButton* JavaBrowse;
    QPushButton* CppBrowse;
    QPushButton* btnAutoDetect;
    QPushButton* btnOK;
    QPushButton* btnAbbrechen;
};

} // namespace zentaric::ui
