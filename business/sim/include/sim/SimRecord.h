#pragma once

#include <map>
#include <string>

#include "business/IQorRecordAPI.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// Recording of the running meeting: which local recordings were converted.
class SimRecord final : public IQorRecordAPI {
public:
    explicit SimRecord(CallLog& log);

    bool IsTranscodeOk(const QorString& path, bool& hasAudioFile) override;
    int SetActiveVideoUser(uint32_t userId) override;
    int32_t GetMyRecordingStatus() override;
    bool IsMeetingRecording() override;
    bool CanRecord() override;
    const QorString& GetRecordPath() override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }

    // A recording at `path` that was converted, with or without an audio file.
    void setTranscoded(const std::string& path, bool hasAudioFile) { m_transcoded[path] = hasAudioFile; }
    // The user the recording follows, as the speaker view last said.
    uint32_t activeVideoUser() const { return m_activeVideoUser; }

private:
    Recorder m_recorder;
    Answers m_answers;
    std::map<std::string, bool> m_transcoded;
    uint32_t m_activeVideoUser { 0 };
};

} // namespace sim
