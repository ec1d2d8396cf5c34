/*
 * Tests the dialog for the namespace name and the list of imports, whose captions follow the
 * target language picked in the designer. Each test gets a new fixture from init(). Entries reach
 * the list either through the dialog's field and button, using addImport() of this class, or
 * straight through the session. The tests compare the captions, the list's rows and the session's
 * model, so they cover the path from dialog to model and, for the namespace name, the way back.
 */
#include "DesignerFixture.h"

#include "ui/NamespaceDialog.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

class NamespaceDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDesignerFixture> designer_;
    TNamespaceDialog* dialog_ = nullptr;

    template <class T>
    T* c(const char* name) { return control<T>(dialog_, QString::fromLatin1(name)); }
    TReportList* list() { return c<TReportList>("using"); }

    // Goes through the dialog's field and button, unlike the session's addImport(), which the menu
    // test calls directly.
    void addImport(const QString& text)
    {
        c<QLineEdit>("txtusing")->setText(text);
        c<QPushButton>("btnusing")->click();
    }

    // Caption, namespace group shown or hidden, import group caption, column caption.
    QStringList labels()
    {
        // isHidden() tells whether the group itself was hidden. isVisible() would not do here: the
        // profile test never shows the dialog, so it would be false for every language.
        return {dialog_->windowTitle(), c<QGroupBox>("GroupBox1")->isHidden() ? u"hidden"_s : u"shown"_s,
                c<QGroupBox>("GroupBox2")->title(), list()->columnCaption(0)};
    }

private slots:
    void init()
    {
        designer_ = std::make_unique<TDesignerFixture>();
        dialog_ = designer_->dialogs().namespaces;
    }

    void cleanup() { designer_.reset(); }

    void controlsAsTheUserMeetsThem()
    {
        QVERIFY(dialog_->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(dialog_->size(), QSize(404, 360));
        QCOMPARE(c<QGroupBox>("GroupBox1")->title(), u"Namespace"_s);
        QCOMPARE(plainCaption(c<QPushButton>("btnusing")->text()), u"Hinzufügen"_s);
        QCOMPARE(plainCaption(c<QPushButton>("Button1")->text()), u"OK"_s);
        QCOMPARE(list()->columnCount(), 1);
        QCOMPARE(list()->columnWidth(0), 314);
        QVERIFY(list()->showGrid());
        QStringList entries;
        for (const QAction* a : list()->actions())
            entries << a->text();
        QCOMPARE(entries, (QStringList{u"Eintrag löschen"_s, u"Alles löschen"_s, u"&Duplizieren"_s, u"Nach &oben"_s,
                                       u"Nach &unten"_s}));
    }

    // Each profile relabels the dialog; the others leave the labels of the last one. The
    // namespace field and the imports survive every switch, also while the group is hidden.
    void profilesRelabelWithoutEmptying()
    {
        c<QLineEdit>("namespace")->setText(u"Firma.Kunden"_s);
        addImport(u"System"_s);
        const QStringList csharp{u"C# Namespace"_s, u"shown"_s, u"Usings"_s, u"Usings"_s};
        const QStringList vbnet{u"VB.Net Imports"_s, u"hidden"_s, u"Imports"_s, u"Import"_s};
        const QStringList java{u"Java Imports"_s, u"hidden"_s, u"Imports"_s, u"Import"_s};
        // The order of the steps matters, because some languages keep the labels of the step
        // before. Delphi7 comes after VBNet and so expects "VB.Net Imports", VB6 after Java
        // expects "Java Imports", and Delphi2007 keeps those of Cpp. CSharp appears a second time
        // to show that the group comes back after being hidden.
        const struct {
            TTargetLanguage language;
            QStringList labels;
        } steps[] = {
            {TTargetLanguage::CSharp, csharp},     {TTargetLanguage::VBNet, vbnet},
            {TTargetLanguage::Delphi7, vbnet},     {TTargetLanguage::Java, java},
            {TTargetLanguage::VB6, java},          {TTargetLanguage::CSharp, csharp},
            {TTargetLanguage::Cpp, {u"C++ Namespace"_s, u"shown"_s, u"Includes"_s, u"Include"_s}},
            {TTargetLanguage::Delphi2007, {u"C++ Namespace"_s, u"shown"_s, u"Includes"_s, u"Include"_s}},
        };
        for (const auto& step : steps) {
            designer_->pick(step.language);
            QCOMPARE(labels(), step.labels);
            // Checked after every step, so a switch that loses the text or the import is caught at
            // the language that caused it.
            QCOMPARE(c<QLineEdit>("namespace")->text(), u"Firma.Kunden"_s);
            QCOMPARE(rows(list()), QStringList{u"System"_s});
        }
        // VBNet hides the namespace group again, yet the model must still hold the name typed
        // while no language had been picked by the test.
        designer_->pick(TTargetLanguage::VBNet);
        QCOMPARE(designer_->form->session().model().namespaceName, std::string("Firma.Kunden"));
    }

    void addEmptiesTheFieldAndKeepsDuplicates()
    {
        addImport(u"System"_s);
        QCOMPARE(c<QLineEdit>("txtusing")->text(), QString());
        addImport(QString()); // ignored without a message
        addImport(u"System"_s);
        // A blank is not empty and is added like any other text; only the empty string before it
        // is refused. Four calls therefore leave three rows.
        addImport(u" "_s);
        QCOMPARE(rows(list()), (QStringList{u"System"_s, u"System"_s, u" "_s}));
        QCOMPARE(designer_->interaction.messages, QList<TShownMessage>{});
    }

    void menuDeletesTheSelectedRowOrAll()
    {
        // Filled through the session, without the dialog's field. The row count of 3 below also
        // shows that the list follows the session.
        for (const char* name : {"A", "B", "C"})
            designer_->form->session().addImport(name);
        list()->clearSelection();
        action(dialog_, u"Eintraglschen1"_s)->trigger();
        QCOMPARE(list()->rowCount(), 3);
        // Deleting the first row must leave B and C in their old order.
        list()->selectRow(0);
        action(dialog_, u"Eintraglschen1"_s)->trigger();
        QCOMPARE(rows(list()), (QStringList{u"B"_s, u"C"_s}));
        action(dialog_, u"Alleslschen1"_s)->trigger();
        QCOMPARE(list()->rowCount(), 0);
        QCOMPARE(designer_->interaction.messages, QList<TShownMessage>{});
    }

    void okClosesAndKeepsTheContents()
    {
        // Opens the dialog as a user does, through the designer's button. The second lambda fills
        // it and closes it with OK, and the returned widget must be this dialog.
        QWidget* shown = whileModal(
            this, [&] { designer_->designer<QPushButton>("btnNameSpace")->click(); },
            [&](QWidget*) {
                c<QLineEdit>("namespace")->setText(u"Firma"_s);
                addImport(u"System.Text"_s);
                c<QPushButton>("Button1")->click();
                QVERIFY(!dialog_->isVisible());
            });
        QCOMPARE(shown, dialog_);
        // Read after closing: both the namespace typed and the import added have to be in the
        // model, the import exactly once.
        const TClassModel& m = designer_->form->session().model();
        QCOMPARE(m.namespaceName, std::string("Firma"));
        QCOMPARE(m.imports, std::vector<std::string>{"System.Text"});

        // What the session is given shows in the dialog.
        designer_->form->session().setNamespaceName("Andere");
        QCOMPARE(c<QLineEdit>("namespace")->text(), u"Andere"_s);
    }

    void tabOrderRunsFromTheNamespaceToOk()
    {
        dialog_->show();
        const QWidgetList expected{c<QLineEdit>("namespace"), c<QLineEdit>("txtusing"), c<QPushButton>("btnusing"),
                                   list(), c<QPushButton>("Button1")};
        // One step more than the five controls, so the sixth entry must be the namespace field
        // again and the tab order is shown to close into a ring.
        QCOMPARE(tabChain(expected.constFirst(), static_cast<int>(expected.size()) + 1),
                 expected + QWidgetList{expected.constFirst()});
        for (QWidget* w : expected)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
};

QTEST_MAIN(NamespaceDialogTest)
#include "NamespaceDialog_test.moc"
