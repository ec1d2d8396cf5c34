#include "generators/Generators.h"

namespace zentaric {

// Scaffolding until this language's generator lands.
GeneratedPanes GenerateVB6(const TClassModel&) { return {}; }

} // namespace zentaric
