// Faults while writing: each gives its message, leaves the previous file as it was and no
// temporary file behind, and changes nothing in the designer.

#include "TestFiles.h"
#include "Writers.h"
#include "documents/ClassDocument.h"
#include "documents/ClassFileExport.h"
#include "model_dump.h"
#include "SampleModels.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace zentaric;
using namespace zentaric_test;
namespace fs = std::filesystem;

namespace {

// One way for a write to fail. The test calls prepare after the previous file exists and before it
// takes its snapshot, so whatever prepare creates or changes counts as the state to be kept.
struct Fault {
    const char* name;
    std::string confirmed; // relative to the test's folder
    void (*prepare)(const fs::path& folder, const fs::path& target);
    // Root passes the permission checks, so under root these faults would not occur without the
    // child.
    bool withoutRoot;      // in a child that has dropped root's rights
    rlim_t fileSizeLimit;  // RLIM_INFINITY: none
    const char* reason;
};

// Covers the entries directly in the folder, not those in subfolders; when prepare runs, the
// previous file is the only one there.
void setEveryFile(const fs::path& folder, fs::perms perms)
{
    for (const auto& e : fs::directory_iterator(folder))
        fs::permissions(e.path(), perms);
}

// The reasons are the system's own error texts. In the write-protected row the folder stays
// writable to all, so a rename over the file would succeed; the refusal has to come from the mode
// of the file itself. The full disk is imitated by a limit of 64 bytes per file, and mode 0666
// there makes sure that the limit is what fails and not a missing right.
const Fault kFaults[] = {
    {"folder without write permission", "Kunde",
     [](const fs::path& folder, const fs::path&) { fs::permissions(folder, fs::perms(0555)); }, true, RLIM_INFINITY,
     "Permission denied"},
    {"full disk", "Kunde", [](const fs::path& folder, const fs::path&) { setEveryFile(folder, fs::perms(0666)); }, true,
     64, "File too large"},
    {"write-protected file", "Kunde",
     [](const fs::path& folder, const fs::path&) { setEveryFile(folder, fs::perms(0444)); }, true, RLIM_INFINITY,
     "Permission denied"},
    {"target is a folder", "Ordner", [](const fs::path&, const fs::path& target) { fs::create_directories(target); },
     false, RLIM_INFINITY, "Is a directory"},
    {"folder that vanished", "weg/Kunde",
     [](const fs::path& folder, const fs::path&) { fs::create_directory(folder / "weg"), fs::remove(folder / "weg"); },
     false, RLIM_INFINITY, "No such file or directory"},
    {"a file where a folder should be", "datei/Kunde",
     [](const fs::path& folder, const fs::path&) { writeFile(folder / "datei", "x"); }, false, RLIM_INFINITY,
     "Not a directory"},
};

// Maps each path to its bytes, so comparing two snapshots finds added, removed and changed files
// alike. Modes and owners are not recorded.
std::map<fs::path, std::string> filesIn(const fs::path& folder)
{
    std::map<fs::path, std::string> out;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        out[e.path()] = e.is_regular_file() ? readFile(e.path()) : "(folder)";
    return out;
}

} // namespace

TEST(WriteFault, EachFaultGivesItsMessageAndKeepsThePreviousFile)
{
    const TClassModel model = samples::richModel(TCommentStyle::XmlFormat);
    for (const Writer& writer : kWriters) {
        for (const Fault& fault : kFaults) {
            SCOPED_TRACE(std::string(writer.name) + ": " + fault.name);
            TempFolder temp;
            const fs::path folder = temp.path() / "ziel";
            fs::create_directory(folder);
            // Set explicitly because the umask cuts the mode create_directory gives; the
            // restricted child needs the right to create files here.
            fs::permissions(folder, fs::perms(0777));
            const std::string confirmed = (folder / fault.confirmed).string();
            const std::string target = writer.target(confirmed);
            // Always the file for "Kunde", even in rows that write elsewhere; there it is a
            // bystander that must survive as well.
            writeFile(writer.target((folder / "Kunde").string()), "bisheriger Inhalt");
            fault.prepare(folder, target);
            const auto before = filesIn(temp.path());

            TClassModel designer = model;
            const auto attempt = [&]() -> std::string {
                // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored,
                // it lets the write fail with an error instead, and that error is what the test is
                // after.
                if (fault.fileSizeLimit != RLIM_INFINITY) {
                    std::signal(SIGXFSZ, SIG_IGN);
                    const rlimit limit{fault.fileSizeLimit, fault.fileSizeLimit};
                    ::setrlimit(RLIMIT_FSIZE, &limit);
                }
                // A write without a fault returns no message; the replacement text makes such a
                // success fail the comparison below.
                return writer.write(designer, confirmed).value_or("(written)");
            };
            const std::string message = fault.withoutRoot ? inRestrictedChild(attempt) : attempt();
            EXPECT_EQ(message, writer.message(target, fault.reason));
            EXPECT_EQ(filesIn(temp.path()), before) << "the previous file changed or a temporary file was left";
            EXPECT_SAME_MODEL(designer, model);
        }
    }
}

// Writes through the link: the link itself must stay, while the file behind it gets the new
// content and keeps mode 0640.
TEST(WriteFault, ReplacingKeepsTheModeOfTheFileAndALink)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        TempFolder temp;
        const fs::path real = writer.target((temp.path() / "echt").string());
        const fs::path link = writer.target((temp.path() / "verweis").string());
        writeFile(real, "alt");
        fs::permissions(real, fs::perms(0640));
        fs::create_symlink(real, link);

        EXPECT_EQ(writer.write(samples::richModel(TCommentStyle::XmlFormat), link.string()), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_NE(readFile(real), "alt");
        EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));
        // The file and the link make two entries; a leftover temporary file would make three.
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 2);
    }
}
