#pragma once

// The base of the enumeration and structure dialogs: a code block is entered on the left and
// generated into a code pane of the dialog's own on the right; "Übernehmen" hands that pane to the
// designer. Every showing fills the lists for the designer's language as the session says.

#include <QDialog>
#include <QList>

class QLayout;
class QPushButton;

namespace zentaric::ui {

class CodePane;
class IDesignerLink;

class TCodeBlockDialog : public QDialog {
    Q_OBJECT
public:
    CodePane* txtCode() const { return txtCode_; }

    virtual void FormShow() = 0;

protected:
    TCodeBlockDialog(IDesignerLink& designer, const QString& objectName, const QString& caption, QWidget* parent);

    // The entry side (head, members, the generate buttons) left, the code pane with its clear and
    // take-over buttons right; Tab runs down the left, then through the code side.
    void layOut(QLayout* head, QWidget* members, const QList<QPushButton*>& generateButtons, QPushButton* clear,
                QPushButton* takeOver, int height, const QList<QWidget*>& leftTabOrder);
    // "Übernehmen": hands the pane to the designer and closes.
    void takeOver();

    void showEvent(QShowEvent* event) override;

    IDesignerLink& designer_;
    CodePane* txtCode_;

private:
    virtual void handOver() = 0;
};

} // namespace zentaric::ui
