// The recovery rules: when unsaved work is written, brought back, set aside and removed; one
// recovery per designer that no other designer touches while it runs; a write that a crash or a
// full disk stops leaves the previous one whole.

#include "designer/Recovery.h"

#include "OutcomeText.h"
#include "TestFiles.h"
#include "documents/AtomicFile.h"
#include "documents/ClassDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zentaric;
using zentaric_test::failureText;
using zentaric_test::inRestrictedChild;
using zentaric_test::readFile;
using zentaric_test::TempFolder;
using zentaric_test::writeFile;

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class RecordingFront final : public IDesignerFront {
public:
    std::vector<TOutcome> messages;
    void showMessage(const TOutcome& message) override { messages.push_back(message); }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

// One run of the designer: a started session and its recovery in FOLDER/data.
struct DesignerRun {
    RecordingFront front;
    TDesignerSession session{front};
    TRecovery recovery;
    explicit DesignerRun(const TempFolder& folder) : recovery(session, (folder.path() / "data").string())
    {
        session.firstShow(std::nullopt);
    }
};

fs::path dataFolder(const TempFolder& folder) { return folder.path() / "data"; }
fs::path recoveryFolder(const TempFolder& folder) { return dataFolder(folder) / "Wiederherstellung"; }

// The recovery files in the folder, by name.
Texts recoveryFiles(const TempFolder& folder)
{
    Texts files;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(recoveryFolder(folder), none))
        if (entry.path().extension() == ".ztc")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// What a write or close said; empty when it kept the work (or had none to keep).
std::string saidBy(const TResult<void>& result) { return failureText(result, ""); }

// A recovery file is a class document: the document reader opens it as it is.
std::string storedClassName(const std::string& path)
{
    const TResult<TClassDocument> read = ReadClassDocumentFile(path);
    return read ? read->className : "(" + read.failure().text + ")";
}

std::string documentBytes(const std::string& className)
{
    TClassModel m;
    m.language = TTargetLanguage::Java;
    m.className = className;
    return BuildClassDocument(m).value();
}

std::string savedDocument(const TempFolder& folder, const std::string& className)
{
    const std::string path = (folder.path() / (className + ".ztc")).string();
    writeFile(path, documentBytes(className));
    return path;
}

// An abandoned recovery as a designer that ended left it, written at WRITTEN (seconds since the epoch).
std::string plantRecovery(const TempFolder& folder, const std::string& id, const std::string& className,
                          const std::string& documentPath, std::time_t written = 1'700'000'000)
{
    fs::create_directories(recoveryFolder(folder));
    const std::string file = (recoveryFolder(folder) / (id + ".ztc")).string();
    writeFile(file, recoveryBytes(documentBytes(className), documentPath));
    const struct timespec times[2] = {{written, 0}, {written, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    return file;
}

// A run that ends with unsaved work in a design of no document named NAME.
void closeWithDraft(const TempFolder& folder, const std::string& name = "Entwurf")
{
    DesignerRun first(folder);
    first.session.setClassName(name);
    ASSERT_EQ(saidBy(first.recovery.close()), "");
}

} // namespace

TEST(Recovery, UnsavedWorkIsWrittenOnTheTickAndRemovedWhenItIsSavedOrUndone)
{
    struct Case {
        const char* what;
        std::function<void(DesignerRun&, const TempFolder&)> work; // after the start, before the tick
        bool ticks;                                         // follow() asks for the tick
        const char* kept;                                   // the class name kept, nullptr: no file
        bool withDocument;                                  // the document saved in the folder
    };
    const Case cases[] = {
        {"nothing changed", [](DesignerRun&, const TempFolder&) {}, false, nullptr, false},
        {"a design of no document", [](DesignerRun& r, const TempFolder&) { r.session.setClassName("Entwurf"); }, true,
         "Entwurf", false},
        {"a change that a document does not keep",
         [](DesignerRun& r, const TempFolder&) { r.session.setCommentStyle(TCommentStyle::NoComments); }, false, nullptr,
         false},
        {"changed back", [](DesignerRun& r, const TempFolder&) {
             r.session.setClassName("Entwurf");
             r.session.setClassName("");
         },
         false, nullptr, false},
        {"a document changed",
         [](DesignerRun& r, const TempFolder& f) {
             r.session.openDocument(savedDocument(f, "Kunde"));
             r.session.addProperty({"Name", "String", kAccessReadWrite});
         },
         true, "Kunde", true},
        {"saved", [](DesignerRun& r, const TempFolder& f) {
             r.session.setClassName("Kunde");
             ASSERT_TRUE(r.session.saveDocument((f.path() / "Kunde.ztc").string()).ok());
         },
         false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        DesignerRun run(folder);
        c.work(run, folder);
        EXPECT_EQ(run.recovery.follow(), c.ticks);
        EXPECT_EQ(saidBy(run.recovery.write()), "");
        if (!c.kept) {
            EXPECT_EQ(recoveryFiles(folder), Texts{});
            continue;
        }
        // One file holds both: the design and the path of its document.
        ASSERT_EQ(recoveryFiles(folder), Texts{run.recovery.file()});
        EXPECT_EQ(storedClassName(run.recovery.file()), c.kept);
        EXPECT_EQ(recoveredDocumentPath(readFile(run.recovery.file())),
                  c.withDocument ? (folder.path() / "Kunde.ztc").string() : "");

        // Saved: the file goes.
        ASSERT_TRUE(run.session.saveDocument((folder.path() / "Gespeichert.ztc").string()).ok());
        EXPECT_FALSE(run.recovery.follow());
        EXPECT_EQ(recoveryFiles(folder), Texts{});
    }
}

TEST(Recovery, TheTickWritesOnlyWhatChangedSinceAndClosingDecidesLikeIt)
{
    TempFolder folder;
    DesignerRun run(folder);
    run.session.setClassName("Kunde");
    ASSERT_EQ(saidBy(run.recovery.write()), "");
    // Written as it is: the next tick leaves the file alone, even one taken away meanwhile.
    const std::string file = run.recovery.file();
    fs::remove(file);
    EXPECT_EQ(saidBy(run.recovery.write()), "");
    EXPECT_FALSE(fs::exists(file));
    run.session.setClassName("Kunde 2");
    EXPECT_EQ(saidBy(run.recovery.write()), "");
    EXPECT_EQ(storedClassName(file), "Kunde 2");

    // Closing with unsaved work writes it, into the same file; closing without removes it.
    run.session.setClassName("Kunde 3");
    EXPECT_EQ(saidBy(run.recovery.close()), "");
    EXPECT_EQ(recoveryFiles(folder), Texts{file});
    EXPECT_EQ(storedClassName(file), "Kunde 3");
    run.session.setClassName("");
    EXPECT_EQ(saidBy(run.recovery.close()), "");
    EXPECT_EQ(recoveryFiles(folder), Texts{});
}

TEST(Recovery, TheNextStartBringsTheWorkBackUnderItsDocumentsName)
{
    TempFolder folder;
    const std::string document = savedDocument(folder, "Kunde");
    {
        DesignerRun first(folder);
        first.session.openDocument(document);
        first.session.setClassName("Kunde mit Änderung");
        ASSERT_EQ(saidBy(first.recovery.close()), "");
    }
    DesignerRun next(folder);
    const TRecoveryStart start = next.recovery.restore();
    EXPECT_EQ(start.status, "Die ungesicherten Änderungen der letzten Sitzung an Kunde.ztc wurden wiederhergestellt.");
    EXPECT_EQ(start.others, std::vector<TKeptRecovery>{});
    EXPECT_EQ(next.session.model().className, "Kunde mit Änderung");
    EXPECT_EQ(next.session.document().path(), document);
    EXPECT_TRUE(next.session.isModified());
    EXPECT_TRUE(next.front.messages.empty());

    // The restored file is this run's: its next write replaces it, saving removes it, and the start
    // after is a fresh one.
    const Texts restored = recoveryFiles(folder);
    next.session.setClassName("Kunde mit zwei Änderungen");
    ASSERT_EQ(saidBy(next.recovery.write()), "");
    EXPECT_EQ(recoveryFiles(folder), restored);
    ASSERT_TRUE(next.session.saveDocument(document).ok());
    EXPECT_FALSE(next.recovery.follow());
    EXPECT_EQ(recoveryFiles(folder), Texts{});
    DesignerRun third(folder);
    EXPECT_EQ(third.recovery.restore().status, std::nullopt);
    EXPECT_EQ(third.session.model().className, "");
}

TEST(Recovery, ADesignWithoutDocumentComesBackWithoutOne)
{
    TempFolder folder;
    closeWithDraft(folder);
    DesignerRun next(folder);
    EXPECT_EQ(next.recovery.restore().status,
              "Die ungesicherten Änderungen der letzten Sitzung wurden wiederhergestellt.");
    EXPECT_EQ(next.session.model().className, "Entwurf");
    EXPECT_FALSE(next.session.document().hasDocument());
}

// A run that did not write or restore a recovery leaves it for a later start.
TEST(Recovery, AnotherRunsFileIsLeftAlone)
{
    TempFolder folder;
    closeWithDraft(folder);
    const struct timespec older[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
    ::utimensat(AT_FDCWD, recoveryFiles(folder).at(0).c_str(), older, 0);
    {
        DesignerRun withDocument(folder);
        withDocument.session.openDocument(savedDocument(folder, "Kunde"));
        withDocument.session.setClassName("Kunde 2");
        ASSERT_EQ(saidBy(withDocument.recovery.close()), "");
    }
    EXPECT_EQ(recoveryFiles(folder).size(), 2u); // the later session kept its own beside it
    DesignerRun next(folder);
    const TRecoveryStart start = next.recovery.restore();
    ASSERT_TRUE(start.status);
    EXPECT_EQ(next.session.model().className, "Kunde 2");
    ASSERT_EQ(start.others.size(), 1u);
    EXPECT_EQ(start.others[0].documentPath, "");
    EXPECT_EQ(storedClassName(start.others[0].file), "Entwurf");
}

// Two designers at once, as two owners in this process: each keeps its own file, and a start while
// they run restores neither. Once they ended, a start takes the newest and lists the other, which
// a start beside it then takes.
TEST(Recovery, TwoDesignersKeepTheirOwnAndALiveOneIsNeverTaken)
{
    TempFolder folder;
    auto first = std::make_unique<DesignerRun>(folder);
    auto second = std::make_unique<DesignerRun>(folder);
    first->session.setClassName("Erster");
    second->session.setClassName("Zweiter");
    ASSERT_EQ(saidBy(first->recovery.write()), "");
    ASSERT_EQ(saidBy(second->recovery.write()), "");
    EXPECT_NE(first->recovery.file(), second->recovery.file());
    EXPECT_EQ(recoveryFiles(folder).size(), 2u);
    {
        DesignerRun meanwhile(folder);
        const TRecoveryStart start = meanwhile.recovery.restore();
        EXPECT_EQ(start.status, std::nullopt);
        EXPECT_EQ(start.others, std::vector<TKeptRecovery>{});
        EXPECT_EQ(meanwhile.session.model().className, "");
    }
    EXPECT_EQ(storedClassName(first->recovery.file()), "Erster");
    EXPECT_EQ(storedClassName(second->recovery.file()), "Zweiter");

    const struct timespec older[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
    ::utimensat(AT_FDCWD, first->recovery.file().c_str(), older, 0);
    const std::string firstFile = first->recovery.file();
    ASSERT_EQ(saidBy(first->recovery.close()), "");
    ASSERT_EQ(saidBy(second->recovery.close()), "");
    first.reset();
    second.reset();

    DesignerRun third(folder);
    const TRecoveryStart start = third.recovery.restore();
    EXPECT_EQ(third.session.model().className, "Zweiter");
    ASSERT_EQ(start.others.size(), 1u);
    EXPECT_EQ(start.others[0].file, firstFile);
    EXPECT_EQ(start.others[0].written, 1'600'000'000);
    DesignerRun fourth(folder);
    ASSERT_TRUE(fourth.recovery.restore().status);
    EXPECT_EQ(fourth.session.model().className, "Erster");
}

// A lock file without a recovery goes at a start, unless its designer still runs.
TEST(Recovery, ALockFileLeftWithoutARecoveryIsRemovedUnlessItsDesignerRuns)
{
    TempFolder folder;
    DesignerRun running(folder);
    running.session.setClassName("Läuft");
    ASSERT_EQ(saidBy(running.recovery.write()), "");
    running.session.setClassName("");
    EXPECT_FALSE(running.recovery.follow()); // its recovery removed, its lock held
    writeFile(recoveryFolder(folder) / "1-alt.lock", "");
    DesignerRun next(folder);
    next.recovery.restore();
    Texts left;
    for (const auto& entry : fs::directory_iterator(recoveryFolder(folder)))
        left.push_back(entry.path().filename().string());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(fs::path(running.recovery.file()).stem().string() + ".lock", left[0]);
}

// A real second designer process: its recovery is live while it runs and abandoned once it is killed.
TEST(Recovery, AnotherProcesssRecoveryComesBackOnlyOnceItEnded)
{
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        DesignerRun run(folder);
        run.session.setClassName("Kind");
        const bool written = run.recovery.write().ok();
        const char said = written ? '1' : '0';
        if (::write(ready[1], &said, 1) != 1)
            ::_exit(2);
        ::pause(); // a designer at work until it is killed
        ::_exit(0);
    }
    ::close(ready[1]);
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(said, '1');
    {
        DesignerRun beside(folder);
        EXPECT_EQ(beside.recovery.restore().status, std::nullopt);
        EXPECT_EQ(beside.session.model().className, "");
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    DesignerRun after(folder);
    EXPECT_TRUE(after.recovery.restore().status);
    EXPECT_EQ(after.session.model().className, "Kind");
}

// A write stopped between its steps leaves the previous recovery whole: a failing disk (the write
// says so) and a crash (the process ends there).
TEST(Recovery, AWriteStoppedBetweenItsStepsLeavesThePreviousRecoveryWhole)
{
    for (const TAtomicWriteStep step : {TAtomicWriteStep::Written, TAtomicWriteStep::Synced}) {
        SCOPED_TRACE(static_cast<int>(step));
        static TAtomicWriteStep failAt;
        failAt = step;
        {
            TempFolder folder;
            {
                DesignerRun run(folder);
                run.session.setClassName("Alt");
                ASSERT_EQ(saidBy(run.recovery.write()), "");
                run.session.setClassName("Neu");
                const TAtomicWriteFault before =
                    setAtomicWriteFault([](TAtomicWriteStep at, const std::string&) { return at == failAt; });
                const std::string said = saidBy(run.recovery.write());
                setAtomicWriteFault(before);
                EXPECT_EQ(said, "Die Wiederherstellungsdatei kann nicht geschrieben werden: Input/output error");
                EXPECT_EQ(storedClassName(run.recovery.file()), "Alt");
                // The next tick tries again.
                EXPECT_EQ(saidBy(run.recovery.write()), "");
                EXPECT_EQ(storedClassName(run.recovery.file()), "Neu");
            }
        }
        TempFolder folder;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DesignerRun run(folder);
            run.session.setClassName("Alt");
            if (!run.recovery.write().ok())
                ::_exit(2);
            run.session.setClassName("Neu");
            setAtomicWriteFault([](TAtomicWriteStep at, const std::string&) {
                if (at == failAt)
                    ::_exit(0); // the crash
                return false;
            });
            static_cast<void>(run.recovery.write());
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        DesignerRun next(folder);
        EXPECT_TRUE(next.recovery.restore().status);
        EXPECT_EQ(next.session.model().className, "Alt");
        EXPECT_TRUE(next.front.messages.empty());
    }
}

TEST(Recovery, TheOthersListedStayUntilThePersonDiscardsThem)
{
    TempFolder folder;
    plantRecovery(folder, "1-alt", "Alt", "", 1'600'000'000);
    const std::string middle = plantRecovery(folder, "2-mitte", "Mitte", "/home/k/Konto.ztc", 1'650'000'000);
    plantRecovery(folder, "3-neu", "Neu", "/home/k/Kunde.ztc", 1'700'000'000);
    {
        DesignerRun run(folder);
        const TRecoveryStart start = run.recovery.restore();
        EXPECT_EQ(run.session.model().className, "Neu");
        EXPECT_EQ(start.others,
                  (std::vector<TKeptRecovery>{
                      {middle, "/home/k/Konto.ztc", 1'650'000'000},
                      {(recoveryFolder(folder) / "1-alt.ztc").string(), "", 1'600'000'000},
                  }));
        const std::string listed = keptRecoveriesText(start.others);
        EXPECT_EQ(listed.rfind("Es gibt noch ungesicherte Änderungen aus weiteren früheren Sitzungen:\n„Konto.ztc“ vom ", 0),
                  0u)
            << listed;
        EXPECT_NE(listed.find("(" + middle + ")\n„Unbenannt“ vom "), std::string::npos) << listed;
        // Kept: the next start finds them again.
        EXPECT_EQ(recoveryFiles(folder).size(), 3u);
    }
    DesignerRun run(folder);
    const TRecoveryStart start = run.recovery.restore();
    EXPECT_EQ(run.session.model().className, "Neu");
    ASSERT_EQ(start.others.size(), 2u);
    // One of them taken by a designer started meanwhile stays with it.
    DesignerRun meanwhile(folder);
    ASSERT_TRUE(meanwhile.recovery.restore().status);
    EXPECT_EQ(meanwhile.session.model().className, "Mitte");
    run.recovery.discard(start.others);
    EXPECT_EQ(recoveryFiles(folder),
              (Texts{middle, (recoveryFolder(folder) / "3-neu.ztc").string()}));
}

// The recovery file and the path inside it are read as documents are, and the path is trusted only
// absolute and without control characters.
TEST(Recovery, AHostileRecoveryIsSetAsideOrRestoredWithoutADocument)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& file)> plant;
        const char* restored; // the class name, nullptr: set aside
        std::string document; // the document restored with the design
    };
    const auto withPath = [](std::string path) {
        return [path](const std::string& f) { writeFile(f, recoveryBytes(documentBytes("Entwurf"), path)); };
    };
    const Case cases[] = {
        {"an absolute path", withPath("/home/k/Kunde.ztc"), "Entwurf", "/home/k/Kunde.ztc"},
        {"a path that is not UTF-8", withPath("/home/k/K\xfcnde.ztc"), "Entwurf", "/home/k/K\xfcnde.ztc"},
        {"a relative path", withPath("Kunde.ztc"), "Entwurf", ""},
        {"a NUL inside", withPath(std::string("/tmp/a.ztc\0/etc/b", 17)), "Entwurf", ""},
        {"a line break inside", withPath("/tmp/a.ztc\n/tmp/b.ztc"), "Entwurf", ""},
        {"an oversized path", withPath("/" + std::string(70'000, 'a')), "Entwurf", ""},
        {"no path at all", [](const std::string& f) { writeFile(f, documentBytes("Entwurf")); }, "Entwurf", ""},
        {"a broken path", [](const std::string& f) {
             std::string bytes = recoveryBytes(documentBytes("Entwurf"), "/tmp/a.ztc");
             bytes.replace(bytes.find("Dokument=\"2f") + 10, 2, "zz");
             writeFile(f, bytes);
         },
         "Entwurf", ""},
        {"a broken document", [](const std::string& f) { writeFile(f, "<Zentaric><Sprache>"); }, nullptr, ""},
        {"too large", [](const std::string& f) { writeFile(f, std::string((64u << 20) + 1, ' ')); }, nullptr, ""},
        {"a pipe, which must not block the start", [](const std::string& f) { ::mkfifo(f.c_str(), 0600); }, nullptr, ""},
        {"a link to /dev/zero", [](const std::string& f) { fs::create_symlink("/dev/zero", f); }, nullptr, ""},
        {"a folder", [](const std::string& f) { fs::create_directories(f); }, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        fs::create_directories(recoveryFolder(folder));
        const std::string file = (recoveryFolder(folder) / "1-fremd.ztc").string();
        c.plant(file);
        DesignerRun run(folder);
        const TRecoveryStart start = run.recovery.restore();
        if (c.restored) {
            EXPECT_EQ(run.session.model().className, c.restored);
            EXPECT_EQ(run.session.document().path(), c.document);
            EXPECT_TRUE(run.session.isModified());
            continue;
        }
        // Set aside under a name that no later set-aside replaces; nothing restored.
        const std::string aside = run.recovery.setAsidePath();
        EXPECT_EQ(start.status, "Die Wiederherstellungsdatei war nicht lesbar; sie liegt jetzt unter " + aside);
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        EXPECT_EQ(run.session.model().className, "");
        EXPECT_FALSE(run.session.document().hasDocument());
    }
}

TEST(Recovery, SetAsideCopiesNeverReplaceEachOther)
{
    TempFolder folder;
    fs::create_directories(recoveryFolder(folder));
    writeFile(dataFolder(folder) / "Wiederherstellung-unlesbar.ztc", "älter");
    writeFile(recoveryFolder(folder) / "1-a.ztc", "<Zentaric><Sprache>");
    writeFile(recoveryFolder(folder) / "2-b.ztc", "<Zentaric><Klasse>");
    DesignerRun run(folder);
    const TRecoveryStart start = run.recovery.restore();
    EXPECT_EQ(readFile(dataFolder(folder) / "Wiederherstellung-unlesbar.ztc"), "älter");
    Texts aside = {readFile(dataFolder(folder) / "Wiederherstellung-unlesbar-2.ztc"),
                   readFile(dataFolder(folder) / "Wiederherstellung-unlesbar-3.ztc")};
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(aside, (Texts{"<Zentaric><Klasse>", "<Zentaric><Sprache>"}));
    EXPECT_EQ(run.front.messages.size(), 2u); // each one's error shown
    EXPECT_EQ(recoveryFiles(folder), Texts{});
}

// The pair of files earlier versions kept moves into the folder once, its path read by today's rules.
TEST(Recovery, TheOldPairOfFilesIsMigratedOnce)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& design, const fs::path& path)> plant;
        const char* restored; // the class name, nullptr: set aside
        std::string document;
    };
    const auto pair = [](std::string path) {
        return [path](const fs::path& d, const fs::path& p) {
            writeFile(d, documentBytes("Alt"));
            writeFile(p, path);
        };
    };
    const Case cases[] = {
        {"an absolute path", pair("/home/k/Kunde.ztc"), "Alt", "/home/k/Kunde.ztc"},
        {"no document", pair(""), "Alt", ""},
        {"a relative path", pair("Kunde.ztc"), "Alt", ""},
        {"a NUL in the path", pair(std::string("/tmp/a.ztc\0/etc/b", 17)), "Alt", ""},
        {"no path file", [](const fs::path& d, const fs::path&) { writeFile(d, documentBytes("Alt")); }, "Alt", ""},
        {"the path file a pipe",
         [](const fs::path& d, const fs::path& p) {
             writeFile(d, documentBytes("Alt"));
             ::mkfifo(p.c_str(), 0600);
         },
         "Alt", ""},
        {"the path file a link to /dev/zero",
         [](const fs::path& d, const fs::path& p) {
             writeFile(d, documentBytes("Alt"));
             fs::create_symlink("/dev/zero", p);
         },
         "Alt", ""},
        {"the design a pipe", [](const fs::path& d, const fs::path&) { ::mkfifo(d.c_str(), 0600); }, nullptr, ""},
        {"the design broken", [](const fs::path& d, const fs::path&) { writeFile(d, "<Zentaric><Sprache>"); }, nullptr,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        fs::create_directories(dataFolder(folder));
        const fs::path design = dataFolder(folder) / "Wiederherstellung.ztc";
        c.plant(design, dataFolder(folder) / "Wiederherstellung.txt");
        {
            DesignerRun run(folder);
            const TRecoveryStart start = run.recovery.restore();
            EXPECT_FALSE(fs::exists(fs::symlink_status(design)));
            if (!c.restored) {
                EXPECT_TRUE(fs::exists(fs::symlink_status(run.recovery.setAsidePath())));
                EXPECT_EQ(run.session.model().className, "");
                continue;
            }
            EXPECT_EQ(run.session.model().className, c.restored);
            EXPECT_EQ(run.session.document().path(), c.document);
            EXPECT_EQ(recoveryFiles(folder), Texts{run.recovery.file()});
        }
        // Once: the restored recovery was kept (still unsaved), the old pair is gone for good.
        EXPECT_FALSE(fs::exists(dataFolder(folder) / "Wiederherstellung.txt"));
        DesignerRun again(folder);
        again.recovery.restore();
        EXPECT_EQ(again.session.model().className, c.restored);
        EXPECT_EQ(recoveryFiles(folder).size(), 1u);
    }
}

// The recovery is written as saving writes a document: what saving refuses is not kept, and a
// write that fails says why.
TEST(Recovery, AWriteThatSavingWouldRefuseOrThatFailsSaysWhy)
{
    struct Case {
        const char* what;
        std::function<void(DesignerRun&, const TempFolder&)> prepare;
        const char* reasonStart; // after "Die Wiederherstellungsdatei kann nicht geschrieben werden: "
    };
    const Case cases[] = {
        {"a character a document cannot hold", [](DesignerRun& r, const TempFolder&) { r.session.setClassName("A\x01"); },
         "Die Klasse wurde nicht gespeichert: Das Zeichen U+0001"},
        {"a document beyond the size limit",
         [](DesignerRun& r, const TempFolder&) { r.session.setClassName(std::string(64u << 20, 'x')); },
         "Die Klasse wurde nicht gespeichert: Das Dokument ist größer als 64 MiB"},
        {"the data folder is a file",
         [](DesignerRun& r, const TempFolder& f) {
             writeFile(dataFolder(f), "");
             r.session.setClassName("Kunde");
         },
         "Not a directory"},
        {"the recovery folder is a file",
         [](DesignerRun& r, const TempFolder& f) {
             fs::create_directories(dataFolder(f));
             writeFile(recoveryFolder(f), "");
             r.session.setClassName("Kunde");
         },
         ""},
    };
    const std::string lead = "Die Wiederherstellungsdatei kann nicht geschrieben werden: ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        DesignerRun run(folder);
        c.prepare(run, folder);
        const std::string said = saidBy(run.recovery.write());
        EXPECT_EQ(said.rfind(lead + c.reasonStart, 0), 0u) << said;
        EXPECT_GT(said.size(), lead.size());
        EXPECT_EQ(recoveryFiles(folder), Texts{});
    }
}

// Without the rights to write the data folder: the write says so, and a recovery kept there still
// comes back (no lock can be taken where nobody can write one).
TEST(Recovery, AReadOnlyDataFolderSaysSoAndItsRecoveryStillComesBack)
{
    TempFolder folder;
    fs::create_directories(dataFolder(folder));
    fs::permissions(dataFolder(folder), fs::perms(0555));
    const std::string written = inRestrictedChild([&folder] {
        DesignerRun run(folder);
        run.session.setClassName("Kunde");
        return failureText(run.recovery.write(), "(geschrieben)");
    });
    EXPECT_EQ(written, "Die Wiederherstellungsdatei kann nicht geschrieben werden: Permission denied");

    fs::permissions(dataFolder(folder), fs::perms(0755));
    plantRecovery(folder, "1-alt", "Alt", "/home/k/Kunde.ztc");
    fs::permissions(recoveryFolder(folder), fs::perms(0555));
    fs::permissions(dataFolder(folder), fs::perms(0555));
    const std::string restored = inRestrictedChild([&folder] {
        DesignerRun run(folder);
        run.recovery.restore();
        return run.session.model().className + " " + run.session.document().path();
    });
    EXPECT_EQ(restored, "Alt /home/k/Kunde.ztc");
}
