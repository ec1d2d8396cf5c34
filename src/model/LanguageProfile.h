#pragma once

#include "model/ClassModel.h"

#include <optional>
#include <string>
#include <vector>

namespace zentaric {

// The syntax stylers every code pane draws with.
enum class TStyler { None, Basic, CSharp, Pascal, Cpp };

struct TNamespaceLabels {
    std::string buttonCaption{};
    std::string dialogCaption{};
    bool namespaceGroupVisible = false;
    std::string importGroupCaption{};
    std::string importColumnCaption{};
};

// What the designer offers for a language; a front enables the controls of each capability.
struct TCapabilities {
    bool events = false;
    bool enumeration = false;
    bool structure = false;
    bool inheritance = false; // a base class
    bool classModifiers = false;
    bool classAccess = false;
    bool todo = false; // ToDo comments
    bool namespaces = false; // the namespace and its imports
    bool methodModifiers = false;
    bool compile = false;
};

// Every list that is none leaves its box as the last profile left it.
struct TLanguageProfile {
    TStyler styler = TStyler::None;
    bool caseSensitive = false;
    std::optional<TNamespaceLabels> namespaceLabels{};
    TCapabilities capabilities{};
    int commentStyleIndex = -1; // preset of the comment-form box
    std::vector<std::string> propertyTypes{};
    std::optional<std::vector<std::string>> classModifiers{};    // in the order added
    std::optional<std::vector<std::string>> classAccessLevels{}; // item 0 is selected after the refill
    std::optional<std::vector<std::string>> methodModifiers{};
    bool clearsEnumCode = false;
    std::optional<std::string> notice{};
    std::optional<std::string> exportPattern{};
};

// The method return-type list: the data types followed by "kein".
std::vector<std::string> returnTypesFor(const std::vector<std::string>& propertyTypes);

// The order in which a sorted choice box shows its items: alphabetical, ignoring case.
std::vector<std::string> sortedForDisplay(std::vector<std::string> items);

// Labels of the namespace dialog and its button before any profile has set them.
const TNamespaceLabels& initialNamespaceLabels();

// Effects of selecting a language on the model fields its profile (nullptr for none) touches: the
// language itself, the comment-form preset, the first class access level, and Java emptying the
// enumeration pane. Returns the notice to show afterwards, if the language has one.
std::optional<std::string> applyProfileToModel(TClassModel& model, int languageIndex, const TLanguageProfile* profile);

} // namespace zentaric
