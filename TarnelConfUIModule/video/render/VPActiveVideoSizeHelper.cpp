/*
 * Decides from the link states of two users whether the shown video should be small, and composes
 * the warning that goes with it. A bandwidth notification runs updateVideoFrame, which asks
 * isCurrentBandWidthLow, lets the sink read the prompt and then reports the mode if it changed.
 * The prompt is written as a side effect of that check, so the check has to run before the sink is
 * told. The sink is held weakly, and once it is gone nothing is evaluated or reported.
 */
#include "video/render/VPActiveVideoSizeHelper.h"

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "business/QorConfRecords.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "video/render/VPActiveVideoSizeSinkProtocol.h"

namespace {

constexpr const char* kBandWidthLowFormat = "%@ network bandwidth is low.";

std::string localizedAsItself(const char* text) { return VPBundleHelper::localizedString(text, text); }

// The format with its one object placeholder filled.
std::string fillBandWidthFormat(std::string format, const std::string& object)
{
    if (const auto at = format.find("%@"); at != std::string::npos)
        format.replace(at, 2, object);
    return format;
}

// False without a conference helper, so callers then go on as if the two users were different.
bool isSameUserAsMe(uint32_t userId, IQorUser& me)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSameUser(me.GetUserId(), userId);
}

} // namespace

std::shared_ptr<VPActiveVideoSizeHelper> VPActiveVideoSizeHelper::create(const std::shared_ptr<VPActiveVideoSizeSinkProtocol>& sink)
{
    auto helper = std::shared_ptr<VPActiveVideoSizeHelper>(new VPActiveVideoSizeHelper);
    helper->m_sink = sink;
    helper->m_isSmallVideo = false;
    helper->initNotifications();
    return helper;
}

void VPActiveVideoSizeHelper::initNotifications()
{
    // The subscription is a member: it ends with this object or at cleanup.
    m_subscriptions.observe("Noti_User_BWchanged", nullptr, [this](const base::Notification&) { onVideoBandWidthChanged(); });
}

void VPActiveVideoSizeHelper::onVideoBandWidthChanged() { updateVideoFrame(); }

IQorConfMgrAPI* VPActiveVideoSizeHelper::getConfAPI() { return VMConfHelper::getConfApi(); }

IQorVideoAPI* VPActiveVideoSizeHelper::getVideoApi()
{
    auto* conf = getConfAPI();
    return conf ? conf->GetVideoObj() : nullptr;
}

IQorUser* VPActiveVideoSizeHelper::getMyUser()
{
    auto* conf = getConfAPI();
    auto* list = conf ? conf->GetUserList() : nullptr;
    return list ? list->GetMySelf() : nullptr;
}

void VPActiveVideoSizeHelper::updateVideoFrame()
{
    const bool low = isCurrentBandWidthLow();
    auto sink = m_sink.lock();
    if (!sink)
        return;
    // Sent even when the mode stays the same: the cause may have moved from the local downlink to
    // the shown user's uplink, and the prompt text with it.
    sink->updatePromptString();
    if (low == m_isSmallVideo)
        return;
    m_isSmallVideo = low;
    sink->adjustVideoMode(low);
}

bool VPActiveVideoSizeHelper::isCurrentBandWidthLow()
{
    auto* conf = getConfAPI();
    auto* me = getMyUser();
    auto sink = m_sink.lock();
    if (!conf || !getVideoApi() || !me || !sink)
        return false;
    const uint32_t shown = sink->getDisplayingUserID();
    if (isSameUserAsMe(shown, *me))
        return false;
    // The local downlink is tested before the other user's uplink, so when both are poor the
    // warning is about the local user.
    const auto* myStatus = me->GetVideoStatus();
    if (myStatus && !myStatus->m_bBWDownLinkerisOK) {
        updatePromptString(me->GetUserId());
        return true;
    }
    auto* user = conf->GetUserById(shown);
    const auto* status = user ? user->GetVideoStatus() : nullptr;
    if (!status || status->m_bBWUpLinkerisOK)
        return false;
    updatePromptString(shown);
    return true;
}

void VPActiveVideoSizeHelper::updatePromptString(uint32_t userId)
{
    const std::string your = localizedAsItself("Your");
    const std::string possessive = localizedAsItself("'s");
    const std::string format = localizedAsItself(kBandWidthLowFormat);
    auto* conf = getConfAPI();
    auto* me = getMyUser();
    if (!conf || !me)
        return;
    // Before translation the local user gets "Your network bandwidth is low.", and a user named
    // Ann gets "Ann's network bandwidth is low."
    if (isSameUserAsMe(userId, *me)) {
        m_promptString = fillBandWidthFormat(format, your);
        return;
    }
    auto* user = conf->GetUserById(userId);
    if (!user)
        return;
    const std::string name = user->GetScreenName().str();
    if (name.empty())
        return;
    m_promptString = fillBandWidthFormat(format, name + possessive);
}

void VPActiveVideoSizeHelper::cleanup()
{
    // With the sink forgotten, a later direct call of updateVideoFrame does nothing. The last
    // prompt text is kept.
    m_subscriptions.cancelAll();
    m_sink.reset();
    m_isSmallVideo = false;
}
