#pragma once

#include <string>
#include <string_view>

namespace net {

// A name given by a server or an archive, made safe to use as one file name
// inside a folder of our choosing: only its last path component is kept (both
// '/' and '\' separate), control characters and surrounding spaces go, leading
// dots go (so neither "." nor ".." nor a hidden file can result), and it is cut
// to 255 bytes keeping its extension. When nothing is left, `fallback` is used
// (itself made safe; "download" when it is empty too).
std::string safeFileName(std::string_view suggested, std::string_view fallback = "download");

} // namespace net
