/*
 * Checks the box opened by the designer's Info1 action: its texts, fixed size and picture, its two
 * links, its OK button and the way Tab runs through it. Qt Test calls init() and cleanup() around
 * each test, so each one works on a box from a new designer fixture. Links are judged by the URLs
 * recorded in the fixture's interaction object, in the order they were opened.
 */
#include "DesignerFixture.h"

#include "ui/AboutDialog.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

class AboutDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDesignerFixture> designer_;
    TAboutDialog* box_ = nullptr;

    QLabel* label(const char* name) { return control<QLabel>(box_, QString::fromLatin1(name)); }

private slots:
    void init()
    {
        designer_ = std::make_unique<TDesignerFixture>();
        box_ = designer_->dialogs().about;
    }

    void cleanup() { designer_.reset(); }

    // The maker's name and addresses are settings of the build.
    void namesTheProductAndTheMaker()
    {
        QCOMPARE(box_->windowTitle(), u"Info"_s);
        QCOMPARE(box_->size(), QSize(508, 411));
        // Equal minimum and maximum sizes keep the person from resizing the box.
        QCOMPARE(box_->minimumSize(), box_->maximumSize());
        QCOMPARE(box_->palette().color(QPalette::Window), QColor(Qt::white));
        QStringList texts;
        for (const char* name : {"ProductName", "Version", "Copyright", "lblMail", "lblWeb"})
            texts << label(name)->text();
        // Compared as one list, so the texts must stand in the same order as the object names in
        // the loop above.
        QCOMPARE(texts, (QStringList{u"Zentaric"_s, u"Version 2.0"_s, u"programmed by "_s + QStringLiteral(ZENTARIC_AUTHOR),
                                     QStringLiteral(ZENTARIC_MAIL), QStringLiteral(ZENTARIC_WEB)}));
        const QPixmap picture = label("ProgramIcon")->pixmap();
        QVERIFY(!picture.isNull());
        // The size is taken after division by the pixel ratio: a picture of 640 by 480 pixels at
        // ratio 2 passes as well.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(320, 240));
        QCOMPARE(picture.toImage().pixelColor(0, 0).alpha(), 0); // transparent where nothing is drawn
        for (const char* name : {"lblMail", "lblWeb"})
            QCOMPARE(label(name)->cursor().shape(), Qt::PointingHandCursor);
    }

    void linksGoToTheDesktopsDefaultPrograms()
    {
        box_->show();
        QTest::mouseClick(label("lblMail"), Qt::LeftButton);
        QTest::mouseClick(label("lblWeb"), Qt::LeftButton);
        // Return goes to the mail link a second time, so the list below expects mail, web, mail.
        label("lblMail")->setFocus();
        QTest::keyClick(label("lblMail"), Qt::Key_Return); // the keyboard opens a link too
        QCOMPARE(designer_->interaction.openedUrls,
                 (QList<QUrl>{QUrl(u"mailto:"_s + QStringLiteral(ZENTARIC_MAIL)), QUrl(QStringLiteral(ZENTARIC_WEB)),
                              QUrl(u"mailto:"_s + QStringLiteral(ZENTARIC_MAIL))}));
        QVERIFY(box_->isVisible()); // Return on a link does not close the box
        QCOMPARE(designer_->interaction.messages, QList<TShownMessage>{});
    }

    void okClosesTheBox()
    {
        QWidget* shown = whileModal(
            this, [&] { action(designer_->form, u"Info1"_s)->trigger(); },
            [&](QWidget*) {
                QVERIFY(control<QPushButton>(box_, u"OKButton"_s)->isDefault());
                QCOMPARE(box_->focusWidget(), control<QPushButton>(box_, u"OKButton"_s)); // Enter closes
                control<QPushButton>(box_, u"OKButton"_s)->click();
                QVERIFY(!box_->isVisible());
            });
        // The widget that was modal must be the box itself, which shows that the action opens this
        // dialog and not another.
        QCOMPARE(shown, static_cast<QWidget*>(box_));
        QCOMPARE(designer_->interaction.openedUrls, QList<QUrl>{});
    }

    void tabOrderVisitsBothLinksThenOk()
    {
        box_->show();
        const QWidgetList expected{label("lblMail"), label("lblWeb"), control<QPushButton>(box_, u"OKButton"_s)};
        // One entry more than there are controls is asked for: the fourth must be the first link
        // again, so the chain is closed and holds nothing else.
        QCOMPARE(tabChain(expected.constFirst(), static_cast<int>(expected.size()) + 1),
                 expected + QWidgetList{expected.constFirst()});
        for (QWidget* w : expected)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
};

QTEST_MAIN(AboutDialogTest)
#include "AboutDialog_test.moc"
