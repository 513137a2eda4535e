/*
 * Stateless helpers that the messaging sink shares for building arrays, posting notifications and
 * wording localized lines.
 */
#include "messaging/sink/SinkSupport.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"

namespace im_sink {

base::Array toArray(const std::vector<std::string>& texts)
{
    base::Array array;
    array.reserve(texts.size());
    for (const std::string& value : texts)
        array.emplace_back(value);
    return array;
}

void post(std::string_view name, std::optional<base::Dictionary> userInfo)
{
    VPPTSinkEventHandler::notifyInfo(std::string(name), userInfo);
}

std::string localizedFormat(std::string_view key, const std::vector<std::string>& arguments)
{
    // The key is localized first and the arguments are filled in afterwards, so names passed as
    // arguments are not themselves looked up as keys.
    return base::stringWithFormat(VPBundleHelper::localizedString(key), arguments);
}

} // namespace im_sink
