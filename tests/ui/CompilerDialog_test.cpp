/*
 * Operates the compiler dialog through its buttons and fields and checks the paths it holds, the
 * messages it shows and the order in which it writes settings. Before each test a new dialog is
 * built with scripted answers for its file dialogs and a settings store in memory, which the
 * dialog owns and the tests look into through a plain pointer. The search path test leads the
 * detection to a temporary folder, and the restart test uses the store on disk with two dialogs,
 * one after the other.
 */
#include "ScriptedInteraction.h"
#include "WindowTestSupport.h"

#include "ui/QtSettingsStore.h"
#include "ui/CompilerDialog.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

namespace {

// Values by name; names in notText exist but hold no text; writes to names in failing fail.
class MemoryStore final : public ISettingsStore {
public:
    std::map<std::string, std::string> values;
    // Reading such a name gives an error, which differs from a missing name, whose read succeeds
    // without a value.
    std::set<std::string> notText;
    // A write to such a name returns an error and leaves the values as they were.
    std::set<std::string> failing;
    // Names in the order of the write attempts, failed ones included.
    QStringList writes;

    ReadResult readText(const std::string& name) override
    {
        // Asked before the values, because the start-up test puts CS_Compiler into both and
        // expects the type error.
        if (notText.count(name))
            return ISettingsReader::notText(name);
        const auto it = values.find(name);
        // A missing name is an empty optional and no error; a name stored with empty text gives an
        // optional that holds "".
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    TResult<void> writeText(const std::string& name, const std::string& value) override
    {
        // Recorded before the failure is decided, so a test can see which write was the last one
        // tried.
        writes << qs(name);
        if (failing.count(name))
            return TOutcome::error("access denied");
        values[name] = value;
        return {};
    }
};

// Returns the paths in the order in which pathsOf() takes them: VB.NET, C#, Java, C++. The Delphi
// path is not among them and is checked on its own where it matters.
QStringList fields(const TCompilerDialog* d)
{
    return {d->path(TTargetLanguage::VBNet), d->path(TTargetLanguage::CSharp), d->path(TTargetLanguage::Java),
            d->path(TTargetLanguage::Cpp)};
}

} // namespace

class CompilerDialogTest : public QObject {
    Q_OBJECT

private:
    // Declared before the dialog and so destroyed after it, since the dialog goes on using this
    // object for its messages and file dialogs.
    ScriptedInteraction interaction_;
    // Owned by the dialog and valid only as long as that dialog lives; init() renews both
    // together.
    MemoryStore* store_ = nullptr;
    std::unique_ptr<TCompilerDialog> dialog_;

    QLineEdit* edit(const char* name) { return control<QLineEdit>(dialog_.get(), QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return control<QPushButton>(dialog_.get(), QString::fromLatin1(name)); }

private slots:
    void init()
    {
        // Drops the answers and messages left by the test before.
        interaction_ = ScriptedInteraction();
        auto store = std::make_unique<MemoryStore>();
        // Taken before the move below, which leaves the unique_ptr empty.
        store_ = store.get();
        dialog_ = std::make_unique<TCompilerDialog>(interaction_, nullptr, std::move(store));
    }

    void controlsAndCaptions()
    {
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("Compiler"));
        const std::pair<const char*, const char*> labelled[] = {
            {"txtVB", "VB.Net Compiler"}, {"txtCS", "C# Compiler"}, {"txtDelphi", "Delphi Compiler"},
            {"txtJava", "Java Compiler"}, {"txtCpp", "C++ Compiler"}};
        // The label is compared through the field's accessible name, so a caption that is not tied
        // to its field fails too.
        for (const auto& [field, label] : labelled)
            QCOMPARE(edit(field)->accessibleName(), QString::fromUtf8(label));
        const std::pair<const char*, const char*> buttons[] = {
            {"VBBrowse", "Durchsuchen"}, {"CSBrowse", "Durchsuchen"}, {"DelphiBrowse", "Durchsuchen"},
            {"JavaBrowse", "Durchsuchen"}, {"CppBrowse", "Durchsuchen"},
            {"btnOK", "OK"},             {"btnAbbrechen", "Abbrechen"}, {"btnAutoDetect", "Automatisch ermitteln"}};
        for (const auto& [name, caption] : buttons)
            QCOMPARE(plainCaption(button(name)->text()), QString::fromUtf8(caption));
    }

    void browseButtonsShareOneOpenDialog()
    {
        dialog_->setPaths(pathsOf(QStringLiteral("vb"), QStringLiteral("cs"), QStringLiteral("java"), QStringLiteral("cpp")));
        struct Case {
            const char* button;
            QString chosen;
            QStringList fields;
        };
        // The cases build on one another: an expected list contains the paths chosen by the cases
        // before it. After the second one the fields are /x/vbnc, /x/mcs, java, cpp, so a button
        // that filled the wrong field would show.
        const Case cases[] = {
            {"VBBrowse", u"/x/vbnc"_s, {u"/x/vbnc"_s, u"cs"_s, u"java"_s, u"cpp"_s}},
            {"CSBrowse", u"/x/mcs"_s, {u"/x/vbnc"_s, u"/x/mcs"_s, u"java"_s, u"cpp"_s}},
            {"JavaBrowse", u"/x/javac"_s, {u"/x/vbnc"_s, u"/x/mcs"_s, u"/x/javac"_s, u"cpp"_s}},
            {"CppBrowse", u"/x/g++"_s, {u"/x/vbnc"_s, u"/x/mcs"_s, u"/x/javac"_s, u"/x/g++"_s}},
        };
        for (const Case& c : cases) {
            // One answer per click, given before the click because the dialog asks while the click
            // is being handled.
            interaction_.openAnswers = {c.chosen};
            button(c.button)->click();
            QCOMPARE(fields(dialog_.get()), c.fields);
        }
        // Cancelling leaves the field as it was.
        interaction_.openAnswers = {std::nullopt};
        // A cancelled choice is an answer without a value and must not empty the field.
        button("CSBrowse")->click();
        QCOMPARE(dialog_->path(TTargetLanguage::CSharp), QStringLiteral("/x/mcs"));

        // The three Delphi variants share one field.
        interaction_.openAnswers = {u"/x/fpc"_s};
        button("DelphiBrowse")->click();
        for (TTargetLanguage delphi : {TTargetLanguage::Delphi7, TTargetLanguage::Delphi2007, TTargetLanguage::DelphiNet})
            QCOMPARE(dialog_->path(delphi), u"/x/fpc"_s);
        QCOMPARE(edit("txtDelphi")->text(), u"/x/fpc"_s);

        // Four cases, the cancelled choice and the Delphi one make six dialogs, which must share
        // title and filter.
        QCOMPARE(interaction_.fileDialogs.size(), 6u);
        for (const TFileDialogOptions& od : interaction_.fileDialogs) {
            QCOMPARE(od.title, QStringLiteral("Compiler auswählen"));
            QCOMPARE(od.filter, QStringLiteral("Anwendungen (*);;Alle Dateien (*)"));
        }
        QCOMPARE(interaction_.messages, QList<TShownMessage>());
        // Browsing fills the fields only; settings are written by "OK".
        QVERIFY(store_->writes.isEmpty());
    }

    void autoDetectReplacesAllAndWritesNothing()
    {
        QList<int> asked;
        // Records the languages asked for and finds nothing for VB.NET and Delphi, which it
        // reports as an empty string.
        dialog_->setDetection([&](TTargetLanguage language) {
            asked << static_cast<int>(language);
            return language == TTargetLanguage::Java     ? std::string("/usr/bin/javac")
                   : language == TTargetLanguage::CSharp ? std::string("/usr/bin/mcs")
                   : language == TTargetLanguage::Cpp    ? std::string("/usr/bin/clang++")
                                                         : std::string();
        });
        dialog_->setPaths(pathsOf(QStringLiteral("/mein/vbc"), QStringLiteral("/mein/csc"), QStringLiteral("/mein/javac"),
                                  QStringLiteral("/mein/g++")));
        button("btnAutoDetect")->click();
        // A compiler that is not found empties its field: the VB.NET path set above is gone and
        // not kept as a fallback.
        QCOMPARE(fields(dialog_.get()), (QStringList{QString(), QStringLiteral("/usr/bin/mcs"),
                                                     QStringLiteral("/usr/bin/javac"), QStringLiteral("/usr/bin/clang++")}));
        // The numbers are language values in the order of asking: C#, VB.NET, Java, C++ and Delphi
        // 7, the last one standing for the other Delphi variants too.
        QCOMPARE(asked, (QList<int>{2, 1, 6, 7, 3})); // one detection for the three Delphi variants
        QVERIFY(store_->writes.isEmpty());
    }

    void autoDetectLooksOnTheSearchPath()
    {
        QTemporaryDir bin;
        // Both clang++ and c++ are offered, and the field must get clang++. Without a VB.NET
        // compiler in the folder that field stays empty.
        for (const char* name : {"mcs", "javac", "clang++", "c++"}) {
            QFile program(bin.filePath(QString::fromLatin1(name)));
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        // Replaces the whole search path, so compilers installed on the machine cannot be found.
        qputenv("PATH", bin.path().toLocal8Bit());
        button("btnAutoDetect")->click();
        // Restored before the comparison, because a failed QCOMPARE leaves the test at once and
        // later tests would keep the changed path.
        qputenv("PATH", path);
        QCOMPARE(fields(dialog_.get()),
                 (QStringList{QString(), bin.filePath(QStringLiteral("mcs")), bin.filePath(QStringLiteral("javac")),
                              bin.filePath(QStringLiteral("clang++"))}));
    }

    void okWritesInOrderAndCloses()
    {
        dialog_->show();
        dialog_->setPaths(pathsOf(QStringLiteral("/a/vbnc"), QString(), QStringLiteral("/b/javac"), QStringLiteral("/c/g++")));
        button("btnOK")->click();
        QCOMPARE(store_->writes, (QStringList{u"VB_Compiler"_s, u"CS_Compiler"_s, u"Delphi_Compiler"_s,
                                              u"Java_Compiler"_s, u"Cpp_Compiler"_s}));
        // Empty fields are written as empty text and not skipped, so "OK" also clears a path
        // stored earlier.
        QCOMPARE(store_->values,
                 (std::map<std::string, std::string>{{"VB_Compiler", "/a/vbnc"},
                                                     {"CS_Compiler", ""},
                                                     {"Delphi_Compiler", ""},
                                                     {"Java_Compiler", "/b/javac"},
                                                     {"Cpp_Compiler", "/c/g++"}}));
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(dialog_->result(), static_cast<int>(QDialog::Accepted));
        QCOMPARE(interaction_.messages, QList<TShownMessage>());
    }

    void failedWriteShowsItsValueAndKeepsTheDialogOpen()
    {
        // The second name in the writing order fails, so there is one write before it and there
        // are three after it.
        store_->failing = {"CS_Compiler"};
        dialog_->show();
        dialog_->setPaths(pathsOf(QStringLiteral("vb"), QStringLiteral("cs"), QStringLiteral("java")));
        button("btnOK")->click();
        QCOMPARE(interaction_.messages,
                 (QList<TShownMessage>{{u"error"_s, QString(), u"Fehler beim Setzen der Daten für 'CS_Compiler'"_s}}));
        // Writing stops at the first failure: VB_Compiler is stored and stays so, CS_Compiler was
        // tried, and the three names after it are not touched.
        QCOMPARE(store_->writes, (QStringList{u"VB_Compiler"_s, u"CS_Compiler"_s}));
        QVERIFY(dialog_->isVisible());
    }

    void cancelWritesNothingAndKeepsWhatWasTyped()
    {
        dialog_->show();
        edit("txtCS")->setText(QStringLiteral("/getippt/csc"));
        button("btnAbbrechen")->click();
        QVERIFY(!dialog_->isVisible());
        QVERIFY(store_->writes.isEmpty());
        // Cancelling closes the dialog without resetting it, so path() gives the typed text
        // although it was not stored.
        QCOMPARE(dialog_->path(TTargetLanguage::CSharp), QStringLiteral("/getippt/csc"));
    }

    // An empty time limit in a row means that the store has no such value, and an empty error list
    // means that no message may appear.
    void startUpRead_data()
    {
        QTest::addColumn<bool>("csNotText");
        QTest::addColumn<QString>("timeLimit");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("all there") << false << u"30"_s
                                   << QStringList{u"/vb"_s, u"/cs"_s, u"/java"_s, u"/cpp"_s} << 30 << QStringList();
        // The reading goes in a fixed order and ends at the C# value: the VB.NET path is already
        // taken, the later paths stay empty and the time limit stays at 120.
        QTest::newRow("value of another type stops the reading")
            << true << QString() << QStringList{u"/vb"_s, QString(), QString(), QString()} << 120
            << QStringList{u"Ungültiger Datentyp für 'CS_Compiler'"_s};
        // A bad time limit does not affect the paths. The default of 120 seconds holds and the
        // message names the permitted range.
        QTest::newRow("time limit that is no number")
            << false << u"bald"_s << QStringList{u"/vb"_s, u"/cs"_s, u"/java"_s, u"/cpp"_s} << 120
            << QStringList{u"Ungültiger Wert für 'Compile_TimeLimit': \"bald\". Erwartet werden Sekunden von 1 "
                           u"bis 86400; es gelten 120 Sekunden."_s};
    }
    void startUpRead()
    {
        QFETCH(bool, csNotText);
        QFETCH(QString, timeLimit);
        QFETCH(QStringList, fields);
        QFETCH(int, seconds);
        QFETCH(QStringList, errors);
        store_->values = {
            {"VB_Compiler", "/vb"}, {"CS_Compiler", "/cs"}, {"Java_Compiler", "/java"}, {"Cpp_Compiler", "/cpp"}};
        if (csNotText)
            store_->notText = {"CS_Compiler"};
        // Left out of the store when empty, which is not the same as storing an empty text.
        if (!timeLimit.isEmpty())
            store_->values["Compile_TimeLimit"] = ss(timeLimit);
        dialog_->readSettings();
        // The qualified name reaches the helper function, since the fetched column of the same
        // name hides it here.
        QCOMPARE(::fields(dialog_.get()), fields);
        QCOMPARE(dialog_->timeLimitSeconds(), seconds);
        QList<TShownMessage> expected;
        for (const QString& e : errors)
            expected.append({u"error"_s, QString(), e});
        QCOMPARE(interaction_.messages, expected);
    }

    void userSettingsSurviveARestart()
    {
        // The test's own configuration folder stands in for the user's.
        QFile::remove(QtSettingsStore().location());
        {
            // Built without a store of its own, so this dialog uses the settings on disk. The
            // inner block ends it before the second one is built, as a restart would.
            TCompilerDialog first(interaction_);
            first.readSettings();
            // With no settings stored the fields are empty, and the check at the end shows that
            // this brings no message.
            QCOMPARE(fields(&first), (QStringList{QString(), QString(), QString(), QString()}));
            first.setPaths(pathsOf(QStringLiteral("/opt/vbnc"), QString(), QStringLiteral("/opt/jdk/bin/javac"),
                                   QStringLiteral("/usr/bin/g++")));
            control<QPushButton>(&first, u"btnOK"_s)->click();
            // Typed after "OK" and left with "Abbrechen": in use for this run, gone after a restart.
            first.setPaths(pathsOf(QStringLiteral("/anders"), QStringLiteral("/anders"), QStringLiteral("/anders")));
            control<QPushButton>(&first, u"btnAbbrechen"_s)->click();
        }
        TCompilerDialog second(interaction_);
        second.readSettings();
        // Only what "OK" stored comes back; the paths set afterwards were cancelled and appear
        // nowhere.
        QCOMPARE(fields(&second), (QStringList{u"/opt/vbnc"_s, QString(), u"/opt/jdk/bin/javac"_s, u"/usr/bin/g++"_s}));
        QCOMPARE(interaction_.messages, QList<TShownMessage>());
        // Leaves no settings for later tests. The removal at the start covers a run that ended
        // before reaching this line.
        QFile::remove(QtSettingsStore().location());
    }
};

QTEST_MAIN(CompilerDialogTest)
#include "CompilerDialog_test.moc"
