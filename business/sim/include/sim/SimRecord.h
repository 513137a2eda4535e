#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "business/IQorRecordAPI.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"
#include "sim/SimLocalRecording.h"
#include "sim/SimTemporaryFolder.h"

namespace sim {

// A record layout as the recording keeps it: a copy of what it was handed.
struct SimRecordLayout {
    int32_t count { 0 };
    int32_t layoutType { 0 };
    std::vector<RecordLayoutBlock> blocks; // the `count` valid blocks
};

// Recording of the running meeting: the recording states a test sets, the
// requests the module makes, the last layout and screen size it handed over,
// and which local recordings were converted.
class SimRecord final : public IQorRecordAPI {
public:
    explicit SimRecord(CallLog& log);

    bool IsTranscodeOk(const QorString& path, bool& hasAudioFile) override;
    int SetActiveVideoUser(uint32_t userId) override;
    int32_t GetMyRecordingStatus() override;
    bool IsMeetingRecording() override;
    bool CanRecord() override;
    int32_t GetMyLocalRecordState() override;
    int32_t GetLocalRecordStatus() override;
    int32_t GetCloudRecordStatus() override;
    bool IsLocalRecordPaused() override;
    bool IsCloudRecordPaused() override;
    bool IsCloudRecordInProgress() override;
    bool IsMeetingCloudRecordInProgress() override;
    bool CanStartLocalRecord() override;
    bool CanStartCloudRecord() override;
    QorString GetRecordPath() override;
    bool StartRecord(const QorString& folder, const RecordLayout* layout, int32_t reserved) override;
    bool StopRecord(bool flag) override;
    bool PauseLocalRecord() override;
    bool ResumeLocalRecord() override;
    bool PauseCloudRecord() override;
    bool ResumeCloudRecord() override;
    bool UpdateRecordLayout(const RecordLayout* layout) override;
    bool SetScreenResolution(uint32_t packed) override;
    bool GetLocalSaveFolder(QorString& folder) override;
    int32_t GetDefaultRecordPath(QorString& path) override;
    void SetDefaultRecordPath(const QorString& path) override;
    // The five recording options answer what was last set through their
    // setters (or through answers()); none is on until then.
    bool IsRecordAudioTrackOn() override;
    void SetRecordAudioTrackOn(bool on) override;
    bool IsOptimizeForThirdEditorOn() override;
    void SetOptimizeForThirdEditorOn(bool on) override;
    bool IsAddTimestampOn() override;
    void SetAddTimestampOn(bool on) override;
    bool IsRecordDuringSharingOn() override;
    void SetRecordDuringSharingOn(bool on) override;
    bool IsSideBySideRecordOn() override;
    void SetSideBySideRecordOn(bool on) override;
    // The default recording folder; empty (the getter answers 0) until set.
    const std::string& defaultRecordPath() const { return m_defaultRecordPath; }

    // The folder GetLocalSaveFolder hands out (UTF-8); unless set, the
    // served record path (empty when not serving).
    void setLocalSaveFolder(std::string folder) { m_localSaveFolder = std::move(folder); }

    // What the plain queries answer.
    Answers& answers() { return m_answers; }

    // A recording at `path` that was converted, with or without an audio file.
    void setTranscoded(const std::string& path, bool hasAudioFile) { m_transcoded[path] = hasAudioFile; }
    // The user the recording follows, as the speaker view last said.
    uint32_t activeVideoUser() const { return m_activeVideoUser; }
    // The layout of the last start request or layout update; none before.
    const std::optional<SimRecordLayout>& lastLayout() const { return m_lastLayout; }

    // ---- The recording service ----
    // From now on the recording answers as the service does for a user who
    // may record locally (the cloud is not offered): the record path is the
    // given folder, which the recording owns and removes when it goes; a
    // start makes the recording's folder in the folder asked for and starts
    // it; pause, resume and stop change the statuses the queries answer. A
    // request that does not fit the state is refused (NO) and changes
    // nothing. Every change is told through `reportStatus` (the conference
    // sends the status event on).
    void serveLocalRecordings(SimLocalRecording::Meeting meeting, std::unique_ptr<SimTemporaryFolder> recordPath,
                              std::function<void()> reportStatus);
    // Writes a stopped local recording's media into its folder; called once
    // per recording at the stop, before the stop is reported.
    using RecordingWriter = std::function<void(const SimLocalRecording&)>;
    void setRecordingWriter(RecordingWriter writer) { m_writer = std::move(writer); }
    // The served record path (empty when not serving).
    std::filesystem::path recordPath() const;
    // The meeting ended: a recording running or paused stops as if the stop
    // were asked for (its media written, the stop reported); false when none runs.
    bool finishRecording() { return m_running && stopServed(); }
    // The recording running or paused now, if any.
    const std::optional<SimLocalRecording>& runningRecording() const { return m_running; }
    // The stopped local recordings, oldest first.
    const std::vector<SimLocalRecording>& localRecordings() const { return m_finished; }

private:
    void keep(const RecordLayout* layout);
    bool startServed(const QorString& folder);
    bool stopServed();
    bool pauseServed(bool pause);
    void answerStatus(int32_t localStatus);
    static double wallNow();

    Recorder m_recorder;
    Answers m_answers;
    std::map<std::string, bool> m_transcoded;
    uint32_t m_activeVideoUser { 0 };
    std::optional<SimRecordLayout> m_lastLayout;
    // The service, once served.
    std::unique_ptr<SimTemporaryFolder> m_recordPath;
    SimLocalRecording::Meeting m_meeting;
    std::function<void()> m_reportStatus;
    RecordingWriter m_writer;
    std::optional<SimLocalRecording> m_running;
    std::vector<SimLocalRecording> m_finished;
    std::optional<std::string> m_localSaveFolder;
    std::string m_defaultRecordPath;
};

} // namespace sim
