#include "platform/QtSettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zentaric;

namespace zentaric {
// So that a failing comparison shows the three paths.
char* toString(const TCompilerPaths& p)
{
    return QTest::toString(QString::fromStdString("vb=" + p.vb + " cs=" + p.cs + " java=" + p.java));
}
} // namespace zentaric

namespace {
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
        const TCompilerPaths paths{"C:\\Programme\\VB, alt\\vbc.exe", "", "/opt/jdk 17/bin/javac \"ä\"", "/opt/g++ 14"};
        {
            QtSettingsStore store(file);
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
            QSettings raw(file, QSettings::IniFormat);
            raw.setValue(QStringLiteral("VB_Compiler"), QStringLiteral("/vb"));
            raw.setValue(QStringLiteral("CS_Compiler"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
            raw.setValue(QStringLiteral("Java_Compiler"), QStringLiteral("/javac"));
        }
        QtSettingsStore store(file);
        const TReadPathsResult read = readCompilerPaths(store);
        QCOMPARE(shown(read.error), QStringLiteral("Ungültiger Datentyp für 'CS_Compiler'"));
        QCOMPARE(read.paths, (TCompilerPaths{"/vb", "", "", ""}));
    }

    void failedWriteNamesTheFirstValue()
    {
        QTemporaryDir dir;
        QFile regular(dir.filePath(QStringLiteral("regular")));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();
        // A folder that cannot exist, since a file holds its name: fails even for root.
        QtSettingsStore store(dir.filePath(QStringLiteral("regular/settings.conf")));
        QCOMPARE(shown(writeCompilerPaths(store, {"vb", "cs", "java", "cpp"})),
                 QStringLiteral("Fehler beim Setzen der Daten für 'VB_Compiler'"));
    }

    void userStoreLivesInTheConfigurationFolder()
    {
        const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Zentaric/Zentaric.conf");
        QVERIFY(!qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
        QFile::remove(expected);
        QtSettingsStore store;
        QCOMPARE(store.location(), expected);
        QCOMPARE(shown(store.writeText("Java_Compiler", "/usr/bin/javac")), QStringLiteral("(none)"));
        QVERIFY(QFile::exists(expected));
        QCOMPARE(shown(QtSettingsStore().readText("Java_Compiler").value), QStringLiteral("/usr/bin/javac"));
        QFile::remove(expected);
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStore_test.moc"
