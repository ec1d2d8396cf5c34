#include "generators/Generators.h"

namespace zentaric {

// Scaffolding until this language's generator lands.
GeneratedPanes GenerateDelphi(const TClassModel&, const std::string&) { return {}; }

} // namespace zentaric
