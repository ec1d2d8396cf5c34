#pragma once

#include "model/ClassModel.h"

#include <array>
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

// Enabled state of one designer control; tool buttons follow their buttons.
struct TControlState {
    const char* control;
    bool enabled;
};

// The fourteen controls whose enabled state a profile sets, named as the designer names them.
struct TEnabledControls {
    bool btnEvents = false;
    bool ToolButton1 = false;
    bool btnEnum = false;
    bool ToolButton7 = false;
    bool btnStruct = false;
    bool ToolButton11 = false;
    bool txtErben = false;
    bool cboModi = false;
    bool cboZugriffebene = false;
    bool chkToDo = false;
    bool btnNameSpace = false;
    bool cboMethModi = false;
    bool Button3 = false;
    bool tbtn_Compile = false;

    std::array<TControlState, 14> states() const;
};

// Every list that is none leaves its box as the last profile left it.
struct TLanguageProfile {
    TStyler styler = TStyler::None;
    bool caseSensitive = false;
    std::optional<TNamespaceLabels> namespaceLabels{};
    TEnabledControls enabled{};
    int commentStyleIndex = -1; // preset of the comment-form box
    std::vector<std::string> propertyTypes{};
    std::optional<std::vector<std::string>> classModifiers{};    // in the order added
    std::optional<std::vector<std::string>> classAccessLevels{}; // item 0 is selected after the refill
    std::optional<std::vector<std::string>> methodModifiers{};
    bool clearsEnumCode = false;
    std::optional<std::string> notice{};
    std::optional<std::string> exportPattern{};
};

// Names of the fourteen controls whose enabled state a profile sets, in table order.
const std::vector<std::string>& profileControlNames();

// Profile of a language index 0..7; nullptr for any other index (nothing selected).
const TLanguageProfile* languageProfile(int languageIndex);
const TLanguageProfile* languageProfile(TTargetLanguage language);

// The method return-type list: the data types followed by "kein".
std::vector<std::string> returnTypesFor(const std::vector<std::string>& propertyTypes);

// The order in which a sorted choice box shows its items: alphabetical, ignoring case.
std::vector<std::string> sortedForDisplay(std::vector<std::string> items);

// Labels of the namespace dialog and its button before any profile has set them.
const TNamespaceLabels& initialNamespaceLabels();

// Effects of selecting a language on the model fields the profile touches: the language itself,
// the comment-form preset, the first class access level, and Java emptying the enumeration pane.
// Returns the notice to show afterwards, if the language has one.
std::optional<std::string> applyProfileToModel(TClassModel& model, int languageIndex);

} // namespace zentaric
