#pragma once

// The name checks: names that would keep the generated class from compiling in its language.
// They only advise; Generate, save and export never depend on them.

#include "model/ClassModel.h"
#include "model/NameRules.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

enum class TNamePlace { ClassName, Property, Method, Event, Namespace, Import };

struct TNameFinding {
    TNamePlace place;
    int index = 0; // the row in its list, from 0; 0 for the class name
    std::string text;
    bool operator==(const TNameFinding&) const = default;
};

// The findings name by name under the rules of the model's language, named in the findings by its
// caption: the class name, then the properties, methods and events in list order.
std::vector<TNameFinding> nameFindings(const TClassModel& model, const TNameRules& rules,
                                       std::string_view languageCaption);

// The namespace and the imports where the generator writes them, each on a line of its own that
// the compiler reads: a text that is not the form the language reads there (a C++ include that is
// not a relative header name, a namespace that is not a path of identifiers, any line break or
// control character) is found. The compile refuses a design with such a finding.
std::vector<TNameFinding> importFindings(const TClassModel& model, const TNameRules& rules,
                                         std::string_view languageCaption);
// What else keeps the class from compiling that the design shows: a property whose access kind writes
// neither getter nor setter where the language then writes invalid code, a method without a return
// type or with "kein" written otherwise ("Kein"), which no language knows as a type. In list order.
std::vector<TNameFinding> compileFindings(const TClassModel& model, const TNameRules& rules,
                                          std::string_view languageCaption);

// "Klassenname", "Eigenschaft 2", ...
std::string findingPlace(const TNameFinding& finding);
// One line as it is printed and listed: "{place}: {text}".
std::string findingLine(const TNameFinding& finding);

// Whether a code point is a Unicode letter (general categories Lu, Ll, Lt, Lm, Lo).
bool isUnicodeLetter(char32_t codePoint);

} // namespace zentaric
