/*
 * Checks how compiler paths and the time limit are kept in a settings file through
 * QtSettingsStore, and what the user is told when that file can't be used. Most tests put a file,
 * or something that is no regular file, into a temporary folder, open a store on it and go through
 * readCompilerPaths, writeCompilerPaths or readTimeLimit. Errors come back as optional texts,
 * where no text means success. The last test uses the store's default location instead, and so
 * depends on the environment.
 */
#include "languages/ByLanguage.h"
#include "platform/QtSettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace zentaric;

namespace zentaric {
// So that a failing comparison shows the three paths.
char* toString(const TCompilerPaths& p)
{
    // QTest::toString allocates the text and QCOMPARE frees it. The function sits in the namespace
    // of TCompilerPaths because Qt Test finds it there by the argument's type.
    return QTest::toString(QString::fromStdString("vb=" + compilerPathFor(p, TTargetLanguage::VBNet) +
                                                  " cs=" + compilerPathFor(p, TTargetLanguage::CSharp) +
                                                  " java=" + compilerPathFor(p, TTargetLanguage::Java)));
}
} // namespace zentaric

namespace {
TCompilerPaths pathsOf(const std::string& vb, const std::string& cs, const std::string& java, const std::string& cpp)
{
    return compilerPaths({{TTargetLanguage::VBNet, vb},
                          {TTargetLanguage::CSharp, cs},
                          {TTargetLanguage::Java, java},
                          {TTargetLanguage::Cpp, cpp}});
}

// Keeps a missing text apart from an empty one: nullopt becomes "(none)", while an empty string
// stays empty. Comparisons with "(none)" below therefore mean "no error".
QString shown(const std::optional<std::string>& text)
{
    return text ? QString::fromStdString(*text) : QStringLiteral("(none)");
}
} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void roundTripThroughAFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.conf"));
        // The values hold what an INI file could garble: backslashes, a comma, blanks, double
        // quotes and an umlaut. The empty one covers a field left blank.
        const TCompilerPaths paths = pathsOf("C:\\Programme\\VB, alt\\vbc.exe", "", "/opt/jdk 17/bin/javac \"ä\"", "/opt/g++ 14");
        {
            // The block ends this store's life before the second one opens the same file, so the
            // values can't come from the first object.
            QtSettingsStore store(file);
            // The file does not exist yet, and that reads as default paths.
            QCOMPARE(readCompilerPaths(store).paths, TCompilerPaths{});
            QCOMPARE(shown(writeCompilerPaths(store, paths)), QStringLiteral("(none)"));
        }
        QtSettingsStore again(file);
        const TReadPathsResult read = readCompilerPaths(again);
        QCOMPARE(shown(read.error), QStringLiteral("(none)"));
        QCOMPARE(read.paths, paths);
        // An empty field is stored as an empty text value, not left out.
        QCOMPARE(shown(again.readText("CS_Compiler").value), QString());
    }

    void valueOfAnotherTypeStopsReading()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.conf"));
        {
            // Plain QSettings is used to plant a value that is no text: a list of two strings.
            // Leaving the block destroys the object, which writes the file before the store reads
            // it.
            QSettings raw(file, QSettings::IniFormat);
            raw.setValue(QStringLiteral("VB_Compiler"), QStringLiteral("/vb"));
            raw.setValue(QStringLiteral("CS_Compiler"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
            raw.setValue(QStringLiteral("Java_Compiler"), QStringLiteral("/javac"));
        }
        QtSettingsStore store(file);
        const TReadPathsResult read = readCompilerPaths(store);
        QCOMPARE(shown(read.error), QStringLiteral("Ungültiger Datentyp für 'CS_Compiler'"));
        // The path read before the bad value is kept. "/javac" is in the file as well, but comes
        // after CS_Compiler in reading order and so stays empty.
        QCOMPARE(read.paths, pathsOf("/vb", "", "", ""));
    }

    void failedWriteNamesTheFirstValue()
    {
        QTemporaryDir dir;
        QFile regular(dir.filePath(QStringLiteral("regular")));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();
        // A folder that cannot exist, since a file holds its name: fails even for root.
        QtSettingsStore store(dir.filePath(QStringLiteral("regular/settings.conf")));
        // All four values are given and none can be stored; the error names the first one, which
        // shows that writing begins with VB_Compiler.
        QCOMPARE(shown(writeCompilerPaths(store, pathsOf("vb", "cs", "java", "cpp"))),
                 QStringLiteral("Fehler beim Setzen der Daten für 'VB_Compiler'"));
    }

    // Reading a pipe would block start-up, a huge file fill the memory; neither is read nor replaced,
    // and reading goes on as if the values were missing.
    void unusableSettingsFileIsRefusedWithAMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("fifo") << QStringLiteral("fifo")
                              << QStringLiteral("ist keine gewöhnliche Datei; sie wird nicht gelesen und nicht geschrieben.");
        QTest::newRow("folder") << QStringLiteral("folder")
                                << QStringLiteral("ist keine gewöhnliche Datei; sie wird nicht gelesen und nicht geschrieben.");
        QTest::newRow("over 1 MiB") << QStringLiteral("large")
                                    << QStringLiteral("ist größer als 1 MiB; sie wird nicht gelesen und nicht geschrieben.");
    }
    void unusableSettingsFileIsRefusedWithAMessage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.conf"));
        if (kind == QLatin1String("fifo")) {
            // Opening a pipe for reading blocks while nobody has it open for writing, so a store
            // that tried would hang this test and not merely fail it.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(file));
        } else {
            QFile big(file);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // A valid entry comes first, so that the empty paths expected below prove the file was
            // not read. The two lines take 10 + 25 = 35 bytes; with the 1048576 semicolons the
            // file is 1048611 bytes long, just over the limit.
            big.write("[General]\nCS_Compiler=/usr/bin/mcs\n");
            big.write(QByteArray(1024 * 1024, ';'));
        }
        const QString message = QStringLiteral("Die Einstellungsdatei \"%1\" %2").arg(file, reason);
        QtSettingsStore store(file);
        const TReadPathsResult read = readCompilerPaths(store);
        QCOMPARE(shown(read.error), message);
        QCOMPARE(read.paths, TCompilerPaths{});
        const TTimeLimitResult limit = readTimeLimit(store);
        QCOMPARE(shown(limit.error), message);
        // The error does not leave the limit unset: the caller still gets the default to work
        // with.
        QCOMPARE(limit.seconds, kDefaultTimeLimitSeconds);
        QCOMPARE(shown(store.writeText("CS_Compiler", "/x")), message);
        const QFileInfo after(file);
        // Whatever stood at the path must still be there after the refused write. For the pipe
        // both checks expect false, since it is neither a regular file nor a folder.
        QCOMPARE(after.isFile(), kind == QLatin1String("large"));
        QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
        if (kind == QLatin1String("large"))
            QCOMPARE(after.size(), qint64(1024 * 1024 + 35));
    }

    // Nor is a pipe reached through a link replaced by a regular file.
    void linkToAPipeStaysAsItIs()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString link = dir.filePath(QStringLiteral("settings.conf"));
        QVERIFY(QFile::link(fifo, link));
        QtSettingsStore store(link);
        // The message names the link, the path the store was given, and not the pipe behind it.
        QCOMPARE(shown(store.writeText("CS_Compiler", "/x")),
                 QStringLiteral("Die Einstellungsdatei \"%1\" ist keine gewöhnliche Datei; sie wird nicht gelesen und "
                                "nicht geschrieben.").arg(link));
        // Saving by renaming a new file over the path would turn the link into a regular file, and
        // writing through it would go to the pipe. Both ends are checked for that reason.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(!QFileInfo(fifo).isFile());
    }

    void userStoreLivesInTheConfigurationFolder()
    {
        const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Zentaric/Zentaric.conf");
        // With the variable unset, expected would point to a folder right under the root, so this
        // check stands before the first removal.
        QVERIFY(!qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
        // Deletes the settings file at that place, here and again at the end. XDG_CONFIG_HOME must
        // therefore point to a folder made for the tests, not to one with settings worth keeping.
        QFile::remove(expected);
        QtSettingsStore store;
        QCOMPARE(store.location(), expected);
        QCOMPARE(shown(store.writeText("Java_Compiler", "/usr/bin/javac")), QStringLiteral("(none)"));
        QVERIFY(QFile::exists(expected));
        // A second store, created only for this line, reads the value back, so it does not depend
        // on the object that wrote it.
        QCOMPARE(shown(QtSettingsStore().readText("Java_Compiler").value), QStringLiteral("/usr/bin/javac"));
        QFile::remove(expected);
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStore_test.moc"
