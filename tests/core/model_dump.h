/*
 * Turns a class model into text, one field to a line, and offers a macro that compares two models
 * through that text. dumpModel goes through the fields in a fixed order and appends to a single
 * string, so two dumps can be compared line by line by the test framework.
 */
#pragma once

// A readable form of a whole model, so that a failed comparison shows the field that differs.

#include "model/ClassModel.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaric_test {

inline std::string dumpModel(const zentaric::TClassModel& m)
{
    std::string out;
    // The brackets make empty values and blanks at the end of a value visible.
    const auto field = [&](const char* name, const std::string& value) { out += std::string(name) + "=[" + value + "]\n"; };
    // The count tells a block without lines from one with a single empty line, a difference the
    // Java generator depends on.
    const auto lines = [&](const char* name, const zentaric::Lines& ls) {
        out += std::string(name) + ": " + std::to_string(ls.size()) + " lines\n";
        for (const auto& l : ls)
            field("  line", l);
    };
    field("language", std::to_string(static_cast<int>(m.language)));
    field("className", m.className);
    field("baseClass", m.baseClass);
    field("classModifier", m.classModifier);
    field("commentStyle", std::to_string(static_cast<int>(m.commentStyle)));
    field("classAccessLevel", m.classAccessLevel);
    field("todoComments", m.todoComments ? "on" : "off");
    field("namespaceName", m.namespaceName);
    for (const auto& i : m.imports)
        field("import", i);
    for (const auto& p : m.properties)
        field("property", p.name + "|" + p.dataType + "|" + p.access);
    for (const auto& x : m.methods)
        field("method", x.name + "|" + x.accessLevel + "|" + x.returnType + "|" + x.parameters + "|" + x.modifier);
    for (const auto& e : m.events)
        field("event", e.name + "|" + e.accessLevel + "|" + e.parameters);
    field("enum", m.enumModel.name + "|" + (m.enumModel.flags ? "flags" : "-") + "|" + m.enumModel.accessLevel);
    for (const auto& x : m.enumModel.members)
        field("  member", x.name + "|" + x.value);
    field("struct", m.structModel.name + "|" + m.structModel.accessLevel);
    for (const auto& x : m.structModel.members)
        field("  member", x.accessLevel + "|" + x.dataType + "|" + x.name);
    lines("enumCode", m.enumCode);
    lines("structCode", m.structCode);
    return out;
}

// The text comparison gives the readable message, and == then covers what the text might not tell
// apart, such as a "|" inside a value. Both arguments are evaluated twice, so they must have no
// side effects. The do/while makes the macro one statement, usable after an if without braces.
#define EXPECT_SAME_MODEL(actual, expected)                                                                  \
    do {                                                                                                     \
        EXPECT_EQ(::zentaric_test::dumpModel(actual), ::zentaric_test::dumpModel(expected));                 \
        EXPECT_TRUE((actual) == (expected));                                                                 \
    } while (false)

} // namespace zentaric_test
