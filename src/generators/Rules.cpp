#include "generators/Rules.h"

#include <utility>

namespace zentaric {

namespace {

void appendExpanded(std::string& out, std::string_view text)
{
    for (char c : text) {
        if (c == '\t')
            out.append(kTabWidth, ' ');
        else
            out.push_back(c);
    }
}

} // namespace

std::string expandTabs(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    appendExpanded(out, line);
    return out;
}

void PaneWriter::add(std::string_view line) { lines_.push_back(expandTabs(line)); }

void PaneWriter::addPieces(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (auto piece : pieces)
        size += piece.size();
    std::string line;
    line.reserve(size);
    for (auto piece : pieces)
        appendExpanded(line, piece);
    lines_.push_back(std::move(line));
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
    for (auto line : *lines)
        pane.add(substituteName(line, name));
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
