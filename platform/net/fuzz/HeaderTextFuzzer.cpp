// HTTP header values from servers: Content-Disposition and authentication
// challenge parameters, status lines, and the file name the downloader makes
// of them. Parsing takes time linear in the value (libFuzzer's timeout catches
// one that is not). The saved name is always one plain, visible file name:
// not empty, not "." or "..", no leading dot, no separator or control
// character, at most 255 bytes, and safe already (made safe again, unchanged).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "HeaderText.h"
#include "net/FileNames.h"
#include "net/HttpResponse.h"

namespace {

void checkFileName(const std::string& name)
{
    const bool visible = !name.empty() && name.front() != '.' && name.size() <= 255;
    const bool plain = name.find_first_of("/\\") == std::string::npos
                       && std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (!visible || !plain || net::safeFileName(name) != name)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    net::headerParameter(value, "realm");
    net::schemeOfChallenge(value);
    net::parseStatusCode(value);
    const std::string suggested = net::filenameFromContentDisposition(value);
    checkFileName(net::safeFileName(suggested));
    checkFileName(net::safeFileName(value, suggested));
    return 0;
}
