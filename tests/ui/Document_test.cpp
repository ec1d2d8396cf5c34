// The designer's current document: the title, quick save, "Zuletzt geöffnet" and the recovery
// file that keeps unsaved work over a close or a crash.

#include "../core/RandomDesigns.h"
#include "ScriptedInteraction.h"
#include "WindowTestSupport.h"

#include "documents/ClassDocument.h"
#include "ui/DesignerWindow.h"
#include "ui/TerminationWatch.h"
#include "ui/Windows.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

// Each case drives a complete designer window through its actions and fields, while a
// ScriptedInteraction answers the dialogs and records what was shown, and then checks the title,
// the files on disk and the recorded messages. A new temporary folder per case holds the documents
// as well as settings and data, so a case starts without earlier work. restart builds new windows
// over the same folder, which is how a case plays the next start. Answers must be queued before
// the action that asks, because the dialog is answered inside trigger or close.
class DocumentTest : public QObject {
    Q_OBJECT

private:
    // Declared first, so it is destroyed last, after the windows that write into it. When init
    // replaces it, the previous folder is deleted with its settings and recovery files.
    std::unique_ptr<QTemporaryDir> folder_;
    // The windows work with this very object: cases queue answers and read messages here after
    // start. It must therefore outlive windows_, which the order of declaration sees to.
    ScriptedInteraction interaction_;
    std::unique_ptr<TApplicationWindows> windows_;
    // Borrowed from windows_, which owns the window. The pointer is invalid after windows_ is
    // reset until start sets it again, so a widget or menu taken from it must be looked up anew
    // after restart.
    TDesignerWindow* form_ = nullptr;

    // An empty document means a start without one, the kind that restores a recovery. A path opens
    // that document instead and leaves the recoveries where they are.
    void start(const QString& document = {})
    {
        windows_ = std::make_unique<TApplicationWindows>(createWindows(interaction_, document));
        form_ = windows_->designer.get();
        form_->show();
    }
    void restart(const QString& document = {})
    {
        // The old windows go first. In start alone make_unique would build the new ones before the
        // assignment destroyed the old, and both would share settings and recovery folder for a
        // moment. Nothing is closed here, so a restart without form_->close() before it plays a
        // crash.
        windows_.reset();
        start(document);
    }

    QString path(const QString& name) const { return folder_->filePath(name); }
    QString title() const
    {
        QCoreApplication::processEvents(); // changes are looked at once the event that made them is done
        // The native window's title is the one where Qt has already turned the [*] placeholder
        // into a star or nothing; windowTitle() would still contain the placeholder. The handle
        // exists because start shows the window.
        return form_->windowHandle()->title();
    }
    QLineEdit* className() { return control<QLineEdit>(form_, u"txtKlassenname"_s); }
    QAction* act(const QString& name) { return action(form_, name); }

    // Goes past the window, so the current document and the recent list stay as they are. The
    // single property gives cases a row to count after opening.
    QString writeDocument(const QString& name, const std::string& klass)
    {
        TClassModel m;
        m.language = TTargetLanguage::Java;
        m.className = klass;
        m.classAccessLevel = "public";
        m.properties = {{"Saldo", "double", "lesen"}};
        const TResult<std::string> saved = zentaric::SaveClassDocument(m, ss(path(name)));
        // QVERIFY cannot be used in a function that returns a value, since it leaves with a bare
        // return. A failed save therefore ends the whole run with its reason.
        if (!saved)
            qFatal("%s", saved.failure().text.c_str());
        return path(name);
    }
    static QByteArray readAll(const QString& file)
    {
        QFile in(file);
        // The marker text keeps a file that cannot be opened apart from an empty one in a
        // comparison.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
    }
    std::string storedClassName(const QString& file)
    {
        const TResult<TClassDocument> read = ReadClassDocumentFile(ss(file));
        // On a failed read the reason comes back in parentheses, so a QCOMPARE against a class
        // name fails and prints why.
        return read ? read->className : "(" + read.failure().text + ")";
    }
    void open(const QString& file)
    {
        // The answer is taken only when the file dialog comes up. If the design has unsaved
        // changes, that question comes first and needs its own entry in unsavedAnswers; after a
        // Cancel the path stays queued.
        interaction_.openAnswers.push_back(file);
        act(u"Einstellungenladen1"_s)->trigger();
    }
    QStringList recentEntries()
    {
        QStringList out;
        // The path is read from the entry's data, because its text also carries the number and its
        // mnemonic.
        for (QAction* a : form_->findChild<QMenu*>(u"ZuletztGeoeffnet1"_s)->actions())
            out << a->data().toString();
        return out;
    }
    // Worked out at each call, since init points XDG_DATA_HOME to another folder for each case.
    static QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    static QString recoveryFolder() { return dataFolder() + u"/Wiederherstellung"_s; }
    // A recovery folder that does not exist yet gives an empty list, the same as an empty one.
    static QStringList recoveryFiles() { return QDir(recoveryFolder()).entryList({u"*.ztc"_s}, QDir::Files, QDir::Name); }
    // The one recovery kept; a file that does not exist when there is none or more than one.
    QString recoveryFile() const
    {
        const QStringList files = recoveryFiles();
        // The name in parentheses stands for no real file, so an exists check on it is false.
        // Cases that expect several recoveries count recoveryFiles() instead.
        return recoveryFolder() + u"/"_s + (files.size() == 1 ? files[0] : u"(nicht genau eine)"_s);
    }
    // Looked up at each call, because the timer belongs to the window and restart replaces both.
    QTimer* recoveryTimer() { return form_->findChild<QTimer*>(u"recoveryTimer"_s); }

private slots:
    void init()
    {
        // Settings and data of their own: the recent documents and the recovery file.
        folder_ = std::make_unique<QTemporaryDir>();
        // Both variables must be set before start builds the windows, which take the recent
        // documents and the recoveries from these places.
        qputenv("XDG_CONFIG_HOME", path(u".config"_s).toUtf8());
        qputenv("XDG_DATA_HOME", path(u".data"_s).toUtf8());
        // Drops answers and messages a previous case left over. This has to come before start,
        // which may already show something and record it.
        interaction_ = ScriptedInteraction{};
        start();
    }

    void cleanup()
    {
        // QtTest calls cleanup after a failed case too, so the windows are gone before init
        // deletes the folder under them.
        windows_.reset();
        form_ = nullptr;
    }

    void titleNamesTheDocumentAndMarksChanges()
    {
        QCOMPARE(title(), u"Zentaric 2.0"_s);
        className()->setText(u"Entwurf"_s);
        QCOMPARE(title(), u"Zentaric 2.0 - *Unbenannt"_s); // changed, never saved

        // The typed name counts as unsaved work, so the new class asks. Discard brings back an
        // unchanged design, and the open that follows needs no answer.
        interaction_.unsavedAnswers.push_back(TUnsavedChoice::Discard);
        act(u"NeueKlasse1"_s)->trigger();
        open(writeDocument(u"Kunde.ztc"_s, "Kunde"));
        QCOMPARE(title(), u"Zentaric 2.0 - Kunde.ztc"_s);
        QCOMPARE(form_->currentDocument(), path(u"Kunde.ztc"_s));
        className()->setText(u"Kunden"_s);
        QCOMPARE(title(), u"Zentaric 2.0 - *Kunde.ztc"_s);
        className()->setText(u"Kunde"_s);
        QCOMPARE(title(), u"Zentaric 2.0 - Kunde.ztc"_s); // the design is what the document holds again
        className()->setText(u"Kunden"_s);
        act(u"Rueckgaengig1"_s)->trigger();
        QCOMPARE(title(), u"Zentaric 2.0 - Kunde.ztc"_s); // undone back to what the document holds

        // Opening replaces the design: the other document alone, as it is stored.
        open(writeDocument(u"Konto.ztc"_s, "Konto"));
        QCOMPARE(title(), u"Zentaric 2.0 - Konto.ztc"_s);
        // Each written document holds one property, so a design merged from Kunde.ztc and
        // Konto.ztc would show 2 rows here.
        QCOMPARE(control<TReportList>(form_, u"Eigenschaften"_s)->rowCount(), 1);

        act(u"NeueKlasse1"_s)->trigger();
        QCOMPARE(title(), u"Zentaric 2.0"_s);
        QCOMPARE(form_->currentDocument(), QString());
    }

    // Seven of the nine pairs of command and answer get a row; the new class runs through all
    // three answers.
    void commandsThatReplaceTheDesignAskAboutUnsavedWork_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answerIndex");
        QTest::newRow("new class, cancel") << u"new"_s << static_cast<int>(TUnsavedChoice::Cancel);
        QTest::newRow("new class, discard") << u"new"_s << static_cast<int>(TUnsavedChoice::Discard);
        QTest::newRow("new class, save") << u"new"_s << static_cast<int>(TUnsavedChoice::Save);
        QTest::newRow("open, cancel") << u"open"_s << static_cast<int>(TUnsavedChoice::Cancel);
        QTest::newRow("open, save") << u"open"_s << static_cast<int>(TUnsavedChoice::Save);
        QTest::newRow("recent, cancel") << u"recent"_s << static_cast<int>(TUnsavedChoice::Cancel);
        QTest::newRow("recent, discard") << u"recent"_s << static_cast<int>(TUnsavedChoice::Discard);
    }

    void commandsThatReplaceTheDesignAskAboutUnsavedWork()
    {
        QFETCH(QString, command);
        QFETCH(int, answerIndex);
        const auto answer = static_cast<TUnsavedChoice>(answerIndex);
        const QString kunde = writeDocument(u"Kunde.ztc"_s, "Kunde");
        const QString konto = writeDocument(u"Konto.ztc"_s, "Konto");
        open(kunde);
        open(konto); // unchanged: no question; "Zuletzt2" is Kunde.ztc
        className()->setText(u"Geaendert"_s);
        // Opening the two documents has already recorded file dialogs. They are dropped here, so
        // the checks below see only what this command shows.
        interaction_.messages.clear();
        interaction_.fileDialogs.clear();

        interaction_.unsavedAnswers.push_back(answer);
        if (command == u"new"_s) {
            act(u"NeueKlasse1"_s)->trigger();
        } else if (command == u"open"_s) {
            interaction_.openAnswers.push_back(kunde);
            act(u"Einstellungenladen1"_s)->trigger();
        } else {
            act(u"Zuletzt2"_s)->trigger();
        }

        // The question is recorded with an empty title and names the document being left, not the
        // one about to be opened.
        QCOMPARE(interaction_.messages,
                 (QList<TShownMessage>{{u"unsaved"_s, QString(), u"Änderungen an „Konto.ztc“ speichern?"_s}}));
        // Only Save may touch the document that is left: its file then holds "Geaendert", while
        // after Cancel and Discard it still holds "Konto".
        QCOMPARE(storedClassName(konto), answer == TUnsavedChoice::Save ? "Geaendert" : "Konto");
        if (answer == TUnsavedChoice::Cancel) {
            QCOMPARE(className()->text(), u"Geaendert"_s);
            QCOMPARE(title(), u"Zentaric 2.0 - *Konto.ztc"_s);
            QCOMPARE(interaction_.fileDialogs.size(), std::size_t{0}); // no open dialog either
            // The question comes before the file dialog, so after Cancel the path queued for the
            // open command is still there: 1 left over. The other commands queued none.
            QCOMPARE(interaction_.openAnswers.size(), command == u"open"_s ? std::size_t{1} : std::size_t{0});
            interaction_.openAnswers.clear();
        } else if (command == u"new"_s) {
            QCOMPARE(className()->text(), QString());
            QCOMPARE(title(), u"Zentaric 2.0"_s);
        } else {
            QCOMPARE(className()->text(), u"Kunde"_s);
            QCOMPARE(title(), u"Zentaric 2.0 - Kunde.ztc"_s);
        }
    }

    void savingWithoutADocumentBeforeANewClassAsksForTheName()
    {
        className()->setText(u"Entwurf"_s);
        // A cancelled save dialog keeps the work: nothing was saved.
        interaction_.unsavedAnswers = {TUnsavedChoice::Save, TUnsavedChoice::Save};
        // One entry for each trigger, in order: the empty one is the cancelled dialog, after which
        // the design stays, and the path is the save that lets the second new class go ahead.
        interaction_.saveAnswers = {std::nullopt, path(u"Entwurf.ztc"_s)};
        act(u"NeueKlasse1"_s)->trigger();
        QCOMPARE(className()->text(), u"Entwurf"_s);
        act(u"NeueKlasse1"_s)->trigger();
        QCOMPARE(storedClassName(path(u"Entwurf.ztc"_s)), "Entwurf");
        QCOMPARE(className()->text(), QString());
        // Two triggers, two questions. The cancelled save dialog adds no message of its own.
        QCOMPARE(interaction_.messages.size(), 2);
        QCOMPARE(interaction_.messages[0].text, u"Änderungen an „Unbenannt“ speichern?"_s);
    }

    void fieldsHoldTextsLongerThanALineEditsDefaultLimit()
    {
        // What the document holds comes back byte for byte from a save in the designer.
        TClassModel m;
        m.language = TTargetLanguage::CSharp;
        // 40,000 characters exceed 32,767, the default maxLength of a QLineEdit. A field left at
        // that default would cut the text while opening, and the title, the size and the saved
        // bytes would all show it.
        m.className = std::string(40'000, 'K');
        m.baseClass = std::string(40'000, 'B');
        m.classModifier = std::string(40'000, 'M');
        m.classAccessLevel = std::string(40'000, 'A');
        m.namespaceName = std::string(40'000, 'N');
        m.properties = {{std::string(40'000, 'p'), std::string(40'000, 't'), "lesen"}};
        const QString file = path(u"Lang.ztc"_s);
        QVERIFY(zentaric::SaveClassDocument(m, ss(file)).ok());
        const QByteArray before = readAll(file);
        open(file);
        // No star: the design read back through the fields equals the document, although each text
        // is over the default limit.
        QCOMPARE(title(), u"Zentaric 2.0 - Lang.ztc"_s);
        QCOMPARE(className()->text().size(), 40'000);
        act(u"Speichern1"_s)->trigger();
        QCOMPARE(readAll(file), before);
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
    }

    void randomDesignsComeBackWholeThroughOpenAndSave()
    {
        // The document reader's round trip, through the window's fields: each design opened and saved
        // with the save command gives the document it came from, texts beyond 32,767 characters too.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            // The seed is the loop counter, so a failing design can be made again from its number.
            zentaric_test::Random r(seed);
            TClassModel design = zentaric_test::randomDesign(r);
            // The long text moves through these five fields with the seed: seed % 5 is 1 for seed
            // 1, which takes baseClass, and 0 for seed 5, which takes className. Twelve seeds
            // reach each field at least twice.
            std::string* const header[] = {&design.className, &design.baseClass, &design.classModifier,
                                           &design.classAccessLevel, &design.namespaceName};
            *header[seed % std::size(header)] = zentaric_test::randomLongText(r, 33'000);
            const QString file = path(u"Zufall%1.ztc"_s.arg(seed));
            QVERIFY(zentaric::SaveClassDocument(design, ss(file)).ok());
            // The file as first written is the yardstick, not the random design itself. What
            // writing and reading may change on their own then does not count against the window.
            const TResult<TClassDocument> before = ReadClassDocumentFile(ss(file));
            QVERIFY(before.ok());

            interaction_.unsavedAnswers.push_back(TUnsavedChoice::Discard); // should the last one differ
            open(file);
            QCOMPARE(title(), u"Zentaric 2.0 - Zufall%1.ztc"_s.arg(seed));
            act(u"Speichern1"_s)->trigger();
            const TResult<TClassDocument> after = ReadClassDocumentFile(ss(file));
            QVERIFY(after.ok());
            // Both documents are applied to plain models and dumped, so QCOMPARE can show where
            // they differ. QFAIL still fails the case when the difference does not appear in the
            // dumps.
            if (!(after.value() == before.value())) {
                TClassModel a, b;
                zentaric::ApplyClassDocument(a, before.value(), nullptr);
                zentaric::ApplyClassDocument(b, after.value(), nullptr);
                QCOMPARE(dump(b), dump(a));
                QFAIL(qPrintable(u"seed %1"_s.arg(seed)));
            }
            // An open that asked nothing leaves its Discard in the queue. Without this the answers
            // would pile up from seed to seed.
            interaction_.unsavedAnswers.clear();
        }
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
    }

    void aFileNameThatIsNotUtf8OpensAndSavesBackToItself()
    {
        // The byte 0xFC cannot occur in UTF-8, so an ordinary conversion to QString and back would
        // not return the same name. The path has to survive pathText on the way in and pathBytes
        // on the way out.
        const std::string name = ss(folder_->path()) + "/K\xfcnde.ztc";
        TClassModel m;
        m.language = TTargetLanguage::Java;
        m.className = "Kunde";
        QVERIFY(zentaric::SaveClassDocument(m, name).ok());
        open(pathText(name));
        QCOMPARE(className()->text(), u"Kunde"_s);
        className()->setText(u"Kunde 2"_s);
        act(u"Speichern1"_s)->trigger();
        const TResult<TClassDocument> back = ReadClassDocumentFile(name);
        QVERIFY(back.ok());
        QCOMPARE(back->className, "Kunde 2");
        QCOMPARE(pathBytes(form_->currentDocument()), name);
        // The folder is listed with raw bytes through std::filesystem. Exactly one .ztc file with
        // the old name shows that the save hit the same file and did not make a second one under a
        // converted name.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(ss(folder_->path())))
            if (entry.path().extension() == ".ztc")
                names.push_back(entry.path().string());
        QCOMPARE(names, std::vector<std::string>{name});
    }

    void aCloseThatCannotKeepTheWorkAsksToSaveOrStay()
    {
        // The data folder's path is a file: the recovery cannot be written.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Only the parent folders are made. The last part of the path then becomes an ordinary
        // file, and no recovery folder can be created beneath it.
        QVERIFY(QDir().mkpath(QFileInfo(data).path()));
        QFile blocker(data);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        className()->setText(u"Entwurf"_s);
        // A close normally keeps the work without asking. Here it has to fall back to the
        // question, once for each of the two closes below.
        interaction_.unsavedAnswers = {TUnsavedChoice::Cancel, TUnsavedChoice::Save};
        interaction_.saveAnswers.push_back(path(u"Entwurf.ztc"_s));

        QVERIFY(!form_->close()); // "Abbrechen": the designer stays with the work
        QVERIFY(form_->isVisible());
        QCOMPARE(interaction_.messages.size(), 1);
        const QString asked = interaction_.messages[0].text;
        // The failure and the usual question share one message. Its beginning and end are checked
        // apart, because the system's reason stands between them.
        QVERIFY2(asked.startsWith(u"Die Wiederherstellungsdatei kann nicht geschrieben werden: "_s), qPrintable(asked));
        QVERIFY2(asked.endsWith(u"\n\nÄnderungen an „Unbenannt“ speichern?"_s), qPrintable(asked));

        QVERIFY(form_->close()); // "Speichern": saved, then closed
        QCOMPARE(storedClassName(path(u"Entwurf.ztc"_s)), "Entwurf");
    }

    void terminationKeepsUnsavedWork()
    {
        bool ended = false;
        // The lambda refers to the local variable and the watch to the window, so the watch is
        // deleted at the end of the case while both still exist.
        auto* watch = new TTerminationWatch(*form_, [&ended] { ended = true; });
        // This must hold before the signal is raised: without a handler, the default action of
        // SIGTERM would end the test program itself.
        QVERIFY(watch->isWatching());
        className()->setText(u"Abgemeldet"_s);
        QVERIFY(!QFile::exists(recoveryFile()));
        // As the session's end sends it: the handler only wakes the loop, which keeps the work.
        ::raise(SIGTERM);
        // The waiting form runs the event loop, and only the loop writes the file. A single check
        // right after the raise would come too early.
        QTRY_VERIFY(QFile::exists(recoveryFile()));
        QCOMPARE(storedClassName(recoveryFile()), "Abgemeldet");
        QVERIFY(ended);
        delete watch;
    }

    void quickSaveWritesTheCurrentDocumentWithoutADialog()
    {
        // Without a document "Speichern" asks for a name, as "Speichern unter …" does.
        className()->setText(u"Kunde"_s);
        // The chosen name has no ending; the current document is then Kunde.ztc, so the designer
        // has added it.
        interaction_.saveAnswers.push_back(path(u"Kunde"_s));
        act(u"Speichern1"_s)->trigger();
        // One dialog up to here. The same count after the two later saves shows that neither the
        // menu entry nor the tool button asked for a name.
        QCOMPARE(interaction_.fileDialogs.size(), std::size_t{1});
        QCOMPARE(interaction_.fileDialogs[0].title, u"Klasse speichern"_s);
        QCOMPARE(form_->currentDocument(), path(u"Kunde.ztc"_s));
        QCOMPARE(title(), u"Zentaric 2.0 - Kunde.ztc"_s);

        className()->setText(u"Kunde2"_s);
        QCOMPARE(title(), u"Zentaric 2.0 - *Kunde.ztc"_s);
        act(u"Speichern1"_s)->trigger(); // the menu entry
        className()->setText(u"Kunde3"_s);
        control<QToolButton>(form_, u"ToolButton5"_s)->click(); // the tool button
        QCOMPARE(interaction_.fileDialogs.size(), std::size_t{1});
        QCOMPARE(storedClassName(path(u"Kunde.ztc"_s)), "Kunde3");
        QCOMPARE(title(), u"Zentaric 2.0 - Kunde.ztc"_s);
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});

        // "Speichern unter …" always asks, and the new name becomes the current document.
        interaction_.saveAnswers.push_back(path(u"Kopie.ztc"_s));
        act(u"AlleEinstellungenspeichern1"_s)->trigger();
        QCOMPARE(interaction_.fileDialogs.size(), std::size_t{2});
        QCOMPARE(title(), u"Zentaric 2.0 - Kopie.ztc"_s);
    }

    // The fault number selects what the case breaks. The reason is the system's error text and
    // stays empty for the last row, where only the beginning of the message is compared.
    void quickSaveFaultsKeepTheDocumentAndTheMark_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("document replaced by a folder") << 0 << u"Is a directory"_s;
        QTest::newRow("folder that vanished") << 1 << u"No such file or directory"_s;
        QTest::newRow("a character XML cannot carry") << 2 << QString();
    }

    void quickSaveFaultsKeepTheDocumentAndTheMark()
    {
        QFETCH(int, fault);
        QFETCH(QString, reason);
        // A folder of its own lets the case remove the document's place entirely, and list
        // leftovers without the settings and data folders beside them.
        QDir(folder_->path()).mkdir(u"sub"_s);
        const QString file = writeDocument(u"sub/Kunde.ztc"_s, "Kunde");
        open(file);
        // XML 1.0 forbids U+0001 even as a character reference, so this name cannot be stored and
        // the save must fail without changing the file.
        className()->setText(fault == 2 ? u"Kun\u0001de"_s : u"Neu"_s);
        const std::string before = fault == 2 ? storedClassName(file) : std::string();
        // The damage is done after opening, so the designer holds a document whose place on disk
        // is no longer usable.
        if (fault == 0) {
            QFile::remove(file);
            QDir().mkdir(file);
        } else if (fault == 1) {
            QDir(path(u"sub"_s)).removeRecursively();
        }
        act(u"Speichern1"_s)->trigger();

        QCOMPARE(interaction_.fileDialogs.size(), std::size_t{1}); // only the open dialog
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].kind, u"error"_s);
        if (fault == 2) {
            QVERIFY2(interaction_.messages[0].text.startsWith(u"Die Klasse wurde nicht gespeichert: "_s),
                     qPrintable(interaction_.messages[0].text));
            QCOMPARE(storedClassName(file), before);
        } else {
            QCOMPARE(interaction_.messages[0].text,
                     u"Die Datei \"%1\" kann nicht geschrieben werden: %2"_s.arg(file, reason));
        }
        // After the failure the star and the path both stay, so the work still counts as unsaved
        // and belongs to the same document.
        QCOMPARE(title(), u"Zentaric 2.0 - *Kunde.ztc"_s);
        QCOMPARE(form_->currentDocument(), file);
        // No temporary file is left beside the target.
        const QStringList left = QDir(path(u"sub"_s)).entryList(QDir::Files | QDir::Hidden);
        // Faults 0 and 1 leave no file at all, as the folder now named Kunde.ztc is not listed by
        // QDir::Files. Fault 2 leaves the untouched document. QDir::Hidden brings in temporary
        // names that begin with a dot.
        QVERIFY2(left.isEmpty() || left == QStringList{u"Kunde.ztc"_s}, qPrintable(left.join(u',')));
    }

    void recentDocumentsKeepTheLastTenNewestFirst()
    {
        QCOMPARE(recentEntries(), QStringList{});
        // An empty list disables the whole submenu.
        QVERIFY(!form_->findChild<QMenu*>(u"ZuletztGeoeffnet1"_s)->isEnabled());
        QStringList files;
        for (int i = 1; i <= 11; ++i)
            files << writeDocument(u"K%1.ztc"_s.arg(i), "K" + std::to_string(i));
        for (const QString& file : files) {
            act(u"NeueKlasse1"_s)->trigger();
            open(file);
        }
        // Eleven documents were opened, so K1, the oldest, has dropped out and K11 down to K2
        // remain. The list counts from 0, hence files[i - 1] for K and i.
        QStringList expected;
        for (int i = 11; i >= 2; --i)
            expected << files[i - 1];
        QCOMPARE(recentEntries(), expected);

        // An entry opens its document and moves to the top; saving under a name counts too.
        QMenu* menu = form_->findChild<QMenu*>(u"ZuletztGeoeffnet1"_s);
        act(u"NeueKlasse1"_s)->trigger();
        // The menu reads K11, K10, K9, K8, K7, so index 4 is K7, the path in files[6].
        menu->actions().at(4)->trigger(); // K7
        QCOMPARE(className()->text(), u"K7"_s);
        QCOMPARE(recentEntries().first(), files[6]);
        // Still 10: the entry moved to the top and was not added a second time.
        QCOMPARE(recentEntries().size(), 10);
        interaction_.saveAnswers.push_back(path(u"Neu.ztc"_s));
        act(u"AlleEinstellungenspeichern1"_s)->trigger();
        QCOMPARE(recentEntries().first(), path(u"Neu.ztc"_s));
        QCOMPARE(menu->actions().first()->text(), u"&1  "_s + QDir::toNativeSeparators(path(u"Neu.ztc"_s)));

        // Kept in the per-user settings for the next start.
        const QStringList kept = recentEntries();
        restart();
        QCOMPARE(recentEntries(), kept);

        // A file that is gone leaves the list with a message and changes nothing else.
        QFile::remove(files[9]);
        interaction_.messages.clear();
        // files[9] is K10. The list now begins Neu, K7, K11, K10, which makes the position 3; it
        // is searched for, so the case does not depend on that count.
        const int at = static_cast<int>(recentEntries().indexOf(files[9]));
        QVERIFY(at >= 0);
        // The menu is looked up again, since the pointer taken earlier belongs to the window that
        // restart destroyed.
        form_->findChild<QMenu*>(u"ZuletztGeoeffnet1"_s)->actions().at(at)->trigger();
        QCOMPARE(interaction_.messages,
                 (QList<TShownMessage>{{u"information"_s, u"Hinweis"_s,
                                        u"Das Dokument \"%1\" gibt es nicht mehr. Es wurde aus der Liste "
                                        "\"Zuletzt geöffnet\" entfernt."_s.arg(files[9])}}));
        QVERIFY(!recentEntries().contains(files[9]));
        // Nine, not ten: K2, which Neu.ztc pushed out, does not come back into the free place.
        QCOMPARE(recentEntries().size(), 9);
        QCOMPARE(title(), u"Zentaric 2.0"_s);
        // Another start shows that the removal reached the settings and not only the menu.
        restart();
        QVERIFY(!recentEntries().contains(files[9]));
    }

    void unsavedWorkIsKeptOnCloseAndRestoredAtTheNextStart()
    {
        const QString file = writeDocument(u"Kunde.ztc"_s, "Kunde");
        open(file);
        className()->setText(u"Kunde mit Änderung"_s);
        // Typing alone writes no recovery at once; it is the close below that does.
        QVERIFY(!QFileInfo::exists(recoveryFile()));
        form_->close(); // never asks
        QVERIFY(QFileInfo::exists(recoveryFile()));

        restart();
        QCOMPARE(className()->text(), u"Kunde mit Änderung"_s);
        QCOMPARE(control<TReportList>(form_, u"Eigenschaften"_s)->rowCount(), 1);
        QCOMPARE(title(), u"Zentaric 2.0 - *Kunde.ztc"_s);
        // The recovery also remembers which document its design came from, so the next quick save
        // goes back to Kunde.ztc.
        QCOMPARE(form_->currentDocument(), file);
        QVERIFY2(form_->statusBar()->currentMessage().contains(u"wiederhergestellt"_s),
                 qPrintable(form_->statusBar()->currentMessage()));
        QCOMPARE(interaction_.messages, QList<TShownMessage>{});
        QCOMPARE(recentEntries(), QStringList{file}); // the recovery file itself is not listed

        // Saving writes the document and removes the recovery file.
        act(u"Speichern1"_s)->trigger();
        QCOMPARE(storedClassName(file), "Kunde mit Änderung");
        QVERIFY(!QFileInfo::exists(recoveryFile()));
        QCOMPARE(title(), u"Zentaric 2.0 - Kunde.ztc"_s);

        // An unchanged design leaves none behind, and the next start is a fresh one.
        form_->close();
        QVERIFY(!QFileInfo::exists(recoveryFile()));
        restart();
        QCOMPARE(className()->text(), QString());
        QCOMPARE(title(), u"Zentaric 2.0"_s);
    }

    void aDesignWithoutDocumentIsKeptToo()
    {
        className()->setText(u"Entwurf"_s);
        form_->close();
        restart();
        QCOMPARE(className()->text(), u"Entwurf"_s);
        QCOMPARE(title(), u"Zentaric 2.0 - *Unbenannt"_s); // the restored work is still unsaved
        QCOMPARE(form_->currentDocument(), QString());
        QVERIFY(!form_->statusBar()->currentMessage().isEmpty());

        // Going back to the start's design is no change any more: nothing is kept.
        interaction_.unsavedAnswers.push_back(TUnsavedChoice::Discard);
        act(u"NeueKlasse1"_s)->trigger();
        // Lets the designer take in the change before the recovery folder is checked.
        QCoreApplication::processEvents();
        QVERIFY(!QFileInfo::exists(recoveryFile()));
    }

    void theTimerKeepsUnsavedWorkWhileTheDesignerRuns()
    {
        QTimer* timer = recoveryTimer();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 30'000);
        QCoreApplication::processEvents();
        // A design without changes has nothing to keep, so the timer must not run yet.
        QVERIFY(!timer->isActive());

        className()->setText(u"Kunde"_s);
        QCoreApplication::processEvents();
        QVERIFY(timer->isActive());
        // Setting the interval of a running timer restarts it, so the first write follows after
        // about 10 milliseconds.
        timer->setInterval(10); // not half a minute in a test
        QTRY_VERIFY(QFileInfo::exists(recoveryFile()));

        // A crash now: the next start finds the work.
        className()->setText(u"Kunde 2"_s);
        // The file already exists from the first write, so its content is polled until the still
        // running timer has written the second name.
        QTRY_COMPARE(storedClassName(recoveryFile()), "Kunde 2");
        // No close comes before this, so what the next start finds is the file the timer wrote.
        restart();
        QCOMPARE(className()->text(), u"Kunde 2"_s);

        // Saved: no unsaved work, no recovery file, the timer rests.
        interaction_.saveAnswers.push_back(path(u"Kunde.ztc"_s));
        act(u"Speichern1"_s)->trigger();
        QVERIFY(!QFileInfo::exists(recoveryFile()));
        QVERIFY(!recoveryTimer()->isActive());
    }

    void aCommandLineDocumentLeavesTheRecoveryFileAlone()
    {
        className()->setText(u"Entwurf"_s);
        form_->close();
        const QString file = writeDocument(u"Kunde.ztc"_s, "Kunde");
        restart(file);
        QCOMPARE(className()->text(), u"Kunde"_s);
        QCOMPARE(title(), u"Zentaric 2.0 - Kunde.ztc"_s);
        // This session has no unsaved work, and its close must not remove the recovery that the
        // first session left behind.
        form_->close();
        QVERIFY(QFileInfo::exists(recoveryFile())); // another start without a document restores it
        restart();
        QCOMPARE(className()->text(), u"Entwurf"_s);
    }

    void anUnreadableRecoveryFileIsSetAsideAndNamed()
    {
        // No earlier step of this case has unsaved work, so the folder is made here for the file
        // to be written into.
        QDir().mkpath(recoveryFolder());
        QFile broken(recoveryFolder() + u"/1-alt.ztc"_s);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Both elements are left open, so the text is not well-formed XML and reading it has to
        // fail.
        broken.write("<Zentaric><Sprache>");
        broken.close();
        restart();
        QCOMPARE(interaction_.messages.size(), 1);
        QCOMPARE(interaction_.messages[0].kind, u"error"_s);
        // The file leaves the folder in which a start looks for recoveries, but its content is
        // kept one level higher under a fixed name.
        QCOMPARE(recoveryFiles(), QStringList{});
        const QString kept = dataFolder() + u"/Wiederherstellung-unlesbar.ztc"_s;
        QVERIFY(QFileInfo::exists(kept));
        QVERIFY2(form_->statusBar()->currentMessage().contains(QDir::toNativeSeparators(kept)),
                 qPrintable(form_->statusBar()->currentMessage()));
        QCOMPARE(title(), u"Zentaric 2.0"_s);
    }

    void aStartOffersEveryAbandonedRecovery_data()
    {
        QTest::addColumn<bool>("discard");
        QTest::newRow("kept") << false;
        QTest::newRow("discarded") << true;
    }

    void aStartOffersEveryAbandonedRecovery()
    {
        QFETCH(bool, discard);
        // Three designers that ended with unsaved work, one after the other (file times count seconds).
        const QString kunde = writeDocument(u"Kunde.ztc"_s, "Kunde");
        className()->setText(u"Erster"_s);
        form_->close();
        // Two writes more than a second apart never fall into the same whole second, so the three
        // recoveries can be put in order by age.
        QTest::qSleep(1100);
        // Since this start leaves the older recovery alone, each session adds a file of its own,
        // three after the last close.
        restart(kunde); // a start with a document restores nothing
        className()->setText(u"Zweiter"_s);
        form_->close();
        QTest::qSleep(1100);
        restart(kunde);
        className()->setText(u"Dritter"_s);
        form_->close();
        QCOMPARE(recoveryFiles().size(), 3);

        interaction_.messages.clear();
        // True stands for the first button, "Verwerfen", and false for "Behalten".
        interaction_.questionAnswers.push_back(discard);
        restart();
        QCOMPARE(className()->text(), u"Dritter"_s);
        QCOMPARE(title(), u"Zentaric 2.0 - *Kunde.ztc"_s);
        QCOMPARE(interaction_.messages.size(), 1);
        const TShownMessage asked = interaction_.messages[0];
        QCOMPARE(asked.kind, u"question"_s);
        QCOMPARE(asked.title, u"Wiederherstellung"_s);
        // "Dritter", the newest, is already on screen, so the question lists only the other two,
        // newest first: "Zweiter", which belongs to Kunde.ztc, then "Erster", which has no
        // document.
        const QString list = u"Es gibt noch ungesicherte Änderungen aus weiteren früheren Sitzungen:\n„Kunde.ztc“ vom "_s;
        QVERIFY2(asked.text.startsWith(list), qPrintable(asked.text));
        // The bracket closes the first entry. The date before it changes from run to run, so only
        // the text around it is compared.
        QVERIFY2(asked.text.contains(u")\n„Unbenannt“ vom "_s), qPrintable(asked.text));
        QVERIFY2(asked.text.endsWith(u"|Verwerfen|Behalten"_s), qPrintable(asked.text));
        // Discarding removes the two listed files and leaves the one restored on screen, hence 1;
        // keeping leaves all 3.
        QCOMPARE(recoveryFiles().size(), discard ? 1 : 3);

        // Kept ones are offered again at the next start without a document.
        form_->close();
        interaction_.messages.clear();
        // After a discard nothing is asked and this answer stays unused; otherwise the two kept
        // recoveries bring the question up once more.
        interaction_.questionAnswers.push_back(false);
        restart();
        QCOMPARE(className()->text(), u"Dritter"_s);
        QCOMPARE(interaction_.messages.size(), discard ? 0 : 1);
    }
};

// The generated main runs the private slots as cases, apart from init, cleanup and the _data ones.
// The moc output is included because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(DocumentTest)
#include "Document_test.moc"
