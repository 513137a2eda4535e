#pragma once

#include <map>
#include <string>

#include "business/IQorRecordAPI.h"
#include "sim/Recorder.h"

namespace sim {

// Recording of the running meeting: which local recordings were converted.
class SimRecord final : public IQorRecordAPI {
public:
    explicit SimRecord(CallLog& log);

    bool IsTranscodeOk(const QorString& path, bool& hasAudioFile) override;

    // A recording at `path` that was converted, with or without an audio file.
    void setTranscoded(const std::string& path, bool hasAudioFile) { m_transcoded[path] = hasAudioFile; }

private:
    Recorder m_recorder;
    std::map<std::string, bool> m_transcoded;
};

} // namespace sim
