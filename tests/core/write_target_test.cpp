// Targets a write must not replace or must reach through a link: special files, empty names, links
// planted by other users, dangling links and loops, the owner of a replaced file, and temporary
// files left by a write that was killed.

#include "SampleModels.h"
#include "TestFiles.h"
#include "OutcomeText.h"
#include "Writers.h"
#include "documents/AtomicFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zentaric;
using namespace zentaric_test;
namespace fs = std::filesystem;

namespace {

// Serves as user and as group ID.
constexpr uid_t kNobody = 65534;

// Every entry below the folder: a file's bytes, or what else it is.
std::map<fs::path, std::string> entriesIn(const fs::path& folder)
{
    // symlink_status looks at the link itself, so dangling links and loops are recorded by the
    // text they hold and not followed. Only regular files are opened: reading a fifo without a
    // writer would block the test. Everything else is noted by its type number, which is enough to
    // see that a device or fifo has been replaced by a file.
    std::map<fs::path, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const fs::file_status st = fs::symlink_status(e.path());
        if (fs::is_symlink(st))
            out[e.path()] = "link to " + fs::read_symlink(e.path()).string();
        else if (fs::is_regular_file(st))
            out[e.path()] = readFile(e.path());
        else
            out[e.path()] = "type " + std::to_string(static_cast<int>(st.type()));
    }
    return out;
}

// Creating a device node takes root's rights; without them this returns false and the row is
// skipped.
bool makeDevice(const fs::path& path) { return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }

// Runs fn as the user nobody in a child; false when that is impossible (not root).
bool asNobody(const std::function<void()>& fn)
{
    if (::geteuid() != 0)
        return false;
    // The child hands back its result as text, so anything but "ok" counts as a failure. What fn
    // does to the file system remains after the child has ended.
    return inRestrictedChild([&] {
               fn();
               return std::string("ok");
           }) == "ok";
}

} // namespace

TEST(WriteTarget, SpecialFilesEmptyNamesAndLinkLoopsAreRefusedAndKept)
{
    // A target the write must refuse. The message has to name the reason, and the folder must look
    // the same afterwards.
    struct Case {
        const char* name;
        std::string confirmed;                                   // relative to the test's folder
        // Returns bool so that a row can report that its set-up was not possible. create_symlink
        // returns nothing, hence the comma expressions that end in true.
        bool (*prepare)(const fs::path& folder, const fs::path& target); // false: skip (needs root)
        std::string reason;                                      // {target} the written name
    };
    const std::string device = "Das Ziel ist ein Gerät und keine gewöhnliche Datei; es wird nicht ersetzt.";
    const std::string pipe = "Das Ziel ist eine Pipe und keine gewöhnliche Datei; es wird nicht ersetzt.";
    // The links come in several forms on purpose: relative to their own folder ("null"), absolute
    // (the folder plus "fifo") and over two steps. The kind of file at the end of the chain
    // decides the message, not the link. The two rows with no file name differ in that "unter/"
    // names an existing folder, yet both give the same message.
    const Case cases[] = {
        {"character device", "Kunde", [](const fs::path&, const fs::path& t) { return makeDevice(t); }, device},
        {"link to a character device", "Kunde",
         [](const fs::path& f, const fs::path& t) { return makeDevice(f / "null") && (fs::create_symlink("null", t), true); },
         device},
        {"fifo", "Kunde", [](const fs::path&, const fs::path& t) { return ::mkfifo(t.c_str(), 0666) == 0; }, pipe},
        {"link to a fifo", "Kunde",
         [](const fs::path& f, const fs::path& t) {
             return ::mkfifo((f / "fifo").c_str(), 0666) == 0 && (fs::create_symlink(f / "fifo", t), true);
         },
         pipe},
        {"link to a link to a fifo", "Kunde",
         [](const fs::path& f, const fs::path& t) {
             // The chain is target, zwischen, fifo; looking only one link ahead would find another
             // link and miss the pipe.
             return ::mkfifo((f / "fifo").c_str(), 0666) == 0 && (fs::create_symlink("fifo", f / "zwischen"), true) &&
                    (fs::create_symlink("zwischen", t), true);
         },
         pipe},
        {"empty name", "", [](const fs::path&, const fs::path&) { return true; }, "Es ist kein Dateiname angegeben."},
        {"name of a folder only", "unter/", [](const fs::path& f, const fs::path&) { return fs::create_directory(f / "unter"); },
         "Es ist kein Dateiname angegeben."},
        {"link to itself", "Kunde", [](const fs::path&, const fs::path& t) { return fs::create_symlink(t.filename(), t), true; },
         "Der Verweis \"{target}\" führt im Kreis."},
        {"two links to each other", "Kunde",
         [](const fs::path& f, const fs::path& t) {
             // Created while its own target does not exist yet, which symlinks allow; the second
             // link then closes the circle.
             fs::create_symlink(t.filename(), f / "anderer");
             fs::create_symlink("anderer", t);
             return true;
         },
         "Der Verweis \"{target}\" führt im Kreis."},
        {"dangling link into a missing folder", "Kunde",
         [](const fs::path& f, const fs::path& t) { return fs::create_symlink(f / "fehlt" / "Datei", t), true; },
         "Der Verweis \"{target}\" zeigt auf \"{folder}/fehlt/Datei\", dessen Ordner es nicht gibt."},
    };
    for (const Writer& writer : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ": " + c.name);
            TempFolder temp;
            const fs::path folder = temp.path();
            const std::string confirmed = (folder / c.confirmed).string();
            const std::string target = writer.target(confirmed);
            if (!c.prepare(folder, target)) {
                std::cout << "[  SKIPPED ] " << writer.name << ": " << c.name << " needs root\n";
                continue;
            }
            // Taken after prepare, so the special files and links are part of what must be kept.
            const auto before = entriesIn(folder);
            std::string reason = c.reason;
            // Fills the placeholders with this run's paths, the first occurrence of each. For a
            // folder /tmp/x, "{folder}/fehlt/Datei" becomes "/tmp/x/fehlt/Datei". Reasons without
            // placeholders stay as they are.
            for (const auto& [key, value] : {std::pair<std::string, std::string>{"{target}", target}, {"{folder}", folder.string()}})
                if (const auto at = reason.find(key); at != std::string::npos)
                    reason.replace(at, key.size(), value);
            EXPECT_EQ(writer.write(samples::richModel(TCommentStyle::XmlFormat), confirmed).value_or("(written)"),
                      writer.message(target, reason));
            EXPECT_EQ(entriesIn(folder), before) << "a special file, a link or anything else changed";
        }
        // Not even a hidden file named after the extension alone in the current folder.
        EXPECT_EQ(writer.write(samples::richModel(TCommentStyle::XmlFormat), "").value_or("(written)"),
                  writer.message(writer.target(""), "Es ist kein Dateiname angegeben."));
        // The name is relative here, so a file would land in the current directory, where the
        // snapshot of the temporary folder could not show it.
        EXPECT_FALSE(fs::exists(writer.target("")));
    }
}

// A link whose target is missing but whose folder exists is a valid place to write, in contrast to
// the row above where the folder is missing too.
TEST(WriteTarget, DanglingLinkIsWrittenThroughToItsTarget)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        TempFolder temp;
        const std::string link = writer.target((temp.path() / "Kunde").string());
        fs::create_directory(temp.path() / "echt");
        // The link text is relative and counts from the folder of the link, not from the current
        // directory. It has no extension, and the file must be created under exactly this name.
        fs::create_symlink("echt/neu", link);
        EXPECT_EQ(writer.write(samples::richModel(TCommentStyle::XmlFormat), link), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(fs::is_regular_file(temp.path() / "echt" / "neu"));
        EXPECT_NE(readFile(temp.path() / "echt" / "neu"), "");
    }
}

// A folder everybody may write to, with the sticky bit, like /tmp: a link there is followed only
// when it belongs to the writer or to the folder's owner, as the kernel's protected-symlinks rule
// has it, whether or not that rule is switched on.
TEST(WriteTarget, LinksInAStickySharedFolderAreFollowedOnlyAsTheKernelRuleAllows)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to plant links as another user";
    // The writer is always root. A link is followed when its owner is the writer or equals the
    // owner of the folder.
    struct Case {
        const char* name;
        bool folderOfNobody; // else root's
        bool linkOfNobody;   // else root's
        bool followed;
    };
    // In the first row the link belongs to nobody, but writer and folder are root's, so neither
    // condition holds. In the second the link is the writer's. In the third nobody owns both link
    // and folder, so the second condition holds although the writer is someone else.
    const Case cases[] = {
        {"another user's link in root's folder", false, true, false},
        {"the writer's own link", false, false, true},
        {"a link of the folder's owner", true, true, true},
    };
    for (const Writer& writer : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ": " + c.name);
            TempFolder temp;
            const fs::path shared = temp.path() / "tmp";
            fs::create_directory(shared);
            // The folder was created by root, so only the other case needs a change of owner.
            if (c.folderOfNobody) {
                ASSERT_EQ(::chown(shared.c_str(), kNobody, kNobody), 0);
            }
            // Sticky bit plus write permission for all, set after creation because the umask would
            // cut it. Nobody also needs this right to plant a link in root's folder.
            fs::permissions(shared, fs::perms(01777));
            const fs::path victim = temp.path() / "root-datei";
            writeFile(victim, "gehört root");
            const std::string link = writer.target((shared / "Kunde").string());
            // A link belongs to the user who creates it, so nobody's link has to be made in the
            // child.
            if (c.linkOfNobody) {
                ASSERT_TRUE(asNobody([&] { fs::create_symlink(victim, link); }));
            } else {
                fs::create_symlink(victim, link);
            }

            const auto message = writer.write(samples::richModel(TCommentStyle::XmlFormat), link);
            // The content of the victim file shows whether the link was followed, independently of
            // the message.
            if (c.followed) {
                EXPECT_EQ(message, std::nullopt);
                EXPECT_NE(readFile(victim), "gehört root");
            } else {
                // The link is at the same time the file to be written, so its path appears twice:
                // as the target in the writer's message and inside the reason.
                EXPECT_EQ(message.value_or("(written)"),
                          writer.message(link, "Der Verweis \"" + link +
                                                   "\" liegt in einem Ordner, in den alle schreiben dürfen, und gehört "
                                                   "einem anderen Benutzer; ihm wird nicht gefolgt."));
                EXPECT_EQ(readFile(victim), "gehört root");
            }
            // Holds in both cases: a followed link is written through and not replaced by a file.
            EXPECT_TRUE(fs::is_symlink(link));
        }
    }
}

// The same rule for each folder on the way: another user's link to a folder, planted in a sticky
// shared folder anywhere in the path (or on the way a link of the writer leads), is not followed.
TEST(WriteTarget, LinksToFoldersInAStickySharedFolderFollowTheSameRule)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to plant links as another user";
    // Here the link is a folder on the way to the file, not the last part of the path, so the
    // message names two different paths: the target as it was asked for and the link that stopped
    // the write.
    struct Case {
        const char* name;
        bool linkOfNobody;
        const char* through;      // the path written, below the temporary folder
        const char* victimFolder; // where it leads, below root's folder
        const char* refusedLink;  // empty: followed
    };
    // In "eigen/ordner/Kunde" the writer's own link eigen leads into the shared folder, where
    // nobody's link ordner waits. The message must name tmp/ordner, the place where the refused
    // link really lies, and not eigen/ordner as the path was written. The last two rows take the
    // same ways with a link of the writer and must succeed.
    const Case cases[] = {
        {"another user's link to a folder", true, "tmp/ordner/Kunde", "", "tmp/ordner"},
        {"the same, a folder deeper", true, "tmp/ordner/unten/Kunde", "unten", "tmp/ordner"},
        {"reached through the writer's own link", true, "eigen/ordner/Kunde", "", "tmp/ordner"},
        {"the writer's own link to a folder", false, "tmp/ordner/Kunde", "", ""},
        {"the writer's own, a folder deeper", false, "eigen/ordner/unten/Kunde", "unten", ""},
    };
    for (const Writer& writer : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ": " + c.name);
            TempFolder temp;
            const fs::path shared = temp.path() / "tmp";
            fs::create_directory(shared);
            fs::permissions(shared, fs::perms(01777));
            const fs::path rootFolder = temp.path() / "root-ordner";
            fs::create_directories(rootFolder / "unten");
            const fs::path linkPath = shared / "ordner";
            // Only the owner of this link differs between refused and followed rows; the folders
            // and paths are built alike.
            if (c.linkOfNobody) {
                ASSERT_TRUE(asNobody([&] { fs::create_symlink(rootFolder, linkPath); }));
            } else {
                fs::create_symlink(rootFolder, linkPath);
            }
            fs::create_symlink(shared, temp.path() / "eigen"); // root's own link, outside the shared folder
            const std::string confirmed = (temp.path() / c.through).string();
            const std::string target = writer.target(confirmed);
            // The place where the file would land if all links were followed. For
            // "eigen/ordner/unten/Kunde" that is unten in root's folder, with the file name the
            // writer makes of Kunde.
            const std::string victimPath = (rootFolder / c.victimFolder / fs::path(target).filename()).string();
            // An existing file lets both outcomes show in its content: replaced when followed,
            // untouched when refused.
            writeFile(victimPath, "gehört root");

            const auto message = writer.write(samples::richModel(TCommentStyle::XmlFormat), confirmed);
            // An empty refusedLink marks the rows in which the write has to go through.
            if (*c.refusedLink == '\0') {
                EXPECT_EQ(message, std::nullopt);
                EXPECT_NE(readFile(victimPath), "gehört root");
            } else {
                const std::string link = (temp.path() / c.refusedLink).string();
                EXPECT_EQ(message.value_or("(written)"),
                          writer.message(target, "Der Verweis \"" + link +
                                                     "\" liegt in einem Ordner, in den alle schreiben dürfen, und "
                                                     "gehört einem anderen Benutzer; ihm wird nicht gefolgt."));
                EXPECT_EQ(readFile(victimPath), "gehört root");
            }
        }
    }
}

TEST(WriteTarget, RootReplacingAnotherUsersFileKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can replace another user's file in a folder of its own";
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        TempFolder temp;
        const std::string target = writer.target((temp.path() / "Kunde").string());
        writeFile(target, "alt");
        // A replacement that is a new file would belong to root, so owner and group must be
        // carried over to it, and the mode as well.
        ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
        fs::permissions(target, fs::perms(0640));
        EXPECT_EQ(writer.write(samples::richModel(TCommentStyle::XmlFormat), target), std::nullopt);
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kNobody);
        EXPECT_EQ(st.st_gid, kNobody);
        // The mask removes the file type and keeps the set-ID and sticky bits, so an added special
        // bit would also fail the check.
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_NE(readFile(target), "alt");
    }
}

TEST(WriteTarget, TemporaryFileOfAKilledWriteIsRemovedByTheNextWrite)
{
    TempFolder temp;
    const fs::path target = temp.path() / "Kunde.ztc";
    // The write is cut off in a child because SIGKILL can't be caught and ends the process without
    // running destructors. So the writer has no chance to remove its temporary file, as in a real
    // crash.
    const pid_t child = ::fork();
    if (child == 0) {
        AtomicFileWriter writer(target.string());
        // One mebibyte of content, written but never brought to the target's name before the kill.
        writer.write(std::string(1 << 20, 'x'));
        ::raise(SIGKILL);
    }
    int status = 0;
    // Waiting also reaps the child. Until then its process ID would still exist as a zombie, and
    // the ID is part of the names of temporary files.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // A single entry means that the temporary file is there and the target is not; everything
    // after this relies on it.
    ASSERT_EQ(entriesIn(temp.path()).size(), 1u) << "the killed write left no temporary file";
    // The only key in the map, copied before the temporary map is gone.
    const fs::path stale = entriesIn(temp.path()).begin()->first;
    // One of a write still running (this process) is left alone, and so is anything of another name.
    const fs::path running = temp.path() / (".Kunde.ztc." + std::to_string(::getpid()) + "-1.tmp");
    // Carries the dead child's process ID but belongs to another target, so a cleanup that looked
    // at the ID alone would wrongly take it away.
    const fs::path other = temp.path() / (".Anderer.ztc." + std::to_string(child) + "-1.tmp");
    writeFile(running, "läuft");
    writeFile(other, "anderes Ziel");

    // This text stands for success.
    EXPECT_EQ(failureText(writeFileAtomically(target.string(), "neu")), "(kein Fehler)");
    EXPECT_FALSE(fs::exists(stale));
    // Comparing the whole folder also rules out that this second write leaves a temporary file of
    // its own.
    EXPECT_EQ(entriesIn(temp.path()),
              (std::map<fs::path, std::string>{{target, "neu"}, {running, "läuft"}, {other, "anderes Ziel"}}));
}
