#pragma once

// The class document: one class design as an XML file (".ztc") in ISO-8859-1.

#include "model/ClassModel.h"
#include "model/LanguageProfile.h"
#include "model/Outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

// What a class document holds, read whole before anything in the designer changes.
struct TClassDocument {
    int language = -1; // the stored selector index; outside 0..7 selects nothing
    std::string className;
    std::string baseClass;
    std::string classModifier;
    std::string classAccessLevel;
    std::string namespaceName;
    bool todoComments = false;
    std::vector<std::string> imports;
    std::vector<TPropertyEntry> properties;
    std::vector<TMethodEntry> methods;
    std::vector<TEventEntry> events;
    std::vector<TEnumModel> enums;     // one per child of Enums; a written document has exactly one
    std::vector<TStructModel> structs; // one per child of Structs; a written document has exactly one
    bool operator==(const TClassDocument&) const = default;
};

// Reads the bytes of a class document. ISO-8859-1 (as declared), UTF-8 and the other encodings
// of DocumentText.h all give UTF-8 text. A document beyond the limits there, with a DTD, or not
// well-formed is refused with a message; otherwise the first error in reading order wins. Nothing
// is partly read.
TResult<TClassDocument> ReadClassDocument(std::string_view bytes);
// Reads only a regular file, and no more than the size limit.
TResult<TClassDocument> ReadClassDocumentFile(const std::string& path);

// Puts a document into the designer: the language and its profile (that of the document's language,
// nullptr for none) first, then the header fields replaced and every list entry appended after those
// already held. Returns the profile's notice.
std::optional<std::string> ApplyClassDocument(TClassModel& model, const TClassDocument& doc,
                                              const TLanguageProfile* profile);
std::optional<std::string> ApplyClassDocument(TClassModel& model, TClassDocument&& doc,
                                              const TLanguageProfile* profile);

// The document's bytes: ISO-8859-1, a character that ISO-8859-1 cannot hold as a character
// reference. Model text is UTF-8.
std::string WriteClassDocument(const TClassModel& model);

// Whether saving the two designs would write the same document: every stored field equal. The
// comment form and the enumeration and structure code are not stored. Cheap beside writing both.
bool sameStoredDesign(const TClassModel& a, const TClassModel& b);

// The document as saving writes it, or why saving refuses: a field holding a character that XML
// 1.0 cannot carry (a control character other than tab, line feed and carriage return, U+FFFE,
// U+FFFF) or bytes that are not UTF-8, named with the character and the field; or a document
// beyond the limits that opening sets. Saving never drops or replaces a character.
TResult<std::string> BuildClassDocument(const TClassModel& model);

// The path a confirmed save name is written to: ".ztc" appended unless it ends in "ztc" exactly.
std::string CompleteDocumentName(const std::string& confirmedPath);

// The path written, or the refusal or the system's reason; an existing file is then left intact.
TResult<std::string> SaveClassDocument(const TClassModel& model, const std::string& confirmedPath);

} // namespace zentaric
