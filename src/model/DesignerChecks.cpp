#include "model/DesignerChecks.h"

namespace zentaric {

std::vector<std::string> propertyInputMessages(const TPropertyEntry& input)
{
    std::vector<std::string> messages;
    if (input.name.empty())
        messages.emplace_back("Es ist kein Name vergeben");
    if (input.dataType.empty())
        messages.emplace_back("Es ist kein Datentyp vergeben");
    if (input.access.empty())
        messages.emplace_back("Es ist keine Zugriffsart vergeben");
    return messages;
}

std::vector<std::string> methodInputMessages(const TMethodEntry& input)
{
    std::vector<std::string> messages;
    if (input.name.empty())
        messages.emplace_back("Es ist kein Name vergeben");
    if (input.accessLevel.empty())
        messages.emplace_back("Es ist keine Sichtbarkeit vergeben");
    if (input.returnType.empty())
        messages.emplace_back(
            "Es ist kein Rückgabe Datentyp vergeben. Möchten Sie keinen haben wählen Sie \"kein\" aus.");
    return messages;
}

std::optional<std::string> structMemberInputMessage(const TStructMember& input)
{
    if (input.dataType.empty())
        return "Es wurde kein Datentyp eingetragen";
    if (input.accessLevel.empty())
        return "Es wurde keine Zugriffsart eingetragen";
    if (input.name.empty())
        return "Es wurde kein Name eingetragen";
    return std::nullopt;
}

TStatusSummary statusSummary(const TClassModel& model, const std::string& languageCaption)
{
    TStatusSummary summary;
    if (!isLanguageIndex(static_cast<int>(model.language)))
        summary.message = "Bitte Sprache wählen";
    summary.rows = {
        {"Verwendetet Programmiersprache", languageCaption},
        {"Eigenschaften", std::to_string(model.properties.size())},
        {"Methoden", std::to_string(model.methods.size())},
        {"Ereignisse", std::to_string(model.events.size())},
        {"Version", "Version 2"},
        {"Klassenname", model.className},
    };
    return summary;
}

} // namespace zentaric
