#pragma once

#include "model/Outcome.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zentaric {

// The bytes of a regular file, never more than maxBytes: a device or a pipe could block or never
// end, and a file may grow while it is read. Fails with the reason alone, for the caller's
// message: the system's, kNotARegularFile, or tooLarge.
TResult<std::string> readRegularFile(const std::string& path, std::size_t maxBytes, std::string_view tooLarge);

// Whether the regular file at PATH holds exactly BYTES, read in chunks so that a large file is not
// held a second time. Fails with the reason alone, as readRegularFile does.
TResult<bool> regularFileHolds(const std::string& path, std::string_view bytes);

} // namespace zentaric
