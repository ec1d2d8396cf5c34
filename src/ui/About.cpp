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
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/zentaric/product.svg")).pixmap(320, 240));
    ProgramIcon->setFixedSize(320, 240);
    ProgramIcon->setAccessibleName(QStringLiteral("Zentaric"));

    const QString emphasis = QStringLiteral("font-weight: bold; font-style: italic;");
    const QString link = emphasis + QStringLiteral(" color: blue; text-decoration: underline;");
    ProductName = styledLabel(QStringLiteral("ProductName"), QStringLiteral("Zentaric"),
                              emphasis + QStringLiteral(" color: teal; font-size: 28pt;"), this);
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

    auto* texts = new QVBoxLayout;
    texts->addWidget(ProductName);
    texts->addWidget(Version);
    texts->addStretch();
    texts->addWidget(Copyright, 0, Qt::AlignRight);
    texts->addWidget(lblMail, 0, Qt::AlignRight);
    texts->addWidget(lblWeb, 0, Qt::AlignRight);
    auto* top = new QHBoxLayout;
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(rule);
    layout->addLayout(bottom);
    setFixedSize(508, 411);

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zentaric::ui
