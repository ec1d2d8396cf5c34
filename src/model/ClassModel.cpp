#include "model/ClassModel.h"

namespace zentaric {

const std::vector<std::string>& commentStyleCaptions()
{
    static const std::vector<std::string> captions{"XML Format", "Normalform", "Keine Kommentare"};
    return captions;
}

bool hasGetter(std::string_view access) { return access == kAccessRead || access == kAccessReadWrite; }
bool hasSetter(std::string_view access) { return access == kAccessWrite || access == kAccessReadWrite; }

bool isLanguageIndex(int index) { return index >= 0 && index < kLanguageCount; }

TTargetLanguage languageFromIndex(int index)
{
    return isLanguageIndex(index) ? static_cast<TTargetLanguage>(index) : TTargetLanguage::None;
}

} // namespace zentaric
