#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"

namespace base {

// Finds web and mail addresses in plain text, as the platform's data
// detector for links does: "scheme://..." addresses, "mailto:" addresses,
// host names that begin with "www." (taken as http) and bare mail addresses
// (taken as mailto). An address ends at white space, at a line break or at
// a character that cannot be part of an address; punctuation that ends a
// sentence (".,;:!?'\"") and a closing bracket without its opening one are
// left out of it. Ranges are in UTF-16 units, as attributed text counts.
class TextLinkDetector {
public:
    struct Match {
        Range range;
        // The address, with the scheme the text implies when it has none.
        std::string url;
        // The scheme, lower-cased ("http", "https", "mailto", "ftp" ...).
        std::string scheme;
    };

    static std::vector<Match> matchesInString(std::string_view text);
};

} // namespace base
