#pragma once

// The meeting the recording tests run in: the module brought up as the host
// does, the local user in a meeting of three, the meeting's own UI (its
// recording and live-stream managers, its meeting window), and made ready. The alerts are
// the real alert manager's windows and the tips the real toolbar's centred
// tips; the recording interface answers what a test sets on the simulated
// layer; the file system's free room is what the test says.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "base/FileSystemSpace.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "confui/test/CentredTipsOnScreen.h"
#include "ReadyMeetingBringUp.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPAlertManager.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "ui/SavePanel.h"

namespace confui::test {

using RecordLog = std::vector<std::string>;

class RecordMeetingTest : public MeetingTest {
protected:
    static constexpr uint32_t kMyId = 16778240;
    static constexpr uint32_t kOtherId = kMyId + 1;
    static constexpr uint64_t kMegabyte = 1048576;

    void SetUp() override
    {
        MeetingTest::SetUp();
        bringUpReadyMeeting(layer(), kMyId, main, ui);
        if (HasFatalFailure())
            return;
        notes = std::make_unique<base::test::NotificationRecorder>();
    }
    void TearDown() override
    {
        notes.reset();
        ui::SavePanel::setScript({});
        base::FileSystemSpace::setMeasureForTesting({});
        main = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    std::shared_ptr<VMRecordMgr> record() const { return ui->recordMgr(); }
    std::shared_ptr<VMLiveStreamMgr> live() const { return ui->liveStreamMgr(); }
    sim::SimRecord& recording() { return confApp().record(); }
    template <class M, class V>
    void recordAnswers(M operation, V value)
    {
        recording().answers().set(operation, value);
    }
    // The own recording: state 1 with local or cloud status (1 recording, 2 paused).
    void setRecording(int32_t localStatus, int32_t cloudStatus)
    {
        recordAnswers(&IQorRecordAPI::GetMyRecordingStatus, localStatus || cloudStatus ? 1 : 0);
        recordAnswers(&IQorRecordAPI::GetMyLocalRecordState, localStatus ? 1 : 0);
        recordAnswers(&IQorRecordAPI::GetLocalRecordStatus, localStatus);
        recordAnswers(&IQorRecordAPI::GetCloudRecordStatus, cloudStatus);
        recordAnswers(&IQorRecordAPI::IsCloudRecordInProgress, cloudStatus != 0);
    }
    // Every volume has `megabytes` free (nullopt: cannot be read).
    static void setFreeMegabytes(std::optional<uint64_t> megabytes)
    {
        base::FileSystemSpace::setMeasureForTesting([megabytes](const std::filesystem::path&) -> std::optional<uint64_t> {
            if (!megabytes)
                return std::nullopt;
            return *megabytes * kMegabyte;
        });
    }
    // What the manager wrote to the conference's monitor log under "RecordUI".
    std::vector<std::string> monitorLines()
    {
        std::vector<std::string> lines;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::WriteMonitorLog))
            if (std::get<0>(call.arguments).str() == VMRecordMgr::kMonitorTag)
                lines.push_back(std::get<1>(call.arguments).str());
        return lines;
    }
    bool wroteMonitor(const std::string& line)
    {
        const auto lines = monitorLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The popping-up tips asked of the pre-meeting module, by message.
    std::vector<std::string> poppedTips() const
    {
        std::vector<std::string> tips;
        for (const auto& notification : notes->notifications("Noti_ConfPoppingUpTipRequest"))
            tips.push_back((*notification.userInfo())["Param_ConfPoppingUpTipMessage"].stringValue());
        return tips;
    }

    // The alerts on screen, as "<type>" or, for an alert without a type of
    // its own, as "0:<message>", in order of those.
    static RecordLog alertsShown()
    {
        RecordLog shown;
        for (const auto& alert : alertsOnScreen())
            shown.push_back(std::to_string(alert.type) + (alert.type ? "" : ":" + alert.message));
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    // The centred tips on screen or waiting, oldest first.
    static RecordLog tipsShown() { return centredTipTexts(); }

    std::shared_ptr<VMMainUIMgr> main;
    std::shared_ptr<VPConfUIMgr> ui;
    std::unique_ptr<base::test::NotificationRecorder> notes;
};

} // namespace confui::test
