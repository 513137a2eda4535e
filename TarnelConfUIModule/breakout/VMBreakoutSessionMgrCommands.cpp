// The breakout manager's commands: the host's and the participants' requests,
// the breakout-rooms button and the main dialog's filling.
#include "breakout/VMBreakoutSessionMgr.h"

#include "base/RunLoop.h"
#include "breakout/BOQueries.h"
#include "breakout/VMBOInfomationDlg.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "breakout/attendee/VMBOAttendeeAskHelpDlg.h"
#include "breakout/attendee/VMBOAttendeeDlg.h"
#include "breakout/attendee/VMBORequestDlg.h"
#include "business/IQorBOMgrAPI.h"
#include "business/IQorBOObject.h"
#include "business/IQorBOUser.h"
#include "business/IQorConfContext.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

// The wait scheduleRetry puts between a refused StartBO or StopBO and the next try.
constexpr double kBORetryDelay = 0.1;
// The closing countdown the host asks for.
constexpr int32_t kBOStopSeconds = 60;

} // namespace

// Creates a room from an empty info and returns its ID. The name and members are left for
// updateSessionInfo to send. A missing api and a room the layer did not create both give nullopt,
// so a caller can't tell the two apart.
std::optional<std::string> VMBreakoutSessionMgr::createSession()
{
    auto* api = boquery::api();
    if (!api)
        return std::nullopt;
    IQorBOObject* room = api->CreateBO(tagQorBOInfo {});
    if (!room)
        return std::nullopt;
    return boquery::text(room->GetBID());
}

void VMBreakoutSessionMgr::deleteSession(const std::string& bid)
{
    if (auto* api = boquery::api(); api && !bid.empty())
        api->DeleteBO(boquery::qor(bid));
}

void VMBreakoutSessionMgr::deleteAllSession()
{
    if (auto* api = boquery::api()) {
        api->DeleteAllBO();
        api->ResetBO();
    }
}

// The info is built from the arguments alone: nothing of the room's present name or members is
// read and merged in here, so the caller passes the complete wanted state. An empty guid list goes
// out as an info without members.
void VMBreakoutSessionMgr::updateSessionInfo(const std::string& bid, const std::string& name, const std::vector<std::string>& guids)
{
    auto* api = boquery::api();
    if (!api || bid.empty())
        return;
    tagQorBOInfo info;
    info.name = boquery::qor(name);
    for (const std::string& guid : guids)
        info.members.push_back(boquery::qor(guid));
    api->UpdateBO(boquery::qor(bid), info);
}

void VMBreakoutSessionMgr::UpdateUnassignedUserToThisBO(const std::string& bid, const std::string& guid)
{
    // Status 2 is the one at which OnBOControlStatusChanged announces that everybody has been
    // invited, so late assignment works while rooms are open. At another status, or with an empty
    // ID, the call is dropped and the caller isn't told.
    auto* api = boquery::api();
    if (api && !bid.empty() && !guid.empty() && api->GetBOStatus() == 2)
        api->AssignUsersToBO(boquery::qor(bid), { boquery::qor(guid) });
}

void VMBreakoutSessionMgr::SwitchAssignedUserToThisBO(const std::string& bid, const std::string& guid)
{
    // Same conditions as for an unassigned user, but this one already has a room, so the layer
    // gets a switch request instead of an assignment.
    auto* api = boquery::api();
    if (api && !bid.empty() && !guid.empty() && api->GetBOStatus() == 2)
        api->SwitchUserToBO(boquery::qor(bid), boquery::qor(guid));
}

// Runs a member step once more on the main loop. The lambda holds a plain this, so the weak
// reference given to the loop is what ties the delayed call to the manager's lifetime. With no
// main loop the step is not repeated.
void VMBreakoutSessionMgr::scheduleRetry(const char* key, void (VMBreakoutSessionMgr::*step)())
{
    if (auto* loop = base::RunLoop::main())
        loop->performAfterDelay(weak_from_this(), key, base::Value(), kBORetryDelay, [this, step] { (this->*step)(); });
}

// A false from StartBO means try later: the method schedules itself until the layer accepts. The
// api is fetched anew on each try, so the chain ends by itself once there is no api.
void VMBreakoutSessionMgr::startSessions()
{
    auto* api = boquery::api();
    if (api && !api->StartBO())
        scheduleRetry("startSessions", &VMBreakoutSessionMgr::startSessions);
}

// The help request dialog goes first, because a request from a closing room no longer needs the
// host's visit. A retry passes through here again, which does no harm as the dialog is then
// already hidden.
void VMBreakoutSessionMgr::stopSessions()
{
    if (requestDlgOfHostVisible())
        m_requestDlgOfHost->showWindow(false);
    auto* api = boquery::api();
    if (api && !api->StopBO(kBOStopSeconds))
        scheduleRetry("stopSessions", &VMBreakoutSessionMgr::stopSessions);
}

void VMBreakoutSessionMgr::broadcastMessage(const std::string& text)
{
    if (auto* api = boquery::api(); api && !text.empty())
        api->BroadcastMessage(boquery::qor(text));
}

// Answers the participant stored in m_requestHelpGUID, so OnHelpRequestReceived must store the
// GUID before calling this. The GUID is kept afterwards, which lets a repeated request from the
// same participant be recognised. The codes sent from these handlers are 0 when the request is
// shown, 1 when the host is busy and 3 when the host is already in that room.
void VMBreakoutSessionMgr::notifyHelpRequestHandled(int32_t result)
{
    if (auto* api = boquery::api(); api && !m_requestHelpGUID.empty())
        api->HandleHelpRequest(boquery::qor(m_requestHelpGUID), result);
}

// The toolbar hears of real changes only; setting the same count twice costs nothing. hostLost
// sets 0 to clear the number when the role goes.
void VMBreakoutSessionMgr::setUnsignedAttendeeCount(int32_t count)
{
    if (count == m_unsignedAttendeeCount)
        return;
    m_unsignedAttendeeCount = count;
    if (auto toolbar = managers::toolbarController())
        toolbar->setBOUnsignedUserCount(count);
}

void VMBreakoutSessionMgr::joinBO(const std::string& bid)
{
    if (bid.empty())
        return;
    // The dialogs are hidden before the api is looked up, so they go away even if no join follows.
    hideDialogs(false);
    auto* api = boquery::api();
    if (!api)
        return;
    // The host enters the room that was picked. A co-host can use the picked room only when
    // already inside another one, by switching; a co-host outside the rooms takes the last branch,
    // like an attendee.
    if (api->IsBOHost()) {
        api->JoinBO(boquery::qor(bid), 0);
    } else if (api->IsInBOMeeting() && IsDisplayAsCoHost(0)) {
        api->SwitchToBO(boquery::qor(bid));
    } else {
        // An attendee joins the room the layer names, whatever the dialog passed.
        IQorBOUser* entry = nullptr;
        if (IQorBOObject* room = api->GetMyBOByType(entry, 1))
            api->JoinBO(room->GetBID(), 0);
    }
}

// Leaves the current room once. m_hadLeaved is shared with OnBOSwitchRequestReceived: whichever of
// the two starts first sets it, and the other then does nothing. It is set before the dialogs are
// hidden and LeaveBO is called, so a second call arriving meanwhile stops at the check.
void VMBreakoutSessionMgr::leaveBO()
{
    auto* api = boquery::api();
    if (!api || !api->IsInBOMeeting() || m_hadLeaved)
        return;
    m_hadLeaved = true;
    hideDialogs(true);
    if (m_infomationDlg)
        m_infomationDlg->orderOut();
    api->LeaveBO();
}

void VMBreakoutSessionMgr::RequestForHelp()
{
    if (auto* api = boquery::api(); api && api->IsInBOMeeting())
        api->RequestForHelp();
}

// Shows the window that fits the local user's role and state. It serves as more than a click
// handler: the event handlers call it with a null sender after a role change to bring up the right
// window, so the sender must stay unused.
void VMBreakoutSessionMgr::onBOButtonClicked(const ui::ViewRef& /*sender*/)
{
    auto* api = boquery::api();
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!isBOButtonVisible() || !api || !boquery::masterList(api) || (helper && helper->isInSilentMode()))
        return;
    if (api->IsBOHost()) {
        // rebuildMainBOUI may return without making a dialog, when the master list is missing,
        // hence the check after it.
        rebuildMainBOUI();
        if (m_mainDlg)
            m_mainDlg->showWindow(true);
        return;
    }
    // An invitation still on screen outranks the other participant windows and is simply brought
    // forward.
    if (requestDlgVisible()) {
        m_requestDlg->showWindow(true);
        return;
    }
    // The dialog is made before the cases split, so it exists afterwards even where it is just
    // hidden.
    VMBOAttendeeDlg& attendee = ensureAttendeeDlg();
    if (api->IsInBOMeeting()) {
        // Inside a room, a co-host manages through the main dialog and loses both participant
        // windows. An attendee sees the attendee dialog at status 3, while the rooms are closing,
        // and the help dialog at other statuses.
        if (IsDisplayAsCoHost(0)) {
            rebuildMainBOUI();
            if (m_mainDlg)
                m_mainDlg->showWindow(true);
            if (m_askHelpDlg)
                m_askHelpDlg->showWindow(false);
            attendee.showWindow(false);
        } else if (api->GetBOStatus() == 3) {
            attendee.showWindow(true);
        } else {
            VMBOAttendeeAskHelpDlg& askHelp = ensureAskHelpDlg();
            askHelp.setBoUserStatus(2);
            askHelp.showWindow(true);
        }
        return;
    }
    // Outside the rooms a participant needs an assignment: without a room and an own entry in it,
    // the click shows nothing.
    IQorBOUser* entry = nullptr;
    IQorBOObject* room = api->GetMyBO(entry);
    if (!room || !entry)
        return;
    const std::string bid = boquery::text(room->GetBID());
    if (bid.empty() || entry->GetUserGUID().IsEmpty())
        return;
    attendee.setBoUserStatus(entry->GetStatus());
    attendee.setSessionBID(bid);
    // An empty name is not passed on, so the dialog keeps the name it already had.
    if (std::string name = boquery::text(room->GetBOName()); !name.empty())
        attendee.setSessionName(std::move(name));
    attendee.showWindow(true);
}

// Lists the people the host can place in rooms: all of the meeting's users except the local one
// and those isUserAssignable refuses. OnMasterConfUserListUpdated applies the same filter to
// newcomers, so the two must be changed together.
VMBreakoutSessionMgr::UserInfos VMBreakoutSessionMgr::collectPool(IQorUserList& list) const
{
    UserInfos pool;
    IQorUser* mySelf = list.GetMySelf();
    const int32_t count = list.GetUserCount();
    for (int32_t index = 0; index < count; ++index) {
        IQorUser* user = list.GetUserAt(index);
        if (!user || user == mySelf || !isUserAssignable(user))
            continue;
        if (auto info = boquery::userInfo(*user)) {
            info->setIsUserSupportSwith(IsAssignedBOUserSupportSwitch(info->GUID()));
            pool.push_back(std::move(info));
        }
    }
    return pool;
}

// The participant's state in a room as the dialogs list it: inside 0,
// assigned 1, left 2, anything else none reported (4).
int32_t VMBreakoutSessionMgr::userActionForStatus(int32_t status)
{
    switch (status) {
    case 2:
        return 0;
    case 1:
        return 1;
    case 3:
        return 2;
    default:
        return 4;
    }
}

// The result is never null. For a GUID the master list no longer knows, it carries just the GUID
// and the switch flag; the placeholder name is for a user who is found but has an empty screen
// name.
VMBOUserInfoRef VMBreakoutSessionMgr::makeRoomUserInfo(IQorUserList& list, const std::string& guid) const
{
    auto info = VMBOUserInfo::create();
    info->setGUID(guid);
    info->setIsUserSupportSwith(IsAssignedBOUserSupportSwitch(guid));
    if (IQorUser* user = list.GetUserByGUID(boquery::qor(guid))) {
        info->setIsHost(user->IsHost());
        std::string name = boquery::text(user->GetScreenName());
        info->setUserName(name.empty() ? boquery::localized("Unknow User") : std::move(name));
    }
    return info;
}

// Copies the layer's rooms into the main dialog, which must exist already: m_mainDlg is used here
// without a check.
void VMBreakoutSessionMgr::recoverRooms(IQorBOMgrAPI& api, IQorUserList& list)
{
    auto* context = VMConfHelper::getConfContext();
    const uint32_t count = api.GetBOCount();
    for (uint32_t index = 0; index < count; ++index) {
        IQorBOObject* room = api.GetBOByIndex(index);
        if (!room)
            continue;
        const std::string bid = boquery::text(room->GetBID());
        if (bid.empty())
            continue;
        // True for the room whose ID matches the conference this client is in at the moment;
        // without a context no room is marked.
        const bool hasHost = context && boquery::text(context->GetMeetingBID()) == bid;
        UserInfos records;
        std::vector<std::string> guids;
        const uint32_t users = room->GetUserCount();
        for (uint32_t at = 0; at < users; ++at) {
            IQorBOUser* entry = room->GetUserAt(at);
            std::string guid = entry ? boquery::text(entry->GetUserGUID()) : std::string();
            if (guid.empty())
                continue;
            auto info = makeRoomUserInfo(list, guid);
            // Entry status 3 becomes action 2, so a host who has left is skipped below, while an
            // ordinary participant with the same status stays in the list.
            info->setBoUserAction(userActionForStatus(entry->GetStatus()));
            // The host is listed in a room only while inside it.
            if (info->isHost() && info->boUserAction() != 0)
                continue;
            records.push_back(std::move(info));
            guids.push_back(std::move(guid));
        }
        // The room is handed over before its members' states, which refer to it by the same ID.
        if (std::string name = boquery::text(room->GetBOName()); !name.empty())
            m_mainDlg->recoverSession(name, bid, guids, hasHost);
        m_mainDlg->updateUserActionStutasByInfoArray(records, bid);
    }
}

// Creates the main dialog if needed and fills it without showing it. The user pool is collected at
// creation only; later joins and departures reach it through OnMasterConfUserListUpdated.
void VMBreakoutSessionMgr::rebuildMainBOUI()
{
    auto* api = boquery::api();
    auto* list = boquery::masterList(api);
    if (!api || !list)
        return;
    if (!m_mainDlg) {
        UserInfos pool = collectPool(*list);
        m_mainDlg = VMBOMainDlg::create();
        m_mainDlg->updateAllUserInfoArray(pool);
        m_mainDlg->setIsCohost(IsDisplayAsCoHost(0));
    }
    // A dialog that already lists rooms is left alone, so a repeated call can't add them twice.
    // Its status then comes from OnBOControlStatusChanged.
    if (m_mainDlg->getSessionCount() != 0)
        return;
    if (api->GetBOCount() != 0)
        recoverRooms(*api, *list);
    m_mainDlg->setBoStatus(api->GetBOStatus());
}
