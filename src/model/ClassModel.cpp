#include "model/ClassModel.h"

namespace zentaric {

const std::vector<std::string>& languageCaptions()
{
    static const std::vector<std::string> captions{
        "Visual Basic 6 / VBA",        "Visual Basic .Net",           "C# für Framework 1.0 - 3.5",
        "Delphi Win32 (4, 5, 6, 7)",   "Delphi Win32 (8, 2005-2007)", "Delphi für .Net",
        "Java",                        "C++",
    };
    return captions;
}

const std::vector<std::string>& commentStyleCaptions()
{
    static const std::vector<std::string> captions{"XML Format", "Normalform", "Keine Kommentare"};
    return captions;
}

bool isLanguageIndex(int index) { return index >= 0 && index <= 7; }

TTargetLanguage languageFromIndex(int index)
{
    return isLanguageIndex(index) ? static_cast<TTargetLanguage>(index) : TTargetLanguage::None;
}

} // namespace zentaric
