#pragma once

// The compiler dialog: its three fields are the compiler paths in use for the whole run.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class TfrmCompiler : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCompiler(QWidget* parent = nullptr);

    QString vbPath() const;
    QString csPath() const;
    QString javaPath() const;
    void setPaths(const QString& vb, const QString& cs, const QString& java);

private:
    QLineEdit* txtVB;
    QLineEdit* txtCS;
    QLineEdit* txtJava;
    QPushButton* VBBrowse;
    QPushButton* CSBrowse;
    QPushButton* JavaBrowse;
    QPushButton* btnAutoDetect;
    QPushButton* btnOK;
    QPushButton* btnAbbrechen;
};

} // namespace zentaric::ui
