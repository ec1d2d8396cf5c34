/*
 * Builds the models the benchmarks feed to the code they measure. The same arguments give the same
 * names, types and access kinds, so timings of separate runs compare like with like. The
 * benchmarks build a model before the timed work and can add up generated lines with totalSize.
 */
#pragma once

// Designs of a given size for the benchmarks: members split evenly over properties, methods and events.

#include "model/ClassModel.h"

#include <cstdint>
#include <string>

namespace zentaric::bench {

inline TClassModel makeDesign(std::int64_t members, TTargetLanguage language)
{
    TClassModel m;
    m.language = language;
    m.className = "Kunde";
    m.baseClass = "Person";
    m.classAccessLevel = "public";
    m.namespaceName = "Firma.Verwaltung";
    m.commentStyle = TCommentStyle::XmlFormat;
    m.todoComments = true;
    m.imports = {"System", "System.Collections.Generic", "System.Text"};
    const auto perKind = members / 3;
    // With 100 members perKind is 33 and properties 34; with 2 members perKind is 0 and both
    // become properties.
    const auto properties = members - 2 * perKind; // the remainder goes to the properties
    static const char* const kAccess[] = {kAccessReadWrite, kAccessRead, kAccessWrite};
    for (std::int64_t i = 0; i < properties; ++i) {
        const auto n = std::to_string(i);
        // Type and access repeat together after six entries: i = 4 gives String with kAccessRead.
        m.properties.push_back({"Eigenschaft" + n, i % 2 ? "Integer" : "String", kAccess[i % 3]});
    }
    for (std::int64_t i = 0; i < perKind; ++i) {
        const auto n = std::to_string(i);
        m.methods.push_back({"Methode" + n, "public", i % 2 ? "String" : kNoReturn, "int wert" + n, ""});
        m.events.push_back({"Ereignis" + n, "public", "object sender"});
    }
    // These lines are fixed, so even a design of 0 members has them.
    m.enumCode = {"\tpublic enum Farbe", "\t{", "\t\tRot,", "\t}"};
    m.structCode = {"\t\tpublic struct Punkt", "\t\t{", "\t\t\tpublic int X;", "\t\t}"};
    return m;
}

inline TEnumModel makeEnum(std::int64_t members)
{
    // Odd members carry their index as value, even ones an empty string.
    TEnumModel e{"Farbe", true, "public", {}};
    for (std::int64_t i = 0; i < members; ++i)
        e.members.push_back({"Farbe" + std::to_string(i), i % 2 ? std::to_string(i) : std::string()});
    return e;
}

inline TStructModel makeStruct(std::int64_t members)
{
    TStructModel s{"Punkt", "public", {}};
    for (std::int64_t i = 0; i < members; ++i)
        s.members.push_back({"public", "int", "Koordinate" + std::to_string(i)});
    return s;
}

// Keeps the optimizer from dropping a result whose size is all we look at.
template <class Lines>
std::size_t totalSize(const Lines& lines)
{
    // Line ends are not counted: "ab" and "c" give 3.
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size();
    return size;
}

} // namespace zentaric::bench
