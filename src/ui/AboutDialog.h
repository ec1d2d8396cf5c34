#pragma once

// The about box: product, version and the maker's two links.

#include <QDialog>
#include <QLabel>
#include <QUrl>

class QPushButton;

namespace zentaric::ui {

class IUserInteraction;

// A label that opens its address when clicked, or when Enter or Space is pressed on it.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    TLinkLabel(const QString& objectName, const QString& text, const QUrl& address, QWidget* parent);
    QUrl address() const { return address_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QUrl address_;
};

class TAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAboutDialog(IUserInteraction& interaction, QWidget* parent = nullptr);

    // Handlers.
    void lblMailClick();
    void lblWebClick();

private:
    IUserInteraction& ui_;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    TLinkLabel* lblMail;
    TLinkLabel* lblWeb;
    QPushButton* OKButton;
};

} // namespace zentaric::ui
