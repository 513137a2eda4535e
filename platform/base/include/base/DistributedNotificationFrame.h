#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/Notification.h"
#include "base/Value.h"

namespace base {

// The datagram that carries one distributed notification between processes:
// the line "DNC1", then the name, the sender text and the user info as tagged
// JSON (ValueJson). Whatever encode() writes, decode() reads back; a
// notification that receivers could not read fails to encode.
class DistributedNotificationFrame {
public:
    // The largest frame that is sent or accepted.
    static constexpr size_t kMaxSize = 64 * 1024;

    // Nullopt, with the reason in *error, for an empty name, a user info that
    // holds what JSON cannot carry (an object reference, keys that differ only
    // in invalid UTF-8), or a frame larger than kMaxSize.
    static std::optional<std::string> encode(std::string_view name, std::string_view sender,
                                             const std::optional<Dictionary>& userInfo, std::string* error = nullptr);

    // The notification of a frame; its object is the sender text (null when
    // empty). Nullopt, with the reason in *reason, for anything else: no magic
    // line, JSON that ValueJson refuses, no name, a sender or user info of the
    // wrong kind, more than kMaxSize bytes.
    static std::optional<Notification> decode(std::string_view frame, std::string* reason = nullptr);
};

} // namespace base
