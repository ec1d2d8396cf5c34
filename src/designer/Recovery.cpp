#include "designer/Recovery.h"

#include "documents/AtomicFile.h"
#include "documents/ClassDocument.h"
#include "model/MessageFormat.h"
#include "model/Texts.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zentaric {
namespace {

namespace fs = std::filesystem;

// A document's path is far shorter; more is not read.
constexpr std::streamsize kMaxDocumentPathBytes = 64 * 1024;

// The document path kept beside the design; empty when there is none or it is no regular file.
std::string readDocumentPath(const std::string& file)
{
    std::error_code failed;
    if (!fs::is_regular_file(file, failed))
        return {};
    std::ifstream in(file, std::ios::binary);
    std::string path(static_cast<std::size_t>(kMaxDocumentPathBytes), '\0');
    in.read(path.data(), kMaxDocumentPathBytes);
    path.resize(static_cast<std::size_t>(in.gcount()));
    return path;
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
        fs::remove(setAsidePath(), failed);
        fs::rename(designPath(), setAsidePath(), failed);
        return formatMessage(kRecoveryUnreadable, {setAsidePath()});
    }
    owned_ = true;
    writtenRevision_ = session_.revision();
    if (documentPath.empty())
        return std::string(kRecoveryRestored);
    return formatMessage(kRecoveryRestoredOf, {fs::path(documentPath).filename().string()});
}

} // namespace zentaric
