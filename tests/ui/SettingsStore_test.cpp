/*
 * Checks the settings file from two sides: QtSettingsStore, which the designer reads and writes
 * with, and TSettingsFile, the command line's own reader of the same format. The reader is
 * measured against QSettings: a test writes a file, reads one key both ways and compares the two
 * results in a common text form. The store tests cover round trips, what a rewrite must preserve,
 * and files that are refused with a message and left as they were. Nearly all of them work in a
 * temporary folder; the last one uses the real configuration folder.
 */
#include "compilers/SettingsFile.h"
#include "languages/ByLanguage.h"
#include "ui/QtSettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace zentaric;
using namespace zentaric::ui;

namespace zentaric {
// So that a failing comparison shows the three paths.
char* toString(const TCompilerPaths& p)
{
    // QCOMPARE finds this overload through the namespace of its argument and frees the returned
    // text itself. If the two texts of a failure look alike, the difference lies in a path not
    // printed here, such as the one for C++.
    return QTest::toString(QString::fromStdString("vb=" + compilerPathFor(p, TTargetLanguage::VBNet) +
                                                  " cs=" + compilerPathFor(p, TTargetLanguage::CSharp) +
                                                  " java=" + compilerPathFor(p, TTargetLanguage::Java)));
}
} // namespace zentaric

namespace {
// Builds the expected paths for the four languages; an empty string is equal to a path that was
// not set, as the comparisons with TCompilerPaths{} rely on.
TCompilerPaths pathsOf(const std::string& vb, const std::string& cs, const std::string& java, const std::string& cpp)
{
    return compilerPaths({{TTargetLanguage::VBNet, vb},
                          {TTargetLanguage::CSharp, cs},
                          {TTargetLanguage::Java, java},
                          {TTargetLanguage::Cpp, cpp}});
}

// Keeps a missing value, "(none)", apart from a stored empty one, which gives an empty string.
QString shown(const std::optional<std::string>& text)
{
    return text ? QString::fromStdString(*text) : QStringLiteral("(none)");
}

// Success shows as "(none)" and a failure as its message, so one QCOMPARE checks both the outcome
// and the wording.
QString shown(const TResult<void>& result)
{
    return result ? QStringLiteral("(none)") : QString::fromStdString(result.failure().text);
}

// A value as QSettings reads it and as the command line's reader reads it, side by side.
QString readByQt(const QString& file, const QString& key)
{
    // Gives one of three forms, shared with readByReader: "(fehlt)" for a missing key, "(kein
    // Text)" for a value of another type such as a list, and the text in brackets. The brackets
    // make blanks at the ends visible and set an empty text, "[]", apart from a missing one.
    const QSettings settings(file, QSettings::IniFormat);
    if (!settings.contains(key))
        return QStringLiteral("(fehlt)");
    const QVariant value = settings.value(key);
    // As UTF-8, the core's text: a lone surrogate has no form there.
    return value.typeId() == QMetaType::QString
               ? QStringLiteral("[%1]").arg(QString::fromStdString(value.toString().toStdString()))
               : QStringLiteral("(kein Text)");
}

QString readByReader(const QString& file, const QString& key)
{
    // The result has two layers: a failed read means that the value is not text, while a
    // successful read without a value means that the key is missing.
    const ISettingsReader::ReadResult read = TSettingsFile(file.toStdString()).readText(key.toStdString());
    if (!read)
        return QStringLiteral("(kein Text)");
    return read.value() ? QStringLiteral("[%1]").arg(QString::fromStdString(*read.value())) : QStringLiteral("(fehlt)");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // The bytes are written as given, without text mode, so that CRLF, a byte order mark and
    // invalid UTF-8 reach the file unchanged. A failed check leaves this helper alone; the calling
    // test goes on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void roundTripThroughAFile()
    {
        QTemporaryDir dir;
        // The folder is made on the first write.
        const QString file = dir.filePath(QStringLiteral("Zentaric/settings.conf"));
        // The values hold what the format has to quote or escape: backslashes, a comma, blanks,
        // quotation marks and an umlaut, besides an empty path.
        const TCompilerPaths paths = pathsOf("C:\\Programme\\VB, alt\\vbc.exe", "", "/opt/jdk 17/bin/javac \"ä\"", "/opt/g++ 14");
        {
            QtSettingsStore store(file);
            // The file does not exist yet, and reading it gives empty paths. The block ends the
            // first store's life, so that the second one below has to take the values from the
            // file.
            QCOMPARE(readCompilerPaths(store).paths, TCompilerPaths{});
            QCOMPARE(shown(writeCompilerPaths(store, paths)), QStringLiteral("(none)"));
        }
        QtSettingsStore again(file);
        const TReadPathsResult read = readCompilerPaths(again);
        QCOMPARE(shown(read.error), QStringLiteral("(none)"));
        QCOMPARE(read.paths, paths);
        // An empty field is stored as an empty text value, not left out.
        QCOMPARE(shown(again.readText("CS_Compiler").value()), QString());
    }

    // What the designer (or any QSettings) wrote, the command line reads back unchanged.
    void readerReadsWhatQSettingsWrites()
    {
        // Each entry is stored under Wert and its index, so a failure can be traced to its line by
        // counting from 0.
        const QStringList values = {
            QString(),
            QStringLiteral("/usr/bin/mcs"),
            QStringLiteral("  Leerzeichen vorn und hinten  "),
            QStringLiteral("\tTab\t"),
            QStringLiteral("\"in Anführungszeichen\" und \"halb"),
            QStringLiteral("Komma, Semikolon; und beides,;"),
            QStringLiteral("C:\\Programme\\Mono\\bin\\mcs.exe"),
            QStringLiteral("\\\\server\\freigabe\\"),
            QStringLiteral("/opt/Größe/äöüÄÖÜß/javac"),
            QStringLiteral("€ 5 und 😀"),
            QStringLiteral("/opt/a=b/#nicht Kommentar/javac"),
            QStringLiteral("@am Anfang"),
            QStringLiteral("@@zwei"),
            QStringLiteral("Zeile 1\nZeile 2\r\n"),
            QStringLiteral("\u0001Steuerzeichen\u001F und \\x41"),
            QStringLiteral("ende mit Backslash\\"),
        };
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.conf"));
        {
            // The block matters: QSettings writes its pending values when it is destroyed, and the
            // reader opens the file after that.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Recent_Documents"), QStringList{QStringLiteral("/a"), QStringLiteral("/b")});
            for (qsizetype i = 0; i < values.size(); ++i)
                settings.setValue(QStringLiteral("Wert%1").arg(i), values.at(i));
            // Wert0 exists twice now, outside the group with an empty text and inside it with
            // another. Asking for plain Wert0 must give "[]", not the value of the group.
            settings.beginGroup(QStringLiteral("Andere"));
            settings.setValue(QStringLiteral("Wert0"), QStringLiteral("aus einer anderen Gruppe"));
        }
        for (qsizetype i = 0; i < values.size(); ++i)
            QCOMPARE(readByReader(file, QStringLiteral("Wert%1").arg(i)), QStringLiteral("[%1]").arg(values.at(i)));
        QCOMPARE(readByReader(file, QStringLiteral("Recent_Documents")), QStringLiteral("(kein Text)"));
    }

    // Files written by hand or by other versions: the reader takes each as QSettings takes it.
    void readerAgreesWithQSettingsOnHandWrittenFiles_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // The rows name no expected value, since what QSettings reads is the measure.
        // QByteArray(ini) ends at the first NUL byte, so a row must not contain a real one; the
        // \\0 in the "variant" row is a backslash and a digit.
        const auto row = [](const char* name, const char* ini) { QTest::newRow(name) << QByteArray(ini); };
        row("plain", "[General]\nCS_Compiler=/usr/bin/mcs\n");
        row("before any section", "CS_Compiler=/usr/bin/mcs\n[Andere]\nCS_Compiler=/falsch\n");
        row("only in another section", "[Andere]\nCS_Compiler=/falsch\n");
        row("section names", "[Andere]\nCS_Compiler=/falsch\n[ general ]\nCS_Compiler=/richtig\n[%General]\nCS_Compiler=/g\n");
        row("blanks around", "[General]\n   CS_Compiler   =   /opt/mono bin/mcs   \n");
        row("CRLF and BOM", "\xEF\xBB\xBF[General]\r\nCS_Compiler=/usr/bin/mcs\r\nX=1\r\n");
        row("comment lines", "; Kommentar\n[General]\n;CS_Compiler=/falsch\nCS_Compiler=/richtig\n");
        row("comment after the value", "[General]\nCS_Compiler=/usr/bin/mcs ; Kommentar\n");
        row("hash is no comment", "[General]\nCS_Compiler=/opt/#1/mcs\n#CS_Compiler=/falsch\n");
        row("later wins", "[General]\nCS_Compiler=/erst\n[Andere]\nA=1\n[General]\nCS_Compiler=/dann\n");
        row("quoted", "[General]\nCS_Compiler=\"  /a;b,c=d  \"  \n");
        row("quoted in the middle", "[General]\nCS_Compiler=/opt/\"x y\"/mcs  \n");
        row("quote over a line end", "[General]\nCS_Compiler=\"/erste\nzweite\"\nX=1\n");
        row("unclosed quote", "[General]\nCS_Compiler=\"/offen\nX=1\n");
        row("line continued", "[General]\nCS_Compiler=/usr/\\\nbin/mcs\n");
        row("escapes", "[General]\nCS_Compiler=C:\\\\mono\\tbin\\\"\\?\\'\\q\n");
        // The last two escapes are a surrogate pair, two halves of one character, and have to be
        // joined. The "lone surrogate" row below has one half without its partner.
        row("Qt 5 hex escapes", "[General]\nCS_Compiler=/opt/Gr\\xf6\\xdf\\x65/\\x20ac/\\xd83d\\xde00\n");
        // A hex escape takes in the hex digits that follow it, so \x42C is the single character
        // 42C and not a B followed by a C.
        row("hex escape then hex digit", "[General]\nCS_Compiler=\\x41\\x42C\n");
        row("lone surrogate", "[General]\nCS_Compiler=/a\\xd800/b\n");
        row("octal escape", "[General]\nCS_Compiler=\\101\\102\n");
        row("escape at the end", "[General]\nCS_Compiler=/a  \\\n");
        row("escaped blank kept", "[General]\nCS_Compiler=/a\\x20\n");
        row("list", "[General]\nCS_Compiler=/a, /b\n");
        row("empty list", "[General]\nCS_Compiler=@Invalid()\n");
        row("byte array", "[General]\nCS_Compiler=@ByteArray(/usr/bin/mcs)\n");
        row("variant", "[General]\nCS_Compiler=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
        row("rect", "[General]\nCS_Compiler=@Rect(1 2 3 4)\n");
        row("rect of three", "[General]\nCS_Compiler=@Rect(1 2 3)\n");
        row("doubled at", "[General]\nCS_Compiler=@@/usr/bin/mcs\n");
        row("other at", "[General]\nCS_Compiler=@Unbekannt(x)\n");
        row("empty", "[General]\nCS_Compiler=\n");
        row("no equals sign", "[General]\nCS_Compiler\nX=1\n");
        row("key case", "[General]\ncs_compiler=/klein\n");
        // Keys are percent-encoded in this format, and %5F is the underscore, so the key has to be
        // decoded before it is compared.
        row("escaped key", "[General]\nCS%5FCompiler=/maskiert\n");
        row("invalid UTF-8", "[General]\nCS_Compiler=/opt/\xFF\xFE/mcs\n");
        row("equals in the value", "[General]\nCS_Compiler=/a=b==c\n");
    }
    void readerAgreesWithQSettingsOnHandWrittenFiles()
    {
        QFETCH(QByteArray, ini);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.conf"));
        writeBytes(file, ini);
        // Both helpers give the same three forms, so the two also have to agree on whether the key
        // is missing or its value is no text.
        QCOMPARE(readByReader(file, QStringLiteral("CS_Compiler")), readByQt(file, QStringLiteral("CS_Compiler")));
    }

    // The file is replaced as every other file this program writes: its permissions stay, a link
    // stays a link, other values stay, and a file root rewrites for another user stays that user's.
    void rewriteKeepsOwnerPermissionsLinkAndOtherValues()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("echt.conf"));
        writeBytes(real, "[General]\nAndere=bleibt\n[Gruppe]\nWert=auch\n");
        const QByteArray realName = QFile::encodeName(real);
        // The mode is set explicitly, so that the result does not depend on the umask and a file
        // newly created with default permissions would stand out.
        QCOMPARE(::chmod(realName.constData(), 0640), 0);
        // Giving a file to another user takes root's rights, so without them the owner checks are
        // left out and the rest still runs.
        const bool root = ::geteuid() == 0;
        if (root)
            QCOMPARE(::chown(realName.constData(), 65534, 65534), 0);
        else
            qInfo("not root: the owner is not changed and not checked");
        const QString link = dir.filePath(QStringLiteral("settings.conf"));
        QVERIFY(QFile::link(real, link));

        // The write goes to the link, while the checks below look at both ends: the link must
        // still be one, and the new value must be in the file it points to.
        QCOMPARE(shown(QtSettingsStore(link).writeText("CS_Compiler", "/usr/bin/mcs")), QStringLiteral("(none)"));
        QVERIFY(QFileInfo(link).isSymLink());
        struct stat st {};
        QCOMPARE(::stat(realName.constData(), &st), 0);
        // The mask drops the file type from st_mode and leaves the permission bits.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        if (root) {
            QCOMPARE(st.st_uid, uid_t(65534));
            QCOMPARE(st.st_gid, gid_t(65534));
        }
        // Three values are read back from the real file: the new one, an old one beside it and one
        // in a group of its own.
        QCOMPARE(readByQt(real, QStringLiteral("CS_Compiler")), QStringLiteral("[/usr/bin/mcs]"));
        QCOMPARE(readByQt(real, QStringLiteral("Andere")), QStringLiteral("[bleibt]"));
        QCOMPARE(readByQt(real, QStringLiteral("Gruppe/Wert")), QStringLiteral("[auch]"));
        // No temporary or lock file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("echt.conf"), QStringLiteral("settings.conf")}));
    }

    // QSettings would drop the lines it cannot read: such a file is left as it is, with a message.
    void fileWithUnreadableLinesIsNotRewritten()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.conf"));
        const QByteArray before = "[General]\nvon Hand ohne Gleichheitszeichen\nCS_Compiler=/alt\n";
        writeBytes(file, before);
        QCOMPARE(shown(QtSettingsStore(file).writeText("CS_Compiler", "/neu")),
                 QStringLiteral("Ungültiges Format in %1").arg(file));
        QFile unchanged(file);
        QVERIFY(unchanged.open(QIODevice::ReadOnly));
        // Compared byte by byte, so that a rewrite with the same values in another layout would
        // fail too.
        QCOMPARE(unchanged.readAll(), before);
        // The line without an equals sign stops the writing but not the reading: the value after
        // it is still found.
        QCOMPARE(readByReader(file, QStringLiteral("CS_Compiler")), QStringLiteral("[/alt]"));
    }

    void valueOfAnotherTypeStopsReading()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.conf"));
        {
            // The list stands between two valid paths in the order of reading, VB, C#, Java, so
            // that the result shows where the reading ended. The block makes QSettings write the
            // file before the store opens it.
            QSettings raw(file, QSettings::IniFormat);
            raw.setValue(QStringLiteral("VB_Compiler"), QStringLiteral("/vb"));
            raw.setValue(QStringLiteral("CS_Compiler"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
            raw.setValue(QStringLiteral("Java_Compiler"), QStringLiteral("/javac"));
        }
        QtSettingsStore store(file);
        const TReadPathsResult read = readCompilerPaths(store);
        QCOMPARE(shown(read.error), QStringLiteral("Ungültiger Datentyp für 'CS_Compiler'"));
        // VB was read before the error and is kept. Java has a valid value in the file but comes
        // after C#, so it stays empty.
        QCOMPARE(read.paths, pathsOf("/vb", "", "", ""));
    }

    void failedWriteNamesTheFirstValue()
    {
        QTemporaryDir dir;
        // Creates an empty ordinary file that takes the place of the folder in the path below.
        QFile regular(dir.filePath(QStringLiteral("regular")));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();
        // A folder that cannot exist, since a file holds its name: fails even for root.
        QtSettingsStore store(dir.filePath(QStringLiteral("regular/settings.conf")));
        // Four values are to be written and the message names VB_Compiler, the first of them.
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
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(file));
        } else {
            // The file starts with a valid value in 10 + 25 = 35 bytes, followed by 1 MiB of
            // semicolons, which puts it 35 bytes over the limit. Empty paths therefore show that
            // it was refused as a whole and not read up to the limit. Leaving the block closes it
            // before the store looks at it.
            QFile big(file);
            QVERIFY(big.open(QIODevice::WriteOnly));
            big.write("[General]\nCS_Compiler=/usr/bin/mcs\n");
            big.write(QByteArray(1024 * 1024, ';'));
        }
        const QString message = QStringLiteral("Die Einstellungsdatei \"%1\" %2").arg(file, reason);
        QtSettingsStore store(file);
        const TReadPathsResult read = readCompilerPaths(store);
        QCOMPARE(shown(read.error), message);
        QCOMPARE(read.paths, TCompilerPaths{});
        // A second kind of setting is read from the same store: it reports the same message and
        // falls back to its default.
        const TTimeLimitResult limit = readTimeLimit(store);
        QCOMPARE(shown(limit.error), message);
        QCOMPARE(limit.seconds, kDefaultTimeLimitSeconds);
        QCOMPARE(shown(store.writeText("CS_Compiler", "/x")), message);
        // The refused write must not have replaced anything. A pipe is neither a file nor a
        // folder, so for "fifo" both checks expect false.
        const QFileInfo after(file);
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
        QVERIFY(QFileInfo(link).isSymLink());
        // A rewrite could also have followed the link and put a regular file in the place of the
        // pipe, so the target is checked as well as the link.
        QVERIFY(!QFileInfo(fifo).isFile());
    }

    void userStoreLivesInTheConfigurationFolder()
    {
        // XDG_CONFIG_HOME must be set for the test run, as the next check demands. The settings
        // file in that folder is deleted at the start and at the end.
        const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Zentaric/Zentaric.conf");
        QVERIFY(!qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
        QFile::remove(expected);
        QtSettingsStore store;
        QCOMPARE(store.location(), expected);
        QCOMPARE(shown(store.writeText("Java_Compiler", "/usr/bin/javac")), QStringLiteral("(none)"));
        QVERIFY(QFile::exists(expected));
        // A second store reads the value, so it has to come from the file and not from the memory
        // of the first.
        QCOMPARE(shown(QtSettingsStore().readText("Java_Compiler").value()), QStringLiteral("/usr/bin/javac"));
        QFile::remove(expected);
    }
};

// Nothing here needs a window, so the tests run with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStore_test.moc"
