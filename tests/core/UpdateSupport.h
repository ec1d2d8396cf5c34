#pragma once

// Updating class files in the tests: a design of every kind of region for each language, and the
// update of a file's bytes as the session runs it.

#include "designer/ClassFileUpdate.h"
#include "documents/ClassFileExport.h"
#include "documents/ClassFileRegions.h"

#include <optional>
#include <string>

namespace zentaric_test {

using namespace zentaric;

inline TRegionFacts factsOf(TTargetLanguage language)
{
    switch (language) {
    case TTargetLanguage::VB6:
        return {.comment = "'"};
    case TTargetLanguage::VBNet:
        return {.comment = "'", .returnPlaceholder = "Throw New System.NotImplementedException()"};
    case TTargetLanguage::CSharp:
        return {.comment = "//", .returnPlaceholder = "throw new System.NotImplementedException();"};
    case TTargetLanguage::Java:
        return {.comment = "//",
                .returnPlaceholder = "throw new UnsupportedOperationException();",
                .replacedStatement = "return null;"};
    case TTargetLanguage::Cpp:
        return {.comment = "//"};
    default:
        return {.comment = "//", .returnPlaceholder = "raise TObject.Create;"};
    }
}

// Imports, a read-write and a read-only property, a procedure and two functions of one name, the
// ToDo flag on; the types are the language's.
inline TClassModel sampleDesign(TTargetLanguage language)
{
    TClassModel m;
    m.language = language;
    m.className = "Kunde";
    m.classAccessLevel = "public";
    m.namespaceName = "Firma";
    m.commentStyle = TCommentStyle::NoComments;
    m.todoComments = true;
    m.enumCode.clear();
    m.structCode.clear();
    std::string text = "String";
    std::string number = "int";
    std::string parameter = "int a";
    switch (language) {
    case TTargetLanguage::VB6:
    case TTargetLanguage::VBNet:
        number = "Integer";
        parameter = "a As Integer";
        break;
    case TTargetLanguage::Delphi7:
    case TTargetLanguage::Delphi2007:
    case TTargetLanguage::DelphiNet:
        number = "Integer";
        parameter = "a: Integer";
        break;
    case TTargetLanguage::CSharp:
        text = "string";
        break;
    case TTargetLanguage::Cpp:
        text = "std::string";
        break;
    default:
        break;
    }
    m.imports = {language == TTargetLanguage::Cpp ? "vector" : "System.Text"};
    m.properties = {{"Name", text, "schreiben/lesen"}, {"Alter", number, "lesen"}};
    m.methods = {{"Speichern", "public", "kein", "", ""},
                 {"Summe", "private", number, parameter, ""},
                 {"Summe", "public", number, "", ""}};
    return m;
}

inline TResult<TClassFileUpdate> updateOf(const TClassModel& model, std::optional<std::string> before,
                                          const std::string& path = "Kunde")
{
    const TRegionFacts facts = factsOf(model.language);
    return composeClassFileUpdate(path, std::move(before), classFileLayout(model, "Kunde", facts), facts,
                                  TUntouchedRegions(model.language, facts));
}

// The file's text as UTF-8 lines; a line not ended by CR LF is marked.
inline Lines fileLines(const std::string& bytes)
{
    Lines lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(decodeCodePage1252(bytes.substr(start)) + "<no CR LF>");
            break;
        }
        lines.push_back(decodeCodePage1252(bytes.substr(start, end - start)));
        start = end + 2;
    }
    return lines;
}

} // namespace zentaric_test
