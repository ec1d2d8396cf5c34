#pragma once

// The layout of a class document, described once. Writing, reading, the check of what can be
// stored and the comparison of stored designs all walk these tables in their order, which is the
// order of the document; an element, its place or the name a message gives it changes here only.

#include "model/ClassModel.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace zentaric::layout {

// One stored value of a record: its element, the name the designer shows for it in messages and
// where the record holds it. A flag is stored as "-1" or "0"; any flag can be stored, so none is
// ever named. Tags are literals: their text ends in a null character.
template <typename Record>
struct TField {
    std::string_view tag;
    std::string_view shownName;
    std::string Record::*text = nullptr;
    bool Record::*flag = nullptr;
};

// A group of records: the group's element, each record's element and how messages name a record
// ("Eigenschaft 2, Datentyp"). Without a record element the values of one record stand one after
// another in the group and are taken by position.
template <typename Record, std::size_t N>
struct TGroup {
    std::string_view tag;
    std::string_view recordTag;
    std::string_view shownRecord;
    std::array<TField<Record>, N> fields;
};

inline constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="ISO-8859-1" standalone="yes"?>)";
inline constexpr std::string_view kRootStart = R"(<Zentaric Version="2.0">)";
inline constexpr std::string_view kRootEnd = "</Zentaric>";

// The selector index as a decimal whole number, first of all.
inline constexpr std::string_view kLanguageTag = "Sprache";

// The class header, alike in the designer's model and in a document read (Header is TClassModel or
// TClassDocument).
template <typename Header>
inline constexpr std::array<TField<Header>, 6> kClassFields{{
    {"Klassenname", "Klassenname", &Header::className},
    {"From", "Erbt von", &Header::baseClass},
    {"Modifier", "Modifier für Klasse", &Header::classModifier},
    {"AccessLevel", "Zugriffsebene für Klasse", &Header::classAccessLevel},
    {"Namespace", "Namespace", &Header::namespaceName},
    {"ToDo", {}, nullptr, &Header::todoComments},
}};

// The imported namespaces: each record is one bare text.
inline constexpr std::string_view kImportsTag = "imports";
inline constexpr std::string_view kImportTag = "using";
inline constexpr std::string_view kShownImport = "Import";
inline constexpr std::string_view kShownImportValue = "Namespace";

// A property keeps its data type in AccessLevel and its access kind in Datentyp: every stored
// document has this assignment, so it stays.
inline constexpr TGroup<TPropertyEntry, 3> kProperties{"Eigenschaften", "Eigenschaft", "Eigenschaft", {{
    {"Name", "Name der Eigenschaft", &TPropertyEntry::name},
    {"AccessLevel", "Datentyp", &TPropertyEntry::dataType},
    {"Datentyp", "Zugriffsart", &TPropertyEntry::access},
}}};

inline constexpr TGroup<TMethodEntry, 5> kMethods{"Methoden", "Methode", "Methode", {{
    {"Name", "Name der Methode / Funktion", &TMethodEntry::name},
    {"AccessLevel", "Zugriffsebene", &TMethodEntry::accessLevel},
    {"Return", "Rückgabewert", &TMethodEntry::returnType},
    {"Parameters", "Übergabe Parameter", &TMethodEntry::parameters},
    {"Modifiers", "Modifier", &TMethodEntry::modifier},
}}};

inline constexpr TGroup<TEventEntry, 3> kEvents{"Ereignisse", "Event", "Ereignis", {{
    {"Name", "Ereignis", &TEventEntry::name},
    {"AccessLevel", "Zugriffsebene", &TEventEntry::accessLevel},
    {"Parameter", "Übergabe Parameter", &TEventEntry::parameters},
}}};

// The three lists of the class, in document order; visit(group, list) with list a member pointer
// into Header.
template <typename Header, typename Visit>
constexpr void forEachClassList(Visit&& visit)
{
    visit(kProperties, &Header::properties);
    visit(kMethods, &Header::methods);
    visit(kEvents, &Header::events);
}

// The enumeration and the structure: a written document holds exactly one record in the group,
// named in messages without a number ("Enumeration, Name"), and its members in a group of their own.
template <typename Record, std::size_t N, typename Member, std::size_t M>
struct TNestedGroup {
    TGroup<Record, N> outer;
    std::vector<Member> Record::*list;
    TGroup<Member, M> members;
};

// The members are Name/Wert pairs without an element of their own.
inline constexpr TNestedGroup<TEnumModel, 3, TEnumMember, 2> kEnum{
    {"Enums", "Enum", "Enumeration", {{
        {"Name", "Name", &TEnumModel::name},
        {"Flags", {}, nullptr, &TEnumModel::flags},
        {"AccessLevel", "Zugriffsebene", &TEnumModel::accessLevel},
    }}},
    &TEnumModel::members,
    {"Items", {}, "Enumerationswert", {{
        {"Name", "Name", &TEnumMember::name},
        {"Wert", "Wert", &TEnumMember::value},
    }}},
};

inline constexpr TNestedGroup<TStructModel, 2, TStructMember, 3> kStruct{
    {"Structs", "Struct", "Struktur", {{
        {"Name", "Name", &TStructModel::name},
        {"AccessLevel", "Zugriffsebene für Struct", &TStructModel::accessLevel},
    }}},
    &TStructModel::members,
    {"Items", "Item", "Strukturelement", {{
        {"Name", "Name", &TStructMember::name},
        {"AccessLevel", "Zugriffsebene", &TStructMember::accessLevel},
        {"Datentyp", "Datentyp", &TStructMember::dataType},
    }}},
};

// Whether saving the two would write the same values: every stored field of the records equal.
template <typename Record, std::size_t N>
bool sameFields(const Record& a, const Record& b, const std::array<TField<Record>, N>& fields)
{
    for (const TField<Record>& f : fields) {
        if (f.text ? a.*f.text != b.*f.text : a.*f.flag != b.*f.flag)
            return false;
    }
    return true;
}

template <typename Record, std::size_t N>
bool sameRecords(const std::vector<Record>& a, const std::vector<Record>& b, const std::array<TField<Record>, N>& fields)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameFields(a[i], b[i], fields))
            return false;
    }
    return true;
}

template <typename Record, std::size_t N, typename Member, std::size_t M>
bool sameNested(const Record& a, const Record& b, const TNestedGroup<Record, N, Member, M>& nested)
{
    return sameFields(a, b, nested.outer.fields) && sameRecords(a.*nested.list, b.*nested.list, nested.members.fields);
}

} // namespace zentaric::layout
