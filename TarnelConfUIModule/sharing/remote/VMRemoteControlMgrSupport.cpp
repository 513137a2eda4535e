// Remote support: asking another participant for desktop or application
// control, a restart or the end of a share, and answering such requests.
#include "sharing/VMRemoteControlMgr.h"

#include <string>
#include <vector>

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "annotation/VMRemoteControlUserListWindowController.h"
#include "base/Log.h"
#include "base/StringFormat.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "sharing/VMShareMgr.h"
#include "ui/Window.h"

namespace {

constexpr const char* kSupportLogCategory = "VMRemoteControlMgr";
constexpr int kDesktopControl = 1;
constexpr int kApplicationControl = 2;
constexpr int kRestart = 3;
constexpr int kStopShare = 4;
// The tip kinds of the conference tip: waiting for an answer, an answer.
constexpr int32_t kTipWaiting = 0;
constexpr int32_t kTipAnswer = 2;

// Relies on the three kinds being consecutive: 1, 2 and 3 pass, while 0 and 4 do not. A new kind
// placed between them would be accepted too.
bool isControlOrRestart(int type) { return type >= kDesktopControl && type <= kRestart; }

// The default branch is the restart text, so the type has to be checked with isControlOrRestart
// beforehand; a 4 would otherwise read as a restart. The strings are localization keys, with %@
// standing for the name.
const char* answerTipFormat(int type, bool approved)
{
    switch (type) {
    case kDesktopControl: return approved ? "%@ approved your request for desktop control." : "%@ denied your request for desktop control.";
    case kApplicationControl:
        return approved ? "%@ approved your request for application control." : "%@ denied your request for application control.";
    default: return approved ? "%@ approved your request for computer restart." : "%@ denied your request for computer restart.";
    }
}

void popConfTip(const std::string& message, int32_t kind)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->poppingUpConfTipName(std::nullopt, message, kind, std::nullopt);
}

} // namespace

// ---- Asking ------------------------------------------------------------------------------------------------------------------------

void VMRemoteControlMgr::onSupportCenterRequestRemoteControlWithType(int type)
{
    // Ending a share goes first because it needs no choice of participant: the request goes to
    // whoever is sharing.
    if (type == kStopShare) {
        requestStopShareOfSharer();
        return;
    }
    auto* users = VMUserHelper::sharedHelper();
    if (!isControlOrRestart(type) || !users)
        return;
    // The local user is taken off the count. Four participants leave three others and open the
    // list, two leave one and go direct, and one alone leaves 0, so nothing happens.
    const int32_t others = users->getAllUserCount() - 1;
    if (others >= 2)
        showUserListWindowWithType(type);
    else if (others == 1)
        requestSupportFromOnlyOther(type);
}

// With one other participant, the request goes straight to that one when
// its client can serve it.
void VMRemoteControlMgr::requestSupportFromOnlyOther(int type)
{
    // Not tested for null: the caller returns early when there is no user helper.
    auto* users = VMUserHelper::sharedHelper();
    // A restart and a share need different abilities of the other client, hence the two lists.
    // Desktop and application control use the same one.
    const auto candidates = type == kRestart ? users->getSupportAutoRebootUsersIdArray() : users->getSupportAutoShareUsersIdArray();
    // An empty list means that the other client cannot serve the request, and nothing is sent.
    if (candidates && candidates->size() == 1)
        onSupportCenterRequestRemoteControlWithUserId(candidates->front(), type);
}

void VMRemoteControlMgr::requestStopShareOfSharer()
{
    auto* share = getSharingApi();
    auto* users = VMUserHelper::sharedHelper();
    if (!share || !users)
        return;
    // The sharer is known by user id, but the request is sent to the node id found for it. A
    // result of 0 means there is nobody to ask.
    const uint32_t node = users->getNodeIdByUserId(share->GetSharingUserId());
    if (node != 0)
        onSupportCenterRequestRemoteControlWithUserId(node, kStopShare);
}

void VMRemoteControlMgr::onSupportCenterRequestRemoteControlWithUserId(uint32_t userId, int type)
{
    auto* conf = getConfAppApi();
    // The request goes out in the middle of this condition, before the type is tested. A
    // stop-share request (4) is therefore sent but shows no waiting tip, and neither does a
    // request that the conference interface turns down.
    if (!conf || !conf->RequestRemoteSupport(userId, type) || !isControlOrRestart(type))
        return;
    auto* users = VMUserHelper::sharedHelper();
    const auto name = users ? users->getUserNameById(userId) : std::nullopt;
    popConfTip(base::stringWithFormat(VPBundleHelper::localizedString("Waiting for %@ to approve your request"), { name.value_or("") }),
               kTipWaiting);
}

// Passes the local user's answer on with the type of the original request, so the asker can match
// the two.
void VMRemoteControlMgr::onSupportCenterResponseRemoteControlWithUserId(int32_t userId, int type, bool approved)
{
    if (auto* conf = getConfAppApi())
        conf->ResponseRemoteSupport(static_cast<uint32_t>(userId), type, approved);
}

// ---- Received --------------------------------------------------------------------------------------------------------------------

void VMRemoteControlMgr::supportCenterRequestRemoteControlReceivedWithUserId(uint32_t userId, uint32_t type)
{
    // Control and restart requests are put to the local user in an alert. A request to stop the
    // share is carried out without asking, which is why it has to pass mayStopShareForSupport
    // below.
    if (static_cast<int>(type) != kStopShare) {
        if (auto alerts = managers::alertManager())
            alerts->showRequestControlAlertWithUserId(userId, static_cast<int32_t>(type));
        return;
    }
    if (!mayStopShareForSupport(userId)) {
        base::Log::warning(kSupportLogCategory, "[VMRemoteControlMgr supportCenterRequestRemoteControlReceivedWithUserId:type:], "
                                                "a request to stop the share ignored: remote support is off or the sender is "
                                                "not in the meeting");
        return;
    }
    if (auto hub = managers::shareMgr())
        hub->stopShare();
}

// Stopping the local share on another's word needs remote support enabled
// for the meeting and a sender who takes part in it.
bool VMRemoteControlMgr::mayStopShareForSupport(uint32_t requesterId) const
{
    auto* users = VMUserHelper::sharedHelper();
    // The order matters: the helper is tested before it is used, and id 0 is refused before the
    // lookup.
    return isSupportCenterEnabled() && users && requesterId != 0 && users->getQorUserById(requesterId) != nullptr;
}

void VMRemoteControlMgr::supportCenterResponseRemoteControlReceivedWithUserId(uint32_t userId, uint32_t type, bool isApporved)
{
    auto* users = VMUserHelper::sharedHelper();
    const auto name = users ? users->getUserNameById(userId) : std::nullopt;
    // An answer from an unknown sender, or about a kind outside 1 to 3, is dropped without a tip.
    // This also keeps answerTipFormat within the kinds it has texts for.
    if (!name || !isControlOrRestart(static_cast<int>(type)))
        return;
    // The text is localized while it still contains %@, since that form is the lookup key; the
    // name is filled in afterwards.
    popConfTip(base::stringWithFormat(VPBundleHelper::localizedString(answerTipFormat(static_cast<int>(type), isApporved)), { *name }),
               kTipAnswer);
}

// ---- The participant list window ---------------------------------------------------------------------------------------------------

std::shared_ptr<VMRemoteControlUserListWindowController> VMRemoteControlMgr::makeUserListWindow()
{
    // The controller is made on first use and then reused until cleanUp, unlike the remote-control
    // window, which is replaced at each creation. Without a factory the result stays null.
    if (!m_remoteControlUserListWindowController && m_makers.userListWindow)
        m_remoteControlUserListWindowController = m_makers.userListWindow();
    return m_remoteControlUserListWindowController;
}

void VMRemoteControlMgr::showUserListWindowWithType(int type)
{
    auto list = makeUserListWindow();
    if (!list)
        return;
    // The type is set before updateUI so that the refresh runs with the new request kind. As the
    // controller is reused, deselectAll clears a choice left over from the last showing.
    list->setType(type);
    list->updateUI();
    list->deselectAll();
    auto window = list->window();
    if (!window)
        return;
    // The position is worked out again at each showing; just the origin of the rectangle is used,
    // so the window keeps its size. Without the helper it stays where it was.
    if (auto* helper = VPConfHelper::sharedConfHelper())
        window->setFrameOrigin(helper->calcWindowInitialRect(window.get()).origin);
    window->setLevel(VMUtil::getFloatingWindowLevel());
    window->makeKeyAndOrderFront();
}

void VMRemoteControlMgr::hideUserListWindow()
{
    // Closes the window but keeps the controller, so the next request can show the same list
    // again. If no list was made yet, nothing happens.
    if (auto window = m_remoteControlUserListWindowController ? m_remoteControlUserListWindowController->window() : nullptr)
        window->close();
}
