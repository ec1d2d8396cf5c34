/*
 * Provides the frame shared by dialogs that generate code into a pane and hand it to the session.
 * A derived class passes its widgets to layOut() and supplies FormShow(), showFields(),
 * showsField() and handOver(). Design changes come in through the subscription and redraw the
 * fields under whileShowing(), so that edited() is false meanwhile.
 */
#include "ui/CodeBlockDialog.h"

#include "model/Texts.h"
#include "ui/CodePane.h"
#include "ui/QtText.h"
#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace zentaric::ui {

TCodeBlockDialog::TCodeBlockDialog(TDesignerSession& session, const QString& objectName, const QString& caption,
                                   QWidget* parent)
    : QDialog(parent), session_(session), subscription_(session.subscribe(*this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    txtCode_ = new CodePane(QStringLiteral("txtCode"), this);
}

void TCodeBlockDialog::layOut(QLayout* head, QWidget* members, const QList<QPushButton*>& generateButtons,
                              QPushButton* clear, QPushButton* takeOver, int height,
                              const QList<QWidget*>& leftTabOrder)
{
    auto* left = new QVBoxLayout;
    left->addLayout(head);
    left->addWidget(members, 1);
    for (QPushButton* button : generateButtons)
        left->addWidget(button);

    auto* codeButtons = new QHBoxLayout;
    codeButtons->addWidget(clear);
    codeButtons->addStretch();
    codeButtons->addWidget(takeOver);
    auto* right = new QVBoxLayout;
    right->addWidget(makeLabel(qs(kUiQuellcode), txtCode_, this));
    right->addWidget(txtCode_, 1);
    right->addLayout(codeButtons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    // Only the code side stretches, so extra width goes to the pane.
    layout->addLayout(right, 1);
    resize(860, height);

    QList<QWidget*> order = leftTabOrder;
    for (QPushButton* button : generateButtons)
        order << button;
    order << txtCode_ << clear << takeOver;
    // Links neighbours: a left order of A, B with one generate button G gives A, B, G, pane,
    // clear, take-over in five calls.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TCodeBlockDialog::takeOver()
{
    handOver();
    accept();
}

void TCodeBlockDialog::whileShowing(const std::function<void()>& show)
{
    // Restoring the earlier value instead of false keeps nested calls right: after an inner call
    // ends, the outer one still counts as showing.
    const bool before = showing_;
    showing_ = true;
    show();
    showing_ = before;
}

void TCodeBlockDialog::designChanged(const TDesignChange& change)
{
    if (change.kind == TDesignChange::Kind::Reset ||
        (change.kind == TDesignChange::Kind::Field && showsField(change.field)))
        whileShowing([this] { showFields(); });
}

void TCodeBlockDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as on restoring a minimised
    // window; they must not set the dialog up afresh.
    if (!event->spontaneous())
        FormShow();
}

} // namespace zentaric::ui
