#include "generators/Generators.h"

namespace zentaric {

// Scaffolding until this language's generator lands.
GeneratedPanes GenerateVBNet(const TClassModel&) { return {}; }

} // namespace zentaric
