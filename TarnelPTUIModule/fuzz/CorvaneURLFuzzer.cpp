// The partner softphone's command addresses come from another program. Any
// bytes read as a command give parameter values that lie inside the content
// and hold no "&", decode to valid UTF-8 or to none, and escape to text
// that decodes back to the value and holds no character that could start a
// parameter of a report.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "phone/corvane/CorvaneURLText.h"

namespace {

void corvaneURLCheck(bool promise)
{
    if (!promise)
        std::abort();
}

void corvaneURLCheckValue(const std::string& content, const char* key)
{
    const auto value = corvane_url::getValueByKey(key, content);
    if (!value)
        return;
    corvaneURLCheck(!value->empty() && value->find('&') == std::string::npos);
    corvaneURLCheck(content.find(*value) != std::string::npos);
    if (const auto decoded = corvane_url::decoded(*value)) {
        const std::string escaped = corvane_url::escaped(*decoded);
        corvaneURLCheck(escaped.find_first_of("&=?# +") == std::string::npos);
        corvaneURLCheck(corvane_url::percentDecoded(escaped) == decoded);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string url(reinterpret_cast<const char*>(data), size);
    const auto content = corvane_url::contentAfter(url, corvane_url::kMeetingScheme);
    if (!content)
        return 0;
    for (const char* key : { "id=", "DisplayName=", "Encrypted=", "pairingCode=", "action=", "number=" })
        corvaneURLCheckValue(*content, key);
    (void)corvane_url::percentDecoded(*content);
    return 0;
}
