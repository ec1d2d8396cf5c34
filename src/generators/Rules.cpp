/*
 * Turns pieces of text into pane lines and holds the naming, comment and code block rules the
 * generators share. Every line passes through addPieces, which expands tabs into a reused buffer
 * and then keeps the line, appends it to one text or hands it on in chunks, depending on how the
 * writer was made. Tags run alongside: tag and markPoint note the number of the next line, so they
 * must come before the line they describe, and takeTags closes the list with the line count.
 */
#include "generators/Rules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace zentaric {

namespace {

// Each tab already counts as one byte, so it adds kTabWidth - 1. A tab always becomes the same
// number of blanks, wherever it stands in the line.
std::size_t expandedSize(std::string_view text)
{
    return text.size() + (kTabWidth - 1) * static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t'));
}

void appendExpanded(std::string& out, std::string_view text)
{
    for (auto tab = text.find('\t'); tab != std::string_view::npos; tab = text.find('\t')) {
        out.append(text.substr(0, tab));
        out.append(kTabWidth, ' ');
        text.remove_prefix(tab + 1);
    }
    out.append(text);
}

} // namespace

std::string expandTabs(std::string_view line)
{
    std::string out;
    // The exact size is reserved, so appending does not reallocate.
    out.reserve(expandedSize(line));
    appendExpanded(out, line);
    return out;
}

namespace {

// Writes without a bounds check: the caller provides room for kTabWidth bytes per tab. Returns the
// end of what was written.
char* copyExpandedByByte(char* out, const char* in, const char* end)
{
    for (; in != end; ++in) {
        if (*in != '\t') [[likely]] {
            *out++ = *in;
        } else {
            std::memset(out, ' ', kTabWidth);
            out += kTabWidth;
        }
    }
    return out;
}

template <typename Word>
bool holdsTab(Word word)
{
    constexpr Word kOnes = static_cast<Word>(0x0101010101010101);
    // Turns each tab byte into zero, so the next line can use the usual zero byte test. A tab
    // gives 0x00, and subtracting 1 sets its high bit; 'A' (0x41) gives 0x48, whose high bit stays
    // clear. The ~ term drops bytes that had the high bit set already, such as UTF-8 letters.
    const Word zeroAtTab = word ^ static_cast<Word>('\t' * kOnes);
    return ((zeroAtTab - kOnes) & ~zeroAtTab & static_cast<Word>(0x80 * kOnes)) != 0;
}

// Copies the bytes from in to end a word at a time, the last word overlapping the one before, and
// hands over to the byte loop at the first word with a tab; at least one word's worth of bytes.
template <typename Word>
char* copyByWords(char* out, const char* in, const char* end)
{
    const auto size = static_cast<std::size_t>(end - in);
    Word word;
    std::size_t at = 0;
    for (; at + sizeof word <= size; at += sizeof word) {
        std::memcpy(&word, in + at, sizeof word);
        // Earlier words are already copied one to one, so input and output are still at the same
        // offset here.
        if (holdsTab(word))
            return copyExpandedByByte(out + at, in + at, end);
        std::memcpy(out + at, &word, sizeof word);
    }
    // With 11 bytes and 8-byte words, the loop copies 0 to 7 and this step copies 3 to 10, writing
    // 3 to 7 again with the same values. A piece shorter than a word would be read before its
    // start.
    if (at < size) {
        // The bytes before `at` are tab-free: a tab in the last word lies at `at` or after it.
        std::memcpy(&word, end - sizeof word, sizeof word);
        if (holdsTab(word))
            return copyExpandedByByte(out + at, in + at, end);
        std::memcpy(out + size - sizeof word, &word, sizeof word);
    }
    return out + size;
}

// Copies a piece with every tab stored as blanks. Tabs are a line's indent but rarely come later,
// and a piece is some ten bytes: past the indent it is copied in words, not byte by byte.
char* copyExpanded(char* out, std::string_view piece)
{
    const char* in = piece.data();
    const char* const end = in + piece.size();
    for (; in != end && *in == '\t'; ++in) {
        std::memset(out, ' ', kTabWidth);
        out += kTabWidth;
    }
    const auto size = static_cast<std::size_t>(end - in);
    // Past the indent, 8 bytes or more go in 64-bit words, 4 to 7 in 32-bit words and fewer byte
    // by byte.
    if (size >= sizeof(std::uint64_t))
        return copyByWords<std::uint64_t>(out, in, end);
    if (size >= sizeof(std::uint32_t))
        return copyByWords<std::uint32_t>(out, in, end);
    return copyExpandedByByte(out, in, end);
}

} // namespace

PaneWriter::PaneWriter(Flush flush, std::size_t chunkSize) : flush_(std::move(flush)), chunkSize_(chunkSize)
{
    // A line starts below chunkSize_, since a full chunk is handed on at once; the extra 1024
    // bytes take ordinary lines without growing the buffer.
    buffer_.resize(chunkSize_ + 1024);
}

PaneWriter PaneWriter::discarding()
{
    PaneWriter writer;
    // Lines are dropped before they are counted, so lineCount_ does not move either.
    writer.discard_ = true;
    return writer;
}

PaneWriter PaneWriter::keepingText()
{
    PaneWriter writer;
    writer.keepText_ = true;
    return writer;
}

TPaneText PaneWriter::takeText()
{
    // Cuts off the unused room behind the text. The text has no line feeds: line i runs from the
    // end of line i - 1 to ends_[i].
    buffer_.resize(used_);
    used_ = 0;
    return {std::move(buffer_), std::move(ends_)};
}

void PaneWriter::addPieces(std::initializer_list<std::string_view> pieces)
{
    if (discard_)
        return;
    // Room for every character being a tab, and for the line feed; a long line is measured
    // exactly, so that a value of many megabytes does not take four times its size.
    constexpr std::size_t kMeasuredFrom = 64 * 1024;
    // The 1 is the line feed, which only the flushing mode writes.
    std::size_t bound = 1;
    for (auto piece : pieces)
        bound += kTabWidth * piece.size();
    if (bound > kMeasuredFrom) {
        bound = 1;
        for (auto piece : pieces)
            bound += expandedSize(piece);
    }
    // Grown a step ahead only: the vector's capacity grows by doubling, its zeroed size need not.
    if (buffer_.size() < used_ + bound)
        buffer_.resize(used_ + bound + 64 * 1024);

    // Taken after the resize, which may move the buffer.
    char* const begin = buffer_.data() + used_;
    char* out = begin;
    for (auto piece : pieces)
        out = copyExpanded(out, piece);
    ++lineCount_;
    if (keepText_) {
        used_ = static_cast<std::size_t>(out - buffer_.data());
        // used_ advances without a line feed, so this offset is the only sign of where the line
        // ends.
        ends_.push_back(used_);
        return;
    }
    if (!flush_) {
        // The line is copied out and used_ stays put, so the next line overwrites the same place
        // in the buffer.
        lines_.emplace_back(begin, out);
        return;
    }
    *out++ = '\n';
    used_ = static_cast<std::size_t>(out - buffer_.data());
    // Tested after a whole line, so a chunk never splits one and may be longer than chunkSize_.
    if (used_ >= chunkSize_)
        finish();
}

// Hands on what is left, so it is needed once more after the last line when that did not fill a
// chunk. With nothing buffered it calls nothing. On a writer that keeps text it would reset used_
// and lose the text, so takeText must come without it.
void PaneWriter::finish()
{
    if (flush_ && used_ > 0)
        flush_(std::string_view(buffer_.data(), used_));
    used_ = 0;
}

void PaneWriter::appendBlock(const Lines& code)
{
    for (const auto& line : code)
        add(line);
}

// members is a copy, so the caller's search position does not move. Without tagging the matching
// is skipped.
void PaneWriter::appendBlock(const Lines& code, TBlockMembers members)
{
    if (!tagging_)
        return appendBlock(code);
    for (const auto& line : code) {
        tag(members.locate(line));
        add(line);
    }
}

void PaneWriter::tag(TDesignLocation location)
{
    const TDesignLocation current = tags_.runs.empty() ? TDesignLocation::none() : tags_.runs.back().location;
    // A run is added only on a change: three lines of property 0 followed by method 0 give runs at
    // 0 and 3. Fixed text at the very start needs no run, as none is the assumed location.
    if (location != current)
        tags_.runs.push_back({lineCount_, location});
}

void PaneWriter::markPoint(TDesignLocation point)
{
    const TDesignLocation current = tags_.runs.empty() ? TDesignLocation::none() : tags_.runs.back().location;
    tag(point);
    tag(current);
}

TLineTags PaneWriter::takeTags()
{
    // Set last, because the final run reaches to this count; lines added later would lie outside
    // the tags.
    tags_.lineCount = lineCount_;
    return std::move(tags_);
}

namespace {

constexpr std::pair<std::string_view, std::string_view> kPrefixes[] = {
    {"Boolean", "bln"}, {"Byte", "byt"},  {"SByte", "byt"},    {"Integer", "int"},  {"UInt16", "uint"},
    {"UInt32", "uint"}, {"Long", "lng"},  {"UInt64", "lng"},   {"Single", "sng"},   {"Double", "dbl"},
    {"Decimal", "dec"}, {"Currency", "cur"}, {"Date", "dtm"},  {"DateTime", "dtm"}, {"String", "str"},
    {"Variant", "vnt"}, {"Object", "obj"}, {"Char", "chr"},    {"Short", "sht"},
};

} // namespace

std::string prefix(std::string_view dataType)
{
    // Compares exactly, case included; an unknown type gives an empty prefix.
    for (const auto& [type, pre] : kPrefixes) {
        if (type == dataType)
            return std::string(pre);
    }
    return {};
}

std::vector<std::string_view> prefixedDataTypes()
{
    std::vector<std::string_view> types;
    for (const auto& entry : kPrefixes)
        types.push_back(entry.first);
    return types;
}

bool isNoReturn(std::string_view returnType) { return returnType == kNoReturn; }

std::string backingField(TBackingField form, const TPropertyEntry& property)
{
    // Integer and Age give intAge, intfAge and fAge in the order of the cases. For a type without
    // a prefix the first form is the bare property name.
    switch (form) {
    case TBackingField::PrefixName:
        return prefix(property.dataType) + property.name;
    case TBackingField::PrefixFName:
        return prefix(property.dataType) + "f" + property.name;
    case TBackingField::FName:
        break;
    }
    return "f" + property.name;
}

std::string substituteName(std::string_view line, std::string_view name)
{
    static constexpr std::string_view marker = "{name}";
    std::string out;
    out.reserve(line.size() + name.size());
    std::size_t pos = 0;
    // Searches only the template, from behind the last marker, so a name that itself contains
    // "{name}" is not expanded again.
    for (std::size_t hit = line.find(marker); hit != std::string_view::npos; hit = line.find(marker, pos)) {
        out.append(line.substr(pos, hit - pos));
        out.append(name);
        pos = hit + marker.size();
    }
    out.append(line.substr(pos));
    return out;
}

void writeComment(PaneWriter& pane, TCommentStyle style, const TCommentTemplate& comment, std::string_view name)
{
    const std::vector<std::string_view>* lines = nullptr;
    if (style == TCommentStyle::XmlFormat)
        lines = &comment.xml;
    else if (style == TCommentStyle::NormalForm)
        lines = &comment.normal;
    // Any other style, such as NoComments, writes nothing.
    if (!lines)
        return;
    static constexpr std::string_view marker = "{name}";
    for (auto line : *lines) {
        // A line with one marker goes to the writer as three pieces, without building a string;
        // only a line with several needs substituteName.
        const auto hit = line.find(marker);
        if (hit == std::string_view::npos)
            pane.add(line);
        else if (line.find(marker, hit + marker.size()) == std::string_view::npos)
            pane.add(line.substr(0, hit), name, line.substr(hit + marker.size()));
        else
            pane.add(substituteName(line, name));
    }
}

void writeTodo(PaneWriter& pane, const TTodoLines& todo, bool flag)
{
    const auto& line = flag ? todo.on : todo.off;
    if (line)
        pane.add(*line);
}

void writeCodeBlock(PaneWriter& pane, const Lines& code, TBlockMembers members,
                    std::initializer_list<std::string_view> before, std::initializer_list<std::string_view> after)
{
    writeCodeBlock(pane, code, members, before, TCommentStyle::NoComments, {}, after);
}

void writeCodeBlock(PaneWriter& pane, const Lines& code, TBlockMembers members,
                    std::initializer_list<std::string_view> before, TCommentStyle style,
                    const TCommentTemplate& comment, std::initializer_list<std::string_view> after)
{
    // The lines before and after belong to the block and vanish with it.
    if (code.empty())
        return;
    pane.at(members.whole());
    for (auto line : before)
        pane.add(line);
    // The comment gets an empty name, so a {name} marker in it would simply disappear.
    writeComment(pane, style, comment, {});
    pane.appendBlock(code, members);
    // appendBlock leaves the location of the last code line, perhaps a member, which must not
    // reach the closing lines. Afterwards the whole stays current until the caller sets another
    // location.
    pane.at(members.whole());
    for (auto line : after)
        pane.add(line);
}

} // namespace zentaric
