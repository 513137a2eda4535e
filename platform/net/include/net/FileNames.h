#pragma once

#include <string>
#include <string_view>

namespace net {

// A name given by a server or an archive, made safe to use as one file name
// inside a folder of our choosing: only its last path component is kept (both
// '/' and '\' separate), control characters and surrounding spaces go, leading
// dots go (so neither "." nor ".." nor a hidden file can result), and it is cut
// to 255 bytes at a character boundary (an invalid byte counts as one
// character), keeping an extension of up to 32 bytes; when the cut leaves only
// the extension, "download" is put before it. When nothing is left, `fallback`
// is used (itself made safe; "download" when it is empty too).
std::string safeFileName(std::string_view suggested, std::string_view fallback = "download");

} // namespace net
