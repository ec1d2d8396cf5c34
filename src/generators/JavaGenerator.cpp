#include "generators/Generators.h"

namespace zentaric {

// Scaffolding until this language's generator lands.
GeneratedPanes GenerateJava(const TClassModel&) { return {}; }

} // namespace zentaric
