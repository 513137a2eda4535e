// What the row's buttons and menu items do: each one call on the audio
// manager, the waiting room, the video, pin, caption or computer-sound share
// manager, the alert manager, the participants panel, or the business layer.
#include "participants/VMHCTableItemView.h"

#include <utility>

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "business/IVelaQABuddy.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "participants/VMUser.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMShareAudioMgr.h"
#include "ui/Control.h"
#include "ui/Menu.h"
#include "ui/Window.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoMgr.h"

namespace {

// The business layer's user command that takes the co-host role away.
constexpr int32_t kRowUserCmdWithdrawCoHost = 44;

// Looks the user up again for each action, so a role or flag is read as it is at the moment of the
// click. The result is null when the helper is absent or the id is not found, and callers then do
// nothing.
IQorUser* actionUser(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getQorUserById(userId) : nullptr;
}

} // namespace

// Acts on the person the row holds now, through m_userId and m_userJid. The menu items take their
// user from the item instead, in onMenuAction. A tag without a case is ignored.
void VMHCTableItemView::onButtonClick(ui::Control& sender)
{
    auto panel = managers::plistMgr();
    switch (sender.tag()) {
    case kMuteButtonTag:
        if (auto audio = managers::audioMgr())
            audio->onUserAudioById(m_userId);
        break;
    case kAdmitButtonTag:
        onWaitingRoomAction(m_userId);
        break;
    case kRemoveButtonTag:
        onExpelByUserId(m_userId, m_userJid);
        break;
    case kRenameButtonTag:
        onRenameByUserId(m_userId);
        break;
    case kMoreButtonTag:
        popUpMoreMenu(sender);
        break;
    case kPromoteButtonTag:
        // Promotion is addressed by jid alone, so a row without one does nothing here.
        if (m_userJid)
            onPrometeByJid(*m_userJid);
        break;
    case kHandButtonTag:
        // The hand is lowered by user id, and only while the business layer still finds that user.
        if (panel && actionUser(m_userId))
            panel->onLowerHandForUser(m_userId);
        break;
    case kChatButtonTag:
        // Participants are reached by user id and attendees by jid. The other row types have no
        // chat.
        if (m_itemType == kParticipant)
            onChatByUserId(m_userId);
        else if (m_itemType == kAttendee && m_userJid)
            onChatByUserJid(*m_userJid);
        break;
    case kAllowTalkButtonTag:
        // The menu's kMenuDisallowTalk ends in this same panel call, so the row does not pass on
        // which direction is meant.
        if (panel && m_userJid)
            panel->onAllowTempTalkByJid(*m_userJid);
        break;
    default:
        break;
    }
}

// The menu pops up below the button, with no item under the pointer; it is
// the row's moreMenu until the pop-up returns.
void VMHCTableItemView::popUpMoreMenu(ui::Control& sender)
{
    // The row may be let go while the menu is up. This reference keeps it alive until m_moreMenu
    // has been cleared below.
    auto keepAlive = self<VMHCTableItemView>();
    m_moreMenu = getMoreMenu();
    if (!m_moreMenu)
        return;
    // closeMenuIfNeed can empty m_moreMenu during the pop-up, so a second reference holds the menu
    // until the call returns.
    auto menu = m_moreMenu;
    const ui::Rect frame = sender.frame();
    // The left edges line up, with a gap of 2 under the button: a button at y 10 with height 20
    // puts the menu at y 32.
    menu->popUpMenuPositioningItem(nullptr, ui::Point(frame.origin.x, frame.origin.y + frame.size.height + 2), this);
    m_moreMenu = nullptr;
}

// Does something only between the assignment and the reset in popUpMoreMenu. The member is emptied
// before tracking is cancelled, so a nested call finds nothing to close, and the local reference
// keeps the menu alive for the last two calls.
void VMHCTableItemView::closeMenuIfNeed()
{
    if (!m_moreMenu)
        return;
    auto menu = std::exchange(m_moreMenu, nullptr);
    menu->cancelTracking();
    menu->removeAllItems();
}

void VMHCTableItemView::onMenuAction(ui::MenuItem& sender)
{
    // The user attached to the item is the target, not m_userId, so the action stays with the
    // person the menu was made for. The row type, though, is still read from m_itemType.
    auto user = sender.representedObject().objectAs<VMUser>();
    const long tag = sender.tag();
    // The range test relies on kMenuChat being the lowest tag and kMenuStopAudioShare the highest.
    // A new tag outside these bounds would be dropped here.
    if (!user || tag < kMenuChat || tag > kMenuStopAudioShare)
        return;
    // The order matters: actions that need a jid are picked out first. Without a jid they fall
    // through to performPanelistMenuAction, which has no case for these three tags and so ignores
    // them.
    if (user->userJid() && (tag == kMenuLowerHand || tag == kMenuDisallowTalk || tag == kMenuPromote))
        performAttendeeMenuAction(tag, *user->userJid());
    else if (tag == kMenuChat && m_itemType == kAttendee && user->userJid())
        onChatByUserJid(*user->userJid());
    else if (tag == kMenuRemove)
        onExpelByUserId(user->userId(), user->userJid());
    else
        performPanelistMenuAction(tag, user->userId());
}

// The last branch stands for kMenuDisallowTalk, the only other tag onMenuAction sends here. A
// further attendee tag needs its own branch, or it would change the permission to talk.
void VMHCTableItemView::performAttendeeMenuAction(long tag, const std::string& jid)
{
    if (tag == kMenuLowerHand)
        onWebinarAttendeeHandByJid(jid);
    else if (tag == kMenuPromote)
        onPrometeByJid(jid);
    else if (auto panel = managers::plistMgr())
        panel->onAllowTempTalkByJid(jid);
}

void VMHCTableItemView::performPanelistMenuAction(long tag, uint32_t userId)
{
    auto video = managers::confVideoMgr();
    auto alerts = managers::alertManager();
    switch (tag) {
    case kMenuChat:
        // Attendees with a jid were served in onMenuAction. An attendee without one arrives here
        // and is ignored, since chat by id is for participant rows.
        if (m_itemType == kParticipant)
            onChatByUserId(userId);
        break;
    case kMenuStopVideo:
        if (video)
            video->onMuteUserVideoWithId(userId);
        break;
    case kMenuAskStartVideo:
        if (video)
            video->onUnmuteUserVideoWithId(userId);
        break;
    case kMenuMakeHost:
        if (alerts)
            alerts->showMakeHostAlertWithNewHostId(userId, rowScreen());
        break;
    case kMenuCoHost:
        onCoHostMenuItem(userId);
        break;
    case kMenuMakeAttendee:
        if (auto panel = managers::plistMgr())
            panel->onMakeAttendeeById(userId);
        break;
    case kMenuCaptionTypist:
        onCaptionTypistMenuItem(userId);
        break;
    case kMenuRecord:
        onRecordMenuItem(userId);
        break;
    case kMenuRename:
        onRenameByUserId(userId);
        break;
    case kMenuWaitingRoom:
        onWaitingRoomAction(userId);
        break;
    case kMenuSpotlight:
        onSpotlightMenuItem(userId);
        break;
    case kMenuStopAudioShare:
        if (auto sound = managers::shareAudioMgr())
            sound->requestStopPureComputerAudioShare(userId);
        break;
    default:
        break;
    }
}

// Making a co-host asks first; taking the role away goes at once.
void VMHCTableItemView::onCoHostMenuItem(uint32_t userId)
{
    // The role is read now and not when the menu was built, so a change made while the menu was
    // open decides which way the item works.
    IQorUser* user = actionUser(userId);
    if (!user)
        return;
    if (!user->IsCoHost()) {
        if (auto alerts = managers::alertManager())
            alerts->showMakeCoHostAlertWithNewCoHostId(userId, rowScreen());
    } else if (auto* api = VMConfHelper::getConfApi()) {
        api->HandleUserCmd(kRowUserCmdWithdrawCoHost, userId);
    }
}

// Taking the typing over from another typist who is not the host asks first.
void VMHCTableItemView::onCaptionTypistMenuItem(uint32_t userId)
{
    IQorUser* user = actionUser(userId);
    auto captions = managers::closedCaptionMgr();
    if (!user || !captions)
        return;
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* typist = users ? users->getClosedCaptionEditorUser() : nullptr;
    // If A is typing and is not the host, choosing B shows the alert. If nobody is typing, the
    // host is typing, or the chosen user is already the typist, the change is requested at once.
    if (!user->IsCCEditor() && typist && !typist->IsHost())
        captions->onShowChangeCCEditorAlertWithId(userId);
    else
        captions->onChangeCCEditor(static_cast<int32_t>(userId));
}

void VMHCTableItemView::onRecordMenuItem(uint32_t userId)
{
    IQorUser* user = actionUser(userId);
    auto panel = managers::plistMgr();
    if (!user || !panel)
        return;
    // One menu item serves both directions: the current permission is read at the click and the
    // opposite is requested.
    if (user->CanRecord())
        panel->onForbinRecordById(userId);
    else
        panel->onAllowRecordById(userId);
}

void VMHCTableItemView::onSpotlightMenuItem(uint32_t userId)
{
    auto pins = managers::pinVideoMgr();
    if (!pins)
        return;
    // Works as a switch on the present state, so choosing the item twice undoes the first choice
    // once the state has followed.
    if (pins->isUserSpotlighted(userId))
        pins->cancelSpotlightUser(userId);
    else
        pins->spotlightUser(userId);
}

// Admits a user in the waiting room; puts anyone else in.
void VMHCTableItemView::onWaitingRoomAction(uint32_t userId)
{
    auto waitingRoom = managers::silentModeHelper();
    if (!waitingRoom)
        return;
    auto* conf = VPConfHelper::sharedConfHelper();
    // A waiting user gives true here and is switched to false, which admits them. Without a
    // conference helper the user counts as not waiting, so the call asks to put them in.
    const bool waiting = conf && conf->isUserInSilentMode(userId);
    waitingRoom->switchSilentMode4User(userId, !waiting);
}

void VMHCTableItemView::onChatByUserId(uint32_t userId)
{
    if (auto panel = managers::plistMgr())
        panel->onChatById(userId);
}

void VMHCTableItemView::onChatByUserJid(const std::string& jid)
{
    if (auto panel = managers::plistMgr())
        panel->onChatByJid(jid);
}

void VMHCTableItemView::onRenameByUserId(uint32_t userId)
{
    if (auto alerts = managers::alertManager())
        alerts->showRenameAlertWithUserId(userId, rowScreen());
}

// Only asks: the user goes when the host confirms the alert.
void VMHCTableItemView::onExpelByUserId(uint32_t userId, const std::optional<std::string>& userJid)
{
    auto alerts = managers::alertManager();
    if (!alerts)
        return;
    // Waiting users and participants are named to the alert by id, attendees by jid. An attendee
    // without a jid and the telephone count row raise no alert.
    if (m_itemType == kWaitingUser || m_itemType == kParticipant)
        alerts->showExpelAlertWithUserId(userId, rowScreen());
    else if (m_itemType == kAttendee && userJid)
        alerts->showExpelAlertWithJID(*userJid, rowScreen());
}

// The hand is checked again first, so a click that comes after the attendee has lowered it sends
// nothing. The jid is converted to the string type the business layer takes.
void VMHCTableItemView::onWebinarAttendeeHandByJid(const std::string& jid)
{
    IVelaRaiseHandInWebinar* hands = VMConfHelper::getWebinarHandApi();
    auto* users = VMUserHelper::sharedHelper();
    IVelaQABuddy* attendee = users ? users->getWebinarUserByJid(jid) : nullptr;
    if (hands && attendee && attendee->IsHandRaised())
        hands->LowerHand(Qor::CStringT<char>(jid.c_str()));
}

void VMHCTableItemView::onPrometeByJid(const std::string& jid)
{
    if (auto panel = managers::plistMgr())
        panel->onMakePanelistWithJID(jid);
}

// Gives the alerts the screen the row is on. A row that is in no window passes null.
std::shared_ptr<ui::Screen> VMHCTableItemView::rowScreen() const
{
    auto ownWindow = window();
    return ownWindow ? ownWindow->screen() : nullptr;
}
