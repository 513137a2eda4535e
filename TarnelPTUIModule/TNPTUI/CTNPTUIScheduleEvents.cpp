// The schedule and auxiliary events of the pre-meeting sink: scheduling
// results, meeting lists, release notes and the proxy sign-in prompt.
#include <optional>
#include <string>

#include "TNPTUI/CTNPTUI.h"
#include "business/PTAppSinkRecords.h"
#include "core/AdapterText.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppSinkWrapper.h"
#include "core/VPPTSinkEventHandler.h"
#include "scheduling/IVelaCalendarSink.h"

namespace {

// Reports scheduling results to the UI as dictionaries or plain numbers and passes the same events
// on to a calendar sink. OnScheduleEvent reads its untyped record according to the event code, as
// a ScheduleResult_s or, for a deletion, as the meeting item itself. OnReleaseNote and
// OnProxyAuthenticationRequest depend on another wrapper, the auxiliary one, which the flag given
// to hasWrapper selects. putNonEmptyText adds a key only when there is text for it, so receivers
// must treat those keys as optional.
void putNonEmptyText(base::Dictionary& info, const char* key, const Qor::CStringT<char>& text)
{
    if (std::optional<std::string> value = stringOrNilFromQorText(text))
        info.set(key, *value);
}

// The item of a schedule result that carries one (kind 0).
ITNMeetingItem* scheduledItem(const ScheduleResult_s* record)
{
    // The kind says which member of the record counts, so meetingItem is read only under
    // kMeetingItem. A null record and an error record both give null.
    return record && record->kind == ScheduleResult_s::kMeetingItem ? record->meetingItem : nullptr;
}

bool hasErrorText(const ScheduleResult_s* record)
{
    return record && record->kind == ScheduleResult_s::kErrorText;
}

// Takes the meeting item directly, because a deletion's record is not a ScheduleResult_s.
void postDeletedMeeting(uint32_t result, ITNMeetingItem* item)
{
    const auto adapter = VPMeetingItemAdapter::initWithMeetingItem(item);
    VPPTSinkEventHandler::asynNotifyDict("Noti_PT_Delete_Meeting",
                                         base::Dictionary {
                                             { "Param_PT_Scheduler_Result", static_cast<int32_t>(result) },
                                             { "Param_PT_Scheduler_MeetingItem", adapter->getMeetingNumber() },
                                         });
}

bool hasWrapper(VPPTAppSinkWrapper* wrapper, bool schedule)
{
    return wrapper && (schedule ? wrapper->scheduleEventWrapper() != nullptr : wrapper->auxEventWrapper() != nullptr);
}

} // namespace

// For an error record the adapter is built from a null item, and the posted number still comes
// from that adapter.
void CTNPTUI::PostScheduleResult(const char* name, uint32_t result, const ScheduleResult_s* record, bool originalNumber)
{
    const auto adapter = VPMeetingItemAdapter::initWithMeetingItem(scheduledItem(record));
    // Zero means there is no original number. An original of 555 is posted as 555; an original of
    // 0 falls back to the meeting number. With the flag off, number starts at 0 and the meeting
    // number is used.
    int64_t number = originalNumber ? adapter->getOriginalMeetingNumber() : 0;
    if (number == 0)
        number = adapter->getMeetingNumber();
    base::Dictionary info {
        { "Param_PT_Scheduler_Result", static_cast<int32_t>(result) },
        { "Param_PT_Scheduler_MeetingItem", number },
    };
    if (hasErrorText(record))
        putNonEmptyText(info, "Param_PT_Scheduler_ErrorMessage", record->errorText);
    VPPTSinkEventHandler::asynNotifyDict(name, info);
}

void CTNPTUI::OnScheduleEvent(uint32_t event, uint32_t result, void* record)
{
    // The check wraps the switch instead of returning early, since a return would also skip the
    // calendar call at the end.
    if (hasWrapper(get_pt_app_sink_wrapper(), true)) {
        // The cast pointer is used only for events 0, 2, 9 and 10. Event 3 goes back to the raw
        // record, and 4, 5 and 8 do not look at it.
        const auto* scheduled = static_cast<const ScheduleResult_s*>(record);
        const base::Value number(static_cast<int32_t>(result));
        switch (event) {
        case 0: PostScheduleResult("Noti_PT_Schedule_Meeting", result, scheduled, true); break;
        case 2: PostScheduleResult("Noti_PT_Update_Meeting", result, scheduled, true); break;
        case 3: postDeletedMeeting(result, static_cast<ITNMeetingItem*>(record)); break;
        case 4: VPPTSinkEventHandler::asynNotifyObject("Noti_PT_List_Meeting", number); break;
        case 5: VPPTSinkEventHandler::asynNotifyDict("Noti_PT_List_History", std::nullopt); break;
        case 8: VPPTSinkEventHandler::asynNotifyObject("Noti_H323CalloutStatusChanged", number); break;
        case 9: PostScheduleResult("Noti_PT_Personal_Meeting_Info_Updated", result, scheduled, false); break;
        case 10: PostScheduleResult("Noti_PT_Personal_Meeting_ID_Updated", result, scheduled, false); break;
        default: break;
        }
    }
    // The calendar providers watch the same events, wrapper or not.
    if (m_pCalendarSink)
        m_pCalendarSink->OnCalendarEvent(static_cast<int>(event), static_cast<int>(result), record);
}

void CTNPTUI::OnReleaseNote(const QorString& version, const QorString& note)
{
    if (!hasWrapper(get_pt_app_sink_wrapper(), false))
        return;
    // Both keys are set even when their text is empty, unlike the texts of the proxy request.
    VPPTSinkEventHandler::asynNotifyDict("Noti_ReleaseNoteForLatestVersion",
                                         base::Dictionary {
                                             { "Param_ReleaseNoteForLatestVersion", version.str() },
                                             { "Param_ReleaseNoteForLatestNote", note.str() },
                                         });
}

// Returns 1 once the request has been posted and 0 when there is no auxiliary wrapper. The 1 says
// nothing about what the user answers.
int CTNPTUI::OnProxyAuthenticationRequest(const QorString& host, uint32_t port, const QorString& description)
{
    if (!hasWrapper(get_pt_app_sink_wrapper(), false))
        return 0;
    base::Dictionary info;
    putNonEmptyText(info, "Param_ProxyServerAuthenticationHost", host);
    info.set("Param_ProxyServerAuthenticationPort", port);
    putNonEmptyText(info, "Param_ProxyServerAuthenticationDescription", description);
    VPPTSinkEventHandler::notifyInfo("Noti_ProxyServerAuthenticationRequest", info);
    return 1;
}
