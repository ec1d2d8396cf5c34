#include "documents/ClassFileRegions.h"

#include "base/HugePages.h"
#include "documents/AtomicFile.h"
#include "documents/ClassFileExport.h"
#include "documents/RegularFile.h"
#include "model/MessageFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <unordered_map>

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
    std::string_view id;
    std::string_view content; // the bytes between its marker lines, line ends included
    std::size_t line = 0;     // of its begin line
};

struct TOutsideLine {
    std::string_view content;
    std::size_t line = 0;
};

struct TParsedFile {
    std::vector<TFoundRegion> regions; // in the file's order
    // Of regions, by id; its many small entries come from one arena.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena = std::make_unique<std::pmr::monotonic_buffer_resource>();
    std::pmr::unordered_map<std::string_view, std::size_t> index{arena.get()};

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
    // About one region in a hundred bytes of a class file; a guess only, to spare the rehashing.
    parsed.index.reserve(bytes.size() / 128);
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
            parsed.regions.push_back(*open);
            open.reset();
        } else if (kind.kind == TLineKind::Begin) {
            const auto [seen, isNew] = parsed.index.emplace(kind.value, parsed.regions.size());
            if (!isNew)
                return fail(line, formatMessage(kRegionRepeated, {shown(kind.value), std::to_string(parsed.regions[seen->second].line)}));
            open = TFoundRegion{kind.value, {}, line};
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

// Calls fn(line) for each initial line of the region.
template <class Fn>
void forEachInitialLine(const TRegionLayout& layout, std::size_t k, Fn fn)
{
    const auto& [first, slot] = layout.regions[k];
    for (std::size_t l = first; l < slot.bodyEnd; ++l)
        fn(l == slot.replacedLine ? std::string_view(slot.placeholder) : layout.lines[l]);
    if (!slot.placeholder.empty() && slot.replacedLine == static_cast<std::size_t>(-1))
        fn(std::string_view(slot.placeholder));
}

class TComposer {
public:
    TComposer(const TRegionFacts& facts, std::size_t sizeHint) : comment_(facts.comment)
    {
        out_.reserve(sizeHint);
        adviseHugePages(out_.data(), sizeHint);
    }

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
    // The region's initial lines as code page bytes, or nullopt after a fault. The view is valid
    // until the next call.
    std::optional<std::string_view> encode(const TRegionLayout& layout, std::size_t k)
    {
        initial_.clear();
        std::size_t n = lines_;
        bool ok = true;
        forEachInitialLine(layout, k, [&](std::string_view l) {
            if (!ok)
                return;
            if (hasLineBreak(l)) {
                lineBreak_ = n + 1;
                ok = false;
            } else {
                ok = encodeClassFileLine(l, ++n, initial_, fault_);
            }
        });
        if (!ok)
            return std::nullopt;
        return std::string_view(initial_);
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
    std::string initial_; // reused: most regions' initial text is compared and dropped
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

// The lines outside the regions of a file that parses, the marker lines included, its first
// checksum line not. Only a file edited by hand needs them.
std::vector<TOutsideLine> outsideLines(std::string_view bytes, std::string_view comment)
{
    std::vector<TOutsideLine> outside;
    bool inRegion = false;
    bool checksumSeen = false;
    std::size_t line = 0;
    forEachLine(bytes, [&](std::string_view content, std::size_t, std::size_t) {
        ++line;
        const TLineKind kind = classify(content, comment).kind;
        if (inRegion && kind != TLineKind::End)
            return true;
        if (!inRegion && kind == TLineKind::Checksum && !checksumSeen) {
            checksumSeen = true;
            return true;
        }
        if (kind == TLineKind::Begin || kind == TLineKind::End)
            inRegion = kind == TLineKind::Begin;
        outside.push_back({content, line});
        return true;
    });
    return outside;
}

// The first line outside the regions that differs from what the design gives now: the first edit
// when the design is unchanged since the last update.
std::size_t firstEditedLine(std::string_view oldBytes, std::size_t oldChecksumLine, std::string_view freshBytes,
                            std::string_view comment)
{
    const std::vector<TOutsideLine> old = outsideLines(oldBytes, comment);
    const std::vector<TOutsideLine> fresh = outsideLines(freshBytes, comment);
    const std::size_t common = std::min(old.size(), fresh.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (old[i].content != fresh[i].content)
            return old[i].line;
    }
    if (old.size() > common)
        return old[common].line;
    return oldChecksumLine; // only the checksum's value was edited
}

} // namespace

Lines TRegionLayout::initial(std::size_t k) const
{
    Lines text;
    forEachInitialLine(*this, k, [&](std::string_view l) { text.emplace_back(l); });
    return text;
}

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

    // The file's region of each slot's id, and the regions whose id the design no longer has (they
    // move into layout.removedInto). The ids mostly come in the file's order: the region after the
    // last one found is tried first.
    std::vector<std::string> ids;
    ids.reserve(layout.regions.size());
    for (const auto& [at, slot] : layout.regions)
        ids.push_back(idBytes(slot.id));
    std::vector<const TFoundRegion*> found(layout.regions.size(), nullptr);
    std::vector<const TFoundRegion*> removed;
    if (old) {
        std::vector<bool> taken(old->regions.size());
        std::size_t cursor = 0;
        for (std::size_t k = 0; k < ids.size(); ++k) {
            if (ids[k].empty())
                continue;
            std::size_t at = cursor;
            if (at >= old->regions.size() || old->regions[at].id != ids[k]) {
                const auto it = old->index.find(ids[k]);
                if (it == old->index.end())
                    continue;
                at = it->second;
            }
            found[k] = &old->regions[at];
            taken[at] = true;
            cursor = at + 1;
        }
        for (std::size_t i = 0; i < old->regions.size(); ++i) {
            if (!taken[i] && !untouched(old->regions[i].id, old->regions[i].content))
                removed.push_back(&old->regions[i]);
        }
    }

    std::size_t sizeHint = before ? before->size() + before->size() / 8 : 0;
    sizeHint += layout.lines.text.size() + 2 * layout.lines.size();
    TComposer file(facts, sizeHint);
    // Writes regions[k] and gives the line the generated text goes on with.
    const auto writeRegion = [&](std::size_t k) {
        const TRegionSlot& slot = layout.regions[k].second;
        const std::string& id = ids[k];
        file.marker(slot.indent, kBeginText, slot.id, id);
        const std::optional<std::string_view> initial = file.encode(layout, k);
        if (initial) {
            const TFoundRegion* kept = found[k];
            const bool keep = kept && kept->content != *initial && !untouched(id, kept->content);
            file.bytes(keep ? kept->content : *initial);
            if (slot.id == layout.removedInto) {
                std::string moved;
                for (const TFoundRegion* r : removed)
                    appendRemoved(moved, slot.indent, facts.comment, r->id, r->content);
                file.bytes(moved);
            }
            file.marker(slot.indent, kEndText, slot.id, id);
        } // else the fault is reported; nothing more of the file is needed
        return slot.bodyEnd;
    };
    bool checksumWritten = false;
    std::size_t next = 0; // the next region
    for (std::size_t i = 0;;) {
        if (!checksumWritten && i >= layout.checksumAt) {
            file.checksumLine();
            checksumWritten = true;
        }
        if (next < layout.regions.size() && layout.regions[next].first <= i) {
            i = std::max(i, writeRegion(next++));
            continue;
        }
        if (i >= layout.lines.size())
            break;
        file.line(layout.lines[i++]);
    }
    TResult<std::string> after = file.finish(path);
    if (!after)
        return after.failure();

    TClassFileUpdate update;
    update.path = path;
    update.after = std::move(after).value();
    update.movedInto = layout.removedInto;
    for (const TFoundRegion* r : removed)
        update.moved.push_back(shown(r->id));
    if (old && old->hash != *old->checksum)
        update.editedLine = firstEditedLine(*before, old->checksumLine, update.after, facts.comment);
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
    const TResult<TWriteTarget> target = resolveWriteTarget(update.path);
    if (!target)
        return refusal(update.path, target.failure().text);
    bool unchanged = target->exists == update.before.has_value();
    if (unchanged && target->exists) {
        const TResult<bool> holds = regularFileHolds(target->path, *update.before);
        if (!holds)
            return TOutcome::error(formatMessage(kCannotOpenFile, {update.path, holds.failure().text}));
        unchanged = holds.value();
    }
    if (!unchanged)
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
