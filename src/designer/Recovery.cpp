#include "designer/Recovery.h"

#include "documents/AtomicFile.h"
#include "documents/ClassDocument.h"
#include "documents/RegularFile.h"
#include "model/MessageFormat.h"
#include "model/Texts.h"

#include <filesystem>

namespace zentaric {
namespace {

namespace fs = std::filesystem;

// A document's path is far shorter; a longer file is no path this designer wrote.
constexpr std::size_t kMaxDocumentPathBytes = 64 * 1024;

// The document path kept beside the design, read as documents are (a regular file, bounded, no
// waiting on a pipe); empty when there is none or it cannot be trusted: a path that is not
// absolute would be saved relative to wherever the next start runs, and a control character
// (a NUL above all) would split what the title shows from where saving writes.
std::string readDocumentPath(const std::string& file)
{
    const TResult<std::string> read = readRegularFile(file, kMaxDocumentPathBytes, kRecoveryPathTooLong);
    if (!read)
        return {};
    const std::string& path = read.value();
    if (!path.starts_with('/'))
        return {};
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return {};
    return path;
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

} // namespace

TRecovery::TRecovery(TDesignerSession& session, std::string folder) : session_(session), folder_(std::move(folder)) {}

std::string TRecovery::designPath() const { return folder_ + "/Wiederherstellung.ztc"; }

std::string TRecovery::documentPathFile() const { return folder_ + "/Wiederherstellung.txt"; }

std::string TRecovery::setAsidePath() const { return folder_ + "/Wiederherstellung-unlesbar.ztc"; }

bool TRecovery::follow()
{
    if (session_.isModified())
        return true;
    remove();
    return false;
}

std::optional<std::string> TRecovery::write()
{
    if (!session_.isModified() || (owned_ && writtenRevision_ == session_.revision()))
        return std::nullopt;
    // What saving would refuse is not kept either: the next start could not open it.
    const TResult<std::string> built = BuildClassDocument(session_.model());
    if (!built)
        return formatMessage(kRecoveryNotWritten, {built.failure().text});
    std::error_code ignored; // a folder that cannot be made fails the write below, with the reason
    fs::create_directories(folder_, ignored);
    // The name first: a design without it would be restored under no document.
    TResult<void> written = writeFileAtomically(documentPathFile(), session_.document().path());
    if (written)
        written = writeFileAtomically(designPath(), built.value());
    if (!written)
        return formatMessage(kRecoveryNotWritten, {written.failure().text});
    owned_ = true;
    writtenRevision_ = session_.revision();
    return std::nullopt;
}

std::optional<std::string> TRecovery::close()
{
    if (session_.isModified())
        return write();
    remove();
    return std::nullopt;
}

void TRecovery::remove()
{
    if (!owned_)
        return;
    std::error_code ignored;
    fs::remove(designPath(), ignored);
    fs::remove(documentPathFile(), ignored);
    owned_ = false;
    writtenRevision_.reset();
}

std::optional<std::string> TRecovery::restore()
{
    std::error_code failed;
    if (!fs::exists(designPath(), failed))
        return std::nullopt;
    const std::string documentPath = readDocumentPath(documentPathFile());
    if (!session_.restoreDesign(designPath(), documentPath)) {
        // Kept beside under another name, so that the next close cannot remove it.
        const std::string aside = freeSetAsidePath(folder_);
        fs::rename(designPath(), aside, failed);
        return formatMessage(kRecoveryUnreadable, {aside});
    }
    owned_ = true;
    writtenRevision_ = session_.revision();
    if (documentPath.empty())
        return std::string(kRecoveryRestored);
    return formatMessage(kRecoveryRestoredOf, {fs::path(documentPath).filename().string()});
}

} // namespace zentaric
