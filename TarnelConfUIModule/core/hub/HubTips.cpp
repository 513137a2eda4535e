/*
 * Lets the hub's reactions show tips and ask about the meeting without checking for the conference
 * helper themselves. While there is none, tips are dropped and isViewOnly answers false.
 */
#include "core/hub/HubTips.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"

namespace hub_reaction {

VPConfHelper* confHelper() { return VPConfHelper::sharedConfHelper(); }

bool isViewOnly() { return confHelper() && confHelper()->isViewOnly(); }

void tip(const std::string& text)
{
    if (confHelper())
        confHelper()->requestPoppingUpConfTipName(std::nullopt, text, 0, std::nullopt);
}

// Differs from tip() in calling the helper's direct method in place of its request.
void forcedTip(const std::string& text)
{
    if (confHelper())
        confHelper()->poppingUpConfTipName(std::nullopt, text, 0, std::nullopt);
}

std::optional<std::string> localized(std::string_view key)
{
    std::string text = VPBundleHelper::localizedString(key);
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

} // namespace hub_reaction
