#pragma once

#include <cstdint>
#include <vector>

#include "base/Strings.h"

// The messenger gives the places a search key matched as a flat list of
// (start, end) character pairs. A pair is kept as the range [start, end) only
// when both ends are non-negative 32-bit values and end is not before start;
// any other pair, and a last value without its partner, is skipped.
std::vector<base::Range> searchHitRanges(const std::vector<int64_t>& positions);
