// The breakout manager's handlers of the business layer's breakout events
// (forwarded by its sink) and of the moderator change.
#include "breakout/VMBreakoutSessionMgr.h"

#include "breakout/BOQueries.h"
#include "breakout/VMBOInfomationDlg.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/attendee/VMBOAttendeeAskHelpDlg.h"
#include "breakout/attendee/VMBOAttendeeDlg.h"
#include "breakout/attendee/VMBORequestDlg.h"
#include "base/StringFormat.h"
#include "business/IQorBOMgrAPI.h"
#include "business/IQorBOObject.h"
#include "business/IQorBOUser.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

// Bit 0 of a user's update flags: the display name changed.
constexpr uint32_t kBONameChanged = 0x1;

// With no helper the answer is false, so the handlers carry on as in a normal meeting.
bool boInSilentMode()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isInSilentMode();
}

bool boViewOnly()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isViewOnly();
}

// The key is the English text itself; it is localized here, so callers must not localize it first.
void showBOMeetingTip(const char* key)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->requestPoppingUpConfTipName(std::nullopt, boquery::localized(key), 0, std::nullopt);
}

} // namespace

// Turns each room's update into records for the main dialog, then carries out what hostGained put
// off. The records are built even when there is no dialog, and are then dropped.
void VMBreakoutSessionMgr::OnBOUserListUpdated(std::vector<tagQorBOUserUpdateInfo>& rooms)
{
    auto* api = boquery::api();
    auto* list = boquery::masterList(api);
    if (!api || !list)
        return;
    for (const tagQorBOUserUpdateInfo& update : rooms) {
        if (!update.room)
            continue;
        UserInfos records;
        for (const tagQorBOUserActionInfo& user : update.users) {
            const std::string guid = boquery::text(user.guid);
            if (guid.empty())
                continue;
            auto info = makeRoomUserInfo(*list, guid);
            // The reported action holds while the user is still found in the room. A user the room
            // no longer has gets action 3 instead, whatever the update said.
            info->setBoUserAction(user.action);
            if (IQorBOUser* entry = update.room->GetUserByGUID(user.guid))
                info->setBoUserType(entry->GetUserType());
            else
                info->setBoUserAction(3);
            records.push_back(std::move(info));
        }
        const std::string bid = boquery::text(update.room->GetBID());
        if (!bid.empty() && m_mainDlg)
            m_mainDlg->updateUserActionStutasByInfoArray(records, bid);
    }
    // What a host change deferred until the local user's own entry arrived.
    if (m_delayPopupDlg) {
        // The flag is cleared before the role is checked, so a postponed popup gets one chance: if
        // the host role has gone again meanwhile, it is forgotten.
        m_delayPopupDlg = false;
        if (isBOHost())
            onBOButtonClicked(nullptr);
    }
    // This variant fills the main dialog without showing it. Should both flags be set, the second
    // call finds the rooms already listed and returns.
    if (m_delayRebuildMainUI) {
        m_delayRebuildMainUI = false;
        if (isBOHost())
            rebuildMainBOUI();
    }
}

// Keeps the people in the main dialog in step with the meeting while the local user is the
// breakout host. Joined, departed and renamed users go to the dialog as three batches, in that
// order.
void VMBreakoutSessionMgr::OnMasterConfUserListUpdated(const std::vector<QorString>& added, const std::vector<QorString>& removed,
                                                       const std::vector<QorString>& updated)
{
    auto* api = boquery::api();
    auto* list = boquery::masterList(api);
    if (!api || !list || !api->IsBOHost())
        return;
    IQorUser* mySelf = list->GetMySelf();
    UserInfos joined;
    for (const QorString& guid : added) {
        IQorUser* user = list->GetUserByGUID(guid);
        if (!user || user == mySelf || !isUserAssignable(user))
            continue;
        if (auto info = boquery::userInfo(*user)) {
            info->setIsUserSupportSwith(IsAssignedBOUserSupportSwitch(info->GUID()));
            joined.push_back(std::move(info));
        }
    }
    if (m_mainDlg)
        m_mainDlg->addNewUserByInfoArray(joined);
    UserInfos left;
    for (const QorString& guid : removed) {
        if (guid.IsEmpty())
            continue;
        // The record of a departed user carries the GUID alone, with no lookup in the list; the
        // GUID is what identifies the row to remove.
        auto info = VMBOUserInfo::create();
        info->setGUID(boquery::text(guid));
        left.push_back(std::move(info));
    }
    if (m_mainDlg)
        m_mainDlg->removeUserByInfoArray(left);
    UserInfos renamed;
    for (const QorString& guid : updated) {
        IQorUser* user = list->GetUserByGUID(guid);
        // Flags of 3 have bit 0 set and pass; flags of 2 do not and are skipped. Neither the local
        // user nor unassignable users are filtered out here, so the dialog can receive names for
        // people it doesn't list.
        if (!user || !(user->GetUpdateFlags() & kBONameChanged))
            continue;
        if (auto info = boquery::userInfo(*user))
            renamed.push_back(std::move(info));
    }
    if (m_mainDlg)
        m_mainDlg->modifyUserNameByInfoArray(renamed);
}

void VMBreakoutSessionMgr::OnMasterConfHostChanged(const QorString& /*unused*/, bool isHost)
{
    auto toolbar = managers::toolbarController();
    // The toolbar learns of the role before the silent mode check, so its state stays right even
    // when the rest is skipped.
    if (toolbar)
        toolbar->updateWhenBOHostChanged(isHost);
    // hostGained and hostLost use the api without testing it again and rely on this check.
    if (!boquery::api() || boInSilentMode())
        return;
    if (toolbar)
        toolbar->updateBOButton();
    if (m_mainDlg)
        m_mainDlg->setIsCohost(IsDisplayAsCoHost(0));
    if (isHost)
        hostGained();
    else
        hostLost();
}

// Swaps the participant windows for the host's. Either the main dialog is opened now, or one of
// the two delay flags leaves the work to the next OnBOUserListUpdated.
void VMBreakoutSessionMgr::hostGained()
{
    auto* api = boquery::api();
    auto* status = VMConfHelper::getConfStatusObject();
    const bool quiet = status && status->IsQuietPeriod();
    const int32_t boStatus = api->GetBOStatus();
    // Must be worked out before the dialogs are reset below, since the visibility tests look at
    // them. A visible participant window is replaced even in the quiet period; with none visible,
    // the main dialog opens by itself only outside that period and at status 2 or 3.
    const bool reopen = requestDlgVisible() || attendeeDlgVisible() || askHelpDlgVisible()
                        || (!quiet && (boStatus == 2 || boStatus == 3));
    // The windows are taken off the screen before the references are dropped, because releasing a
    // reference doesn't by itself promise that a window disappears.
    for (auto* dialog : { static_cast<ui::Window*>(m_requestDlg.get()), static_cast<ui::Window*>(m_attendeeDlg.get()),
                          static_cast<ui::Window*>(m_askHelpDlg.get()) })
        if (dialog)
            dialog->orderOut();
    m_requestDlg.reset();
    m_attendeeDlg.reset();
    m_askHelpDlg.reset();
    if (m_requestDlgOfHost)
        m_requestDlgOfHost->showWindow(false);
    if (reopen) {
        // The popup needs the local user's own entry in the master list. Until that has arrived,
        // the request is remembered in m_delayPopupDlg.
        auto* list = boquery::masterList(api);
        if (list && list->GetMySelf())
            onBOButtonClicked(nullptr);
        else
            m_delayPopupDlg = true;
    } else {
        m_delayPopupDlg = false;
        m_delayRebuildMainUI = true;
    }
    // hostLost reads this to tell a demoted host from someone who never had the role.
    m_isHostBeforeHostChanged = true;
}

// Swaps the host's windows for those of a co-host or attendee. The early returns cover the cases
// where the window on screen already suits the new role; after them the main dialog is discarded
// and, if something was open, the fitting window takes its place.
void VMBreakoutSessionMgr::hostLost()
{
    auto* api = boquery::api();
    setUnsignedAttendeeCount(0);
    // Read before it is cleared on the next line; the tests below need the old value.
    const bool wasHost = m_isHostBeforeHostChanged;
    m_isHostBeforeHostChanged = false;
    const bool coHost = IsDisplayAsCoHost(0);
    const bool attendeeSide = requestDlgVisible() || attendeeDlgVisible() || askHelpDlgVisible();
    // A co-host who was not host before and has the main dialog open already sees the right
    // window.
    if (coHost && !wasHost && mainDlgVisible())
        return;
    if (!coHost && attendeeSide)
        return;
    // Attendees with a participant window have returned above, so this concerns a co-host outside
    // the rooms, whose invitation or attendee dialog still applies.
    if (!api->IsInBOMeeting() && (requestDlgVisible() || attendeeDlgVisible()))
        return;
    // Has to be decided before the windows are hidden. For example, a host who becomes co-host
    // with the main dialog open gives true, and the dialog is then rebuilt for the new role.
    const bool reopen = coHost ? (attendeeDlgVisible() || askHelpDlgVisible() || (wasHost && mainDlgVisible())) : mainDlgVisible();
    if (m_attendeeDlg)
        m_attendeeDlg->showWindow(false);
    if (m_requestDlgOfHost)
        m_requestDlgOfHost->showWindow(false);
    if (m_mainDlg)
        m_mainDlg->showWindow(false);
    // Dropped rather than hidden, so that the next rebuildMainBOUI collects the people afresh and
    // sets the co-host flag for the new role.
    m_mainDlg.reset();
    m_requestDlgOfHost.reset();
    if (reopen)
        onBOButtonClicked(nullptr);
    if (api->GetBOStatus() != 3)
        return;
    // Carry the closing countdown over to the view of the new role.
    const int32_t remain = m_attendeeDlg ? m_attendeeDlg->secondsRemain() : VMBOAttendeeDlg::kNoCountdown;
    if (coHost) {
        // The main dialog exists here only if the reopening above has just made it.
        if (m_mainDlg)
            m_mainDlg->updateRemainSecondsByselfTick(remain);
    } else if (m_attendeeDlg) {
        // A remaining count of 42 is passed on as 41. One of 75 lies outside 0 to 60, so the
        // dialog is put in status 4, as OnBOStopRequestReceived does, and counts from 60.
        if (remain >= 0 && remain <= 60) {
            m_attendeeDlg->updateRemainSeconds(remain - 1);
        } else {
            m_attendeeDlg->setBoUserStatus(4);
            m_attendeeDlg->updateRemainSeconds(60);
        }
    }
}

void VMBreakoutSessionMgr::OnBOControlStatusChanged(int32_t status)
{
    if (!boquery::api())
        return;
    if (m_mainDlg)
        m_mainDlg->setBoStatus(status);
    if (isBOHost()) {
        // The tips are for the host alone. The closing tip spells out 60 seconds, the value of
        // kBOStopSeconds in stopSessions, so the text and the constant have to change together.
        if (status == 2)
            showBOMeetingTip("All participants have been invited to join Breakout Rooms.");
        else if (status == 3)
            showBOMeetingTip("All participants have been given 60 seconds to leave their Breakout Rooms.");
    } else if (status == 3) {
        if (auto toolbar = managers::toolbarController())
            toolbar->hideBOAttendeeUnassignView();
    }
    updateToolbarBOButton();
}

void VMBreakoutSessionMgr::OnBOControllerJoinedThisBOMeeting(bool joined)
{
    if (m_askHelpDlg)
        m_askHelpDlg->OnBOControllerJoinedThisBOMeeting(joined);
}

void VMBreakoutSessionMgr::OnBOStoppingTick(int32_t seconds)
{
    if (!boquery::api())
        return;
    if (isBOHost() && m_mainDlg)
        m_mainDlg->updateRemainSeconds(seconds);
    // The attendee dialog is created and kept up to date even for the host, without being shown.
    // hostLost reads the remaining seconds from it when the role changes during the countdown.
    ensureAttendeeDlg().setSecondsRemain(seconds);
}

// Decides whether the host sees a participant's request for help. Requests count only while the
// rooms are open, at status 2, and outside silent mode.
void VMBreakoutSessionMgr::OnHelpRequestReceived(const QorString& guid)
{
    auto* api = boquery::api();
    auto* list = boquery::masterList(api);
    if (!api || !list || api->GetBOStatus() != 2 || boInSilentMode())
        return;
    // An empty GUID, or a local user who isn't host, withdraws the request: the stored GUID is
    // cleared along with the window.
    if (guid.IsEmpty() || !api->IsBOHost()) {
        m_requestHelpGUID.clear();
        if (m_requestDlgOfHost)
            m_requestDlgOfHost->showWindow(false);
        return;
    }
    const std::string asking = boquery::text(guid);
    // Both conditions are needed: a GUID left over from a closed dialog must not make the host
    // look busy. If A's request is on screen, A asking again gets 0, B gets 1, and A's GUID stays
    // stored.
    if (requestDlgOfHostVisible() && !m_requestHelpGUID.empty()) {
        // One request is shown at a time: a repeat is answered again, any
        // other is told the host is busy.
        if (asking == m_requestHelpGUID)
            notifyHelpRequestHandled(0);
        else
            api->HandleHelpRequest(guid, 1);
        return;
    }
    // Stored before the room is looked up, because notifyHelpRequestHandled addresses its answer
    // to this GUID.
    m_requestHelpGUID = asking;
    VMBORequestDlg& dialog = ensureRequestDlgOfHost();
    IQorBOObject* room = nullptr;
    const uint32_t count = api->GetBOCount();
    // Searches the rooms for the one that holds the participant and stops at the first match.
    for (uint32_t index = 0; index < count && !room; ++index) {
        IQorBOObject* candidate = api->GetBOByIndex(index);
        if (candidate && candidate->GetUserByGUID(guid))
            room = candidate;
    }
    if (!room)
        return;
    const std::string bid = boquery::text(room->GetBID());
    const std::string name = boquery::text(room->GetBOName());
    if (api->IsInBOMeeting()) {
        IQorBOUser* entry = nullptr;
        IQorBOObject* mine = api->GetMyBO(entry);
        // A host already in the participant's room needs no dialog; the answer 3 is sent instead.
        if (mine && boquery::text(mine->GetBID()) == bid) {
            notifyHelpRequestHandled(3);
            return;
        }
    }
    IQorUser* user = list->GetUserByGUID(guid);
    if (!user || bid.empty() || name.empty())
        return;
    dialog.setSessionBID(bid);
    dialog.setSessionName(name);
    if (std::string attendee = boquery::text(user->GetScreenName()); !attendee.empty())
        dialog.setAttendeeName(std::move(attendee));
    dialog.setIsHost(true);
    dialog.showWindow(true);
    // The answer 0 goes out once the dialog is on screen, before the host has chosen anything.
    notifyHelpRequestHandled(0);
}

// Prepares the invitation even for view-only users and in silent mode; just showing it is held
// back. Empty IDs and names are not passed on, so earlier values stay.
void VMBreakoutSessionMgr::OnBOStartRequestReceived(IQorBOObject* room)
{
    updateToolbarBOButton();
    VMBORequestDlg& dialog = ensureRequestDlg();
    if (room) {
        if (std::string bid = boquery::text(room->GetBID()); !bid.empty())
            dialog.setSessionBID(std::move(bid));
        if (std::string name = boquery::text(room->GetBOName()); !name.empty())
            dialog.setSessionName(std::move(name));
    }
    if (!boViewOnly() && !boInSilentMode())
        dialog.showWindow(true);
}

void VMBreakoutSessionMgr::OnBOStopRequestReceived(int32_t seconds)
{
    auto* api = boquery::api();
    if (!api)
        return;
    // Zero seconds means there is no countdown: the room is left at once, before the windows are
    // sorted out below.
    if (seconds == 0)
        leaveBO();
    updateToolbarBOButton();
    // Outside the rooms the invitation is void and its dialog is discarded, while the attendee
    // dialog is just hidden and can be used again.
    if (!api->IsInBOMeeting()) {
        if (m_requestDlg)
            m_requestDlg->showWindow(false);
        if (m_attendeeDlg)
            m_attendeeDlg->showWindow(false);
        m_requestDlg.reset();
        return;
    }
    // The countdown is set on the attendee dialog for a co-host as well, although a co-host is
    // shown the main dialog.
    VMBOAttendeeDlg& attendee = ensureAttendeeDlg();
    attendee.updateRemainSeconds(seconds);
    attendee.setBoUserStatus(4);
    if (!IsDisplayAsCoHost(0)) {
        attendee.showWindow(true);
        if (m_askHelpDlg)
            m_askHelpDlg->showWindow(false);
        return;
    }
    if (!m_mainDlg)
        rebuildMainBOUI();
    if (m_mainDlg) {
        if (!m_mainDlg->isVisible())
            m_mainDlg->showWindow(true);
        m_mainDlg->updateRemainSecondsByselfTick(seconds);
    }
}

void VMBreakoutSessionMgr::OnHelpRequestHandleResultReceived(int32_t result)
{
    if (m_askHelpDlg)
        m_askHelpDlg->updateRequestResult(result);
}

void VMBreakoutSessionMgr::OnNewBroadcastMessageReceived(const QorString& text, uint32_t senderId)
{
    auto* api = boquery::api();
    if (boInSilentMode() || !api || text.IsEmpty())
        return;
    // Stands in when the master list, the sender or the sender's screen name is missing; the line
    // then reads "From Host to everyone: ..." in the local language.
    std::string sender = "Host";
    if (auto* list = boquery::masterList(api))
        if (IQorUser* user = list->GetUserByID(senderId))
            if (std::string name = boquery::text(user->GetScreenName()); !name.empty())
                sender = std::move(name);
    const std::string line = base::stringWithFormat(boquery::localized("From %@ to everyone: %@"), { sender, boquery::text(text) });
    VMBOInfomationDlg* popup = ensureInfomationDlg();
    if (!popup)
        return;
    popup->setTitle(boquery::localized("Broadcast"));
    // Measured before the popup is placed, since the position depends on the size. Without a UI
    // manager the default point is used.
    const ui::Size size = popup->getWindowSizeWithString(line);
    auto ui = managers::uiMgr();
    popup->popupWithInfomation(line, ui ? ui->getBOBroadCastingDlgPosition(size) : ui::Point());
}

void VMBreakoutSessionMgr::OnBOSwitchRequestReceived(IQorBOObject* room)
{
    auto* api = boquery::api();
    if (!api)
        return;
    if (!api->IsInBOMeeting()) {
        if (!room)
            return;
        // Only the panels that exist learn the new room; nothing is shown.
        if (std::string bid = boquery::text(room->GetBID()); !bid.empty() && m_requestDlg)
            m_requestDlg->setSessionBID(std::move(bid));
        if (std::string name = boquery::text(room->GetBOName()); !name.empty()) {
            // The name is copied to the first dialog and moved to the second, so this order must
            // stay: after the move the string can't be relied on.
            if (m_requestDlg)
                m_requestDlg->setSessionName(name);
            if (m_attendeeDlg)
                m_attendeeDlg->setSessionName(std::move(name));
        }
        return;
    }
    IQorBOUser* entry = nullptr;
    IQorBOObject* current = api->GetMyBOByType(entry, 2);
    if (!current || !room)
        return;
    const QorString bid = room->GetBID();
    // A request naming the room the user is already in is ignored. m_hadLeaved, shared with
    // leaveBO, keeps a second switch from starting while the user is on the way out.
    if (bid != current->GetBID() && !m_hadLeaved) {
        m_hadLeaved = true;
        api->JoinBO(bid, 1);
    }
}

// Matters to a local user who counts as co-host. An open help dialog is hidden first, and
// onBOButtonClicked then picks the window for the present role, which inside a room is the main
// dialog.
void VMBreakoutSessionMgr::onBOModeratorChanged()
{
    if (!IsDisplayAsCoHost(0))
        return;
    updateToolbarBOButton();
    if (askHelpDlgVisible()) {
        m_askHelpDlg->showWindow(false);
        onBOButtonClicked(nullptr);
    }
}
