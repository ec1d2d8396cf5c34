#include "model/LanguageProfile.h"

#include <algorithm>
#include <cctype>

namespace zentaric {

std::vector<std::string> returnTypesFor(const std::vector<std::string>& propertyTypes)
{
    std::vector<std::string> out = propertyTypes;
    out.emplace_back(kNoReturn);
    return out;
}

std::vector<std::string> sortedForDisplay(std::vector<std::string> items)
{
    const auto lower = [](const std::string& s) {
        std::string out = s;
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    return items;
}

const TNamespaceLabels& initialNamespaceLabels()
{
    static const TNamespaceLabels labels{"Namespace und usings", "C# Einstellungen", true, "using", "using"};
    return labels;
}

std::optional<std::string> applyProfileToModel(TClassModel& model, int languageIndex, const TLanguageProfile* profile)
{
    model.language = languageFromIndex(languageIndex);
    if (!profile)
        return std::nullopt;
    model.commentStyle = static_cast<TCommentStyle>(profile->commentStyleIndex);
    if (profile->classAccessLevels)
        model.classAccessLevel = profile->classAccessLevels->front();
    if (profile->clearsEnumCode)
        model.enumCode.clear();
    return profile->notice;
}

} // namespace zentaric
