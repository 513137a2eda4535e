// The end of the user's own meeting in the working day: "End Meeting for
// All" ends it for everyone, and its local recording joins the history.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "base/Date.h"
#include "base/Dispatch.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "business/ITNMeetingHistoryItem.h"
#include "business/ITNPTAppSink.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimAudio.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimMeetingHistoryItem.h"
#include "sim/SimPTApp.h"
#include "sim/SimRecord.h"
#include "sim/SimWorkingDay.h"

namespace sim {

namespace {

using QorString = Qor::CStringT<char>;

// The conference-status event of a meeting that ended, with no particular reason.
constexpr uint32_t kMeetingEndedStatus = 1;
constexpr uint32_t kEndedWithoutReason = 0;
// The user's audio type once no audio is joined.
constexpr int32_t kNoAudio = 2;
// The schedule event that tells the pre-meeting module its history changed.
constexpr uint32_t kHistoryListedEvent = 5;

// Saves the meeting's last local recording into the user's recording folder
// (the service's record path is its own, gone with it) as the day's own
// recording folder; the folder saved, or nothing when there is no recording
// folder, no recording or it cannot be saved.
std::filesystem::path saveOwnRecording(const SimRecord& record, const std::filesystem::path& recordingFolder)
{
    const auto& recordings = record.localRecordings();
    if (recordingFolder.empty() || recordings.empty())
        return {};
    const std::filesystem::path folder = recordingFolder / SimWorkingDay::kOwnRecordingFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::copy(recordings.back().folder, folder,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        base::Log::error("sim", "cannot save the meeting's recording in " + folder.string() + ": " + error.message());
        return {};
    }
    return folder;
}

void addOwnMeetingToHistory(SimMeetingHelper& meetings, const std::filesystem::path& recording, double recordedSeconds)
{
    const auto seconds = std::max<int64_t>(1, std::llround(recordedSeconds));
    SimMeetingHistoryItem& item = meetings.addHistory(SimWorkingDay::kOwnRecordingHistoryId);
    item.setAnswer(&ITNMeetingHistoryItem::GetMeetingNumber, SimWorkingDay::kOwnMeetingNumber);
    item.setAnswer(&ITNMeetingHistoryItem::GetMeetingTopic, QorString(std::string(SimWorkingDay::kOwnMeetingTopic)));
    item.setAnswer(&ITNMeetingHistoryItem::GetJoinedTime,
                   static_cast<int64_t>(base::Date::now().timeIntervalSince1970()) - seconds);
    item.setAnswer(&ITNMeetingHistoryItem::GetDurationInMinutes, static_cast<uint32_t>(std::ceil(seconds / 60.0)));
    item.setAnswer(&ITNMeetingHistoryItem::HasRecording, !recording.empty());
    // A local recording's path is percent-escaped: ";" separates paths.
    const std::string path = base::stringByAddingPercentEncodingWithAllowedCharacters(
        recording.string(), base::CharacterSet::urlPathAllowedCharacterSet());
    item.setAnswer(&ITNMeetingHistoryItem::GetRecordingPath, QorString(path));
}

} // namespace

void SimWorkingDay::seedMeetingEnd(SimBusinessLayer& business, const std::filesystem::path& recordingFolder)
{
    auto alive = std::make_shared<bool>(true);
    // Each running meeting ends once for its command; the first to end (the
    // user's own, recorded) joins the history with its recording.
    auto ending = std::make_shared<bool>(false);
    auto recorded = std::make_shared<bool>(false);
    business.confApp().setConfCommandListener([&business, recordingFolder, alive, ending, recorded](int32_t cmd) {
        if (cmd != kEndMeetingForAllCommand || *ending || !business.confApp().isMeetingRunning())
            return;
        *ending = true;
        base::dispatch::mainAfter(SimPTApp::kReportDelay, [&business, recordingFolder, ending, recorded, alive = std::weak_ptr<bool>(alive)] {
            if (alive.expired())
                return;
            *ending = false;
            // The meeting's computer audio ends with it (the phone then
            // places calls without taking over a meeting's audio).
            business.confApp().audio().setAudioType(kNoAudio);
            business.raiseConfStatus(kMeetingEndedStatus, kEndedWithoutReason);
            if (std::exchange(*recorded, true))
                return;
            SimRecord& record = business.confApp().record();
            record.finishRecording();
            const double seconds = record.localRecordings().empty() ? 0 : record.localRecordings().back().recordedSeconds();
            addOwnMeetingToHistory(business.ptApp().meetingHelper(), saveOwnRecording(record, recordingFolder), seconds);
            business.raisePTApp([](ITNPTAppSink& sink) { sink.OnScheduleEvent(kHistoryListedEvent, 0, nullptr); });
        });
    });
}

} // namespace sim
