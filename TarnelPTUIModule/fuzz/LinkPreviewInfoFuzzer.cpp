// What the link crawler tells of a link comes from web pages. Any text gives
// link infos or a clean refusal, never a crash; an info always has its link;
// and the file a picture or icon of any address is saved as is one plain name
// made of the GUID and, at most, a short extension of letters and digits.
// Byte 0 chooses the JSON style (odd: tagged), the rest is the JSON text.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/ValueJson.h"
#include "chatview/list/LinkPreviewInfo.h"

namespace {

constexpr std::string_view kGuid = "0A1B2C3D-0000-4000-8000-00000000000F";

void check(bool promise)
{
    if (!promise)
        std::abort();
}

void checkFileName(std::string_view address)
{
    const std::string name = link_preview::pictureFileName(kGuid, address);
    check(name.compare(0, kGuid.size(), kGuid) == 0);
    const std::string_view rest = std::string_view(name).substr(kGuid.size());
    check(rest.empty() || (rest.size() >= 2 && rest.size() <= 9 && rest[0] == '.'));
    for (const char c : rest.substr(rest.empty() ? 0 : 1))
        check(std::isalnum(static_cast<unsigned char>(c)));
}

void checkInfo(const base::Value& value)
{
    const VMPTURLPreviewInfoRef info = link_preview::infoFromValue(value);
    if (!info)
        return;
    check(!info->url.empty());
    check(!info->isImageDownloaded && !info->isFaviconDownloaded);
    checkFileName(info->imageURL);
    checkFileName(info->favicon);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto style = (data[0] & 1) ? base::ValueJson::Style::Tagged : base::ValueJson::Style::Plain;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    checkFileName(text);
    const auto value = base::ValueJson::decode(text, style);
    if (!value)
        return 0;
    checkInfo(*value);
    if (const base::Array* infos = value->array()) {
        for (const base::Value& info : *infos)
            checkInfo(info);
    }
    return 0;
}
