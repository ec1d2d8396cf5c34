#include "model/DesignerChecks.h"

namespace zentaric {

std::vector<std::string> propertyInputMessages(const TPropertyEntry& input)
{
    std::vector<std::string> messages;
    if (input.name.empty())
        messages.emplace_back(kNoNameGiven);
    if (input.dataType.empty())
        messages.emplace_back(kNoDataTypeGiven);
    if (input.access.empty())
        messages.emplace_back(kNoAccessKindGiven);
    return messages;
}

std::vector<std::string> methodInputMessages(const TMethodEntry& input)
{
    std::vector<std::string> messages;
    if (input.name.empty())
        messages.emplace_back(kNoNameGiven);
    if (input.accessLevel.empty())
        messages.emplace_back(kNoVisibilityGiven);
    if (input.returnType.empty())
        messages.emplace_back(kNoReturnTypeGiven);
    return messages;
}

TResult<void> checkStructMemberInput(const TStructMember& input)
{
    if (input.dataType.empty())
        return TOutcome::information(kMemberNoDataType);
    if (input.accessLevel.empty())
        return TOutcome::information(kMemberNoAccessLevel);
    if (input.name.empty())
        return TOutcome::information(kMemberNoName);
    return {};
}

TStatusSummary statusSummary(const TClassModel& model, const std::string& languageCaption)
{
    TStatusSummary summary;
    if (!isLanguageIndex(static_cast<int>(model.language)))
        summary.notice = TOutcome::information(kStatusChooseLanguage);
    summary.rows = {
        {kStatusLanguage, languageCaption},
        {kStatusProperties, std::to_string(model.properties.size())},
        {kStatusMethods, std::to_string(model.methods.size())},
        {kStatusEvents, std::to_string(model.events.size())},
        {kStatusVersion, kStatusVersionValue},
        {kStatusClassName, model.className},
    };
    return summary;
}

} // namespace zentaric
