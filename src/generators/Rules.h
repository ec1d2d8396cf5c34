#pragma once

// Emitting rules that every class generator shares. Generators are stateless: model in, lines out.

#include "base/HugePages.h"
#include "generators/DesignLocation.h"
#include "model/ClassModel.h"
#include "model/PaneText.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

// Writes one code pane: every tab becomes four blanks as the line is stored. The pane is either
// kept as lines or handed on as text, each line ended by a line feed, in chunks of at least
// chunkSize bytes (the last may be shorter), so that a long pane is never held whole.
class PaneWriter {
public:
    using Flush = std::function<void(std::string_view text)>;

    PaneWriter() = default; // keeps the lines
    explicit PaneWriter(Flush flush, std::size_t chunkSize = 64 * 1024);
    // A pane nobody reads: its lines are not even built, so that a huge value costs nothing here.
    static PaneWriter discarding();
    // Keeps the lines as one text (takeText).
    static PaneWriter keepingText();

    void add(std::string_view line) { addPieces({line}); }
    // One line given as the pieces of its template, joined with nothing between them.
    template <class... Pieces>
        requires(sizeof...(Pieces) > 1)
    void add(const Pieces&... pieces)
    {
        addPieces({std::string_view(pieces)...});
    }
    // Copies a code block (enumeration or structure code) line by line, empty lines included.
    void appendBlock(const Lines& code);
    // The same, each line tagged with the member it names.
    void appendBlock(const Lines& code, TBlockMembers members);
    // Room for about this many kept lines, so that a long pane is not moved as it grows.
    void reserveLines(std::size_t count)
    {
        if (keepText_) {
            ends_.reserve(count);
            buffer_.reserve(count * 40); // a generous average line
            adviseHugePages(buffer_.data(), buffer_.capacity());
        }
        else if (!flush_ && !discard_)
            lines_.reserve(count);
    }
    TPaneText takeText();
    const Lines& lines() const { return lines_; }
    Lines take() { return std::move(lines_); }
    // Hands on the text not yet handed on.
    void finish();

    // From now on, keeps which part of the design each line comes from. Off unless asked for:
    // then at() and mark() are a test and no more, and a streamed pane of millions of lines keeps
    // no tags.
    void recordTags() { tagging_ = true; }
    // The lines added from here on come from this part of the design.
    void at(TDesignLocation location)
    {
        if (tagging_)
            tag(location);
    }
    // An insertion point before the next line; the lines go on with the current location.
    void mark(TDesignLocation point)
    {
        if (tagging_)
            markPoint(point);
    }
    // The tags recorded so far, with the pane's line count.
    TLineTags takeTags();

private:
    void addPieces(std::initializer_list<std::string_view> pieces);
    void tag(TDesignLocation location);
    void markPoint(TDesignLocation point);
    Flush flush_; // empty: the lines are kept
    bool discard_ = false;
    bool keepText_ = false;
    std::vector<std::size_t> ends_; // of the lines kept as text
    std::size_t chunkSize_ = 0;
    // Text not yet handed on, or the line being built; grows only, so that a line allocates nothing.
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    Lines lines_;
    std::size_t lineCount_ = 0;
    bool tagging_ = false;
    TLineTags tags_;
};

struct GeneratedPanes {
    Lines source;
    Lines example;
    bool operator==(const GeneratedPanes&) const = default;
};

inline constexpr int kTabWidth = 4;
std::string expandTabs(std::string_view line);

// Short lower-case prefix of the Basic generators' private fields; empty for an unknown type.
std::string prefix(std::string_view dataType);
// The data types that have a prefix.
std::vector<std::string_view> prefixedDataTypes();

bool isNoReturn(std::string_view returnType);

// How the private field of a property is named.
enum class TBackingField {
    PrefixName,  // Visual Basic 6: {prefix}{name}
    PrefixFName, // Visual Basic .NET: {prefix}f{name}
    FName,       // C#, Delphi, Java: f{name}
};
std::string backingField(TBackingField form, const TPropertyEntry& property);

// A generator's comment lines for one construct; "{name}" in a line stands for the construct's name.
struct TCommentTemplate {
    std::vector<std::string_view> xml;
    std::vector<std::string_view> normal;
};
// Writes the lines the comment form selects; -1 and NoComments write nothing.
void writeComment(PaneWriter& pane, TCommentStyle style, const TCommentTemplate& comment, std::string_view name);
std::string substituteName(std::string_view line, std::string_view name);

// First line of a method body, by the ToDo flag; nullopt writes no line.
struct TTodoLines {
    std::optional<std::string_view> on;
    std::optional<std::string_view> off;
};
void writeTodo(PaneWriter& pane, const TTodoLines& todo, bool flag);

// A code block framed by its marker lines, written only when the code holds at least one line.
// Its lines are tagged with the enumeration or structure, or with the member a line names.
void writeCodeBlock(PaneWriter& pane, const Lines& code, TBlockMembers members,
                    std::initializer_list<std::string_view> before, std::initializer_list<std::string_view> after);
// The same, with the generator's comment lines between the opening markers and the code.
void writeCodeBlock(PaneWriter& pane, const Lines& code, TBlockMembers members,
                    std::initializer_list<std::string_view> before, TCommentStyle style,
                    const TCommentTemplate& comment, std::initializer_list<std::string_view> after);

// The example names only the first entry of a list, and only when there is one.
template <class T>
const T* firstEntry(const std::vector<T>& list)
{
    return list.empty() ? nullptr : &list.front();
}

} // namespace zentaric
