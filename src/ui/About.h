#pragma once

// The about box: product, version and the maker's two links.

#include <QDialog>

class QLabel;
class QPushButton;

namespace zentaric::ui {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

private:
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* lblMail;
    QLabel* lblWeb;
    QPushButton* OKButton;
};

} // namespace zentaric::ui
