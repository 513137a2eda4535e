/*
 * Turns a flat list of start and end positions into ranges of start and length, leaving out pairs
 * that are not usable.
 */
#include "chatlists/search/SearchHitRanges.h"

#include <limits>

namespace {

bool validEnd(int64_t value) { return value >= 0 && value <= std::numeric_limits<int32_t>::max(); }

} // namespace

std::vector<base::Range> searchHitRanges(const std::vector<int64_t>& positions)
{
    std::vector<base::Range> ranges;
    // {3, 7, 9} gives one range, start 3 and length 4; the 9 has no partner.
    for (size_t i = 0; i + 1 < positions.size(); i += 2) {
        const int64_t start = positions[i];
        const int64_t end = positions[i + 1];
        if (validEnd(start) && validEnd(end) && end >= start)
            ranges.push_back({ static_cast<uint64_t>(start), static_cast<uint64_t>(end - start) });
    }
    return ranges;
}
