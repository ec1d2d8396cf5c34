#pragma once

// One class generator per language; each is called with the model and returns both panes.

#include "generators/Rules.h"
#include "model/ClassModel.h"

#include <string>

namespace zentaric {

GeneratedPanes GenerateVB6(const TClassModel& model);
GeneratedPanes GenerateVBNet(const TClassModel& model);
GeneratedPanes GenerateCSharp(const TClassModel& model);
// The three Delphi variants share one template; model.language picks the variant.
GeneratedPanes GenerateDelphi(const TClassModel& model, const std::string& unitName);
GeneratedPanes GenerateJava(const TClassModel& model);

} // namespace zentaric
