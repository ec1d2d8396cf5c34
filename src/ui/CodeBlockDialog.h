#pragma once

// The base of the enumeration and structure dialogs: a code block is entered on the left and
// generated into a code pane of the dialog's own on the right; "Übernehmen" hands that pane to the
// session. Every showing fills the lists for the designer's language as the session says. The
// fields edit the session's design and show what it holds.

#include "designer/DesignerSession.h"

#include <QDialog>
#include <QList>

#include <functional>

class QLayout;
class QPushButton;

namespace zentaric::ui {

class CodePane;

class TCodeBlockDialog : public QDialog, private IDesignListener {
    Q_OBJECT
public:
    CodePane* txtCode() const { return txtCode_; }

    virtual void FormShow() = 0;

protected:
    TCodeBlockDialog(TDesignerSession& session, const QString& objectName, const QString& caption, QWidget* parent);

    // The entry side (head, members, the generate buttons) left, the code pane with its clear and
    // take-over buttons right; Tab runs down the left, then through the code side.
    void layOut(QLayout* head, QWidget* members, const QList<QPushButton*>& generateButtons, QPushButton* clear,
                QPushButton* takeOver, int height, const QList<QWidget*>& leftTabOrder);
    // "Übernehmen": hands the pane to the designer and closes.
    void takeOver();

    void showEvent(QShowEvent* event) override;

    // The dialog's own fields of the design: shown again after a change of one of them.
    virtual bool showsField(TDesignField field) const = 0;
    virtual void showFields() = 0;
    // Runs SHOW, whose changes of the fields are the session's values, not edits.
    void whileShowing(const std::function<void()>& show);
    // An edit of a field, unless the field is being shown.
    bool edited() const { return !showing_; }

    TDesignerSession& session_;
    CodePane* txtCode_;

private:
    virtual void handOver() = 0;
    void designChanged(const TDesignChange& change) override;

    TDesignSubscription subscription_;
    bool showing_ = false;
};

} // namespace zentaric::ui
