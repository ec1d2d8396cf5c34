#pragma once

// Which part of the design a generated line comes from: what a compiler's complaint about a line
// is traced back to, and where a body or a place to insert one's own code lies in a class file.

#include "model/ClassModel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zentaric {

enum class TDesignPart : std::uint8_t {
    None,        // fixed text of the generator
    ClassHeader, // class name, base class, modifiers, namespace
    Import,
    Property, // field, declaration and accessors
    Method,
    Event,
    Enumeration, // the enumeration code: its markers and every line that names no member
    EnumerationMember,
    Structure,
    StructureMember,
};

enum class TDesignRole : std::uint8_t {
    Whole,
    // The lines Generate writes between a method's or an accessor's braces (begin and end, Sub and
    // End Sub): the ToDo line, empty lines, `return fName;`. May hold no line at all.
    MethodBody,
    GetterBody,
    SetterBody,
    // Insertion points, which hold no line: they stand before the line that follows them.
    AfterImports,
    BeforeClassEnd,
    BeforeImplementationEnd, // Delphi: before the final `end.`
};

struct TDesignLocation {
    TDesignPart part = TDesignPart::None;
    TDesignRole role = TDesignRole::Whole;
    std::size_t index = 0; // the row in its list (imports, properties, methods, events, members), from 0

    static constexpr TDesignLocation none() { return {}; }
    static constexpr TDesignLocation classHeader() { return {TDesignPart::ClassHeader}; }
    static constexpr TDesignLocation import(std::size_t i) { return {TDesignPart::Import, TDesignRole::Whole, i}; }
    static constexpr TDesignLocation property(std::size_t i) { return {TDesignPart::Property, TDesignRole::Whole, i}; }
    static constexpr TDesignLocation getterBody(std::size_t i) { return {TDesignPart::Property, TDesignRole::GetterBody, i}; }
    static constexpr TDesignLocation setterBody(std::size_t i) { return {TDesignPart::Property, TDesignRole::SetterBody, i}; }
    static constexpr TDesignLocation method(std::size_t i) { return {TDesignPart::Method, TDesignRole::Whole, i}; }
    static constexpr TDesignLocation methodBody(std::size_t i) { return {TDesignPart::Method, TDesignRole::MethodBody, i}; }
    static constexpr TDesignLocation event(std::size_t i) { return {TDesignPart::Event, TDesignRole::Whole, i}; }
    static constexpr TDesignLocation enumeration() { return {TDesignPart::Enumeration}; }
    static constexpr TDesignLocation enumerationMember(std::size_t i)
    {
        return {TDesignPart::EnumerationMember, TDesignRole::Whole, i};
    }
    static constexpr TDesignLocation structure() { return {TDesignPart::Structure}; }
    static constexpr TDesignLocation structureMember(std::size_t i)
    {
        return {TDesignPart::StructureMember, TDesignRole::Whole, i};
    }
    static constexpr TDesignLocation afterImports() { return {TDesignPart::None, TDesignRole::AfterImports}; }
    static constexpr TDesignLocation beforeClassEnd() { return {TDesignPart::None, TDesignRole::BeforeClassEnd}; }
    static constexpr TDesignLocation beforeImplementationEnd()
    {
        return {TDesignPart::None, TDesignRole::BeforeImplementationEnd};
    }

    bool operator==(const TDesignLocation&) const = default;
};

struct TTagRun {
    std::size_t firstLine = 0; // of the pane, from 0
    TDesignLocation location;
    bool operator==(const TTagRun&) const = default;
};

// The locations of a pane's lines, run by run in line order. A run reaches to the next run's first
// line (the last one to lineCount); a run may hold no line: an empty body, an insertion point.
struct TLineTags {
    std::vector<TTagRun> runs;
    std::size_t lineCount = 0;

    // The location of a pane line (from 0); none outside the pane.
    TDesignLocation at(std::size_t line) const;
    // The lines [first, end) of the first run with the location, which may be empty; nullopt when
    // no run has it.
    std::optional<std::pair<std::size_t, std::size_t>> span(TDesignLocation location) const;
};

// Tells which member of the enumeration or the structure a line of its code names. The code is
// the user's text, kept as it was accepted: a line names a member when it declares it the way the
// dialogs write it (an enumeration member first on its line; a structure member's name and type
// on one line). A line naming the enumeration or structure itself, or no member, is the whole.
// Members are matched in list order, so that the second of two equal names gets the second line.
class TBlockMembers {
public:
    explicit TBlockMembers(const TEnumModel& enumModel) : enum_(&enumModel) {}
    explicit TBlockMembers(const TStructModel& structModel) : struct_(&structModel) {}

    TDesignLocation whole() const;
    TDesignLocation locate(std::string_view line);

private:
    std::optional<std::size_t> matchFrom(std::size_t first, std::size_t end, std::string_view line) const;

    const TEnumModel* enum_ = nullptr;
    const TStructModel* struct_ = nullptr;
    std::size_t next_ = 0;
};

} // namespace zentaric
