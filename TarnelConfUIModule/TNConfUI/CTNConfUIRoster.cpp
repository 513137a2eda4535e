// The in-meeting sink's roster, start-up, camera-control and result-code
// slots.
#include "TNConfUI/CTNConfUI.h"

#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/LeaveConference.h"
#include "core/MeetingManagers.h"
#include "core/QorCStringFormat.h"
#include "core/RosterChangeLog.h"
#include "core/RosterTally.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "video/VideoTileRoster.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "qorlib/QorStringConvert.h"
#include "video/VMCameraControlHelper.h"

namespace {

// Values of the event argument. OnRosterEvent acts on these two and answers 0 for them as for any
// other.
enum RosterEvent : uint32_t { kRosterChange = 2, kRosterAudioStatus = 9 };
// Codes 1 and 2 take the same path and differ only in the flag posted with Noti_User_Join: 0 for
// code 1, 1 for code 2. A record with a code outside 1 to 4 is skipped, though the update that
// closes the list still goes out.
enum RosterChange : uint32_t { kJoined = 1, kJoinedSecondForm = 2, kLeft = 3, kUpdated = 4 };
// The launch type of a meeting joined with a meeting ID.
constexpr int32_t kLaunchByMeetingID = 4;

// The id is posted as a signed 32-bit number, so a receiver must convert it back to unsigned to
// compare it with other user ids.
void postRosterChange(const char* name, uint32_t userId, int32_t flag)
{
    VPConfEventHandler::notifyDict(name, base::Dictionary { { "Param_Roster_Change_ID", static_cast<int32_t>(userId) },
                                                            { "Param_Roster_Change_Flag", flag } });
}

// Hands a roster record to what the meeting keeps from the roster: its
// participant tally, its video tile facts and the log of who changed.
template <class Follow>
void followRoster(Follow follow)
{
    // Each keeper is looked up anew for every record and skipped when absent. The callable is
    // instantiated for all three types, so a method called through it must exist under the same
    // name in each of them.
    if (RosterTally* tally = RosterTally::ofRunningMeeting())
        follow(*tally);
    if (VideoTileRoster* tiles = VideoTileRoster::ofRunningMeeting())
        follow(*tiles);
    if (auto log = RosterChangeLog::ofRunningMeeting())
        follow(*log);
}

void showMeetingUIThroughSink()
{
    if (auto* sink = get_conf_ui_sink())
        sink->ShowMeetingUI(true);
}

// Leading blanks and a sign allowed; no leading digits read as 0.
int64_t decimalCodeOf(const Qor::CStringT<char>& text)
{
    // For " 5" the scan starts at index 1 and gives 5. Text that is empty or all blanks has no
    // start and gives 0.
    const std::string& digits = text.str();
    size_t start = digits.find_first_not_of(" \t\n\r\f\v");
    if (start == std::string::npos)
        return 0;
    bool negative = false;
    // The postfix increment steps past the sign. A lone "+" then leaves no digits to read and
    // gives 0.
    if (digits[start] == '+' || digits[start] == '-')
        negative = digits[start++] == '-';
    int64_t code = 0;
    // Reading stops at the first non-digit, so "0x4" gives 0. It also stops once the value reaches
    // INT32_MAX: the last step starts from at most 2147483646 and yields at most 21474836469,
    // which fits in 64 bits. A long run of nines therefore ends as 9999999999 and matches no
    // handled code.
    for (size_t i = start; i < digits.size() && digits[i] >= '0' && digits[i] <= '9' && code < INT32_MAX; ++i)
        code = code * 10 + (digits[i] - '0');
    return negative ? -code : code;
}

} // namespace

// ---- Slot 7 ----

int CTNConfUI::OnRosterEvent(uint32_t event, const QorRosterChange_s* const* list, uint32_t count)
{
    // The list is a pointer to a pointer, and only its first element is used: it must point to
    // count records lying one after another. An empty list returns here, so it doesn't cause the
    // closing update either.
    if (isLeaving() || !list || !*list || count == 0)
        return 0;
    if (event == kRosterChange)
        onRosterChange(*list, count);
    else if (event == kRosterAudioStatus)
        onAudioStatus(*list, count);
    return 0;
}

// The meeting's participant tally and tile facts follow each record before
// anyone is told of it, so that whoever counts while being told counts the
// change.
void CTNConfUI::onRosterChange(const QorRosterChange_s* list, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        const QorRosterChange_s& change = list[i];
        switch (change.changeCode) {
        case kJoined:
        case kJoinedSecondForm:
            // Only my own join is passed over, for the keepers as well as for the notification. My
            // own leave and updates are handled like anyone else's.
            if (isMyself(change.userId))
                break;
            followRoster([&](auto& kept) { kept.userJoined(change.userId); });
            postRosterChange("Noti_User_Join", change.userId, change.changeCode == kJoined ? 0 : 1);
            break;
        case kLeft:
            followRoster([&](auto& kept) { kept.userLeft(change.userId); });
            postRosterChange("Noti_User_Left", change.userId, 0);
            break;
        case kUpdated:
            // User id 0 in an update stands for many users at once, so the keepers are told that
            // instead of being given an id. The notification still goes out with id 0.
            followRoster([&](auto& kept) { change.userId == 0 ? kept.manyUsersUpdated() : kept.userUpdated(change.userId); });
            postRosterChange("Noti_User_Updated", change.userId, 0);
            break;
        default:
            break;
        }
    }
    // One general update closes every list, even when all its records were skipped. The keepers
    // hear of it first, as with single records, and the empty value tells receivers that no
    // particular user is meant.
    followRoster([](auto& kept) { kept.manyUsersUpdated(); });
    VPConfEventHandler::notifyObject("Noti_User_Updated", base::Value());
    auto* helper = VPConfHelper::sharedConfHelper();
    auto main = managers::mainUIMgr();
    if (helper && helper->isViewOnly() && main)
        main->updateAttendeeVideoLayoutMode(true);
}

void CTNConfUI::onAudioStatus(const QorRosterChange_s* list, uint32_t count)
{
    // The log takes in the whole list before the first notification is queued, so a receiver finds
    // every change of this batch already logged.
    if (auto log = RosterChangeLog::ofRunningMeeting())
        for (uint32_t i = 0; i < count; ++i)
            log->userAudioChanged(list[i].userId);
    for (uint32_t i = 0; i < count; ++i) {
        // My own record gives two notifications: first the change code under the name reserved for
        // me, then the user id as for everyone else.
        if (isMyself(list[i].userId))
            VPConfEventHandler::asynNotifyObject("Noti_User_MyAudioMutedByOther", base::Value(list[i].changeCode));
        VPConfEventHandler::asynNotifyObject("Noti_User_AudioStatus", base::Value(list[i].userId));
    }
}

// ---- Slot 9 ----

int CTNConfUI::OnMeetingStartupEvent(uint32_t event, uint32_t)
{
    if (isLeaving())
        return 0;
    // The context stays null while no conference interface is bound, so each use below checks it.
    auto* context = m_pConfMgrAPI ? m_pConfMgrAPI->GetConfContext() : nullptr;
    switch (event) {
    case 3:
        // Without a context neither window is shown, but the waiting notification is still queued
        // and the event still counts as handled.
        if (context && context->GetLaunchReason() == kLaunchByMeetingID) {
            if (auto* loader = VPConfUILoader::sharedInstance())
                loader->showJoinByIDWindow();
        } else if (context) {
            showMeetingUIThroughSink();
        }
        VPConfEventHandler::asynNotifyObject("Noti_Conf_WaitingID", base::Value());
        return 1;
    case 4:
        // A missing context counts as not hidden, so the meeting UI is shown.
        if (!(context && context->IsMeetingUIHiddenOnStart()))
            showMeetingUIThroughSink();
        return 1;
    case 6:
        VPConfEventHandler::notifyObject("Noti_Conf_showWaitingUIBeforeMeeting", base::Value());
        return 1;
    case 11:
        VPConfEventHandler::notifyObject("Noti_ConfStart", base::Value());
        return 1;
    default:
        return 0;
    }
}

// ---- Slot 10 ----

int CTNConfUI::OnCameraControlEvent(uint32_t event, const CameraControlRecord_s* records, uint32_t count)
{
    auto camera = managers::cameraRemoteController();
    // A peer's switch request goes through the entry that checks the local
    // camera is under that peer's approved control.
    if (event == 20) {
        // This event is answered before the records are checked because it uses none of them.
        if (camera)
            camera->onPeerRequestedSwitchCamera();
        return 1;
    }
    if (!records || count == 0)
        return 0;
    // Only the first record is read, whatever the count.
    const uint32_t userId = records->userId;
    // A missing controller still answers 1; 0 is kept for a call without records.
    if (!camera)
        return 1;
    switch (event) {
    case 11: camera->onUserRequestedCameraControl(userId); break;
    case 12: camera->onUserDeclinedCameraControl(userId, records->declineReason); break;
    case 13: camera->onUserApprovedCameraControl(userId); break;
    case 14: camera->onUserGaveupCameraControl(userId); break;
    default: break;
    }
    return 1;
}

// ---- Slot 16 ----

void CTNConfUI::OnConfResultCode(const QorString& codeText)
{
    if (isLeaving())
        return;
    // Text without leading digits reads as 0, which has no case and so does nothing.
    switch (decimalCodeOf(codeText)) {
    case 4:
        // The notification carries its own number rather than the code received: 4 becomes 10
        // here, and 5 becomes 1 below.
        VPConfEventHandler::notifyObject("Noti_ConfFail", base::Value(10));
        break;
    case 5:
        VPConfEventHandler::notifyObject("Noti_ConfFail", base::Value(1));
        break;
    case 8:
        // The code is written out again, so "+8" is reported as plain "8". The report must come
        // before the leave.
        if (auto* api = m_pConfMgrAPI) {
            QorString code;
            qor_cstring_format(code, "%d", 8);
            api->ReportConfResultCode(code, 1, 0);
            leave_conference_by_api(api);
        }
        break;
    case 9:
        VPConfEventHandler::notifyObject("Noti_ConfLeave", base::Value(9));
        break;
    default:
        break;
    }
}
