#pragma once

#include <string>
#include <string_view>

namespace net {

// Small readers of HTTP header text.
bool equalsNoCase(std::string_view a, std::string_view b);
// Without the spaces, tabs and line ends around it.
std::string_view trimHeaderText(std::string_view text);
// 404 of "HTTP/1.1 404 Not Found"; 0 when there is none.
long parseStatusCode(std::string_view statusLine);
// The value of a parameter (name=value or name="quoted value") in a header
// value made of ;- or ,-separated parts; empty when absent.
std::string headerParameter(std::string_view value, std::string_view name);
// The realm of a Proxy-Authenticate or WWW-Authenticate value.
inline std::string realmOfChallenge(std::string_view value) { return headerParameter(value, "realm"); }
// The scheme of such a value: "Basic" of "Basic realm=\"x\"".
std::string schemeOfChallenge(std::string_view value);

} // namespace net
