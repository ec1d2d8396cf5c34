#include "generators/Rules.h"

#include <algorithm>
#include <utility>

namespace zentaric {

namespace {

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
    out.reserve(expandedSize(line));
    appendExpanded(out, line);
    return out;
}

void PaneWriter::addPieces(std::initializer_list<std::string_view> pieces)
{
    // The line is built in a buffer that only ever grows, with room for every character being a tab.
    std::size_t bound = 0;
    for (auto piece : pieces)
        bound += piece.size();
    bound *= kTabWidth;
    if (scratch_.size() < bound)
        scratch_.resize(std::max(bound, 2 * scratch_.size()));
    char* const begin = scratch_.data();
    char* out = begin;
    for (auto piece : pieces) {
        for (char c : piece) {
            if (c == '\t') {
                std::fill_n(out, kTabWidth, ' ');
                out += kTabWidth;
            } else {
                *out++ = c;
            }
        }
    }
    const std::string_view line(begin, static_cast<std::size_t>(out - begin));
    if (sink_)
        sink_->addLine(line);
    else
        lines_.emplace_back(line);
}

TTextSink::TTextSink(Flush flush, std::size_t chunkSize) : flush_(std::move(flush)), chunkSize_(chunkSize)
{
    buffer_.reserve(chunkSize_);
}

void TTextSink::addLine(std::string_view line)
{
    buffer_.append(line);
    buffer_.push_back('\n');
    if (buffer_.size() >= chunkSize_) {
        flush_(buffer_);
        buffer_.clear();
    }
}

void TTextSink::finish()
{
    if (!buffer_.empty())
        flush_(buffer_);
    buffer_.clear();
}

void PaneWriter::appendBlock(const Lines& code)
{
    for (const auto& line : code)
        add(line);
}

std::string prefix(std::string_view dataType)
{
    static constexpr std::pair<std::string_view, std::string_view> table[] = {
        {"Boolean", "bln"}, {"Byte", "byt"},  {"SByte", "byt"},    {"Integer", "int"},  {"UInt16", "uint"},
        {"UInt32", "uint"}, {"Long", "lng"},  {"UInt64", "lng"},   {"Single", "sng"},   {"Double", "dbl"},
        {"Decimal", "dec"}, {"Currency", "cur"}, {"Date", "dtm"},  {"DateTime", "dtm"}, {"String", "str"},
        {"Variant", "vnt"}, {"Object", "obj"}, {"Char", "chr"},    {"Short", "sht"},
    };
    for (const auto& [type, pre] : table) {
        if (type == dataType)
            return std::string(pre);
    }
    return {};
}

bool isNoReturn(std::string_view returnType) { return returnType == kNoReturn; }
bool hasGetter(std::string_view access) { return access == kAccessRead || access == kAccessReadWrite; }
bool hasSetter(std::string_view access) { return access == kAccessWrite || access == kAccessReadWrite; }

std::string backingField(TBackingField form, const TPropertyEntry& property)
{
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
    if (!lines)
        return;
    static constexpr std::string_view marker = "{name}";
    for (auto line : *lines) {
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

void writeCodeBlock(PaneWriter& pane, const Lines& code, std::initializer_list<std::string_view> before,
                    std::initializer_list<std::string_view> after)
{
    writeCodeBlock(pane, code, before, TCommentStyle::NoComments, {}, after);
}

void writeCodeBlock(PaneWriter& pane, const Lines& code, std::initializer_list<std::string_view> before,
                    TCommentStyle style, const TCommentTemplate& comment,
                    std::initializer_list<std::string_view> after)
{
    if (code.empty())
        return;
    for (auto line : before)
        pane.add(line);
    writeComment(pane, style, comment, {});
    pane.appendBlock(code);
    for (auto line : after)
        pane.add(line);
}

} // namespace zentaric
