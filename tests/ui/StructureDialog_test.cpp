#include "DesignerFixture.h"

#include "ui/StructureDialog.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

namespace {

const QString kHint = u"Hinweis"_s;
const QString kInfo = u"information"_s;
// The designer's data types for Visual Basic .NET, in the order its list offers them.
const QStringList kVBNetTypes{u"Boolean"_s, u"Byte"_s,     u"SByte"_s,   u"Short"_s,    u"UInt16"_s,   u"Integer"_s,
                              u"UInt32"_s,  u"Long"_s,     u"UInt64"_s,  u"Single"_s,   u"Double"_s,   u"Decimal"_s,
                              u"Currency"_s, u"DateTime"_s, u"Char"_s,   u"String"_s,   u"Variant"_s,  u"Object"_s};

// Punkt with the members public Int32 X and private Int32 Y, in C# with XML comments.
const Lines kCSharpPunkt{"    /// <summary>", "    /// Punkt", "    /// </summary>", "        public struct Punkt",
                         "        {", "            public Int32 X;", "            private Int32 Y;", "        }"};

} // namespace

class StructureDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDesignerFixture> designer_;
    TStructureDialog* dialog_ = nullptr;

    template <class T>
    T* c(const char* name) { return control<T>(dialog_, QString::fromLatin1(name)); }
    QComboBox* structLevel() { return c<QComboBox>("cboAccessLevel"); }
    QComboBox* memberLevel() { return c<QComboBox>("cboDTZugriff"); }
    QComboBox* dataType() { return c<QComboBox>("cboDataTyp"); }
    TReportList* list() { return c<TReportList>("lvContent"); }
    CodePane* code() { return dialog_->txtCode(); }
    void press(const char* button) { c<QPushButton>(button)->click(); }
    const QList<TShownMessage>& messages() { return designer_->interaction.messages; }

    void addMember(const QString& access, const QString& type, const QString& name)
    {
        memberLevel()->setEditText(access);
        dataType()->setEditText(type);
        c<QLineEdit>("txtdtName")->setText(name);
        press("btnAdd");
    }

    void reshow()
    {
        dialog_->hide();
        dialog_->show();
    }

    // Punkt in the level given, members X and Y.
    void enterPunkt(const QString& level)
    {
        c<QLineEdit>("txtName")->setText(u"Punkt"_s);
        structLevel()->setEditText(level);
        addMember(u"public"_s, u"Int32"_s, u"X"_s);
        addMember(u"private"_s, u"Int32"_s, u"Y"_s);
    }

private slots:
    void init()
    {
        designer_ = std::make_unique<TDesignerFixture>();
        dialog_ = designer_->dialogs().structure;
    }

    void cleanup() { designer_.reset(); }

    void dataTypesAreTheDesignersAtEachShow()
    {
        dialog_->show();
        QCOMPARE(dataType()->count(), 15);
        // "Neue Klasse" empties the designer's type list until a language is picked again.
        designer_->interaction.unsavedAnswers.push_back(TUnsavedChoice::Discard);
        action(designer_->form, u"NeueKlasse1"_s)->trigger();
        reshow();
        QCOMPARE(dataType()->count(), 0);
        designer_->pick(TTargetLanguage::VBNet);
        reshow();
        QCOMPARE(items(dataType()), kVBNetTypes);
    }

    void addShowsTheSessionsCheck_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // empty: the row is added
        // The checks themselves are the session's, tested there; here one refused and one accepted member.
        QTest::newRow("no name") << u"public"_s << u"Int32"_s << QString() << u"Es wurde kein Name eingetragen"_s;
        QTest::newRow("complete") << u"public"_s << u"Int32"_s << u"X"_s << QString();
    }

    void addShowsTheSessionsCheck()
    {
        QFETCH(QString, access);
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, message);
        dialog_->show();
        addMember(access, type, name);
        if (message.isEmpty()) {
            QCOMPARE(messages(), QList<TShownMessage>{});
            QCOMPARE(rows(list()), QStringList{access + u'|' + type + u'|' + name});
        } else {
            QCOMPARE(messages(), (QList<TShownMessage>{{kInfo, kHint, message}}));
            QCOMPARE(list()->rowCount(), 0);
        }
        // Access and type stay; the name empties only when the member went in.
        QCOMPARE(memberLevel()->currentText(), access);
        QCOMPARE(dataType()->currentText(), type);
        QCOMPARE(c<QLineEdit>("txtdtName")->text(), message.isEmpty() ? QString() : name);
    }

    void entfernenDeletesTheSelectedRow()
    {
        dialog_->show();
        // Three rows by name: an add empties the name field, so a second press adds nothing.
        addMember(u"public"_s, u"Int32"_s, u"X"_s);
        addMember(u"public"_s, u"Int32"_s, u"Z"_s);
        addMember(u"private"_s, u"String"_s, u"Y"_s);
        list()->clearSelection();
        press("btnRemove");
        QCOMPARE(list()->rowCount(), 3);
        list()->selectRow(1);
        press("btnRemove");
        QCOMPARE(rows(list()), (QStringList{u"public|Int32|X"_s, u"private|String|Y"_s}));
    }



    void generateAppendsAndLoeschenEmpties()
    {
        dialog_->show();
        enterPunkt(u"public"_s);
        press("btnGen"); // after the pane's first, empty line
        designer_->comments(TCommentStyle::NoComments); // read when the command runs
        press("btnGen");
        Lines expected{""};
        expected.insert(expected.end(), kCSharpPunkt.begin(), kCSharpPunkt.end());
        expected.insert(expected.end(), kCSharpPunkt.begin() + 3, kCSharpPunkt.end());
        QCOMPARE(toQ(code()->lines()), toQ(expected));
        press("btnClear");
        QCOMPARE(code()->lines(), Lines{});
        QVERIFY(dialog_->isVisible());

        // Nothing is checked: an empty name and level are empty pieces.
        c<QLineEdit>("txtName")->clear();
        structLevel()->setEditText(QString());
        designer_->form->session().clearList(TDesignList::StructMembers);
        press("btnGen");
        QCOMPARE(toQ(code()->lines()), toQ(Lines{"        " " struct ", "        {", "        }"}));
        QCOMPARE(messages(), QList<TShownMessage>{});
    }
};

QTEST_MAIN(StructureDialogTest)
#include "StructureDialog_test.moc"
