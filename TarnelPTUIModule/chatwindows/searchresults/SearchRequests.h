#pragma once

#include <optional>
#include <string>

#include "base/Value.h"

// The two requests a chat search sends to the messenger, read from the
// search box's entries and the scope the search was given.
namespace search_requests {

struct Scope {
    std::optional<bool> isP2P;
    std::optional<std::string> sessionID;
};

struct Requests {
    // Only when text was typed.
    std::optional<base::Dictionary> messages;
    // Null when there is nothing to search: no text and no token.
    std::optional<base::Dictionary> files;
};

// The last typed text and the last token of `entries` decide: with text, the
// message request is {"key", "jid", "isP2P"} for a one-chat scope, else
// {"key", "jid", "isGroup"} for a token, else {"key"}, and the file request
// is the same; with a token alone only the file request {"jid", "isGroup"}.
Requests requestsFor(const base::Array& entries, const Scope& scope);

} // namespace search_requests
