// The IPC events of the pre-meeting sink: requests relayed from the meeting
// side and from web starts.
#include <string>

#include "TNPTUI/CTNPTUI.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/BossInfo.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "business/PTAppSinkRecords.h"
#include "core/AdapterText.h"
#include "core/PTManagers.h"
#include "core/ScheduleForLaunchParameter.h"
#include "core/UserProfileJson.h"
#include "core/VPLoader.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppSinkWrapper.h"
#include "core/VPPTSinkEventHandler.h"
#include "qorlib/IVelaAppPropData.h"
#include "qorlib/QorSettings.h"

namespace {

using QorText = Qor::CStringT<char>;

// Turns numbered IPC events into notifications for the UI layer or into calls on the app
// interface. CTNPTUI::OnIPCEvent is the entry: it checks that the IPC wrapper exists, reads the
// untyped item as the type that belongs to the event number, and hands it to a helper or straight
// to VPPTSinkEventHandler. Event 21 works in the other direction, taking a stored launch parameter
// through the schedule-for host lookup to a default topic that is written into the meeting helper.
constexpr const char* kScheduleParameterKey = "com.vela.client.schdulePara";
constexpr const char* kUberLikeFeedbackEvent = "com.vela.ipc.conf.event.senduberlikefeedback";
constexpr int32_t kSendProfileToConf = 6;

void postBuddyInvite(uint32_t windowID, const BuddyInviteRequest_s* request)
{
    if (!request)
        return;
    base::Dictionary info;
    // The meeting ID key is left out when the ID is empty, so a receiver must expect it to be
    // missing.
    if (!request->meetingID.IsEmpty())
        info.set("Param_InviteBuddyMeetingID", request->meetingID.str());
    info.set("Param_InviteBuddyWindowID", static_cast<int32_t>(windowID));
    info.set("Param_InviteBuddyMeetingNumber", request->meetingNumber);
    VPPTSinkEventHandler::asynNotifyDict("Noti_InviteBuddyFromConference", info);
}

void onConfEventRelay(const ConfEventRelay_s* relay)
{
    // The name must match exactly, case included; a relay with another name is dropped without a
    // trace.
    if (!relay || relay->eventName.IsEmpty() || relay->eventName.str() != kUberLikeFeedbackEvent)
        return;
    if (auto loader = ptmanagers::loader())
        loader->showFeedbackWindowWithString(relay->text.str());
}

std::string trimmed(const QorText& text)
{
    // Trim is called on a copy, so the caller's string keeps its blanks.
    QorText copy = text;
    return copy.Trim().str();
}

// The name of the schedule-for host with this address, or "".
std::string scheduleForHostName(ITNPTAppAPI& api, const std::string& address)
{
    const int32_t count = api.GetBossCount();
    for (int32_t i = 0; i < count; ++i) {
        BossInfo host;
        // An entry that cannot be read is skipped like one with another address, so a failing
        // index does not end the search. The compare ignores case and the first match wins.
        if (!api.GetBossInfo(i, host) || host.email.CompareNoCase(address.c_str()) != 0)
            continue;
        std::string name = trimmed(host.firstName);
        const std::string last = trimmed(host.lastName);
        if (!last.empty())
            name += " " + last;
        // With no first name and the last name "Li" the text is " Li" at this point, and this trim
        // makes it "Li".
        name = trimmed(QorText(name));
        return name.empty() ? trimmed(host.email) : name;
    }
    return {};
}

std::string defaultTopicFor(ITNPTAppAPI& api, const std::string& scheduleFor)
{
    if (ITTNPTUserProfile* profile = api.GetUserProfile()) {
        const QorText& override = profile->GetDefaultMeetingTopic();
        if (!override.IsEmpty())
            return override.str();
    }
    std::string name;
    if (!scheduleFor.empty()) {
        name = scheduleForHostName(api, scheduleFor);
    } else {
        QorText mine;
        api.GetMyName(mine);
        name = mine.str();
    }
    // "James" takes the bare apostrophe and "Anna" takes 's. The empty check has to come first,
    // because back() on an empty string is undefined.
    const bool endsInS = !name.empty() && (name.back() == 's' || name.back() == 'S');
    return name + VPBundleHelper::localizedString(endsInS ? "' Vela Meeting" : "'s Vela Meeting");
}

void setDefaultMeetingTopic(ITNPTAppAPI* api)
{
    if (!api || !api->CanAccessVelaWebservice())
        return;
    ITNPTMeetingHelper* meetings = api->GetMeetingHelper();
    Qor::IVelaAppPropData* store = Qor::GetVelaAppPropData();
    if (!meetings || !store)
        return;
    QorText parameter;
    // With no stored parameter the current meeting defaults stay untouched.
    if (store->ReadString(QorText(kScheduleParameterKey), parameter, QorText("PT"), 0) == 0 || parameter.IsEmpty())
        return;
    const std::string topic = defaultTopicFor(*api, schedule_for_from_launch_parameter(parameter.str()));
    // The topic is set first, so that it is in place when the defaults are applied.
    meetings->SetDefaultMeetingTopic(QorText(topic));
    meetings->ApplyMeetingDefaults();
}

void sendProfileToConf(ITNPTAppAPI* api)
{
    if (!api || !api->CanAccessVelaWebservice())
        return;
    QorText json;
    build_user_profile_json(json);
    api->SendCommandToConf(kSendProfileToConf, json, QorText());
}

} // namespace

// The meaning of value and item depends on the event. value is a window ID for 0 and a number to
// post for 18 and 22; item must point to the record type its case casts to. Unlisted events are
// dropped.
void CTNPTUI::OnIPCEvent(uint32_t event, uint32_t value, void* item)
{
    // The check stands ahead of the switch, so it also holds back events 21 and 24, which post no
    // notification.
    VPPTAppSinkWrapper* wrapper = get_pt_app_sink_wrapper();
    if (!wrapper || !wrapper->ipcEventWrapper())
        return;
    switch (event) {
    case 0: return postBuddyInvite(value, static_cast<const BuddyInviteRequest_s*>(item));
    // Both events post the same name with zeros, so a receiver cannot tell them apart.
    case 2:
    case 4: return VPPTSinkEventHandler::asynNotifyWparamLparam("Noti_IPC_CallEnded", 0, 0);
    case 7:
        return VPPTSinkEventHandler::notifyObject("Noti_IPC_Web_Join",
                                                  VPMeetingItemAdapter::initWithMeetingItem(static_cast<ITNMeetingItem*>(item)));
    case 8:
        return VPPTSinkEventHandler::notifyObject("kNoti_IPC_Web_Join_In_SIP_Call",
                                                  VPMeetingItemAdapter::initWithMeetingItem(static_cast<ITNMeetingItem*>(item)));
    case 11: return onConfEventRelay(static_cast<const ConfEventRelay_s*>(item));
    case 12: return VPPTSinkEventHandler::notifyObject("Noti_IPC_Web_Start_No_Login", base::Value());
    case 14:
    case 17: return VPPTSinkEventHandler::notifyObject("Noti_IPC_Event_WebstartNeedForceUpdate", base::Value());
    case 18: return VPPTSinkEventHandler::notifyObject("Noti_IPC_ClaimHost", VPPTSinkEventHandler::numberValue(value));
    case 20: return VPPTSinkEventHandler::notifyObject("kNoti_PT_Set_SIP_Status", base::Value());
    case 21: return setDefaultMeetingTopic(m_pPTAppAPI);
    case 22: return VPPTSinkEventHandler::notifyObject("Noti_CalloutStatusChanged", VPPTSinkEventHandler::numberValue(value));
    case 24: return sendProfileToConf(m_pPTAppAPI);
    default: return;
    }
}
