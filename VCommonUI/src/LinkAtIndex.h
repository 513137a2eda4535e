#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the first link whose range holds a character index points to (the
// member `target` of the link), empty when no link covers the index.
template <typename Link>
std::string linkTargetAtIndex(const std::vector<Link>& links, uint64_t index, std::string Link::*target)
{
    for (const Link& link : links)
        if (link.range.containsLocation(index))
            return link.*target;
    return {};
}
