/*
 * Builds a modal about box of fixed size whose content is set up entirely in the constructor. The
 * labels come from styledLabel(), the rows are stacked in one vertical layout, and the OK button
 * closes the box through accept().
 */
#include "ui/About.h"

#include "ui/Widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#ifndef ZENTARIC_AUTHOR
#define ZENTARIC_AUTHOR "Zentaric"
#endif
#ifndef ZENTARIC_MAIL
#define ZENTARIC_MAIL ""
#endif
#ifndef ZENTARIC_WEB
#define ZENTARIC_WEB ""
#endif

namespace zentaric::ui {
namespace {

// The text doubles as the accessible name, and the object name lets the label be found from
// outside. The parent owns the returned label.
QLabel* styledLabel(const QString& objectName, const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setStyleSheet(style);
    label->setAccessibleName(text);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
    // The white Window colour is painted only because the background is filled automatically;
    // palette() returns a copy, so the change takes effect with setPalette().
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/zentaric/product.svg")).pixmap(320, 240));
    // QIcon may return a pixmap smaller than asked for, so the label's size is fixed separately
    // and the rows below keep their place.
    ProgramIcon->setFixedSize(320, 240);
    ProgramIcon->setAccessibleName(QStringLiteral("Zentaric"));

    const QString emphasis = QStringLiteral("font-weight: bold; font-style: italic;");
    const QString link = emphasis + QStringLiteral(" color: blue; text-decoration: underline;");
    ProductName = styledLabel(QStringLiteral("ProductName"), QStringLiteral("Zentaric"),
                              emphasis + QStringLiteral(" color: teal; font-size: 24pt;"), this);
    Version = styledLabel(QStringLiteral("Version"), QStringLiteral("Version 2.0"), emphasis, this);
    Copyright = styledLabel(QStringLiteral("Copyright"),
                            QStringLiteral("programmed by ") + QStringLiteral(ZENTARIC_AUTHOR), emphasis, this);
    lblMail = styledLabel(QStringLiteral("lblMail"), QStringLiteral(ZENTARIC_MAIL), link, this);
    lblWeb = styledLabel(QStringLiteral("lblWeb"), QStringLiteral(ZENTARIC_WEB), link, this);
    lblMail->setCursor(Qt::PointingHandCursor);
    lblWeb->setCursor(Qt::PointingHandCursor);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    OKButton = makeButton(QStringLiteral("OKButton"), QStringLiteral("OK"), this);
    OKButton->setDefault(true);

    // The row layouts are made without a parent; addLayout() below hands them to the dialog's
    // layout, which then owns them.
    auto* title = new QHBoxLayout;
    title->addWidget(ProductName, 0, Qt::AlignBottom);
    title->addWidget(Version, 0, Qt::AlignBottom);
    title->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 10);
    layout->setSpacing(4);
    layout->addLayout(title);
    layout->addWidget(ProgramIcon, 0, Qt::AlignLeft);
    layout->addWidget(Copyright, 0, Qt::AlignRight);
    layout->addWidget(lblMail, 0, Qt::AlignRight);
    layout->addWidget(lblWeb, 0, Qt::AlignRight);
    // Takes up the spare height, so the rule and the button stay at the bottom edge.
    layout->addStretch();
    layout->addWidget(rule);
    layout->addLayout(bottom);
    // With side margins of 10 each, 488 of the 508 pixels are usable, which leaves 168 beside the
    // 320 wide picture. In height, 411 less the margins 6 and 10 and the 240 of the picture leaves
    // 155 for the other rows and the gaps.
    setFixedSize(508, 411);

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zentaric::ui
