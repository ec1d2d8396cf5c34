#include "documents/ClassFileRegions.h"

#include "documents/AtomicFile.h"
#include "documents/ClassFileExport.h"
#include "documents/RegularFile.h"
#include "model/MessageFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace zentaric {
namespace {

// The marker texts after the comment; ASCII, so that they read the same in code page 1252.
constexpr std::string_view kBeginText = " Eigener Code Anfang: ";
constexpr std::string_view kEndText = " Eigener Code Ende: ";
constexpr std::string_view kRemovedText = " Entfernt: ";
constexpr std::string_view kChecksumText = " Erzeugt von Zentaric 2.0, Prüfsumme ";
constexpr std::string_view kChecksumBytes = " Erzeugt von Zentaric 2.0, Pr\xFC" "fsumme "; // code page 1252
constexpr std::size_t kChecksumDigits = 16;
// A class of 100,000 members is some ten megabytes; the limit only keeps a stray huge file out.
constexpr std::size_t kMaxClassFileBytes = std::size_t{512} << 20;

// FNV-1a, 64 bits: the checksum must read the same on every machine and in every later version.
class THash {
public:
    void add(std::string_view bytes)
    {
        for (const char c : bytes) {
            value_ ^= static_cast<unsigned char>(c);
            value_ *= 1099511628211ULL;
        }
    }
    void addLine(std::string_view content)
    {
        add(content);
        add("\n");
    }
    std::string hex() const
    {
        static constexpr char digits[] = "0123456789abcdef";
        std::string text(kChecksumDigits, '0');
        std::uint64_t v = value_;
        for (std::size_t i = kChecksumDigits; i-- > 0; v >>= 4)
            text[i] = digits[v & 0xF];
        return text;
    }

private:
    std::uint64_t value_ = 14695981039346656037ULL;
};

enum class TLineKind { Text, Begin, End, Checksum };

struct TLineClass {
    TLineKind kind = TLineKind::Text;
    std::string_view value;  // the id, or the checksum's value
    std::string_view hashed; // of a checksum line: the part the checksum covers
};

// Marker lines may be indented in any way; their words are compared exactly.
TLineClass classify(std::string_view content, std::string_view comment)
{
    // A plain loop: find_first_not_of with a set calls memchr for every blank of the indent.
    std::size_t at = 0;
    while (at < content.size() && (content[at] == ' ' || content[at] == '\t'))
        ++at;
    if (at == content.size() || content.substr(at, comment.size()) != comment)
        return {};
    const std::string_view rest = content.substr(at + comment.size());
    if (rest.starts_with(kBeginText))
        return {TLineKind::Begin, rest.substr(kBeginText.size()), {}};
    if (rest.starts_with(kEndText))
        return {TLineKind::End, rest.substr(kEndText.size()), {}};
    if (rest.starts_with(kChecksumBytes)) {
        const std::size_t valueAt = at + comment.size() + kChecksumBytes.size();
        return {TLineKind::Checksum, content.substr(valueAt), content.substr(0, valueAt)};
    }
    return {};
}

// Calls fn(content, lineEnd) for each line of the bytes; content is without its CR LF or LF, a
// lone CR stays in it. Stops when fn returns false.
template <class Fn>
void forEachLine(std::string_view bytes, Fn fn)
{
    std::size_t start = 0;
    while (start < bytes.size()) {
        const void* found = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
        const std::size_t newline = found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data())
                                          : bytes.size();
        std::string_view content = bytes.substr(start, newline - start);
        if (found && content.ends_with('\r'))
            content.remove_suffix(1);
        const std::size_t next = found ? newline + 1 : bytes.size();
        if (!fn(content, start, next))
            return;
        start = next;
    }
}

struct TFoundRegion {
    std::string_view content; // the bytes between its marker lines, line ends included
    std::size_t line = 0;     // of its begin line
};

struct TOutsideLine {
    std::string_view content;
    std::size_t line = 0;
};

struct TParsedFile {
    std::unordered_map<std::string_view, TFoundRegion> regions;
    std::vector<std::string_view> ids; // in the file's order
    std::vector<TOutsideLine> outside; // the marker lines included, the checksum line not
    std::optional<std::string_view> checksum;
    std::size_t checksumLine = 0;
    std::string hash; // of the text outside the regions as it is now
};

std::string shown(std::string_view bytes) { return decodeCodePage1252(bytes); }

TOutcome refusal(const std::string& path, const std::string& reason)
{
    return TOutcome::error(formatMessage(kUpdateRefused, {path, reason}));
}

TOutcome refusalAt(const std::string& path, std::size_t line, const std::string& reason)
{
    return refusal(path, formatMessage(kUpdateAtLine, {std::to_string(line), reason}));
}

TResult<TParsedFile> parseFile(const std::string& path, std::string_view bytes, std::string_view comment)
{
    if (bytes.empty())
        return refusal(path, kUpdateEmptyFile);
    if (std::memchr(bytes.data(), '\0', bytes.size()))
        return refusal(path, kUpdateBinaryFile);

    TParsedFile parsed;
    THash hash;
    std::optional<TOutcome> broken;
    std::optional<TFoundRegion> open;
    std::string_view openId;
    std::size_t openContentAt = 0;
    std::size_t line = 0;
    const auto fail = [&](std::size_t at, const std::string& reason) {
        broken = refusalAt(path, at, reason);
        return false;
    };
    forEachLine(bytes, [&](std::string_view content, std::size_t start, std::size_t next) {
        ++line;
        const TLineClass kind = classify(content, comment);
        if (open) {
            if (kind.kind == TLineKind::Begin)
                return fail(line, formatMessage(kRegionNested, {shown(kind.value), shown(openId), std::to_string(open->line)}));
            if (kind.kind != TLineKind::End)
                return true;
            if (kind.value != openId)
                return fail(line,
                            formatMessage(kRegionEndMismatch, {shown(kind.value), shown(openId), std::to_string(open->line)}));
            open->content = bytes.substr(openContentAt, start - openContentAt);
            parsed.regions.emplace(openId, *open);
            parsed.ids.push_back(openId);
            open.reset();
        } else if (kind.kind == TLineKind::Begin) {
            if (const auto seen = parsed.regions.find(kind.value); seen != parsed.regions.end())
                return fail(line, formatMessage(kRegionRepeated, {shown(kind.value), std::to_string(seen->second.line)}));
            open = TFoundRegion{{}, line};
            openId = kind.value;
            openContentAt = next;
        } else if (kind.kind == TLineKind::End) {
            return fail(line, formatMessage(kRegionEndWithoutBegin, {shown(kind.value)}));
        } else if (kind.kind == TLineKind::Checksum && !parsed.checksum) {
            parsed.checksum = kind.value;
            parsed.checksumLine = line;
            hash.addLine(kind.hashed);
            return true;
        }
        hash.addLine(content);
        parsed.outside.push_back({content, line});
        return true;
    });
    if (!broken && open)
        broken = refusalAt(path, open->line, formatMessage(kRegionWithoutEnd, {shown(openId)}));
    // A file of another program is told as such, whatever its lines look like.
    if (broken && !parsed.checksum) {
        forEachLine(bytes, [&](std::string_view content, std::size_t, std::size_t) {
            if (classify(content, comment).kind == TLineKind::Checksum)
                parsed.checksum = content;
            return !parsed.checksum;
        });
    }
    if (!parsed.checksum)
        return refusal(path, formatMessage(kUpdateNoChecksum, {checksumLineStart(comment)}));
    if (broken)
        return *broken;
    parsed.hash = hash.hex();
    return parsed;
}

// The text of a region whose id the design no longer has, each line commented out under a line
// naming the id. Every line end, a lone CR included, ends a commented line, as compilers read it.
void appendRemoved(std::string& out, std::string_view indent, std::string_view comment, std::string_view id,
                   std::string_view content)
{
    out.append(indent).append(comment).append(kRemovedText).append(id).append("\r\n");
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find_first_of("\r\n", start);
        const std::string_view piece = content.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::size_t next = end == std::string_view::npos ? content.size() : end + 1;
        if (end != std::string_view::npos && content[end] == '\r' && next < content.size() && content[next] == '\n')
            ++next;
        std::string line = std::string(indent) + std::string(comment);
        if (!piece.empty()) {
            line += ' ';
            // A commented line must not read as a marker line, or the next update would take it for one.
            if (classify(std::string(comment) + " " + std::string(piece), comment).kind != TLineKind::Text)
                line += ' ';
            line += piece;
        }
        out += line;
        out += content.substr(start + piece.size(), next - start - piece.size());
        start = next;
    }
}

// Two memchr passes: find_first_of with a set of two walks the text one character at a time.
bool hasLineBreak(std::string_view text)
{
    return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

class TComposer {
public:
    TComposer(const TRegionFacts& facts, std::size_t sizeHint) : comment_(facts.comment) { out_.reserve(sizeHint); }

    // A generated line: encoded, counted and covered by the checksum.
    void line(std::string_view text)
    {
        ++lines_;
        if (fault_ || lineBreak_)
            return;
        if (hasLineBreak(text)) {
            lineBreak_ = lines_;
            return;
        }
        const std::size_t from = out_.size();
        if (encodeClassFileLine(text, lines_, out_, fault_))
            hash_.addLine(std::string_view(out_).substr(from, out_.size() - from - 2));
    }
    // A region's begin or end line. The indent, the comment and the marker text are ASCII and the
    // id is in code page bytes already, so the line is put together in place; an id the code page
    // lacks (empty bytes) or with a line break takes the path that reports it.
    void marker(std::string_view indent, std::string_view text, std::string_view id, std::string_view idBytes)
    {
        if (idBytes.empty() || hasLineBreak(idBytes)) {
            line(std::string(indent) + std::string(comment_) + std::string(text) + std::string(id));
            return;
        }
        ++lines_;
        if (fault_ || lineBreak_)
            return;
        const std::size_t from = out_.size();
        out_.append(indent).append(comment_).append(text).append(idBytes);
        hash_.addLine(std::string_view(out_).substr(from));
        out_.append("\r\n");
    }
    // Bytes of a region, ended by a line end, kept as they are.
    void bytes(std::string_view text)
    {
        out_.append(text);
        lines_ += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    // The region's initial lines as code page bytes, or nullopt after a fault.
    std::optional<std::string> encode(const Lines& lines)
    {
        std::string text;
        std::size_t n = lines_;
        for (const std::string& l : lines) {
            if (hasLineBreak(l)) {
                lineBreak_ = n + 1;
                return std::nullopt;
            }
            if (!encodeClassFileLine(l, ++n, text, fault_))
                return std::nullopt;
        }
        return text;
    }
    void checksumLine()
    {
        ++lines_;
        const std::size_t from = out_.size();
        out_.append(comment_).append(kChecksumBytes);
        hash_.addLine(std::string_view(out_).substr(from));
        checksumAt_ = out_.size();
        out_.append(kChecksumDigits, '0').append("\r\n");
    }
    std::string& out() { return out_; }

    TResult<std::string> finish(const std::string& path)
    {
        if (fault_)
            return TOutcome::error(encodingFaultMessage(*fault_, {kNotUpdatedBytes, kNotUpdatedCharacter}));
        if (lineBreak_)
            return refusalAt(path, *lineBreak_, kUpdateLineBreak);
        const std::string hex = hash_.hex();
        std::copy(hex.begin(), hex.end(), out_.begin() + static_cast<std::ptrdiff_t>(checksumAt_));
        return std::move(out_);
    }

private:
    std::string_view comment_;
    std::string out_;
    THash hash_;
    std::size_t lines_ = 0;
    std::size_t checksumAt_ = 0;
    std::optional<TEncodingFault> fault_;
    std::optional<std::size_t> lineBreak_;
};

// The code page bytes of an id; empty when it has a character the code page lacks (the marker
// line then reports it).
std::string idBytes(std::string_view id)
{
    std::string bytes;
    std::optional<TEncodingFault> fault;
    if (!encodeClassFileLine(id, 0, bytes, fault))
        return {};
    bytes.resize(bytes.size() - 2);
    return bytes;
}

// The first line outside the regions that differs from what the design gives now: the first edit
// when the design is unchanged since the last update.
std::size_t firstEditedLine(const TParsedFile& old, const TParsedFile& fresh)
{
    const std::size_t common = std::min(old.outside.size(), fresh.outside.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (old.outside[i].content != fresh.outside[i].content)
            return old.outside[i].line;
    }
    if (old.outside.size() > common)
        return old.outside[common].line;
    return old.checksumLine; // only the checksum's value was edited
}

} // namespace

std::string regionBeginLine(std::string_view comment, std::string_view id)
{
    return std::string(comment) + std::string(kBeginText) + std::string(id);
}

std::string regionEndLine(std::string_view comment, std::string_view id)
{
    return std::string(comment) + std::string(kEndText) + std::string(id);
}

std::string checksumLineStart(std::string_view comment)
{
    std::string text = std::string(comment) + std::string(kChecksumText);
    text.pop_back();
    return text;
}

TResult<TClassFileUpdate> composeClassFileUpdate(const std::string& path, std::optional<std::string> before,
                                                 const TRegionLayout& layout, const TRegionFacts& facts,
                                                 const TUntouchedTest& untouched)
{
    std::optional<TParsedFile> old;
    if (before) {
        TResult<TParsedFile> parsed = parseFile(path, *before, facts.comment);
        if (!parsed)
            return parsed.failure();
        old = std::move(parsed).value();
    }

    // Which regions of the file the design still has, and which move into layout.removedInto.
    std::vector<std::string> ids;
    ids.reserve(layout.regions.size());
    std::unordered_set<std::string_view> present;
    for (const auto& [at, slot] : layout.regions)
        ids.push_back(idBytes(slot.id));
    present.insert(ids.begin(), ids.end());
    std::vector<std::string_view> removed;
    if (old) {
        for (const std::string_view id : old->ids) {
            if (!present.contains(id) && !untouched(id, old->regions.at(id).content))
                removed.push_back(id);
        }
    }

    std::size_t sizeHint = before ? before->size() + before->size() / 8 : 0;
    for (const std::string& l : layout.lines)
        sizeHint += l.size() + 2;
    TComposer file(facts, sizeHint);
    std::size_t next = 0; // the next region slot
    const auto regionsBefore = [&](std::size_t line) {
        for (; next < layout.regions.size() && layout.regions[next].first <= line; ++next) {
            const TRegionSlot& slot = layout.regions[next].second;
            const std::string& id = ids[next];
            file.marker(slot.indent, kBeginText, slot.id, id);
            std::optional<std::string> initial = file.encode(slot.initial);
            if (!initial)
                continue; // the fault is reported; nothing more of the file is needed
            const TFoundRegion* found = nullptr;
            if (old) {
                if (const auto it = old->regions.find(id); it != old->regions.end() && !id.empty())
                    found = &it->second;
            }
            const bool keep = found && found->content != *initial && !untouched(id, found->content);
            file.bytes(keep ? found->content : *initial);
            if (slot.id == layout.removedInto) {
                std::string moved;
                for (const std::string_view r : removed)
                    appendRemoved(moved, slot.indent, facts.comment, r, old->regions.at(r).content);
                file.bytes(moved);
            }
            file.marker(slot.indent, kEndText, slot.id, id);
        }
    };
    for (std::size_t i = 0; i <= layout.lines.size(); ++i) {
        if (i == layout.checksumAt)
            file.checksumLine();
        regionsBefore(i);
        if (i < layout.lines.size())
            file.line(layout.lines[i]);
    }
    TResult<std::string> after = file.finish(path);
    if (!after)
        return after.failure();

    TClassFileUpdate update;
    update.path = path;
    update.after = std::move(after).value();
    update.movedInto = layout.removedInto;
    for (const std::string_view r : removed)
        update.moved.push_back(shown(r));
    if (old && old->hash != *old->checksum) {
        TResult<TParsedFile> fresh = parseFile(path, update.after, facts.comment);
        update.editedLine = fresh ? firstEditedLine(*old, fresh.value()) : old->checksumLine;
    }
    update.before = std::move(before);
    return update;
}

namespace {

// What is at PATH now: its bytes, or none when there is no file. Links are followed as the write
// follows them.
TResult<std::optional<std::string>> readTarget(const std::string& path)
{
    const TResult<TWriteTarget> target = resolveWriteTarget(path);
    if (!target)
        return refusal(path, target.failure().text);
    if (!target->exists)
        return std::optional<std::string>();
    TResult<std::string> bytes = readRegularFile(target->path, kMaxClassFileBytes, kUpdateTooLarge);
    if (!bytes)
        return TOutcome::error(formatMessage(kCannotOpenFile, {path, bytes.failure().text}));
    return std::optional<std::string>(std::move(bytes).value());
}

} // namespace

TResult<TClassFileUpdate> prepareClassFileUpdate(const std::string& path, const TRegionLayout& layout,
                                                 const TRegionFacts& facts, const TUntouchedTest& untouched)
{
    TResult<std::optional<std::string>> before = readTarget(path);
    if (!before)
        return before.failure();
    return composeClassFileUpdate(path, std::move(before).value(), layout, facts, untouched);
}

std::string backupPath(const TClassFileUpdate& update) { return update.path + ".bak"; }

TOutcome handEditRefusal(const TClassFileUpdate& update)
{
    return refusalAt(update.path, update.editedLine.value_or(0), kUpdateHandEdited);
}

TResult<void> writeClassFileUpdate(const TClassFileUpdate& update, bool force)
{
    if (!update.changed())
        return {};
    if (update.editedLine && !force)
        return handEditRefusal(update);
    TResult<std::optional<std::string>> now = readTarget(update.path);
    if (!now)
        return now.failure();
    if (now.value() != update.before)
        return refusal(update.path, kUpdateChangedMeanwhile);
    if (update.editedLine) {
        if (const TResult<void> kept = writeFileAtomically(backupPath(update), *update.before); !kept)
            return TOutcome::error(formatMessage(kCannotCreateFile, {backupPath(update), kept.failure().text}));
    }
    if (const TResult<void> written = writeFileAtomically(update.path, update.after); !written)
        return TOutcome::error(formatMessage(kCannotCreateFile, {update.path, written.failure().text}));
    return {};
}

} // namespace zentaric
