/*
 * Writes enumeration and structure declarations line by line, in one form per language. A writer
 * puts its comment first, then an attribute if the form has one, the declaration, the members and
 * the closing line, and leaves collecting the lines to its caller. The two Generate functions
 * create a new PaneWriter for every call, run the chosen writer on it and return the lines it
 * kept.
 */
#include "generators/EnumStructGenerators.h"

#include "generators/Rules.h"

#include <algorithm>

namespace zentaric {

void WriteVBNetEnum(PaneWriter& pane, const TEnumModel& e, TCommentStyle style)
{
    static const TCommentTemplate comment{{"\t''' <summary>", "\t'''{name}", "\t''' </summary>"}, {"\t' {name}"}};
    writeComment(pane, style, comment, e.name);
    // The trailing underscore continues the statement in Visual Basic, so the declaration has to
    // be the very next line.
    if (e.flags)
        pane.add("\t<flags()> _");
    pane.add("\t" + e.accessLevel + " Enum " + e.name);
    // A member without a value gets no assignment and is numbered by the compiler: Red with 1
    // gives "Red = 1", Green without a value just "Green".
    for (const auto& m : e.members)
        pane.add("\t\t" + m.name + (m.value.empty() ? std::string() : " = " + m.value));
    pane.add("\tEnd Enum");
}

void WriteCSharpEnum(PaneWriter& pane, const TEnumModel& e, TCommentStyle style)
{
    static const TCommentTemplate comment{{"\t/// <summary>", "\t/// {name}", "\t/// </summary>"}, {"\t// {name}"}};
    writeComment(pane, style, comment, e.name);
    // The attribute applies to the declaration that follows it, so nothing may be written between
    // the two.
    if (e.flags)
        pane.add("\t[Flags]");
    pane.add("\t" + e.accessLevel + " enum " + e.name);
    pane.add("\t{");
    // The last member keeps its comma too.
    for (const auto& m : e.members)
        pane.add("\t\t" + m.name + (m.value.empty() ? std::string() : " = " + m.value) + ",");
    pane.add("\t}");
}

void WriteJavaEnum(PaneWriter& pane, const TEnumModel& e, TCommentStyle style)
{
    // The XML list is empty, so that style writes no comment lines here.
    static const TCommentTemplate comment{{}, {"\t// {name}"}};
    writeComment(pane, style, comment, e.name);
    pane.add("\t" + e.accessLevel + " enum " + e.name + " {");
    for (std::size_t i = 0; i < e.members.size(); ++i) {
        const auto& m = e.members[i];
        // Java wants a semicolon after the constants before a constructor may follow: A with 1 and
        // B with 2 give "A(1)," and "B(2);". An empty list gets neither a semicolon nor a
        // constructor.
        const bool last = i + 1 == e.members.size();
        pane.add("\t\t" + m.name + (m.value.empty() ? std::string() : "(" + m.value + ")") + (last ? ";" : ","));
    }
    // A member with a value needs a constructor that takes it.
    const bool anyValue =
        std::any_of(e.members.begin(), e.members.end(), [](const TEnumMember& m) { return !m.value.empty(); });
    // One value is enough to bring in the constructor; its body is empty, so the number is
    // accepted but not stored.
    if (anyValue) {
        pane.add("\t\t" + e.name + "(int Para) {");
        pane.add("\t\t}");
    }
    pane.add("\t}");
}

// The comment lines of the two structure forms are indented the other way round from their declarations.
void WriteVBNetStruct(PaneWriter& pane, const TStructModel& s, TCommentStyle style)
{
    static const TCommentTemplate comment{{"\t\t''' <summary>", "\t\t'''{name}", "\t\t''' </summary>"},
                                          {"\t\t' {name}"}};
    writeComment(pane, style, comment, s.name);
    pane.add("\t" + s.accessLevel + " Structure " + s.name);
    // Name and type share one line, which TBlockMembers needs to recognise the member later.
    for (const auto& m : s.members)
        pane.add("\t\t" + m.accessLevel + " " + m.name + " As " + m.dataType);
    pane.add("\tEnd Structure");
}

void WriteCSharpStruct(PaneWriter& pane, const TStructModel& s, TCommentStyle style)
{
    static const TCommentTemplate comment{{"\t/// <summary>", "\t/// {name}", "\t/// </summary>"}, {"\t// {name}"}};
    writeComment(pane, style, comment, s.name);
    pane.add("\t\t" + s.accessLevel + " struct " + s.name);
    pane.add("\t\t{");
    // The type comes before the name here, the reverse of Visual Basic; TBlockMembers accepts
    // either order.
    for (const auto& m : s.members)
        pane.add("\t\t\t" + m.accessLevel + " " + m.dataType + " " + m.name + ";");
    pane.add("\t\t}");
}

TResult<Lines> GenerateEnum(const TEnumModel& enumModel, TEnumGenerator write, TCommentStyle style)
{
    // Checked before the writer runs, so a refusal comes without partial lines. A missing writer
    // is no refusal: the result is then a success with no lines.
    if (enumModel.name.empty())
        return TOutcome::information(kEnumNameMissing);
    PaneWriter pane;
    if (write)
        write(pane, enumModel, style);
    return pane.take();
}

Lines GenerateStruct(const TStructModel& structModel, TStructGenerator write, TCommentStyle style)
{
    // Nothing is refused on this path, so the lines are returned directly and not as a TResult.
    PaneWriter pane;
    (write ? write : &WriteVBNetStruct)(pane, structModel, style);
    return pane.take();
}

} // namespace zentaric
