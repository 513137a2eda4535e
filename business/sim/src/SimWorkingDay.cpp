#include "sim/SimWorkingDay.h"

#include <string>
#include <vector>

#include "business/IQorConfContext.h"
#include "business/ITNMeetingHistoryItem.h"
#include "business/ITNMeetingItem.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimAudio.h"
#include "sim/SimConfApp.h"
#include "sim/SimHostControls.h"
#include "sim/SimVideo.h"

namespace sim {

namespace {

using QorString = Qor::CStringT<char>;

// Schedule types of the calendar's meetings.
constexpr int32_t kOneTimeMeeting = 2;
// A meeting starting within this many minutes is one the service offers when
// the user starts a new meeting.
constexpr int64_t kCloseUpcomingMinutes = 15;

struct CalendarEntry {
    int64_t number;
    const char* topic;
    const char* hostName;
    // Minutes from now to its start, and how long it lasts.
    int64_t startsIn;
    uint32_t minutes;
};

constexpr CalendarEntry kCalendar[] = {
    { SimWorkingDay::kOwnMeetingNumber, SimWorkingDay::kOwnMeetingTopic, SimWorkingDay::kName, 5, 60 },
    { 4155550188, "Customer check-in", "Priya Nair", 120, 30 },
    { 4155550199, "Team retrospective", "Sam Okafor", 240, 45 },
};

// The user's phone: a SIP account of the web configuration.
WebSipConfig_s phoneAccount()
{
    WebSipConfig_s sip;
    sip.enabled = 1;
    sip.userName = { 1, QorString(SimWorkingDay::kSipUserName) };
    sip.domain = { 1, QorString("sip.example.com") };
    sip.password = { 1, QorString("Tide-Pool-7731") };
    sip.authName = { 1, QorString(SimWorkingDay::kSipUserName) };
    sip.registrarAddress = { 1, QorString("sip.example.com") };
    sip.proxy = { 1, QorString("proxy.sip.example.com") };
    sip.protocol = { 1, 1 };
    sip.registrationExpiry = { 1, 3600 };
    return sip;
}

SimMeetingItem& addMeeting(SimMeetingHelper& meetings, const CalendarEntry& entry, int64_t now)
{
    SimMeetingItem& item = meetings.addMeeting(entry.number, QorString(std::to_string(entry.number)));
    item.setAnswer(&ITNMeetingItem::GetMeetingTopic, QorString(std::string(entry.topic)));
    item.setAnswer(&ITNMeetingItem::GetMeetingHostName, QorString(std::string(entry.hostName)));
    item.setAnswer(&ITNMeetingItem::GetStartTime, now + entry.startsIn * 60);
    item.setAnswer(&ITNMeetingItem::GetDurationInMinutes, entry.minutes);
    item.setAnswer(&ITNMeetingItem::GetScheduleType, kOneTimeMeeting);
    return item;
}

QorDeviceInfo_s device(const char* id, const char* name)
{
    QorDeviceInfo_s info;
    info.deviceId = QorString(std::string(id));
    info.deviceName = QorString(std::string(name));
    info.isSelected = 1;
    return info;
}

// The user's computer: a speaker, a microphone that hears the user (its
// level while tested) and a camera the settings preview.
void seedDevices(SimConfApp& conference)
{
    SimAudio& audio = conference.audio();
    audio.setSpeakers({ device("speaker-builtin", "Built-in Output") });
    audio.setMics({ device("mic-builtin", "Built-in Microphone") });
    audio.setMicTestLevel(62);
    audio.setSpeakerTestLevel(70);
    conference.video().setCameras({ device("camera-builtin", "FaceTime HD Camera") });
}

void addRecording(SimMeetingHelper& meetings, int64_t now)
{
    SimMeetingHistoryItem& recording = meetings.addHistory(SimWorkingDay::kRecordingHistoryId);
    recording.setAnswer(&ITNMeetingHistoryItem::GetMeetingNumber, int64_t { 4155550177 });
    recording.setAnswer(&ITNMeetingHistoryItem::GetMeetingTopic, QorString(std::string(SimWorkingDay::kRecordingTopic)));
    recording.setAnswer(&ITNMeetingHistoryItem::GetJoinedTime, now - 26 * 3600);
    recording.setAnswer(&ITNMeetingHistoryItem::GetDurationInMinutes, uint32_t { 42 });
    recording.setAnswer(&ITNMeetingHistoryItem::HasRecording, true);
}

} // namespace

void SimWorkingDay::seed(SimBusinessLayer& business, int64_t now, const std::filesystem::path& recordingFolder)
{
    SimPTApp& app = business.ptApp();
    app.accounts().add({ kEmail, kPassword, kName, phoneAccount() });
    std::vector<ITNMeetingItem*> closeUpcoming;
    for (const CalendarEntry& entry : kCalendar) {
        SimMeetingItem& item = addMeeting(app.meetingHelper(), entry, now);
        if (entry.startsIn <= kCloseUpcomingMinutes)
            closeUpcoming.push_back(&item);
    }
    app.meetingHelper().setAnswer(&ITNPTMeetingHelper::CheckCloseUpcomingMeeting, !closeUpcoming.empty());
    app.meetingHelper().setCloseUpcomingMeetings(std::move(closeUpcoming));
    addRecording(app.meetingHelper(), now);
    app.reportListingsWhenAsked();
    // The user's meetings hold arrivals in a waiting room; the user keeps the
    // participants list in a window of its own and the meeting controls
    // always shown (they do not hide while the pointer rests elsewhere).
    Answers& meeting = business.confApp().confContext().answers();
    meeting.set(&IQorConfContext::IsSupportWaitingOnEntry, true);
    meeting.set(&IQorConfContext::IsAccessibilityNotAllowAutoHidden, true);
    business.confApp().options().popupParticipantWindow = true;
    SimHostControls::answerCommands(business);
    seedRecordingAndCaptions(business);
    seedMeetingEnd(business, recordingFolder);
    seedSharing(business);
    seedScheduling(business);
    seedDevices(business.confApp());
    seedMessenger(business, now);
}

} // namespace sim
