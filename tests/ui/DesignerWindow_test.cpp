/*
 * Drives the class designer window through its controls and checks what it shows, what its
 * session's model holds, which messages appear and what reaches files, panes and printed PDFs.
 * start() builds the windows and shows the form; the tests then act on controls found by name and
 * compare widgets with form_->session().model(). ScriptedInteraction plays the person: answers are
 * queued before the command that asks for them, and the messages, file dialogs and printers
 * offered are recorded for comparison. init() gives a test a new script and folder, cleanup()
 * destroys its windows, and a _data slot supplies the rows of the test named like it. Printed PDFs
 * are read back with poppler's command line tools.
 */
#include "ScriptedInteraction.h"
#include "WindowTestSupport.h"

#include "documents/ClassDocument.h"
#include "model/LanguageProfile.h"
#include "ui/EventsDialog.h"
#include "ui/DesignerWindow.h"
#include "ui/NamespaceDialog.h"
#include "ui/StatusDialog.h"
#include "ui/StructureDialog.h"
#include "ui/EnumerationDialog.h"
#include "ui/CompilerDialog.h"
#include "ui/AboutDialog.h"
#include "ui/Windows.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QFontInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

namespace {

// The text of a printed PDF file and its document information, read by poppler's tools.
QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    // A missing tool ends the whole run through qFatal() instead of failing one test: QVERIFY
    // leaves its function with a plain return and so cannot stand in a helper that returns a
    // value.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        qFatal("%s (poppler-utils) is missing: run scripts/setup.sh", qPrintable(tool));
    QProcess process;
    process.start(program, arguments);
    // With -1 the wait has no time limit. It returns false when the program could not be started,
    // so a failed start and a bad exit code end in the same message.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Splits the text of a PDF into its pages. The "-" sends pdftotext's output to standard output,
// where a form feed closes each page: "A\fB\f" splits into "A", "B" and an empty rest, and that
// rest is dropped so that the size of the list is the number of pages. At most one piece is
// removed, so a blank last page before the rest still counts.
QStringList printedPages(const QString& pdf)
{
    QStringList pages = popplerOutput(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}).split(u'\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The printed lines, without the blanks that start them; the page breaks do not show.
QStringList printedLines(const QStringList& pages)
{
    QStringList lines;
    // Blanks at the end of a line go too, and a line of nothing but blanks is dropped, so spacing
    // between lines adds no entry to compare.
    for (const QString& page : pages)
        for (const QString& line : page.split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
    return lines;
}

// Reads the document title from pdfinfo's listing, where it stands on a line such as "Title:
// Quellcode drucken". mid(6) cuts off the six characters of "Title:" and trimmed() the padding
// after it. Without such a line the result is an empty string.
QString printedTitle(const QString& pdf)
{
    for (const QString& line : popplerOutput(u"pdfinfo"_s, {pdf}).split(u'\n'))
        if (line.startsWith(u"Title:"_s))
            return line.mid(6).trimmed();
    return {};
}

} // namespace

// QTest runs the private slots that take no arguments, in the order they are declared, with init()
// before and cleanup() after each data row. The members above the slots are shared by the tests,
// so whatever one test may leave behind has to be renewed in init() or cleanup().
class DesignerWindowTest : public QObject {
    Q_OBJECT

private:
    // Declared before windows_ because the windows keep using this object after createWindows().
    // Members are destroyed in reverse order, so the windows go first. init() assigns a new value
    // to it and leaves the object where it is.
    ScriptedInteraction interaction_;
    // Held by pointer so that init() can put a new folder in its place. The old QTemporaryDir
    // deletes its folder and the files in it when it is destroyed.
    std::unique_ptr<QTemporaryDir> folderOwner_;
    QTemporaryDir& folder() { return *folderOwner_; }
    std::unique_ptr<TApplicationWindows> windows_;
    // Does not own the window: it points into windows_ and is valid from start() until cleanup(),
    // which sets it back to null.
    TDesignerWindow* form_ = nullptr;

    // Builds the windows, with the path of a document to open or an empty path for none, and shows
    // the form. The showing matters, because no language is applied before it. A second call in
    // one test would build the new windows while the old ones still exist, so cleanup() goes
    // first, as in saveThenOpenThroughTheDialogs().
    void start(const QString& document = {})
    {
        windows_ = std::make_unique<TApplicationWindows>(createWindows(interaction_, document));
        form_ = windows_->designer.get();
        form_->show();
    }

    // Looks a control up by its object name in the designer form. The controls of the dialogs are
    // fetched with control<T>() and the dialog itself, since names such as GroupBox1 belong to a
    // dialog and not to the form.
    template <class T>
    T* c(const char* name) { return control<T>(form_, QString::fromLatin1(name)); }
    QComboBox* box(const char* name) { return c<QComboBox>(name); }
    QLineEdit* edit(const char* name) { return c<QLineEdit>(name); }
    QPushButton* button(const char* name) { return c<QPushButton>(name); }
    TReportList* list(const char* name) { return c<TReportList>(name); }
    CodePane* pane(const char* name) { return c<CodePane>(name); }

    // Chooses a language as a person would. Qt emits activated() for a choice made by hand but not
    // for setCurrentIndex(), so the signal is sent here. It is sent even when the index stays the
    // same, which lets a test apply the same profile twice; -1 stands for no language.
    void pick(int language)
    {
        QComboBox* sprache = box("Sprache");
        sprache->setCurrentIndex(language);
        emit sprache->activated(language);
    }

    // Enters one property through the input fields and clicks the add button. The type goes in
    // with setEditText(), so it may be a text that is in no list, such as "&<>". The session may
    // refuse the entry; then a message is recorded and no row is added, so a caller that needs the
    // row has to check for it.
    void addProperty(const TPropertyEntry& p)
    {
        edit("txtProperty")->setText(qs(p.name));
        box("cboProDatatyp")->setEditText(qs(p.dataType));
        box("cboProAccess")->setCurrentText(qs(p.access));
        button("btnProperty")->click();
    }

    // Enters one method the same way. All five fields are written, empty texts included, so that
    // nothing left from an earlier entry gets into this one.
    void addMethod(const TMethodEntry& m)
    {
        edit("txtMethode")->setText(qs(m.name));
        box("cboMethodeSichtbar")->setEditText(qs(m.accessLevel));
        box("cboMethodeReturn")->setEditText(qs(m.returnType));
        edit("txtParameter")->setText(qs(m.parameters));
        box("cboMethModi")->setEditText(qs(m.modifier));
        button("btnMethode")->click();
    }

    // Runs a command that shows a modal dialog and returns the dialog it showed, closed again.
    template <class Command>
    QWidget* modalShownBy(Command command)
    {
        QWidget* shown = nullptr;
        // The command blocks in the dialog's own event loop, so the closing has to be arranged
        // beforehand. The zero timer fires as soon as that loop runs, notes the active modal
        // window and closes it, which lets command() return.
        QTimer::singleShot(0, this, [&shown] {
            shown = QApplication::activeModalWidget();
            if (shown)
                shown->close();
        });
        command();
        return shown;
    }

    // Puts a whole model into the designer through its controls, the language first.
    void enter(const TClassModel& m)
    {
        // The profile of a language sets the access level and the comment style and refills the
        // lists, so picking it after the other fields would overwrite them.
        pick(static_cast<int>(m.language));
        // Drops whatever the pick reported, so that the messages a test sees later come from the
        // entries and from its own commands.
        interaction_.messages.clear();
        edit("txtKlassenname")->setText(qs(m.className));
        edit("txtErben")->setText(qs(m.baseClass));
        box("cboModi")->setEditText(qs(m.classModifier));
        // The cast works because the box lists the comment forms in the order of TCommentStyle;
        // NormalForm, for example, is index 1. A new form has to take the same place in both.
        box("cboKommentare")->setCurrentIndex(static_cast<int>(m.commentStyle));
        box("cboZugriffebene")->setEditText(qs(m.classAccessLevel));
        c<QCheckBox>("chkToDo")->setChecked(m.todoComments);
        // Properties and methods go through the add buttons and so through the session's checks.
        // An entry that is refused is missing from the model, which a later comparison of dump()
        // results brings to light.
        for (const auto& p : m.properties)
            addProperty(p);
        for (const auto& e : m.methods)
            addMethod(e);
        // The dialogs' parts through the session, which the dialogs edit too.
        TDesignerSession& session = form_->session();
        session.setNamespaceName(m.namespaceName);
        for (const std::string& name : m.imports)
            session.addImport(name);
        for (const TEventEntry& e : m.events)
            session.addEvent(e);
        session.setEnumName(m.enumModel.name);
        session.setEnumFlags(m.enumModel.flags);
        session.setEnumAccessLevel(m.enumModel.accessLevel);
        for (const TEnumMember& member : m.enumModel.members)
            session.addEnumMember(member);
        session.setStructName(m.structModel.name);
        session.setStructAccessLevel(m.structModel.accessLevel);
        for (const TStructMember& member : m.structModel.members)
            session.addStructMember(member);
        // The code blocks are written into the panes, and their changes reach the session from
        // there. A pane turns a tab into four blanks, so a model meant to compare equal afterwards
        // must hold blanks already.
        pane("memEnum")->setLines(m.enumCode);
        pane("memStruct")->setLines(m.structCode);
    }

    // A design with every part filled in except the struct code. The language is the only thing
    // that varies: the other texts stay the same, so "sealed" and "internal" are entered for
    // Visual Basic .NET and Delphi too, as free text.
    static TClassModel sampleModel(TTargetLanguage language)
    {
        TClassModel m;
        m.language = language;
        m.className = "Kunde";
        m.baseClass = "Person";
        m.classModifier = "sealed";
        m.commentStyle = TCommentStyle::XmlFormat;
        m.classAccessLevel = "internal";
        m.todoComments = true;
        m.namespaceName = "Firma.Kunden";
        m.imports = {"System", "System.Text"};
        // The type "&<>" is made of characters that XML has to escape, and it stands in no type
        // list. It comes back from a saved document unchanged only if writing and reading agree on
        // the escapes.
        m.properties = {{"Name", "String", "schreiben/lesen"}, {"Alter", "Int32", "lesen"}, {"Pin", "&<>", "schreiben"}};
        // The tab before "pfad" and the empty parameters and modifier of the first method test
        // that blank and empty texts survive the way through the controls and the file.
        m.methods = {{"Speichern", "public", "kein", "", ""}, {"Laden", "private", "Boolean", "\tpfad: String", "static"}};
        m.events = {{"Geaendert", "public", "sender As Object"}};
        // One member has a value and the other none, so that an empty value is carried along as
        // well.
        m.enumModel = {"Farbe", true, "public", {{"Rot", "1"}, {"Gruen", ""}}};
        m.structModel = {"Punkt", "public", {{"public", "Int32", "X"}}};
        m.enumCode = {"    public enum Farbe", "    {", "    }"}; // as a pane holds it: tabs as blanks
        // No line at all, which is not the same as the one empty line a fresh pane holds.
        m.structCode = {};
        return m;
    }

private slots:
    // Runs before each test and each data row. The new script has no queued answers and no
    // recorded messages, so an answer that one test did not use cannot reach the next.
    void init()
    {
        interaction_ = ScriptedInteraction{};
        folderOwner_ = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // The windows have to go before the next init() renews the script and the folder they work
        // with. form_ would dangle after this and is cleared with them.
        windows_.reset();
        form_ = nullptr;
    }

    // Writes a file into the test's folder and returns its path. It stands among the slots, but
    // QTest does not take it for a test because it has parameters and a result.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder().filePath(name);
        QFile file(path);
        // A short write counts as a failure too. The file is closed when it goes out of scope, so
        // the bytes are on disk before the caller uses the path.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    void firstShowSelectsCSharpAndFocusesTheClassName()
    {
        start();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Zentaric 2.0"));
        // The box counts from 0 in the order of the rows in profileOfEveryLanguage_data(): VB6,
        // VBNet, CSharp. Index 2 is therefore C#.
        QCOMPARE(box("Sprache")->currentIndex(), 2);
        QCOMPARE(box("cboKommentare")->currentText(), QStringLiteral("XML Format"));
        QCOMPARE(box("cboZugriffebene")->currentText(), QStringLiteral("public"));
        // Fifteen is the length of the C# type list in profileOfEveryLanguage_data(), so the
        // profile's lists are filled and not just the language box set.
        QCOMPARE(items(box("cboProDatatyp")).size(), 15);
        QCOMPARE(form_->focusWidget(), edit("txtKlassenname"));
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
        // Every pane starts with one empty line.
        QCOMPARE(form_->session().model().enumCode, Lines{""});
        QCOMPARE(pane("quellcode")->lines(), Lines{""});
    }

    void beforeTheFirstShowNoLanguageIsApplied()
    {
        // Builds the windows by hand instead of calling start(), because start() shows the form
        // and the first show is what applies C#.
        windows_ = std::make_unique<TApplicationWindows>(createWindows(interaction_, {}));
        form_ = windows_->designer.get();
        QCOMPARE(box("Sprache")->currentIndex(), -1);
        QCOMPARE(box("cboKommentare")->currentIndex(), -1);
        QVERIFY(!button("btnEvents")->isEnabled());
        QVERIFY(!button("btnEnum")->isEnabled());
        QVERIFY(!button("btnStruct")->isEnabled());
        QVERIFY(!c<QToolButton>("ToolButton1")->isEnabled());
        QCOMPARE(box("cboProDatatyp")->count(), 0);
        QCOMPARE(box("cboMethodeReturn")->count(), 0);
        QCOMPARE(box("cboModi")->count(), 0);
        // Boxes with fixed items start on their first item.
        QCOMPARE(box("cboProAccess")->currentText(), QStringLiteral("schreiben/lesen"));
        QCOMPARE(box("cboMethodeSichtbar")->currentText(), QStringLiteral("public"));
        // The session starts from a default model, so building the controls must not write their
        // first items into it.
        QCOMPARE(dump(form_->session().model()), dump(TClassModel{}));
        TNamespaceDialog* namespaces = windows_->dialogs.namespaces;
        QCOMPARE(plainCaption(button("btnNameSpace")->text()), QStringLiteral("Namespace und usings"));
        // These captions belong to the windows as built. After C# is picked, the profile table
        // expects "C# Namespace" and "Usings" instead, so a profile applied too early would show
        // here.
        QCOMPARE(namespaces->windowTitle(), QStringLiteral("C# Einstellungen"));
        QCOMPARE(control<QGroupBox>(namespaces, QStringLiteral("GroupBox1"))->title(), QStringLiteral("Namespace"));
        QCOMPARE(control<QGroupBox>(namespaces, QStringLiteral("GroupBox2"))->title(), QStringLiteral("using"));
        QCOMPARE(control<TReportList>(namespaces, QStringLiteral("using"))->columnCaption(0),
                 QStringLiteral("using"));
    }

    // One row per entry of the language box, in its order. profileOfEveryLanguage() calls start()
    // first and so picks each language with C# already applied. Where a language brings no texts
    // of its own, the row therefore expects those that C# left behind, and several expectations
    // hold only for a switch from C#.
    void profileOfEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        // One letter per control, E for enabled and D for disabled, in the order of the name list
        // in profileOfEveryLanguage(). A control added there needs a letter in all eight rows.
        QTest::addColumn<QString>("enabled"); // the fourteen controls in table order
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QStringList>("labels"); // button, dialog, namespace group, import group, column
        QTest::addColumn<QStringList>("modifiers");
        QTest::addColumn<QStringList>("accessLevels");
        QTest::addColumn<int>("styler");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("exportFilter");
        QTest::addColumn<QStringList>("dataTypes");

        const QStringList delphiTypes{u"Boolean"_s,    u"Byte"_s,     u"word"_s,       u"shortint"_s,    u"smallint"_s,
                                      u"Integer"_s,    u"longint"_s,  u"cardinal"_s,   u"longword"_s,    u"int64"_s,
                                      u"Single"_s,     u"Double"_s,   u"Extended"_s,   u"Char"_s,        u"ANSIchar"_s,
                                      u"widechar"_s,   u"ShortString"_s, u"AnsiString"_s, u"String"_s,   u"WideString"_s};
        // Used for C# itself and also for VB6 and the Delphi languages, whose rows expect the same
        // captions. The third entry is no caption: "shown" or "hidden" tells whether the dialog's
        // GroupBox1 is to be seen.
        const QStringList csLabels{u"Namespace und usings"_s, u"C# Namespace"_s, u"shown"_s, u"Usings"_s, u"Usings"_s};
        const QStringList csModifiers{u"abstract"_s, u"partial"_s, u"sealed"_s, u"static"_s};
        const QStringList csLevels{u"public"_s, u"protected"_s, u"internal"_s, u"protected internal"_s, u"private"_s};
        const int basic = static_cast<int>(TStyler::Basic);
        const int csharp = static_cast<int>(TStyler::CSharp);
        const int pascal = static_cast<int>(TStyler::Pascal);
        // The letters read: btnEvents and ToolButton1 are enabled and the other twelve controls
        // are not. The modifiers and access levels are those of C#, in boxes that are disabled
        // here.
        QTest::newRow("VB6") << 0 << u"EEDDDDDDDDDDDD"_s << u"Normalform"_s << csLabels << csModifiers << csLevels << basic
                             << false << u"*.cls"_s
                             << QStringList{u"Boolean"_s, u"Byte"_s, u"Integer"_s, u"Long"_s, u"Single"_s, u"Double"_s,
                                            u"Decimal"_s, u"Currency"_s, u"Date"_s, u"String"_s, u"Variant"_s, u"Object"_s};
        // All fourteen controls are enabled, as for C#, but the lists are the language's own: the
        // first access level is "Public" with a capital letter. The namespace group is hidden.
        QTest::newRow("VBNet") << 1 << u"EEEEEEEEEEEEEE"_s << u"XML Format"_s
                               << QStringList{u"Imports"_s, u"VB.Net Imports"_s, u"hidden"_s, u"Imports"_s, u"Import"_s}
                               << QStringList{u"MustInherit"_s, u"NotInheritable"_s, u"NotOverridable"_s, u"Overridable"_s}
                               << QStringList{u"Public"_s, u"Protected"_s, u"Friend"_s, u"Protected Friend"_s, u"Private"_s}
                               << basic << false << u"*.vb"_s
                               << QStringList{u"Boolean"_s, u"Byte"_s, u"SByte"_s, u"Short"_s, u"UInt16"_s, u"Integer"_s,
                                              u"UInt32"_s, u"Long"_s, u"UInt64"_s, u"Single"_s, u"Double"_s, u"Decimal"_s,
                                              u"Currency"_s, u"DateTime"_s, u"Char"_s, u"String"_s, u"Variant"_s, u"Object"_s};
        QTest::newRow("CSharp") << 2 << u"EEEEEEEEEEEEEE"_s << u"XML Format"_s << csLabels << csModifiers << csLevels
                                << csharp << true << u"*.cs"_s
                                << QStringList{u"bool"_s, u"byte"_s, u"sByte"_s, u"short"_s, u"UInt16"_s, u"Int32"_s,
                                               u"UInt32"_s, u"long"_s, u"UInt64"_s, u"Single"_s, u"double"_s,
                                               u"decimal"_s, u"DateTime"_s, u"char"_s, u"String"_s};
        // The last two letters are the only E, so just Button3 and tbtn_Compile can be used. The
        // three Delphi rows agree in this and keep the C# captions, modifiers and access levels.
        QTest::newRow("Delphi7") << 3 << u"DDDDDDDDDDDDEE"_s << u"Keine Kommentare"_s << csLabels << csModifiers << csLevels
                                 << pascal << true << u"*.pas"_s << delphiTypes;
        QTest::newRow("Delphi2007") << 4 << u"DDDDDDDDDDDDEE"_s << u"Keine Kommentare"_s << csLabels << csModifiers
                                    << csLevels << pascal << true << u"*.pas"_s << delphiTypes;
        QTest::newRow("DelphiNet") << 5 << u"DDDDDDDDDDDDEE"_s << u"Keine Kommentare"_s << csLabels << csModifiers
                                   << csLevels << pascal << true << u"*.pas"_s
                                   << QStringList{u"Boolean"_s, u"Byte"_s, u"SByte"_s, u"Short"_s, u"UInt16"_s,
                                                  u"Integer"_s, u"UInt32"_s, u"Long"_s, u"UInt64"_s, u"Single"_s,
                                                  u"Double"_s, u"Decimal"_s, u"Currency"_s, u"Date"_s, u"Char"_s,
                                                  u"String"_s, u"Object"_s};
        // The letters pair up: both event controls D, both enumeration controls E, both structure
        // controls D, and the remaining eight E.
        QTest::newRow("Java") << 6 << u"DDEEDDEEEEEEEE"_s << u"Normalform"_s
                              << QStringList{u"Imports"_s, u"Java Imports"_s, u"hidden"_s, u"Imports"_s, u"Import"_s}
                              << QStringList{u"abstract"_s, u"final"_s, u"static"_s}
                              << QStringList{u"public"_s, u"internal"_s, u"private"_s} << csharp << true << u"*.cs"_s
                              << QStringList{u"boolean"_s, u"byte"_s, u"short"_s, u"int"_s, u"long"_s, u"float"_s,
                                             u"double"_s, u"char"_s, u"string"_s, u"Char"_s, u"String"_s};
        // The enabled controls are txtErben at place 7, chkToDo and btnNameSpace at places 10 and
        // 11, and Button3 and tbtn_Compile at the end. cboModi and cboZugriffebene are disabled
        // and still hold the C# lists.
        QTest::newRow("Cpp") << 7 << u"DDDDDDEDDEEDEE"_s << u"Keine Kommentare"_s
                             << QStringList{u"Namespace und includes"_s, u"C++ Namespace"_s, u"shown"_s, u"Includes"_s,
                                            u"Include"_s}
                             << csModifiers << csLevels << static_cast<int>(TStyler::Cpp) << true << u"*.h"_s
                             << QStringList{u"bool"_s, u"char"_s, u"unsigned char"_s, u"enum"_s, u"int"_s,
                                            u"unsigned int"_s, u"short int"_s, u"long"_s, u"unsigned long"_s, u"float"_s,
                                            u"double"_s, u"long double"_s, u"std::string"_s};
    }

    void profileOfEveryLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, enabled);
        QFETCH(QString, comment);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, modifiers);
        QFETCH(QStringList, accessLevels);
        QFETCH(int, styler);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, exportFilter);
        QFETCH(QStringList, dataTypes);

        start();
        // Puts a line into the enumeration pane before the switch, so that the check near the end
        // can tell a language that empties the pane from one that leaves it alone. The tab also
        // shows how the pane stores it.
        pane("memEnum")->setLines({"\tpublic enum Farbe"});
        // The method modifier belongs to no profile. This text must still be there after the
        // switch, whichever language is picked.
        box("cboMethModi")->setEditText(QStringLiteral("virtual"));
        pick(language);

        // Builds the same kind of string as the enabled column, so one comparison covers fourteen
        // controls and a failure shows which places differ. The order of the names is the order of
        // the letters.
        QString states;
        for (const char* name : {"btnEvents", "ToolButton1", "btnEnum", "ToolButton7", "btnStruct", "ToolButton11",
                                 "txtErben", "cboModi", "cboZugriffebene", "chkToDo", "btnNameSpace", "cboMethModi",
                                 "Button3", "tbtn_Compile"})
            states += control<QWidget>(form_, QLatin1String(name))->isEnabled() ? QLatin1Char('E') : QLatin1Char('D');
        QCOMPARE(states, enabled);
        QCOMPARE(c<QToolButton>("ToolButton1")->isEnabled(), button("btnEvents")->isEnabled());
        QCOMPARE(box("cboKommentare")->currentText(), comment);
        QVERIFY(box("cboKommentare")->isEnabled());

        QCOMPARE(items(box("cboProDatatyp")), dataTypes);
        // The return types are the data types with "kein", for no result, at the end. The <<
        // appends to dataTypes itself, so this check has to come after the one for the property
        // types.
        QCOMPARE(items(box("cboMethodeReturn")), dataTypes << QStringLiteral("kein"));
        QCOMPARE(items(box("cboModi")), modifiers);
        QCOMPARE(items(box("cboZugriffebene")), accessLevels);
        // After a switch the first level is selected: "Public" for Visual Basic .NET and "public"
        // in the other rows.
        QCOMPARE(box("cboZugriffebene")->currentText(), accessLevels.constFirst());
        QCOMPARE(box("cboMethModi")->currentText(), QStringLiteral("virtual"));

        TNamespaceDialog* namespaces = windows_->dialogs.namespaces;
        QCOMPARE(plainCaption(button("btnNameSpace")->text()), labels[0]);
        QCOMPARE(namespaces->windowTitle(), labels[1]);
        // isHidden() asks whether the group itself was hidden. The dialog is not open at this
        // point, so isVisible() would be false in both cases and tell nothing.
        QCOMPARE(control<QGroupBox>(namespaces, QStringLiteral("GroupBox1"))->isHidden(), labels[2] == u"hidden"_s);
        QCOMPARE(control<QGroupBox>(namespaces, QStringLiteral("GroupBox2"))->title(), labels[3]);
        QCOMPARE(control<TReportList>(namespaces, QStringLiteral("using"))->columnCaption(0), labels[4]);

        // A profile reaches six panes: four in the form and one each in the enumeration and
        // structure dialogs. The dialogs have to follow although they are not open.
        for (CodePane* p : {pane("quellcode"), pane("Example"), pane("memStruct"), pane("memEnum"),
                            windows_->dialogs.enumeration->txtCode(), windows_->dialogs.structure->txtCode()}) {
            QCOMPARE(static_cast<int>(p->styler()), styler);
            QCOMPARE(p->caseSensitive(), caseSensitive);
        }
        QCOMPARE(form_->exportDialogFilter(), exportFilter);
        // Java, index 6, empties the enumeration pane down to no lines. The others keep the line,
        // with its tab turned into four blanks.
        QCOMPARE(pane("memEnum")->lines(), language == 6 ? Lines{} : Lines{"    public enum Farbe"});

        QCOMPARE(interaction_.messages, QList<TShownMessage>());
    }

    void shownTextsSurviveASwitch()
    {
        start();
        box("cboProDatatyp")->setEditText(QStringLiteral("Int32"));
        // Index 4 of the C# levels is "private". After the switch to Visual Basic .NET the box
        // shows "Public", so the choice goes back to the first level and is not carried over by
        // index or by text. The type and modifier boxes keep their texts, even ones the new lists
        // do not contain.
        box("cboZugriffebene")->setCurrentIndex(4);
        box("cboModi")->setEditText(QStringLiteral("partial"));
        pick(1);
        QCOMPARE(box("cboProDatatyp")->currentText(), QStringLiteral("Int32"));
        QCOMPARE(box("cboModi")->currentText(), QStringLiteral("partial"));
        QCOMPARE(box("cboZugriffebene")->currentText(), QStringLiteral("Public"));

        pick(2);
        box("cboZugriffebene")->setCurrentIndex(4);
        pick(3); // Delphi leaves the C# lists and the chosen level in the disabled boxes
        QCOMPARE(box("cboZugriffebene")->currentText(), QStringLiteral("private"));
        QVERIFY(!box("cboZugriffebene")->isEnabled());

        pick(2);
        box("cboZugriffebene")->setCurrentIndex(4);
        // Moves the comment form as well, so that the second pick of C# below has two changed
        // fields to set back to the profile's values.
        box("cboKommentare")->setCurrentIndex(2);
        pick(2); // picking the same language applies its profile again
        QCOMPARE(box("cboZugriffebene")->currentText(), QStringLiteral("public"));
        QCOMPARE(box("cboKommentare")->currentText(), QStringLiteral("XML Format"));
    }

    // The add commands show the session's checks (a table there) and add only what they let in:
    // one refused and one accepted entry per command. Added, the name empties; type and access stay.
    void addCommandsShowTheSessionsChecks()
    {
        start();
        const QString hint = QStringLiteral("Hinweis");
        const QString info = QStringLiteral("information");
        // The name is given and the type is empty, so the entry is refused. The name stays in its
        // field, and the person can add the type and click again.
        addProperty({"Zahl", "", "lesen"});
        QCOMPARE(interaction_.messages, (QList<TShownMessage>{{info, hint, QStringLiteral("Es ist kein Datentyp vergeben")}}));
        QCOMPARE(edit("txtProperty")->text(), QStringLiteral("Zahl"));
        QCOMPARE(list("Eigenschaften")->rowCount(), 0);

        interaction_.messages.clear();
        // A single blank counts as a name: only an empty one is refused. The type is in no list
        // and is taken all the same.
        addProperty({" ", "List<int>", "lesen"});
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
        QCOMPARE(edit("txtProperty")->text(), QString());
        QCOMPARE(box("cboProDatatyp")->currentText(), QStringLiteral("List<int>"));
        button("btnProperty")->click(); // so a second click adds no twin
        QCOMPARE(interaction_.messages, (QList<TShownMessage>{{info, hint, QStringLiteral("Es ist kein Name vergeben")}}));
        QCOMPARE(rows(list("Eigenschaften")), (QStringList{u" |List<int>|lesen"_s}));

        interaction_.messages.clear();
        // The name is the field the method check insists on; the row accepted in the property case
        // had a type as well.
        addMethod({"", "public", "kein", "", ""});
        QCOMPARE(interaction_.messages, (QList<TShownMessage>{{info, hint, QStringLiteral("Es ist kein Name vergeben")}}));
        QCOMPARE(list("Methoden")->rowCount(), 0);
        interaction_.messages.clear();
        addMethod({"Laden", "private", "String", "a: Integer", "virtual"});
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
        QCOMPARE(rows(list("Methoden")), (QStringList{u"Laden|private|String|a: Integer|virtual"_s}));
    }

    void deleteAndClearBothLists()
    {
        start();
        addProperty({"A", "int", "lesen"});
        addProperty({"B", "int", "lesen"});
        addMethod({"M1", "public", "kein", "", ""});
        addMethod({"M2", "public", "kein", "", ""});

        TReportList* properties = list("Eigenschaften");
        properties->clearSelection();
        // The two delete actions have almost the same name: Eintraglschen1 works on the properties
        // and Eintragkschen1 on the methods. Mixing them up would delete from the wrong list.
        action(form_, QStringLiteral("Eintraglschen1"))->trigger();
        QCOMPARE(properties->rowCount(), 2); // no selection: nothing happens
        properties->selectRow(0);
        action(form_, QStringLiteral("Eintraglschen1"))->trigger();
        QCOMPARE(rows(properties), QStringList{u"B|int|lesen"_s});

        TReportList* methods = list("Methoden");
        methods->selectRow(1);
        action(form_, QStringLiteral("Eintragkschen1"))->trigger();
        QCOMPARE(rows(methods), QStringList{u"M1|public|kein||"_s});

        // The rows shown are only half of the result. The session's model must have lost the same
        // entries, or a deleted one would still be saved and generated.
        QCOMPARE(form_->session().model().properties, (std::vector<TPropertyEntry>{{"B", "int", "lesen"}}));
        QCOMPARE(form_->session().model().methods, (std::vector<TMethodEntry>{{"M1", "public", "kein", "", ""}}));

        // Each of the two lists has its own clearing action, and both run before the checks. The
        // checks then look at the lists and at the model, as above.
        action(form_, QStringLiteral("KompletteListelschen1"))->trigger();
        action(form_, QStringLiteral("Listelschen1"))->trigger();
        QCOMPARE(properties->rowCount(), 0);
        QCOMPARE(methods->rowCount(), 0);
        QVERIFY(form_->session().model().properties.empty());
        QVERIFY(form_->session().model().methods.empty());
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
    }

    // Each class field edits the session's design as the person types or chooses, and shows what
    // the session is given by any other way.
    void classFieldsEditTheSessionsDesign()
    {
        start();
        TDesignerSession& session = form_->session();
        // A reference to the session's live model and not a copy, so the lambdas below see its
        // state at the moment they are called.
        const TClassModel& m = session.model();
        // One field with both directions of its link, used in the order of the members: edit the
        // control, look in the model, change the session, look at the control. The value set
        // through the session differs from the one entered, so a control that ignores the session
        // fails.
        struct Row {
            const char* field;
            std::function<void()> edit;                   // as the person does it
            std::function<bool()> reachedTheSession;
            std::function<void()> changeInTheSession;
            std::function<bool()> shown;
        };
        // The indexes count in the lists of C#, which start() applies: entry 2 of cboModi is
        // "sealed". The pane texts end in a newline that adds no line, so "enum A {}\n" arrives in
        // the model as the one line "enum A {}".
        const Row rows[] = {
            {"txtKlassenname", [&] { QTest::keyClicks(edit("txtKlassenname"), u"Kunde"_s); },
             [&] { return m.className == "Kunde"; }, [&] { session.setClassName("Konto"); },
             [&] { return edit("txtKlassenname")->text() == u"Konto"_s; }},
            {"txtErben", [&] { QTest::keyClicks(edit("txtErben"), u"Person"_s); },
             [&] { return m.baseClass == "Person"; }, [&] { session.setBaseClass("Basis"); },
             [&] { return edit("txtErben")->text() == u"Basis"_s; }},
            {"cboModi", [&] { box("cboModi")->setCurrentIndex(2); }, [&] { return m.classModifier == "sealed"; },
             [&] { session.setClassModifier("abstract"); },
             [&] { return box("cboModi")->currentText() == u"abstract"_s; }},
            {"cboKommentare", [&] { box("cboKommentare")->setCurrentIndex(1); },
             [&] { return m.commentStyle == TCommentStyle::NormalForm; },
             [&] { session.setCommentStyle(TCommentStyle::NoComments); },
             [&] { return box("cboKommentare")->currentText() == u"Keine Kommentare"_s; }},
            {"cboZugriffebene", [&] { box("cboZugriffebene")->setEditText(u"internal"_s); },
             [&] { return m.classAccessLevel == "internal"; }, [&] { session.setClassAccessLevel("private"); },
             [&] { return box("cboZugriffebene")->currentText() == u"private"_s; }},
            {"chkToDo", [&] { c<QCheckBox>("chkToDo")->click(); }, [&] { return m.todoComments; },
             [&] { session.setTodoComments(false); }, [&] { return !c<QCheckBox>("chkToDo")->isChecked(); }},
            {"memEnum", [&] { pane("memEnum")->setText(u"enum A {}\n"_s); },
             [&] { return m.enumCode == Lines{"enum A {}"}; }, [&] { session.setEnumCode({"enum B {}"}); },
             [&] { return pane("memEnum")->lines() == Lines{"enum B {}"}; }},
            {"memStruct", [&] { pane("memStruct")->setText(u"struct A {}\n"_s); },
             [&] { return m.structCode == Lines{"struct A {}"}; }, [&] { session.setStructCode({}); },
             [&] { return pane("memStruct")->lines().empty(); }},
        };
        // The field's name is the failure message, because the line number would be the same for
        // all eight rows.
        for (const Row& row : rows) {
            row.edit();
            QVERIFY2(row.reachedTheSession(), row.field);
            row.changeInTheSession();
            QVERIFY2(row.shown(), row.field);
        }
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
    }

    // The session's echo of a key leaves the field as the person left it: the cursor stays.
    void typingKeepsTheCursorWhereItIs()
    {
        start();
        QLineEdit* name = edit("txtKlassenname");
        QTest::keyClicks(name, u"Kunde"_s);
        // The cursor stands after "Ku". Typing x there gives "Kuxnde" with the cursor at 3. If the
        // session's echo wrote the text into the field again, QLineEdit would put the cursor at
        // the end, at 6.
        name->setCursorPosition(2);
        QTest::keyClicks(name, u"x"_s);
        QCOMPARE(name->text(), u"Kuxnde"_s);
        QCOMPARE(name->cursorPosition(), 3);
        QCOMPARE(form_->session().model().className, "Kuxnde");
    }

    // A property added to a list of 9,999 is one row inserted into the list's model: the view is
    // not reset, no other row is told again.
    void aPropertyAddedToALongListIsOneRowInserted()
    {
        TClassModel long9999;
        long9999.language = TTargetLanguage::CSharp;
        // The names run from P1 to P9999. The long list is saved as a document and opened, which
        // avoids 9,999 passes through the input fields.
        for (int i = 1; i <= 9'999; ++i)
            long9999.properties.push_back({"P" + std::to_string(i), "int", "lesen"});
        const QString path = folder().filePath(u"Lang.ztc"_s);
        QVERIFY(zentaric::SaveClassDocument(long9999, ss(path)).ok());
        start(path);
        TReportList* properties = list("Eigenschaften");
        QCOMPARE(properties->rowCount(), 9'999);

        // The spies are attached after the document has been loaded, so they count only what
        // adding one more property causes.
        QSignalSpy inserted(properties->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(properties->model(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(properties->model(), &QAbstractItemModel::dataChanged);
        addProperty({"P10000", "int", "lesen"});
        QCOMPARE(inserted.size(), 1);
        // rowsInserted carries the parent, the first row and the last row. First and last are both
        // 9,999, the index from zero of the ten-thousandth row, so exactly one row was inserted at
        // the end.
        QCOMPARE(inserted[0][1].toInt(), 9'999);
        QCOMPARE(inserted[0][2].toInt(), 9'999);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(properties->rowCount(), 10'000);
        QCOMPARE(properties->rowTexts(9'999).join(u'|'), u"P10000|int|lesen"_s);
    }

    void statusSummarisesTheClass()
    {
        start();
        // Index 6 is Java. Its event buttons are disabled, so the three events are given to the
        // session directly.
        pick(6);
        edit("txtKlassenname")->setText(QStringLiteral("Kunde"));
        addProperty({"A", "int", "lesen"});
        addProperty({"B", "int", "lesen"});
        addMethod({"M", "public", "kein", "", ""});
        for (const TEventEntry& e : {TEventEntry{"E1", "public", ""}, {"E2", "public", ""}, {"E3", "private", ""}})
            form_->session().addEvent(e);

        TStatusDialog* status = windows_->dialogs.status;
        QCOMPARE(modalShownBy([&] { action(form_, QStringLiteral("Status1"))->trigger(); }), status);
        // Each entry is one row of the list, its two columns joined by a bar. The counts 2, 1 and
        // 3 differ from one another, so a swapped count would be noticed.
        const QStringList expected{u"Verwendetet Programmiersprache|Java"_s, u"Eigenschaften|2"_s, u"Methoden|1"_s,
                                   u"Ereignisse|3"_s, u"Version|Version 2"_s, u"Klassenname|Kunde"_s};
        QCOMPARE(rows(control<TReportList>(status, QStringLiteral("stview"))), expected);

        // Shown again from the method list, it is filled anew; without a language the row stays empty.
        pick(-1);
        QCOMPARE(modalShownBy([&] { action(form_, QStringLiteral("Status2"))->trigger(); }), status);
        QCOMPARE(rows(control<TReportList>(status, QStringLiteral("stview"))).constFirst(),
                 QStringLiteral("Verwendetet Programmiersprache|"));
        QCOMPARE(interaction_.messages,
                 (QList<TShownMessage>{{QStringLiteral("information"), QStringLiteral("Hinweis"),
                                        QStringLiteral("Bitte Sprache wählen")}}));
    }

    void newClassResetsExactlyItsEightFields()
    {
        start();
        TClassModel m = sampleModel(TTargetLanguage::CSharp);
        // Fills every part of the design, and the lines below also leave texts in the input
        // fields, the output panes and the event dialog. A field that the command forgets is then
        // still filled afterwards.
        enter(m);
        edit("txtProperty")->setText(QStringLiteral("Rest"));
        edit("txtMethode")->setText(QStringLiteral("Rest"));
        pane("quellcode")->setLines({"code"});
        pane("Example")->setLines({"example"});
        control<QLineEdit>(windows_->dialogs.events, QStringLiteral("Ereignis"))->setText(QStringLiteral("E"));
        control<QLineEdit>(windows_->dialogs.events, QStringLiteral("Parameter"))->setText(QStringLiteral("p"));
        control<QComboBox>(windows_->dialogs.events, QStringLiteral("Sichtbarkeit"))->setEditText(QStringLiteral("private"));

        // The entries count as unsaved changes, so the command asks before it clears the design.
        // The answer has to be queued before the command is triggered.
        interaction_.unsavedAnswers.push_back(TUnsavedChoice::Discard);
        action(form_, QStringLiteral("NeueKlasse1"))->trigger();

        // Turns the entered model into the expected one by clearing what the command clears. Left
        // as entered are the language, the base class, the modifier and access level of the class,
        // the comment form, the to-do setting and the access levels of the enumeration and the
        // structure.
        m.className.clear();
        m.methods.clear();
        m.properties.clear();
        m.events.clear();
        // Nothing of the last class ends up in the new one.
        m.namespaceName.clear();
        m.imports.clear();
        m.enumModel.name.clear();
        m.enumModel.flags = false;
        m.enumModel.members.clear();
        m.enumCode.clear();
        m.structModel.name.clear();
        m.structModel.members.clear();
        m.structCode.clear();
        QCOMPARE(dump(form_->session().model()), dump(m));
        // The panes end up with no lines at all, unlike the single empty line they hold when the
        // designer has just started.
        QCOMPARE(pane("quellcode")->lines(), Lines{});
        QCOMPARE(pane("Example")->lines(), Lines{});
        QCOMPARE(edit("txtProperty")->text(), QString());
        QCOMPARE(edit("txtMethode")->text(), QString());
        // Both type lists are emptied together with their texts, although the language box below
        // still stands on C#. They are filled again when a profile is applied.
        QCOMPARE(box("cboProDatatyp")->count(), 0);
        QCOMPARE(box("cboProDatatyp")->currentText(), QString());
        QCOMPARE(box("cboMethodeReturn")->count(), 0);
        QCOMPARE(box("cboMethodeReturn")->currentText(), QString());
        QCOMPARE(control<QLineEdit>(windows_->dialogs.events, QStringLiteral("Ereignis"))->text(), QString());
        QCOMPARE(control<QLineEdit>(windows_->dialogs.events, QStringLiteral("Parameter"))->text(), QString());
        // The event dialog loses the name and the parameters but keeps the chosen visibility.
        QCOMPARE(control<QComboBox>(windows_->dialogs.events, QStringLiteral("Sichtbarkeit"))->currentText(),
                 QStringLiteral("private"));
        QCOMPARE(box("Sprache")->currentIndex(), 2);
        QCOMPARE(interaction_.messages, (QList<TShownMessage>{{u"unsaved"_s, QString(),
                                                               u"Änderungen an „Unbenannt“ speichern?"_s}}));
    }

    // A small design, as each language's generator writes it into the two panes, with the panes'
    // styler and case sensitivity; the Delphi languages first ask for the unit's name.
    void generateWritesTheCoreOutputIntoThePanes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Lines>("source");
        QTest::addColumn<Lines>("example");
        QTest::addColumn<int>("styler"); // of both panes
        // Generating sets case sensitivity separately for the two panes. For the Delphi languages
        // the source gets false and the example true, although the language's profile had set both
        // to true.
        QTest::addColumn<bool>("sourceCaseSensitive");
        QTest::addColumn<bool>("exampleCaseSensitive");
        QTest::addColumn<bool>("asksForUnit");
        const int basic = static_cast<int>(TStyler::Basic);
        const int csharp = static_cast<int>(TStyler::CSharp);
        const int pascal = static_cast<int>(TStyler::Pascal);
        // The rows pin the output line by line, blanks included. Tabs are written as four blanks,
        // because that is how a pane holds them.
        QTest::newRow("VB6") << 0
                             << Lines{"Option Explicit", "Dim strName As String",
                                      "Public Property Let Name(ByVal vNewValue As String)", "    strName = vNewValue",
                                      "End Property", "", "Public Property Get Name() As String", "    Name = strName",
                                      "End Property", ""}
                             << Lines{"Option Explicit", "Dim Test As New Kunde", "    ", "Private Sub Command1_Click()",
                                      "    Test.Name = InputBox(\"Wert eingeben\")", "    MSGBox Test.Name", "End Sub"}
                             << basic << false << false << false;
        // "public" is lower case because it is the access level entered in the model, while
        // "Public Property" comes from the generator. The model has no class modifier, and two
        // blanks stand between "public" and "Class".
        QTest::newRow("VBNet")
            << 1
            << Lines{"    ''' <summary>", "    '''Kunde", "    ''' </summary>", "public  Class Kunde", "    #Region \"Enums\"",
                     "", "    #End Region", "", "    #Region \"Structs\"", "", "    #End Region", "",
                     "    Private strfName As String", "    #Region \"Properties\"", "    ''' <summary>", "    '''Name",
                     "    ''' </summary>", "    ''' <returns></returns>", "    Public Property Name() As String", "        Get",
                     "            Return strfName", "        End Get", "        Set(ByVal value As String)",
                     "            strfName = value", "        End Set", "    End Property", "    #End Region",
                     "    #Region \"Methods\"", "    #End Region", "End Class"}
            << Lines{"Public Class Form1", "    Dim WithEvents Test As New Kunde", "    ",
                     "    Private Sub Button1_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles "
                     "Button1.Click",
                     "        Test.Name = InputBox(\"Wert eingeben\")", "        MSGBox Test.Name()", "    End Sub", "    ",
                     "End Class"}
            << basic << false << false << false;
        QTest::newRow("CSharp")
            << 2
            << Lines{"  ", "  ", "namespace Firma", "{", "    #region Enums", "", "    #endregion", "     ///<summary>",
                     "    ///Kunde", "    ///</summary>", "    public  class Kunde", "    {", "    #region Structs", "",
                     "    #endregion", "        private String fName ;", "    #region Properties", "     ///<summary>",
                     "    ///Name", "     ///</summary>", "     ///<returns></returns>", "        public String Name",
                     "        {", "            get", "            {", "                return fName;", "            }",
                     "            set", "            {", "                fName = value;", "            }", "        }",
                     "    #endregion", "    }", "}"}
            << Lines{"using System;", "using System.Collections.Generic;", "using System.ComponentModel;",
                     "using System.Data;", "using System.Windows.Forms;", "    ", "namespace Firma", "{",
                     "    public partial class Form1 : Form", "    {", "        Kunde Test = new Kunde();", "        ",
                     "        public Form1()", "        {", "            InitializeComponent();", "        }", "    ",
                     "        private void button1_Click(object sender, EventArgs e)", "        {",
                     "            Test.Name = textBox1.Text;", "        }", "    ", "    }", "}"}
            << csharp << true << true << false;
        // Delphi 7 has a plain private section, the later ones a strict one.
        const auto delphi = [](const char* privateSection) {
            return Lines{"unit Einheit;", "    ", "    ", "interface", "    ", "  type", "    Kunde= class", privateSection,
                         "        fName: String;", "    public", "        property Name: String read fName write fName;",
                         "  end;", "implementation", "end."};
        };
        // The Delphi examples differ in the head of the procedure only: the two Win32 languages
        // share one and Delphi .NET has its own form class and event arguments.
        const auto delphiExample = [](const char* head) {
            return Lines{head, "  var Test: Kunde;", "begin", "  Test :=Kunde.Create;", "  Test.Name:=Edit1.Text;",
                         "  Form1.Caption := Test.Name;", "end;"};
        };
        const char* win32Head = "procedure TForm1.Button1Click(Sender: TObject);";
        QTest::newRow("Delphi7") << 3 << delphi("    private") << delphiExample(win32Head) << pascal << false << true
                                 << true;
        QTest::newRow("Delphi2007") << 4 << delphi("    strict private") << delphiExample(win32Head) << pascal << false
                                    << true << true;
        QTest::newRow("DelphiNet")
            << 5 << delphi("    strict private")
            << delphiExample("procedure TWinForm1.Button1_Click(sender: System.Object; e: System.EventArgs);") << pascal
            << false << true << true;
        QTest::newRow("Java") << 6
                              << Lines{"public class Kunde {", "    private String fName ;", "", "", "", "",
                                       "    public String GetName() {", "        return fName;", "    }", "",
                                       "    public void SetName(String value) {", "        fName = value;", "    }", "",
                                       "}"}
                              << Lines{"public class Test {", "    public static void main(String[] args) {",
                                       "        Kunde objTest = new Kunde();", "        objTest.Name = 12;", "    }", "}"}
                              << csharp << true << true << false;
        // The include guard is the class name in capitals with _H. The member function bodies
        // stand in the class itself, so the source pane holds one complete header, and the example
        // includes it as Kunde.h.
        QTest::newRow("Cpp") << 7
                             << Lines{"#ifndef KUNDE_H", "#define KUNDE_H", "", "namespace Firma {", "", "/// Kunde",
                                      "class Kunde", "{", "public:", "    /// Name",
                                      "    String GetName() const { return fName; }",
                                      "    void SetName(String value) { fName = value; }", "", "private:",
                                      "    String fName{};", "};", "", "} // namespace Firma", "", "#endif // KUNDE_H"}
                             << Lines{"#include \"Kunde.h\"", "", "int main()", "{",
                                      "    [[maybe_unused]] Firma::Kunde objTest;", "    objTest.SetName({});",
                                      "    return 0;", "}"}
                             << static_cast<int>(TStyler::Cpp) << true << true << false;
    }

    void generateWritesTheCoreOutputIntoThePanes()
    {
        QFETCH(int, language);
        QFETCH(Lines, source);
        QFETCH(Lines, example);
        QFETCH(int, styler);
        QFETCH(bool, sourceCaseSensitive);
        QFETCH(bool, exampleCaseSensitive);
        QFETCH(bool, asksForUnit);
        start();
        // The same small design serves all rows. The type text "String" is passed on as it was
        // entered, which is why it also stands in the C++ and Java output.
        TClassModel m;
        m.language = static_cast<TTargetLanguage>(language);
        m.className = "Kunde";
        m.classAccessLevel = "public";
        m.commentStyle = TCommentStyle::XmlFormat;
        m.namespaceName = "Firma";
        m.properties = {{"Name", "String", "schreiben/lesen"}};
        enter(m);
        // Makes sure that the controls delivered exactly this model, so that a difference further
        // down lies in the generating and not in the entering.
        QCOMPARE(dump(form_->session().model()), dump(m));
        // The question comes in the middle of the click below, so its answer has to be waiting
        // already. Languages that ask nothing get no answer queued.
        if (asksForUnit)
            interaction_.inputAnswers.push_back(QStringLiteral("Einheit"));
        c<QToolButton>("ToolButton8")->click();

        QCOMPARE(toQ(pane("quellcode")->lines()), toQ(source));
        QCOMPARE(toQ(pane("Example")->lines()), toQ(example));
        // Generators may work with tabs, but in the pane's text they have to be blanks.
        QVERIFY(!pane("quellcode")->text().contains(QLatin1Char('\t')));
        QCOMPARE(static_cast<int>(pane("quellcode")->styler()), styler);
        QCOMPARE(pane("quellcode")->caseSensitive(), sourceCaseSensitive);
        QCOMPARE(static_cast<int>(pane("Example")->styler()), styler);
        QCOMPARE(pane("Example")->caseSensitive(), exampleCaseSensitive);
        // Page 1 holds the output: generating brings it to the front.
        QCOMPARE(c<QTabWidget>("PageControl1")->currentIndex(), 1);
        QList<TShownMessage> asked;
        // The recorded text is the question and the suggested unit name, joined by a bar. For the
        // other languages the list stays empty, so an unexpected question would fail the
        // comparison.
        if (asksForUnit)
            asked.append({QStringLiteral("input"), QStringLiteral("Hinweis"),
                          QStringLiteral("Geben Sie unit Name ein.|Unit1")});
        QCOMPARE(interaction_.messages, asked);
    }

    void unitNameBoxFindsThePanesEmptyAndCancelGivesUnit1()
    {
        start();
        const TClassModel m = sampleModel(TTargetLanguage::Delphi2007);
        enter(m);
        pane("quellcode")->setLines({"alt"});
        pane("Example")->setLines({"alt"});
        // A start value the panes never hold. If the hook below did not run, the comparison with
        // Lines{} would fail instead of passing by accident.
        Lines sourceWhileAsking{"?"};
        Lines exampleWhileAsking{"?"};
        // Runs while the question for the unit name is open. This is the one moment to see that
        // the old output is already gone before the person has answered.
        interaction_.whileAsking = [&] {
            sourceWhileAsking = pane("quellcode")->lines();
            exampleWhileAsking = pane("Example")->lines();
        };
        // An empty optional is a cancelled box: the generating goes on with the suggested name
        // Unit1. The answer further down is an empty text instead, which gives "unit ;".
        interaction_.inputAnswers.push_back(std::nullopt);
        button("Button2")->click();
        QCOMPARE(sourceWhileAsking, Lines{});
        QCOMPARE(exampleWhileAsking, Lines{});
        QCOMPARE(pane("quellcode")->lines().front(), "unit Unit1;");

        interaction_.inputAnswers.push_back(QString()); // an emptied field is taken as it is
        button("Button2")->click();
        QCOMPARE(pane("quellcode")->lines().front(), "unit ;");
    }

    void generateRefusesWithoutLanguage()
    {
        start();
        for (int language : {-1}) {
            pick(language);
            // Removes the notice that picking no language causes, so that the one message below
            // comes from the generate command.
            interaction_.messages.clear();
            // Both panes get texts that must survive. The refusal has to come before the panes are
            // emptied, unlike the unit name question, which finds them empty.
            pane("quellcode")->setLines({"bleibt"});
            pane("Example")->setLines({"auch"});
            const TStyler styler = pane("quellcode")->styler();
            // Starts on the other page, so that the check at the end shows a real change: the
            // output page comes to the front even when nothing is generated.
            c<QTabWidget>("PageControl1")->setCurrentIndex(0);
            button("Button2")->click();
            QCOMPARE(interaction_.messages,
                     (QList<TShownMessage>{{QStringLiteral("information"), QStringLiteral("Sprache wählen"),
                                            QStringLiteral("Bitte Sprache auswählen")}}));
            QCOMPARE(pane("quellcode")->lines(), Lines{"bleibt"});
            QCOMPARE(pane("Example")->lines(), Lines{"auch"});
            QCOMPARE(pane("quellcode")->styler(), styler);
            QCOMPARE(c<QTabWidget>("PageControl1")->currentIndex(), 1);
        }
    }

    void saveThenOpenThroughTheDialogs()
    {
        start();
        TClassModel m = sampleModel(TTargetLanguage::VBNet);
        enter(m);
        // The answer has no suffix, yet the file has to be called Kunde.ztc.
        interaction_.saveAnswers.push_back(folder().filePath(QStringLiteral("Kunde")));
        c<QToolButton>("ToolButton5")->click();
        QVERIFY(QFileInfo::exists(folder().filePath(QStringLiteral("Kunde.ztc"))));

        // Builds fresh windows, so that nothing the first designer still held can pass for loaded
        // data. The script and the folder stay the same, which is why both file dialogs are found
        // in the records below.
        cleanup();
        start();
        interaction_.openAnswers.push_back(folder().filePath(QStringLiteral("Kunde.ztc")));
        action(form_, QStringLiteral("Einstellungenladen1"))->trigger();

        // Every stored field comes back into its own field; the comment form is the language's
        // preset and the code blocks are the fresh designer's.
        m.commentStyle = TCommentStyle::XmlFormat; // Visual Basic .NET's preset
        m.enumCode = Lines{""};
        m.structCode = Lines{""};
        QCOMPARE(dump(form_->session().model()), dump(m));
        QCOMPARE(box("Sprache")->currentIndex(), 1);
        QCOMPARE(plainCaption(button("btnNameSpace")->text()), QStringLiteral("Imports"));
        // The fresh designer has no unsaved changes, so opening a document asks nothing and no
        // answer had to be queued.
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});

        const QString filter = QStringLiteral("Zentaric Klasse (*.ztc);;Alle Dateien (*.*)");
        // The first record is the saving and the second the opening. They share filter and suffix,
        // and only the saving asks before it overwrites a file.
        QCOMPARE(interaction_.fileDialogs.size(), std::size_t{2});
        const TFileDialogOptions& save = interaction_.fileDialogs[0];
        QCOMPARE(save.title, QStringLiteral("Klasse speichern"));
        QCOMPARE(save.filter, filter);
        QCOMPARE(save.defaultSuffix, QStringLiteral("ztc"));
        QVERIFY(save.confirmOverwrite);
        const TFileDialogOptions& open = interaction_.fileDialogs[1];
        QCOMPARE(open.title, QStringLiteral("Klasse öffnen"));
        QCOMPARE(open.filter, filter);
        QCOMPARE(open.defaultSuffix, QStringLiteral("ztc"));
        QVERIFY(!open.confirmOverwrite);
    }

    void saveReportsAFailedWriteAndCancelWritesNothing()
    {
        start();
        // The folder "fehlt" does not exist, so the file cannot be created. The test asks for one
        // error with some text and leaves the wording open.
        interaction_.saveAnswers.push_back(folder().filePath(QStringLiteral("fehlt/Kunde.ztc")));
        action(form_, QStringLiteral("AlleEinstellungenspeichern1"))->trigger();
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].kind, QStringLiteral("error"));
        QVERIFY(!interaction_.messages[0].text.isEmpty());

        interaction_.messages.clear();
        interaction_.saveAnswers.push_back(std::nullopt); // cancelled: nothing written, nothing said
        c<QToolButton>("ToolButton5")->click();
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
        // Looks at the folder after both attempts: neither the failed nor the cancelled one may
        // leave a file behind.
        QCOMPARE(QDir(folder().path()).entryList(QDir::Files), QStringList{});
    }

    void failedOpenLeavesTheDesignerUnchanged_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("shown"); // %1 stands for the document's path
        // A fault of the file's text names the file in its reason; a fault of a value does not, so
        // the box names it first.
        QTest::newRow("not XML") << QByteArray("<Zentaric><Sprache>6</Zentaric>")
                                 << u"Start- und End-Tag passen nicht zusammen (Datei \"%1\")\nLinie: 1\n"
                                    "<Zentaric><Sprache>6</Zentaric>"_s;
        // Well-formed XML with a good language and class name ahead of the bad value. A reader
        // that filled the designer while reading would already have changed both, and the
        // comparison with the earlier state would show it.
        QTest::newRow("ToDo not boolean")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n"
                          "<Zentaric Version=\"2.0\">\n<Sprache>6</Sprache>\n<Klassenname>Neu</Klassenname>\n"
                          "<ToDo>vielleicht</ToDo>\n</Zentaric>\n")
            << u"Die Datei \"%1\" kann nicht geöffnet werden:\n'vielleicht' is not a valid boolean value"_s;
    }

    void failedOpenLeavesTheDesignerUnchanged()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, shown);
        const QString path = writeFile(QStringLiteral("kaputt.ztc"), document);
        start();
        // Gives the designer a design to lose. It also counts as unsaved, so opening first asks
        // about it.
        enter(sampleModel(TTargetLanguage::CSharp));
        const QStringList before = dump(form_->session().model());
        // "Verwerfen" lets the open go on; the design goes only once the document was read.
        interaction_.unsavedAnswers.push_back(TUnsavedChoice::Discard);
        interaction_.openAnswers.push_back(path);
        c<QToolButton>("ToolButton4")->click();

        QCOMPARE(interaction_.messages,
                 (QList<TShownMessage>{{u"unsaved"_s, QString(), u"Änderungen an „Unbenannt“ speichern?"_s},
                                       {QStringLiteral("error"), QString(), shown.arg(path)}}));
        // The whole model is compared and not just the fields the document mentions, so a
        // half-applied document cannot slip through.
        QCOMPARE(dump(form_->session().model()), before);
        QCOMPARE(box("cboKommentare")->currentText(), QStringLiteral("XML Format"));
    }

    void commandLineDocumentPrevailsAtStart()
    {
        TClassModel java;
        // Fills the model with Java's presets first, as choosing the language in the window would,
        // and the class's own data is set on top. The document is then saved without any window.
        applyProfileToModel(java, static_cast<int>(TTargetLanguage::Java));
        java.className = "Konto";
        java.properties = {{"Saldo", "double", "lesen"}};
        const QString path = folder().filePath(QStringLiteral("Konto.ztc"));
        QVERIFY(zentaric::SaveClassDocument(java, ss(path)).ok());

        // The first show would choose C#, so the checks below tell whether the document's
        // language, comment form and data win over that start.
        start(path);
        QCOMPARE(box("Sprache")->currentIndex(), 6);
        QCOMPARE(box("cboKommentare")->currentText(), QStringLiteral("Normalform"));
        QCOMPARE(edit("txtKlassenname")->text(), QStringLiteral("Konto"));
        QCOMPARE(rows(list("Eigenschaften")), QStringList{QStringLiteral("Saldo|double|lesen")});
        QCOMPARE(pane("memEnum")->lines(), Lines{}); // the Java profile emptied it
        QCOMPARE(form_->focusWidget(), edit("txtKlassenname"));
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
    }

    // A stored C++ document comes back as C++, without a notice, and generates a header at once.
    void storedCppDocumentOpensAndGenerates()
    {
        TClassModel cpp;
        applyProfileToModel(cpp, static_cast<int>(TTargetLanguage::Cpp));
        cpp.className = "Konto";
        cpp.namespaceName = "bank";
        cpp.imports = {"vector"};
        cpp.properties = {{"Saldo", "std::string", "schreiben/lesen"}};
        cpp.methods = {{"Buchen", "public", "kein", "", ""}};
        const QString path = folder().filePath(QStringLiteral("Konto.ztc"));
        QVERIFY(zentaric::SaveClassDocument(cpp, ss(path)).ok());

        start(path);
        QCOMPARE(box("Sprache")->currentIndex(), 7);
        QCOMPARE(plainCaption(button("btnNameSpace")->text()), QStringLiteral("Namespace und includes"));
        QVERIFY(c<QPushButton>("Button3")->isEnabled());
        c<QToolButton>("ToolButton8")->click();
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
        // The imports name only "vector", but the header includes <string> too, which the type
        // std::string needs. The return type "kein" turns into void, and the guard KONTO_H comes
        // from the class name.
        const Lines source{"#ifndef KONTO_H", "#define KONTO_H", "", "#include <vector>", "#include <string>", "",
                           "namespace bank {", "", "class Konto", "{", "public:",
                           "    std::string GetSaldo() const { return fSaldo; }",
                           "    void SetSaldo(std::string value) { fSaldo = value; }", "", "    void Buchen()", "    {",
                           "    }", "", "private:", "    std::string fSaldo{};", "};", "", "} // namespace bank", "",
                           "#endif // KONTO_H"};
        QCOMPARE(toQ(pane("quellcode")->lines()), toQ(source));
        QCOMPARE(toQ(pane("Example")->lines()),
                 toQ(Lines{"#include \"Konto.h\"", "", "int main()", "{", "    [[maybe_unused]] bank::Konto objTest;",
                           "    objTest.SetSaldo({});", "    objTest.Buchen();", "    return 0;", "}"}));
        QCOMPARE(pane("quellcode")->styler(), TStyler::Cpp);
        QCOMPARE(pane("Example")->styler(), TStyler::Cpp);
    }

    void unreadableCommandLineDocumentKeepsCSharp()
    {
        // The file does not exist. The designer starts as it would without a document, with one
        // error message on top.
        start(folder().filePath(QStringLiteral("gibtesnicht.ztc")));
        QCOMPARE(box("Sprache")->currentIndex(), 2);
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].kind, QStringLiteral("error"));
        // The start with a readable document or with none puts the focus into the class name;
        // after the error it is not there.
        QVERIFY(form_->focusWidget() != edit("txtKlassenname"));
    }

    void printingGoesToThePrinterConfirmedInTheDialog()
    {
        start();
        Lines source;
        QStringList expected;
        // 150 lines need more than one page. The pane gets them indented by eight blanks, while
        // the expected lines have none, because printedLines() trims them. The umlaut and the ß
        // check that the letters survive printing.
        for (int i = 1; i <= 150; ++i) {
            source.push_back("        Zeile " + std::to_string(i) + " der Klasse Größe");
            expected << u"Zeile %1 der Klasse Größe"_s.arg(i);
        }
        pane("quellcode")->setLines(source);
        // Forty parameters with single blanks between them make a line far wider than a page. The
        // single blanks matter later, when the wrapped pieces are joined again.
        std::string longLine = "k.Speichern(";
        for (int i = 1; i <= 40; ++i)
            longLine += " parameter" + std::to_string(i);
        longLine += ");";
        pane("Example")->setLines({"Kunde k = new Kunde();", longLine});

        const QString first = folder().filePath(u"quelltext.pdf"_s);
        // The answer is a pair: whether the dialog is confirmed, and the PDF file that takes the
        // printer's place.
        interaction_.printAnswers.push_back({true, first});
        action(form_, u"Quelltextdrucken1"_s)->trigger();
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
        const QStringList pages = printedPages(first);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        // Every line whole and in order, nothing added: no page numbers, no line numbers.
        QCOMPARE(printedLines(pages), expected);
        QCOMPARE(printedTitle(first), u"Quellcode drucken"_s);
        // Font names inside a PDF are written without blanks, so the blanks are removed on both
        // sides before the search. contains() allows for anything else pdffonts prints around the
        // name.
        const QString family = QFontInfo(form_->font()).family().remove(u' ');
        QVERIFY2(popplerOutput(u"pdffonts"_s, {first}).remove(u' ').contains(family), qPrintable(family));

        // A cancelled dialog prints nothing, not even to the printer confirmed before.
        QFile printed(first);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        // Keeps the bytes of the first job, so that the cancelled print can be shown to have left
        // that file as it was.
        const QByteArray firstJob = printed.readAll();
        printed.close();
        // The dialog is cancelled although another file was chosen in it. Neither may that file
        // appear, nor may the earlier printer be used.
        interaction_.printAnswers.push_back({false, folder().filePath(u"abgebrochen.pdf"_s)});
        action(form_, u"Deklarationdrucken1"_s)->trigger();
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
        QCOMPARE(QDir(folder().path()).entryList(QDir::Files), QStringList{u"quelltext.pdf"_s});
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QCOMPARE(printed.readAll(), firstJob);

        const QString second = folder().filePath(u"beispiel.pdf"_s);
        interaction_.printAnswers.push_back({true, second});
        action(form_, u"Deklarationdrucken1"_s)->trigger();
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
        QCOMPARE(printedPages(second).size(), 1);
        // A line too long for the page wraps instead of being cut off.
        QStringList lines = printedLines(printedPages(second));
        // Takes the short first line off the list; what stays are the pieces of the long one.
        QCOMPARE(lines.takeFirst(), u"Kunde k = new Kunde();"_s);
        // Two pieces or more prove that the line was wrapped. Joined with one blank they must give
        // the whole line again, so it was broken at blanks and no word was lost or split.
        QVERIFY2(lines.size() >= 2, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.join(u' '), qs(longLine));
        QCOMPARE(printedTitle(second), u"Beispiel drucken"_s);
        // Each dialog opened on the printer confirmed last.
        QCOMPARE(interaction_.printersOffered, (QStringList{QString(), first, first}));
    }

    void commandsShowTheirDialogs()
    {
        start();
        // start() leaves C# selected, for which all these buttons are enabled. That is needed
        // here, because click() does nothing on a disabled button and no dialog would appear.
        const TDesignerDialogs& d = windows_->dialogs;
        QCOMPARE(modalShownBy([&] { button("btnEvents")->click(); }), d.events);
        // A toolbar button and its twin on the page must open the very same dialog object, which
        // comparing the pointers shows.
        QCOMPARE(modalShownBy([&] { c<QToolButton>("ToolButton1")->click(); }), d.events);
        QCOMPARE(modalShownBy([&] { button("btnNameSpace")->click(); }), d.namespaces);
        QCOMPARE(modalShownBy([&] { button("btnEnum")->click(); }), d.enumeration);
        QCOMPARE(modalShownBy([&] { c<QToolButton>("ToolButton7")->click(); }), d.enumeration);
        QCOMPARE(modalShownBy([&] { button("btnStruct")->click(); }), d.structure);
        QCOMPARE(modalShownBy([&] { c<QToolButton>("ToolButton11")->click(); }), d.structure);
        QCOMPARE(modalShownBy([&] { action(form_, QStringLiteral("Einstellungen1"))->trigger(); }), d.compiler);
        QCOMPARE(modalShownBy([&] { action(form_, QStringLiteral("Info1"))->trigger(); }), d.about);
    }

    void endClosesTheDesigner()
    {
        start();
        QVERIFY(form_->isVisible());
        // Closing only hides the window. It still belongs to windows_, so form_ can be asked
        // afterwards.
        action(form_, QStringLiteral("Beenden1"))->trigger();
        QVERIFY(!form_->isVisible());
    }

    void everyControlHasAnAccessibleName()
    {
        start();
        // The dialogs are children of the form, so the search finds them without their having been
        // opened.
        QList<QWidget*> windows{form_};
        for (QWidget* dialog : form_->findChildren<QDialog*>())
            windows << dialog;
        for (QWidget* window : windows) {
            for (QWidget* w : window->findChildren<QWidget*>()) {
                // The form's search also returns the controls inside its dialogs. They are skipped
                // here and looked at with their own window, so a failure names the right one.
                // Widgets that never take the focus need no name.
                if (w->window() != window || w->focusPolicy() == Qt::NoFocus)
                    continue;
                const QWidget* parent = w->parentWidget();
                // Parts inside a larger control, such as the line edit of a combo box or the
                // scroll buttons of a tab bar, are left out: the name belongs to the control
                // around them.
                const bool inner = qobject_cast<const QComboBox*>(parent) || qobject_cast<const QTabBar*>(parent) ||
                                   qobject_cast<QTabBar*>(w) || qobject_cast<const QsciScintillaBase*>(parent) ||
                                   w->objectName() == QStringLiteral("qt_toolbar_ext_button");
                if (inner)
                    continue;
                // The failure text reads window/control class, which is enough to find a control
                // that has no accessible name.
                QVERIFY2(!w->accessibleName().isEmpty(),
                         qPrintable(window->objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') +
                                    QString::fromLatin1(w->metaObject()->className())));
            }
        }
    }

    void tabOrderFollowsTheClassPage()
    {
        start();
        // The order is that of the class page in the state start() leaves, where C# has all of
        // these controls enabled. A control put between two of them has to be added here at its
        // place.
        QWidget* expected[] = {edit("txtKlassenname"), edit("txtErben"), box("cboModi"), box("cboKommentare"),
                               box("cboZugriffebene"), c<QCheckBox>("chkToDo"), button("Button2"),
                               button("btnNameSpace"), button("btnEvents"), button("Button3")};
        // Each control after the first is the one Tab reaches from the control before it.
        QWidget* w = expected[0];
        for (std::size_t i = 1; i < std::size(expected); ++i) {
            w = w->nextInFocusChain();
            // The focus chain runs through all widgets of the window, labels and containers
            // included. Passed over are those that take no focus, hand it on to a proxy or cannot
            // be reached with Tab, so w stops where the key would.
            while (w->focusPolicy() == Qt::NoFocus || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            QCOMPARE(w, expected[i]);
        }
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file, and its generated code has to see that
// definition.
QTEST_MAIN(DesignerWindowTest)
#include "DesignerWindow_test.moc"
