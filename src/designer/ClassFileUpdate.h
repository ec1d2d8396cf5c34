#pragma once

// The class file of a design with a region for one's own code in every body and at every place
// the generators mark for it, and the test which regions hold nothing of the user's.

#include "designer/LineDiff.h"
#include "documents/ClassFileRegions.h"
#include "model/ClassModel.h"
#include "languages/Languages.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

// The region ids of the places a language marks (README: the regions per language).
inline constexpr std::string_view kImportsRegion = "Importe";
inline constexpr std::string_view kClassRegion = "Klasse";
inline constexpr std::string_view kImplementationRegion = "Implementierung";

// "Methode Name", "Methode Name 2" for the second of the same name, and so on in list order; an id
// some other name already took gets the next free number.
std::vector<std::string> methodRegionIds(const std::vector<TMethodEntry>& methods);
// "Eigenschaft Name get" / "Eigenschaft Name set", numbered like the methods before " get".
std::vector<std::string> propertyRegionIds(const std::vector<TPropertyEntry>& properties, std::string_view accessor);

// The file as the language's generator and export write it (OPTIONS' unit name), with a region in
// each body the generator tags and at each insertion point. A new body of a method with a return
// type ends with the language's placeholder. The language must have a generator and a class file.
TRegionLayout classFileLayout(const TClassModel& model, const std::string& unitName, const TRegionFacts& facts);

// Tells the regions whose text is what classFileLayout starts them with for some design of the
// model's language: a body for either return kind and ToDo setting, an accessor's for the name in
// its id and any data type, an insertion point empty.
class TUntouchedRegions {
public:
    TUntouchedRegions(TTargetLanguage language, const TRegionFacts& facts);
    bool operator()(std::string_view id, std::string_view content) const;

private:
    // Code page bytes with kProbeName where the member's name goes.
    std::vector<std::string> methods_;
    std::vector<std::string> getters_;
    std::vector<std::string> setters_;
    std::vector<std::string> places_;
};

// A class file's bytes as a side of a diff: code page 1252 read as UTF-8, lines ended by CR LF or
// LF (a lone CR stays in its line).
TDiffSide classFileDiffSide(std::string name, std::string_view bytes);
// The unified diff of the file as it is against what the update writes; a file not there yet is
// "/dev/null". Empty when nothing changes.
std::string classFileUpdateDiff(const TClassFileUpdate& update);

} // namespace zentaric
