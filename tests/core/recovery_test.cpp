// The recovery file's rules: when unsaved work is written, brought back, set aside and removed.

#include "designer/Recovery.h"

#include "TestFiles.h"
#include "documents/ClassDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace zentaric;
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

// One run of the designer: a started session and its recovery file in FOLDER/data.
struct DesignerRun {
    RecordingFront front;
    TDesignerSession session{front};
    TRecovery recovery;
    explicit DesignerRun(const TempFolder& folder) : recovery(session, (folder.path() / "data").string())
    {
        session.firstShow(std::nullopt);
    }
};

std::string storedClassName(const std::string& path)
{
    const TResult<TClassDocument> read = ReadClassDocumentFile(path);
    return read ? read->className : "(" + read.failure().text + ")";
}

std::string savedDocument(const TempFolder& folder, const std::string& className)
{
    TClassModel m;
    m.language = TTargetLanguage::Java;
    m.className = className;
    const std::string path = (folder.path() / (className + ".ztc")).string();
    EXPECT_TRUE(SaveClassDocument(m, path).ok());
    return path;
}

// A run that ends with unsaved work in a design of no document named "Entwurf".
void closeWithDraft(const TempFolder& folder)
{
    DesignerRun first(folder);
    first.session.setClassName("Entwurf");
    ASSERT_EQ(first.recovery.close(), std::nullopt);
}

} // namespace

TEST(Recovery, UnsavedWorkIsWrittenOnTheTickAndRemovedWhenItIsSavedOrUndone)
{
    struct Case {
        const char* what;
        std::function<void(DesignerRun&, const TempFolder&)> work; // after the start, before the tick
        bool ticks;                                         // follow() asks for the tick
        const char* kept;                                   // the class name kept, nullptr: no file
        const char* documentPath;                           // "%": the document saved in the folder
    };
    const Case cases[] = {
        {"nothing changed", [](DesignerRun&, const TempFolder&) {}, false, nullptr, nullptr},
        {"a design of no document", [](DesignerRun& r, const TempFolder&) { r.session.setClassName("Entwurf"); }, true,
         "Entwurf", ""},
        {"a change that a document does not keep",
         [](DesignerRun& r, const TempFolder&) { r.session.setCommentStyle(TCommentStyle::NoComments); }, false, nullptr,
         nullptr},
        {"changed back", [](DesignerRun& r, const TempFolder&) {
             r.session.setClassName("Entwurf");
             r.session.setClassName("");
         },
         false, nullptr, nullptr},
        {"a document changed",
         [](DesignerRun& r, const TempFolder& f) {
             r.session.openDocument(savedDocument(f, "Kunde"));
             r.session.addProperty({"Name", "String", kAccessReadWrite});
         },
         true, "Kunde", "%"},
        {"saved", [](DesignerRun& r, const TempFolder& f) {
             r.session.setClassName("Kunde");
             ASSERT_TRUE(r.session.saveDocument((f.path() / "Kunde.ztc").string()).ok());
         },
         false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        DesignerRun run(folder);
        c.work(run, folder);
        EXPECT_EQ(run.recovery.follow(), c.ticks);
        EXPECT_EQ(run.recovery.write(), std::nullopt);
        if (!c.kept) {
            EXPECT_FALSE(fs::exists(run.recovery.designPath()));
            continue;
        }
        EXPECT_EQ(storedClassName(run.recovery.designPath()), c.kept);
        const std::string document = std::string(c.documentPath) == "%" ? run.session.document().path() : "";
        EXPECT_EQ(readFile(run.recovery.documentPathFile()), document);

        // Saved: the file goes.
        ASSERT_TRUE(run.session.saveDocument((folder.path() / "Gespeichert.ztc").string()).ok());
        EXPECT_FALSE(run.recovery.follow());
        EXPECT_FALSE(fs::exists(run.recovery.designPath()));
        EXPECT_FALSE(fs::exists(run.recovery.documentPathFile()));
    }
}

TEST(Recovery, TheTickWritesOnlyWhatChangedSinceAndClosingDecidesLikeIt)
{
    TempFolder folder;
    DesignerRun run(folder);
    run.session.setClassName("Kunde");
    ASSERT_EQ(run.recovery.write(), std::nullopt);
    // Written as it is: the next tick leaves the file alone, even one taken away meanwhile.
    fs::remove(run.recovery.designPath());
    EXPECT_EQ(run.recovery.write(), std::nullopt);
    EXPECT_FALSE(fs::exists(run.recovery.designPath()));
    run.session.setClassName("Kunde 2");
    EXPECT_EQ(run.recovery.write(), std::nullopt);
    EXPECT_EQ(storedClassName(run.recovery.designPath()), "Kunde 2");

    // Closing with unsaved work writes it; closing without removes it.
    run.session.setClassName("Kunde 3");
    EXPECT_EQ(run.recovery.close(), std::nullopt);
    EXPECT_EQ(storedClassName(run.recovery.designPath()), "Kunde 3");
    run.session.setClassName("");
    EXPECT_EQ(run.recovery.close(), std::nullopt);
    EXPECT_FALSE(fs::exists(run.recovery.designPath()));
}

TEST(Recovery, TheNextStartBringsTheWorkBackUnderItsDocumentsName)
{
    TempFolder folder;
    const std::string document = savedDocument(folder, "Kunde");
    {
        DesignerRun first(folder);
        first.session.openDocument(document);
        first.session.setClassName("Kunde mit Änderung");
        ASSERT_EQ(first.recovery.close(), std::nullopt);
    }
    DesignerRun next(folder);
    EXPECT_EQ(next.recovery.restore(),
              "Die ungesicherten Änderungen der letzten Sitzung an Kunde.ztc wurden wiederhergestellt.");
    EXPECT_EQ(next.session.model().className, "Kunde mit Änderung");
    EXPECT_EQ(next.session.document().path(), document);
    EXPECT_TRUE(next.session.isModified());
    EXPECT_TRUE(next.front.messages.empty());

    // The restored file is this run's: saving removes it, and the start after is a fresh one.
    ASSERT_TRUE(next.session.saveDocument(document).ok());
    EXPECT_FALSE(next.recovery.follow());
    DesignerRun third(folder);
    EXPECT_EQ(third.recovery.restore(), std::nullopt);
    EXPECT_EQ(third.session.model().className, "");
}

TEST(Recovery, ADesignWithoutDocumentComesBackWithoutOne)
{
    TempFolder folder;
    closeWithDraft(folder);
    DesignerRun next(folder);
    EXPECT_EQ(next.recovery.restore(), "Die ungesicherten Änderungen der letzten Sitzung wurden wiederhergestellt.");
    EXPECT_EQ(next.session.model().className, "Entwurf");
    EXPECT_FALSE(next.session.document().hasDocument());
}

// A run that did not write or restore the file leaves it for a later start.
TEST(Recovery, AnotherRunsFileIsLeftAlone)
{
    TempFolder folder;
    closeWithDraft(folder);
    {
        DesignerRun withDocument(folder);
        withDocument.session.openDocument(savedDocument(folder, "Kunde"));
        EXPECT_FALSE(withDocument.recovery.follow());
        EXPECT_EQ(withDocument.recovery.close(), std::nullopt);
    }
    DesignerRun next(folder);
    ASSERT_TRUE(next.recovery.restore());
    EXPECT_EQ(next.session.model().className, "Entwurf");
}

TEST(Recovery, AnUnreadableFileIsSetAsideAndNamed)
{
    TempFolder folder;
    DesignerRun run(folder);
    fs::create_directories(folder.path() / "data");
    // One set aside earlier stays beside the new one.
    writeFile(run.recovery.setAsidePath(), "älter");
    writeFile(run.recovery.designPath(), "<Zentaric><Sprache>");
    const std::string second = (folder.path() / "data" / "Wiederherstellung-unlesbar-2.ztc").string();
    EXPECT_EQ(run.recovery.restore(), "Die Wiederherstellungsdatei war nicht lesbar; sie liegt jetzt unter " + second);
    ASSERT_EQ(run.front.messages.size(), 1u);
    EXPECT_EQ(run.front.messages[0].kind, TOutcomeKind::Error);
    EXPECT_FALSE(fs::exists(run.recovery.designPath()));
    EXPECT_EQ(readFile(second), "<Zentaric><Sprache>");
    EXPECT_EQ(readFile(run.recovery.setAsidePath()), "älter");
    EXPECT_EQ(run.session.model().className, "");
    EXPECT_FALSE(run.session.document().hasDocument());
}

// The document path kept beside the design is read as documents are and trusted only as an
// absolute path without control characters; otherwise the design comes back without a document.
TEST(Recovery, AHostileDocumentPathFileRestoresTheDesignWithoutADocument)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& file)> plant;
        std::string document; // the document restored with the design
    };
    const Case cases[] = {
        {"an absolute path", [](const std::string& f) { writeFile(f, "/home/k/Kunde.ztc"); }, "/home/k/Kunde.ztc"},
        {"a relative path", [](const std::string& f) { writeFile(f, "Kunde.ztc"); }, ""},
        {"a NUL inside", [](const std::string& f) { writeFile(f, std::string("/tmp/a.ztc\0/etc/b", 17)); }, ""},
        {"a line break inside", [](const std::string& f) { writeFile(f, "/tmp/a.ztc\n/tmp/b.ztc"); }, ""},
        {"oversized", [](const std::string& f) { writeFile(f, "/" + std::string(70'000, 'a')); }, ""},
        {"a pipe, which must not block the start", [](const std::string& f) { ::mkfifo(f.c_str(), 0600); }, ""},
        {"a link to /dev/zero", [](const std::string& f) { fs::create_symlink("/dev/zero", f); }, ""},
        {"a folder", [](const std::string& f) { fs::create_directories(f); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        DesignerRun run(folder);
        fs::create_directories(folder.path() / "data");
        TClassModel kept;
        kept.language = TTargetLanguage::Java;
        kept.className = "Entwurf";
        ASSERT_TRUE(SaveClassDocument(kept, run.recovery.designPath()).ok());
        c.plant(run.recovery.documentPathFile());
        ASSERT_TRUE(run.recovery.restore());
        EXPECT_EQ(run.session.model().className, "Entwurf");
        EXPECT_EQ(run.session.document().path(), c.document);
        EXPECT_TRUE(run.session.isModified());
    }
}

// The recovery file is written as saving writes a document: what saving refuses is not kept, and a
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
             writeFile(f.path() / "data", "");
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
        const std::optional<std::string> said = run.recovery.write();
        ASSERT_TRUE(said.has_value());
        EXPECT_EQ(said->rfind(lead + c.reasonStart, 0), 0u) << *said;
        EXPECT_GT(said->size(), lead.size());
        EXPECT_FALSE(fs::is_regular_file(run.recovery.designPath()));
    }
}
