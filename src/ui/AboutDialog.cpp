/*
 * Builds the modal about box and makes its mail and web labels work as links by mouse and
 * keyboard. TLinkLabel holds an address and turns a left click, Enter or Space into its clicked()
 * signal. The dialog connects that signal to a handler, which passes the label's address to the
 * IUserInteraction given at construction. That object is kept by reference and must outlive the
 * dialog.
 */
#include "ui/AboutDialog.h"

#include "model/Texts.h"
#include "ui/QtText.h"
#include "ui/UserInteraction.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

// The maker is a setting of the build (src/CMakeLists.txt).
#if !defined(ZENTARIC_AUTHOR) || !defined(ZENTARIC_MAIL) || !defined(ZENTARIC_WEB)
#error "ZENTARIC_AUTHOR, ZENTARIC_MAIL and ZENTARIC_WEB must be defined by the build"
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

TLinkLabel::TLinkLabel(const QString& objectName, const QString& text, const QUrl& address, QWidget* parent)
    : QLabel(text, parent), address_(address)
{
    setObjectName(objectName);
    setAccessibleName(text);
    // Assistive tools can tell the target as well as the shown text, which may differ, as with the
    // mailto: prefix.
    setAccessibleDescription(address.toString());
    setCursor(Qt::PointingHandCursor);
    // A QLabel takes no focus by default; without this, Tab would skip the link and
    // keyPressEvent() would get no keys.
    setFocusPolicy(Qt::StrongFocus);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget pressed on also gets the release when the pointer has left it, so the rect() test
    // lets the person cancel a click by dragging off the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void TLinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The key event stays accepted here, so Enter on a link does not travel on to the dialog,
        // where it would press the default button and close the box.
        emit clicked();
        break;
    default:
        // Other keys are left to the base class, which lets them pass to the dialog, so Escape
        // still closes it.
        QLabel::keyPressEvent(event);
    }
}

TAboutDialog::TAboutDialog(IUserInteraction& interaction, QWidget* parent) : QDialog(parent), ui_(interaction)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(qs(kUiInfo));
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
    // The focus rule needs a selector, so the plain style is wrapped in one too. The QLabel
    // selector also matches derived classes such as TLinkLabel. The background is what shows the
    // keyboard user which link has the focus.
    const QString link = QStringLiteral("QLabel { %1 color: blue; text-decoration: underline; }"
                                        " QLabel:focus { background-color: #dde8f6; }")
                             .arg(emphasis);
    ProductName = styledLabel(QStringLiteral("ProductName"), QStringLiteral("Zentaric"),
                              emphasis + QStringLiteral(" color: teal; font-size: 24pt;"), this);
    Version = styledLabel(QStringLiteral("Version"), qs(kUiVersion20), emphasis, this);
    Copyright = styledLabel(QStringLiteral("Copyright"),
                            qs(kUiProgrammedBy) + QStringLiteral(ZENTARIC_AUTHOR), emphasis, this);
    lblMail = new TLinkLabel(QStringLiteral("lblMail"), QStringLiteral(ZENTARIC_MAIL),
                             QUrl(QStringLiteral("mailto:") + QStringLiteral(ZENTARIC_MAIL)), this);
    // The web text serves as both label and address without a prefix, so ZENTARIC_WEB has to
    // include its own scheme, whereas the mail address gets mailto: added above.
    lblWeb = new TLinkLabel(QStringLiteral("lblWeb"), QStringLiteral(ZENTARIC_WEB), QUrl(QStringLiteral(ZENTARIC_WEB)),
                            this);
    lblMail->setStyleSheet(link);
    lblWeb->setStyleSheet(link);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    OKButton = makeButton(QStringLiteral("OKButton"), qs(kUiOK), this);
    OKButton->setDefault(true);

    auto* title = new QVBoxLayout;
    title->setSpacing(0);
    title->addWidget(ProductName, 0, Qt::AlignLeft);
    title->addWidget(Version, 0, Qt::AlignLeft);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    // Tight enough that the version fits under the product name above the picture in 411 pixels.
    layout->setContentsMargins(10, 4, 10, 8);
    layout->setSpacing(2);
    layout->addLayout(title);
    layout->addWidget(ProgramIcon, 0, Qt::AlignLeft);
    layout->addWidget(Copyright, 0, Qt::AlignRight);
    layout->addWidget(lblMail, 0, Qt::AlignRight);
    layout->addWidget(lblWeb, 0, Qt::AlignRight);
    layout->addStretch();
    layout->addWidget(rule);
    layout->addLayout(bottom);
    // The height is tight: 411 less the margins 4 and 8 and the 240 of the picture leaves 159
    // pixels for the remaining rows and gaps. A larger font or another row has to fit into that.
    setFixedSize(508, 411);

    // Each call links one pair, giving mail, web, OK.
    setTabOrder(lblMail, lblWeb);
    setTabOrder(lblWeb, OKButton);
    OKButton->setFocus(); // Enter closes the box, as its default button

    // Mouse and keyboard both arrive here, as TLinkLabel reports them with the same signal.
    connect(lblMail, &TLinkLabel::clicked, this, [this] { lblMailClick(); });
    connect(lblWeb, &TLinkLabel::clicked, this, [this] { lblWebClick(); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The desktop's result is not reported: without a registered program nothing happens.
void TAboutDialog::lblMailClick() { ui_.openUrl(lblMail->address()); }

void TAboutDialog::lblWebClick() { ui_.openUrl(lblWeb->address()); }

} // namespace zentaric::ui
