#include "designer/Recovery.h"

#include "base/TextCoding.h"
#include "documents/AtomicFile.h"
#include "documents/ClassDocument.h"
#include "documents/DocumentText.h"
#include "documents/RegularFile.h"
#include "model/MessageFormat.h"
#include "model/Texts.h"

#include <algorithm>
#include <ctime>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentaric {
namespace {

namespace fs = std::filesystem;

// A document's path is far shorter; a longer one is no path this designer wrote.
constexpr std::size_t kMaxDocumentPathBytes = 64 * 1024;
constexpr std::string_view kPathLead = "<!-- Zentaric-Wiederherstellung Dokument=\"";
constexpr std::string_view kPathEnd = "\" -->";
// The comment follows the declaration; further in, it is none this designer wrote.
constexpr std::size_t kMaxPathLeadOffset = 256;
constexpr std::size_t kMaxRecoveryHead = kMaxPathLeadOffset + kPathLead.size() + 2 * kMaxDocumentPathBytes + kPathEnd.size();

std::string reasonOf(int err) { return std::generic_category().message(err); }

// A path is trusted only absolute and without control characters.
bool trustedPath(std::string_view path)
{
    if (!path.starts_with('/'))
        return false;
    return std::none_of(path.begin(), path.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The first bytes of a regular file, without following a link or waiting on a pipe.
std::string readHead(const std::string& path, std::size_t maxBytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string head;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        head.resize(maxBytes);
        std::size_t got = 0;
        while (got < maxBytes) {
            const ssize_t n = ::read(fd, head.data() + got, maxBytes - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        head.resize(got);
    }
    ::close(fd);
    return head;
}

// The lock that tells a live recovery: held on LOCKPATH for as long as its designer runs. -1 when
// another designer holds it, or when the file went while it was locked (its designer removed it on
// ending; a lock on a removed file holds nothing). kNobodyHolds in a folder where no lock file can be
// made and none exists: no designer can be writing there.
constexpr int kNobodyHolds = -2;

int lockFile(const std::string& lockPath, bool create)
{
    int fd = ::open(lockPath.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_CREAT | (create ? O_EXCL : 0), 0600);
    if (fd < 0 && !create && (errno == EACCES || errno == EROFS)) {
        fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            return kNobodyHolds;
    }
    if (fd < 0)
        return -1;
    struct stat held {}, now {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0 || ::lstat(lockPath.c_str(), &now) != 0 ||
        held.st_ino != now.st_ino || held.st_dev != now.st_dev) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void unlock(int& fd, const std::string& lockPath, bool removeFile)
{
    if (fd < 0)
        return;
    // Removed while still held: whoever opens it meanwhile sees that it went.
    if (removeFile)
        ::unlink(lockPath.c_str());
    ::close(fd);
    fd = -1;
}

std::string freshId()
{
    std::random_device device;
    static constexpr char digits[] = "0123456789abcdef";
    std::string id = std::to_string(::getpid()) + "-";
    for (int i = 0; i < 8; ++i)
        id += digits[device() % 16];
    return id;
}

// A name beside the others for a recovery that cannot be read: an earlier one set aside stays.
std::string freeSetAsidePath(const std::string& folder)
{
    std::error_code failed;
    for (int number = 1;; ++number) {
        const std::string candidate = folder + "/Wiederherstellung-unlesbar" +
                                      (number == 1 ? std::string() : "-" + std::to_string(number)) + ".ztc";
        if (!fs::exists(fs::symlink_status(candidate, failed)))
            return candidate;
    }
}

// Renames what cannot be read (a link or a pipe is moved, never followed); the status bar's text.
std::string setAside(const std::string& file, const std::string& dataFolder)
{
    const std::string aside = freeSetAsidePath(dataFolder);
    std::error_code failed;
    fs::rename(file, aside, failed);
    return formatMessage(kRecoveryUnreadable, {failed ? file : aside});
}

// When a recovery was last written, to the nanosecond where the file system keeps it.
struct timespec writtenAt(const std::string& file)
{
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? st.st_mtim : timespec{};
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& text : texts)
        out += (out.empty() ? "" : "  ") + text;
    return out;
}

} // namespace

std::string recoveryBytes(std::string_view documentBytes, std::string_view documentPath)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string comment(kPathLead);
    for (const char c : documentPath) {
        comment += hex[static_cast<unsigned char>(c) >> 4];
        comment += hex[static_cast<unsigned char>(c) & 0xF];
    }
    comment += kPathEnd;
    // After the declaration, which must come first; a document without one takes it at its start.
    std::size_t at = 0;
    if (documentBytes.starts_with("<?xml")) {
        const std::size_t end = documentBytes.find("?>");
        if (end != std::string_view::npos)
            at = end + 2;
    }
    std::string out;
    out.reserve(documentBytes.size() + comment.size() + 1);
    out.append(documentBytes.substr(0, at));
    out += at == 0 ? comment + "\n" : "\n" + comment;
    out.append(documentBytes.substr(at));
    return out;
}

std::string recoveredDocumentPath(std::string_view bytes)
{
    const std::size_t lead = bytes.substr(0, kMaxPathLeadOffset + kPathLead.size()).find(kPathLead);
    if (lead == std::string_view::npos)
        return {};
    const std::size_t start = lead + kPathLead.size();
    const std::size_t end = bytes.find(kPathEnd, start);
    if (end == std::string_view::npos || (end - start) % 2 != 0 || end - start > 2 * kMaxDocumentPathBytes)
        return {};
    std::string path;
    for (std::size_t i = start; i < end; i += 2) {
        const int high = hexDigit(bytes[i]);
        const int low = hexDigit(bytes[i + 1]);
        if (high < 0 || low < 0)
            return {};
        path += static_cast<char>(high * 16 + low);
    }
    return trustedPath(path) ? path : std::string();
}

std::string keptRecoveriesText(const std::vector<TKeptRecovery>& recoveries)
{
    constexpr std::size_t kListed = 10;
    constexpr std::size_t kNameCharacters = 100;
    std::string list;
    for (std::size_t i = 0; i < recoveries.size() && i < kListed; ++i) {
        const TKeptRecovery& kept = recoveries[i];
        const std::string name = kept.documentPath.empty() ? std::string(kUntitledDocument)
                                                            : fs::path(kept.documentPath).filename().string();
        std::tm local {};
        char when[32] = "";
        if (::localtime_r(&kept.written, &local))
            std::strftime(when, sizeof when, "%d.%m.%Y %H:%M", &local);
        list += formatMessage(kRecoveryOtherEntry, {displayText(name, kNameCharacters), when,
                                                    displayText(kept.file, 2 * kNameCharacters)}) + "\n";
    }
    if (recoveries.size() > kListed)
        list += formatMessage(kRecoveryOthersMore, {std::to_string(recoveries.size() - kListed)}) + "\n";
    list.pop_back();
    return formatMessage(kRecoveryOthers, {list});
}

TRecovery::TRecovery(TDesignerSession& session, std::string dataFolder)
    : session_(session), dataFolder_(std::move(dataFolder))
{
}

TRecovery::~TRecovery() { unlock(lockFd_, folder() + "/" + id_ + ".lock", true); }

std::string TRecovery::folder() const { return dataFolder_ + "/Wiederherstellung"; }

std::string TRecovery::file() const { return id_.empty() ? std::string() : folder() + "/" + id_ + ".ztc"; }

std::string TRecovery::setAsidePath() const { return dataFolder_ + "/Wiederherstellung-unlesbar.ztc"; }

bool TRecovery::follow()
{
    if (session_.isModified())
        return true;
    remove();
    return false;
}

TResult<void> TRecovery::lockOwnFile()
{
    // A recovery taken over where no lock can be held is written where it is, or says why not.
    if (lockFd_ >= 0 || !id_.empty())
        return {};
    std::error_code failed;
    fs::create_directories(folder(), failed);
    if (failed)
        return TOutcome::error(failed.message());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string id = freshId();
        lockFd_ = lockFile(folder() + "/" + id + ".lock", true);
        if (lockFd_ >= 0) {
            id_ = id;
            return {};
        }
        if (errno != EEXIST)
            return TOutcome::error(reasonOf(errno));
    }
    return TOutcome::error(reasonOf(EEXIST));
}

namespace {

TOutcome notWritten(const std::string& reason) { return TOutcome::error(formatMessage(kRecoveryNotWritten, {reason})); }

} // namespace

TResult<void> TRecovery::write()
{
    if (!session_.isModified() || (owned_ && writtenRevision_ == session_.revision()))
        return {};
    // What saving would refuse is not kept either: the next start could not open it.
    const TResult<std::string> built = BuildClassDocument(session_.model());
    if (!built)
        return notWritten(built.failure().text);
    const std::string bytes = recoveryBytes(built.value(), session_.document().path());
    if (bytes.size() > kMaxDocumentBytes)
        return notWritten(formatMessage(kNotSaved, {kDocumentTooLarge}));
    if (const TResult<void> locked = lockOwnFile(); !locked)
        return notWritten(locked.failure().text);
    // One file, one rename: the design and its document's name are replaced together or not at all.
    if (const TResult<void> written = writeFileAtomically(file(), bytes); !written)
        return notWritten(written.failure().text);
    owned_ = true;
    writtenRevision_ = session_.revision();
    return {};
}

TResult<void> TRecovery::close()
{
    if (session_.isModified())
        return write();
    remove();
    return {};
}

void TRecovery::remove()
{
    if (!owned_)
        return;
    std::error_code ignored;
    fs::remove(file(), ignored);
    owned_ = false;
    writtenRevision_.reset();
}

void TRecovery::migrateOldPair(std::vector<std::string>& notes)
{
    const std::string design = dataFolder_ + "/Wiederherstellung.ztc";
    const std::string pathFile = dataFolder_ + "/Wiederherstellung.txt";
    std::error_code failed;
    const fs::file_status status = fs::symlink_status(design, failed);
    if (!fs::exists(status))
        return;
    if (!fs::is_regular_file(status)) {
        notes.push_back(setAside(design, dataFolder_));
        return;
    }
    const TResult<std::string> read = readRegularFile(design, kMaxDocumentBytes, kDocumentTooLarge);
    if (!read) {
        notes.push_back(setAside(design, dataFolder_));
        return;
    }
    // The path beside it by the rules that hold now: a regular file, bounded, trusted or dropped.
    std::string path;
    if (const TResult<std::string> kept = readRegularFile(pathFile, kMaxDocumentPathBytes, kRecoveryPathTooLong);
        kept && trustedPath(kept.value()))
        path = kept.value();
    // Under a name of its own and unlocked: an abandoned recovery like any other.
    fs::create_directories(folder(), failed);
    int fd = -1;
    std::string id;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        id = freshId();
        fd = lockFile(folder() + "/" + id + ".lock", true);
    }
    if (fd < 0)
        return; // the pair stays for a later start
    const TResult<void> written = writeFileAtomically(folder() + "/" + id + ".ztc", recoveryBytes(read.value(), path));
    if (written) {
        fs::remove(design, failed);
        fs::remove(pathFile, failed);
    } else {
        notes.push_back(formatMessage(kRecoveryNotWritten, {written.failure().text}));
    }
    unlock(fd, folder() + "/" + id + ".lock", true);
}

TRecoveryStart TRecovery::restore()
{
    TRecoveryStart start;
    std::vector<std::string> notes;
    migrateOldPair(notes);

    struct Found {
        std::string id;
        struct timespec written;
        int lockFd;
    };
    std::vector<Found> found;
    std::error_code failed;
    for (fs::directory_iterator entry(folder(), failed), end; !failed && entry != end; entry.increment(failed)) {
        const fs::path& name = entry->path();
        if (name.extension() == ".lock" && name.stem().string() != id_ &&
            !fs::exists(fs::symlink_status(folder() + "/" + name.stem().string() + ".ztc", failed))) {
            // Left by a designer that ended without unsaved work; one that runs still holds its lock.
            int fd = lockFile(name.string(), false);
            unlock(fd, name.string(), true);
            continue;
        }
        if (name.extension() != ".ztc" || name.stem().string() == id_)
            continue;
        const std::string id = name.stem().string();
        const std::string lockPath = folder() + "/" + id + ".lock";
        int fd = lockFile(lockPath, false);
        if (fd == -1)
            continue; // another designer's, live: never touched
        if (!fs::is_regular_file(entry->symlink_status(failed))) {
            notes.push_back(setAside(name.string(), dataFolder_));
            unlock(fd, lockPath, true);
            continue;
        }
        found.push_back({id, writtenAt(name.string()), fd});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.written.tv_sec != b.written.tv_sec)
            return a.written.tv_sec > b.written.tv_sec;
        if (a.written.tv_nsec != b.written.tv_nsec)
            return a.written.tv_nsec > b.written.tv_nsec;
        return a.id > b.id;
    });

    for (Found& candidate : found) {
        const std::string file = folder() + "/" + candidate.id + ".ztc";
        const std::string lockPath = folder() + "/" + candidate.id + ".lock";
        const std::string documentPath = recoveredDocumentPath(readHead(file, kMaxRecoveryHead));
        if (owned_) {
            start.others.push_back({file, documentPath, candidate.written.tv_sec});
            unlock(candidate.lockFd, lockPath, false);
            continue;
        }
        if (!session_.restoreDesign(file, documentPath)) {
            notes.push_back(setAside(file, dataFolder_));
            unlock(candidate.lockFd, lockPath, true);
            continue;
        }
        // Taken over: this designer's file from now on, its lock held.
        id_ = candidate.id;
        lockFd_ = candidate.lockFd;
        owned_ = true;
        writtenRevision_ = session_.revision();
        notes.push_back(documentPath.empty()
                            ? std::string(kRecoveryRestored)
                            : formatMessage(kRecoveryRestoredOf, {fs::path(documentPath).filename().string()}));
    }
    if (!notes.empty())
        start.status = joined(notes);
    return start;
}

void TRecovery::discard(const std::vector<TKeptRecovery>& recoveries)
{
    for (const TKeptRecovery& kept : recoveries) {
        const fs::path file(kept.file);
        if (file.parent_path() != fs::path(folder()) || file.extension() != ".ztc" || file.stem().string() == id_)
            continue;
        const std::string lockPath = folder() + "/" + file.stem().string() + ".lock";
        int fd = lockFile(lockPath, false);
        if (fd == -1)
            continue;
        std::error_code ignored;
        fs::remove(file, ignored);
        unlock(fd, lockPath, true);
    }
}

} // namespace zentaric
