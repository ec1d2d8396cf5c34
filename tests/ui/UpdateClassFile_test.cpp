// The designer's update command wired to the session, and its diff view.

#include "ScriptedInteraction.h"
#include "WindowTestSupport.h"

#include "documents/ClassDocument.h"
#include "languages/ByLanguage.h"
#include "ui/QtText.h"
#include "ui/DesignerWindow.h"
#include "ui/QtSettingsStore.h"
#include "ui/UpdateDiffDialog.h"
#include "ui/Windows.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

// Drives the designer's update command from menu action to file on disk, and separately the dialog
// that displays the pending change. A scripted interaction stands in for the user: answers are
// queued before a command is triggered, and the calls it recorded are compared afterwards. The
// first test depends on its order, since the second trigger relies on the file and the path left
// by the first. The dialog test needs neither windows nor files, only an update filled in by hand.
class UpdateClassFileTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test function, so no test starts with settings stored by an
    // earlier one.
    void init() { QFile::remove(QtSettingsStore().location()); }

    // The first Ctrl+U asks for the file and writes it after the diff view; the document keeps the
    // file, so the second asks nothing and says the file is up to date.
    void updateWritesThenSaysUpToDate()
    {
        QTemporaryDir dir;
        TClassModel model;
        applyProfileToModel(model, static_cast<int>(TTargetLanguage::CSharp));
        model.className = "Kunde";
        const QString document = dir.filePath(u"Kunde.ztc"_s);
        QVERIFY(SaveClassDocument(model, ss(document)).ok());

        // Declared before the windows so that it is destroyed after them.
        ScriptedInteraction interaction;
        TApplicationWindows windows = createWindows(interaction, {});
        TDesignerWindow* form = windows.designer.get();
        form->show();
        QVERIFY(form->OpenClassDocument(document));
        // Drops whatever opening the document reported, so the final comparison covers the two
        // updates alone.
        interaction.messages.clear();

        QAction* update = action(form, u"Klassendateiaktualisieren1"_s);
        QCOMPARE(update->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
        // The answer has no extension, yet the file is expected as Kunde.cs.
        interaction.saveAnswers = {dir.filePath(u"Kunde"_s)};
        interaction.updateAnswers = {true};
        update->trigger();
        const QString written = dir.filePath(u"Kunde.cs"_s);
        // A mismatch returns from the test here, so front() below is never called on an empty
        // list.
        QCOMPARE(interaction.fileDialogs.size(), 1u);
        QCOMPARE(interaction.fileDialogs.front().filter, u"C# Klasse (*.cs)"_s);
        QCOMPARE(interaction.updatesShown.size(), 1u);
        // No file existed yet, so there is no earlier text to compare with.
        QVERIFY(!interaction.updatesShown.front().before);
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds ü as the single byte FC. The literal is split because the f that follows
        // would otherwise be read as another hex digit.
        QVERIFY(file.readAll().startsWith("// Erzeugt von Zentaric 2.0, Pr\xFC" "fsumme "));
        QCOMPARE(form->statusBar()->currentMessage(), written + u" wurde aktualisiert"_s);

        update->trigger();
        // Both counts staying at 1 shows that the second run opened neither the file dialog nor
        // the diff view.
        QCOMPARE(interaction.fileDialogs.size(), 1u);
        QCOMPARE(interaction.updatesShown.size(), 1u);
        QCOMPARE(form->statusBar()->currentMessage(), written + u" ist aktuell"_s);
        QCOMPARE(interaction.messages, QList<TShownMessage>{});
    }

    // The view shows the diff of the file and returns the button chosen.
    void diffViewShowsTheDiffAndReturnsTheChoice()
    {
        TClassFileUpdate update;
        update.path = "Kunde.cs";
        update.before = std::string("a\r\nb\r\nc\r\n");
        // Only the middle line differs, so the diff is one hunk of three lines, 1,3 on both sides.
        // The byte E4 must appear as ä.
        update.after = "a\r\nB\xE4\r\nc\r\n";
        for (const char* button : {"btnAktualisieren", "btnAbbrechen"}) {
            TUpdateDiffDialog dialog(update);
            auto* diff = control<QPlainTextEdit>(&dialog, u"txtDiff"_s);
            QVERIFY(diff->isReadOnly());
            QCOMPARE(diff->toPlainText(), u"--- Kunde.cs\n+++ Kunde.cs\n@@ -1,3 +1,3 @@\n a\n-b\n+Bä\n c\n"_s);
            // Queued before exec() because that call blocks; the click runs inside the dialog's
            // own event loop and ends it.
            QTimer::singleShot(0, &dialog, [&dialog, button] {
                control<QPushButton>(&dialog, QString::fromLatin1(button))->click();
            });
            const int result = dialog.exec();
            QCOMPARE(result, QString::fromLatin1(button) == u"btnAktualisieren"_s ? int(QDialog::Accepted)
                                                                                  : int(QDialog::Rejected));
        }
    }
};

QTEST_MAIN(UpdateClassFileTest)
#include "UpdateClassFile_test.moc"
