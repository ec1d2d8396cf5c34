#pragma once

// The invariants any input to the class document reader must keep, shared by the fuzz target and
// the tests that replay its corpus and findings. No GoogleTest here: the fuzz target uses it too.

#include "base/TextCoding.h"
#include "documents/ClassDocument.h"
#include "FreshDesigner.h"
#include "languages/ByLanguage.h"
#include "model/LanguageProfile.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentaric_test {

// A designer holding something in every field, to see that a failed open leaves it alone.
inline zentaric::TClassModel busyDesigner()
{
    zentaric::TClassModel m = freshDesigner();
    m.className = "Vorher";
    m.imports = {"System"};
    m.properties = {{"P", "int", "lesen"}};
    m.methods = {{"M", "public", "kein", "", ""}};
    m.events = {{"E", "public", ""}};
    m.enumModel = {"En", true, "public", {{"A", "1"}}};
    m.structModel = {"St", "public", {{"public", "int", "X"}}};
    m.enumCode = {"enum"};
    m.structCode = {"struct"};
    return m;
}

// A message fit for a message box: UTF-8, no control character but tab and line feed, bounded.
inline bool isCleanMessage(std::string_view message)
{
    if (message.empty() || message.size() > 2000)
        return false;
    for (std::size_t pos = 0; pos < message.size();) {
        const auto cp = zentaric::decodeUtf8(message, pos);
        if (!cp || (*cp < 0x20 && *cp != '\n' && *cp != '\t') || *cp == 0x7F)
            return false;
    }
    return true;
}

// nullopt when every invariant holds, otherwise what broke.
inline std::optional<std::string> documentRoundTripViolation(std::string_view bytes)
{
    using namespace zentaric;
    const TResult<TClassDocument> read = ReadClassDocument(bytes);
    const TClassModel before = busyDesigner();

    // Opening is all or nothing.
    TClassModel designer = before;
    const TOpenResult opened = OpenClassDocument(designer, bytes);
    if (!read) {
        if (!isCleanMessage(read.failure().text))
            return "unclear read error: [" + read.failure().text + "]";
        if (opened.ok() || !(opened.failure() == read.failure()) || !(designer == before))
            return "a failed open changed the designer or its message";
        return std::nullopt;
    }
    TClassModel applied = before;
    ApplyClassDocument(applied, read.value());
    if (!opened || !(designer == applied))
        return "opening differs from reading and applying";

    // Saved and opened again into a fresh designer: the same model, and the same bytes again.
    TClassModel first = freshDesigner();
    ApplyClassDocument(first, read.value());
    const TResult<std::string> built = BuildClassDocument(first);
    if (!built)
        return isCleanMessage(built.failure().text)
                   ? std::nullopt
                   : std::optional<std::string>("unclear refusal: [" + built.failure().text + "]");
    const TResult<TClassDocument> again = ReadClassDocument(built.value());
    if (!again)
        return "a saved document does not open: " + again.failure().text;
    TClassModel second = freshDesigner();
    ApplyClassDocument(second, again.value());
    if (!(second == first))
        return "the model changed on its way through a saved document";
    if (WriteClassDocument(second) != built.value())
        return "saving the reopened model gives other bytes";
    return std::nullopt;
}

} // namespace zentaric_test
