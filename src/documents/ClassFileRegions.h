#pragma once

// A class file that keeps the code written by hand: the user's code stands between marker lines
// (regions), and a checksum of the generated text around them tells an update whether that text
// was edited. The update writes the design's text anew and the regions' bytes as they were.

#include "model/ClassModel.h"
#include "model/Outcome.h"
#include "model/PaneText.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentaric {

// What differs by language in such a file; each language's row holds it.
struct TRegionFacts {
    std::string_view comment{}; // the line comment that marker lines begin with: "//", "'"
    // The statement a new body of a method with a return type ends with, so that the class compiles
    // before the body is written ("throw new System.NotImplementedException();"); empty where the
    // generated body compiles as it is.
    std::string_view returnPlaceholder{};
    // A statement of the generated body that the placeholder takes the place of (Java's
    // "return null;", which does not compile for a primitive type).
    std::string_view replacedStatement{};
};

// A region of the new file: its id, the indentation of its marker lines and what it holds when
// the file has no region of that id: the generated lines [first, bodyEnd) of the layout (a body the
// generator wrote), with the placeholder in place of the line replacedLine or after them.
struct TRegionSlot {
    std::string id;
    std::string indent;
    std::size_t bodyEnd = 0;
    std::string placeholder;
    std::size_t replacedLine = static_cast<std::size_t>(-1);
};

// The new file as the design gives it: the generated lines (the export's header included) and the
// regions between them. The lines of a region's initial text stay in place, so that the generated
// pane is never copied line by line.
struct TRegionLayout {
    TPaneText lines;
    // Each slot starts before lines[first]; ascending, several may share a line, lines.size()
    // puts them at the end. The generated text goes on after the slot's bodyEnd.
    std::vector<std::pair<std::size_t, TRegionSlot>> regions;
    std::size_t checksumAt = 0;  // the checksum line stands before lines[checksumAt]
    std::string removedInto;     // the id of the region that takes the text of removed regions

    // The initial lines of regions[k] (UTF-8), for the tests that compare them.
    Lines initial(std::size_t k) const;
};

// The marker lines, as the language writes them (UTF-8): "// Eigener Code Anfang: Klasse".
std::string regionBeginLine(std::string_view comment, std::string_view id);
std::string regionEndLine(std::string_view comment, std::string_view id);
// The checksum line without its value: "// Erzeugt von Zentaric 2.0, Prüfsumme".
std::string checksumLineStart(std::string_view comment);

// Whether a region of a file holds only what the update itself wrote there for its id (under some
// design), so that nothing of the user's is in it. The id and the content are code page bytes.
using TUntouchedTest = std::function<bool(std::string_view id, std::string_view content)>;

struct TClassFileUpdate {
    std::string path;                    // the class file, as the export names it
    std::optional<std::string> before;   // its bytes; none when there is no file yet
    std::string after;                   // the new bytes
    std::vector<std::string> moved;      // the regions whose id the design no longer has (UTF-8)
    std::string movedInto;               // the region that took their text (UTF-8)
    std::optional<std::size_t> editedLine; // the first line edited by hand outside the regions
    bool changed() const { return !before || *before != after; }
};

// Composes the new file from the layout and, when there is one, the file's bytes: every region of
// an id the layout has keeps its bytes (or takes the layout's text when it is untouched), every
// other region that is not untouched moves, commented out, into layout.removedInto. A file that is
// not such a file, or whose regions are broken, is refused with the line and the reason (PATH is
// named in the message). A hand edit outside the regions is no refusal here: editedLine says it.
TResult<TClassFileUpdate> composeClassFileUpdate(const std::string& path, std::optional<std::string> before,
                                                 const TRegionLayout& layout, const TRegionFacts& facts,
                                                 const TUntouchedTest& untouched);

// The same with the file read from PATH (through its links, as the write goes); no file there is
// no fault.
TResult<TClassFileUpdate> prepareClassFileUpdate(const std::string& path, const TRegionLayout& layout,
                                                 const TRegionFacts& facts, const TUntouchedTest& untouched);

// Why an update of a file edited by hand is refused unless forced.
TOutcome handEditRefusal(const TClassFileUpdate& update);
std::string backupPath(const TClassFileUpdate& update);

// Writes the update by the safe write of every file: nothing when nothing changed (the file keeps
// its time), the hand-edit refusal unless forced, and a forced one first keeps the old bytes as
// PATH.bak. Refuses when the file is no longer what was read.
TResult<void> writeClassFileUpdate(const TClassFileUpdate& update, bool force);

} // namespace zentaric
