#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts of the partner softphone's URLs: the commands it opens with the
// meeting scheme, and the reports the client opens with the communicator
// scheme. Commands come from another program, so every reader here takes any
// text and answers a value or none.
namespace corvane_url {

inline constexpr const char* kMeetingScheme = "corvanemeeting://";
inline constexpr const char* kCommunicatorScheme = "corvanecommunicator://";

// The text after the first occurrence of `prefix`; none when it does not occur.
std::optional<std::string> contentAfter(std::string_view url, std::string_view prefix);
// The value of a parameter (`key` ends in "="): read at the first place where
// the key starts the content or follows an "&" or the "?" of the query, up
// to the next "&" or the end.
// None when key or content is empty, the key does not occur so, or nothing
// follows it. A key inside a longer one ("id=" in "xid=") is not the key.
std::optional<std::string> getValueByKey(std::string_view key, std::string_view content);
// Every "+" made a space, then percent escapes decoded. None for a broken
// escape or a result that is not UTF-8.
std::optional<std::string> decoded(std::string_view value);
// Percent escapes decoded, "+" kept. None as for decoded.
std::optional<std::string> percentDecoded(std::string_view value);
// Every byte but letters, digits and "-._~" written as %XX, so that a value
// cannot add or break parameters of a report.
std::string escaped(std::string_view value);

} // namespace corvane_url
