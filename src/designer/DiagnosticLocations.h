#pragma once

// A compiler's messages traced back to the design: the class file's line, less the lines the
// export writes before the generated source, is looked up in the tags the generator wrote.

#include "compilers/Diagnostics.h"
#include "generators/DesignLocation.h"
#include "model/ClassModel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

struct TLocatedDiagnostic {
    TDiagnostic diagnostic;
    TDesignLocation location; // none: another file, no line, or a line of fixed text
    bool operator==(const TLocatedDiagnostic&) const = default;
};

// classFile is the file that was compiled; compilers name it with or without its folder, so only
// the names are compared. The header lines (Visual Basic 6's class header) belong to the class header.
std::vector<TLocatedDiagnostic> locateDiagnostics(const std::vector<TDiagnostic>& diagnostics,
                                                  const TLineTags& sourceTags, std::size_t headerLines,
                                                  std::string_view classFile);

// "Methode 2", "Enumeration, Element 1", "Klassenkopf": the form of the name checks' places, which
// the command line writes before a message.
std::string locationPlace(const TDesignLocation& location);
// The place with the name the design gives it, fit for display: "Methode 2 "Berechne"".
std::string locationText(const TDesignLocation& location, const TClassModel& model);

} // namespace zentaric
