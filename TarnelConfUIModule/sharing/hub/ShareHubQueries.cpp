/*
 * Answers the sharing hub's questions about the meeting by asking the helpers and managers anew on
 * each call, so nothing is cached and two calls in a row may differ. The results for the main and
 * the second window are built in two steps: find the window's share controller, then ask it which
 * user it shows. The rest sends text outward, to the monitor log or to the speech output. Callers
 * can use the number and flag queries without testing for null, but must test the pointers they
 * get.
 */
#include "sharing/hub/ShareHubQueries.h"

#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "sharing/VPConfSharingMainViewController.h"

namespace sharehub {

VPConfHelper* confHelper() { return VPConfHelper::sharedConfHelper(); }

IQorShareAPI* shareApi() { return VMConfHelper::getShareApi(); }

bool isHost()
{
    // A breakout moderator counts as host at once, without looking at the user's role in the
    // meeting.
    if (auto breakout = managers::BOMgr(); breakout && breakout->isBOModerator())
        return true;
    auto* users = VMUserHelper::sharedHelper();
    return users && users->amIHostCoHost();
}

bool isSending() { return confHelper() && confHelper()->isSendingSharing(); }
bool isSendingSound() { return confHelper() && confHelper()->isSendingComputerAudio(); }
bool isReceiving() { return confHelper() && confHelper()->isReceivingSharing(); }
bool isReceivingSound() { return confHelper() && confHelper()->isReceivingComputerAudio(); }
// 0 stands for "no user", here as in the shown-user queries below, so callers compare with 0
// before they treat the result as an id.
uint32_t myUserId() { return confHelper() ? confHelper()->getMyUserID() : 0; }

std::shared_ptr<VPConfSharingMainViewController> mainShareController() { return managers::sharingViewController(); }

std::shared_ptr<VPConfSharingMainViewController> auxShareController()
{
    auto aux = managers::auxUIMgr();
    return aux ? aux->viewSharingController() : nullptr;
}

uint32_t mainShownUser()
{
    auto controller = mainShareController();
    return controller ? controller->getShareViewUserId() : 0;
}

uint32_t auxShownUser()
{
    auto controller = auxShareController();
    return controller ? controller->getShareViewUserId() : 0;
}

void monitorLog(const std::string& line)
{
    if (auto* helper = confHelper())
        helper->writeMonitorLog("UI", line);
}

void speak(const std::string& key) { VMSpeecher::speakStringWithSynthesizer(VPBundleHelper::localizedString(key)); }

void speakWithName(uint32_t userId, const std::string& key)
{
    auto* users = VMUserHelper::sharedHelper();
    const auto name = users ? users->getUserNameById(userId) : std::nullopt;
    // Without a name nothing is spoken at all, not even the text, so the listener does not hear an
    // event without its subject.
    if (!name || name->empty())
        return;
    // The key is localized first and then joined to the name: "Ann" with "has started screen
    // share" is spoken in English as "Ann has started screen share".
    VMSpeecher::speakStringWithSynthesizer(fillPlaceholders("%@ %@", { *name, VPBundleHelper::localizedString(key) }));
}

void setRecordContent()
{
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

} // namespace sharehub
