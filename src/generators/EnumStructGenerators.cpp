#include "generators/EnumStructGenerators.h"

namespace zentaric {

// Scaffolding until the enumeration and structure generators land.
EnumGeneration GenerateEnum(const TEnumModel&, TTargetLanguage, TCommentStyle) { return {}; }
Lines GenerateStruct(const TStructModel&, TTargetLanguage, TCommentStyle) { return {}; }

} // namespace zentaric
