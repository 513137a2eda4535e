#pragma once

#include <cstdint>
#include <string>

#include "base/Value.h"

namespace base {

// The userInfo keys the platform reads when it shows an error.
inline constexpr const char* kLocalizedDescriptionKey = "NSLocalizedDescription";
inline constexpr const char* kLocalizedRecoverySuggestionErrorKey = "NSLocalizedRecoverySuggestion";

// An error as the platform passes it around: a domain naming who reports it,
// a code within that domain and a dictionary of details.
struct Error {
    std::string domain;
    int64_t code { 0 };
    Dictionary userInfo;

    // The description under kLocalizedDescriptionKey; without one, a text
    // naming the domain and the code.
    std::string localizedDescription() const
    {
        const Value* found = userInfo.find(kLocalizedDescriptionKey);
        if (found && found->isString())
            return found->stringValue();
        return "The operation couldn't be completed. (" + domain + " error " + std::to_string(code) + ".)";
    }
    // The recovery suggestion, or the empty text.
    std::string localizedRecoverySuggestion() const
    {
        const Value* found = userInfo.find(kLocalizedRecoverySuggestionErrorKey);
        return found && found->isString() ? found->stringValue() : std::string();
    }
};

} // namespace base
