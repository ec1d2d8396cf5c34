#pragma once

// Design locations as a failing test shows them.

#include "generators/DesignLocation.h"

#include <ostream>

namespace zentaric {

inline void PrintTo(const TDesignLocation& l, std::ostream* os)
{
    *os << "{part " << static_cast<int>(l.part) << ", role " << static_cast<int>(l.role) << ", index " << l.index
        << "}";
}

} // namespace zentaric
