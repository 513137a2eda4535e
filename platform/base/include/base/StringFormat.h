#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

// Fills a format whose placeholders stand for objects, as the platform's
// string formatting does: "%@" takes the next argument, "%N$@" the Nth (from
// 1), "%%" is one "%". A placeholder without its argument becomes empty text;
// anything else stays as written.
std::string stringWithFormat(std::string_view format, const std::vector<std::string>& arguments);

} // namespace base
