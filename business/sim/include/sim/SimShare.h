#pragma once

#include <map>
#include <memory>

#include "business/IQorShareAPI.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"
#include "sim/SimShareSource.h"

namespace sim {

// Screen sharing in the running meeting: the local share status and which
// users share something.
class SimShare final : public IQorShareAPI {
public:
    explicit SimShare(CallLog& log);
    ~SimShare();

    int32_t GetShareStatus() override;
    IQorShareSource* GetShareSourceByUserId(int32_t userId) override;
    uint32_t GetSharingUserId() override;
    uint32_t GetPureComputerAudioSharingUserId() override;
    int32_t IsReceivingShare() override;
    // Writes the answer to `paused` as a byte.
    bool IsSharePaused(uint8_t* paused) override;
    bool IsRemoteController(uint32_t userId) override;
    bool IsSendingComputerAudio() override;
    bool IsReceivingComputerAudio() override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }

    void setShareStatus(int32_t status) { m_shareStatus = status; }
    // A user starts or stops sharing.
    void setSharing(int32_t userId, bool sharing);
    // The share of a sharing user; null when the user shares nothing.
    SimShareSource* source(int32_t userId);

private:
    Recorder m_recorder;
    Answers m_answers;
    int32_t m_shareStatus { 0 };
    std::map<int32_t, std::unique_ptr<SimShareSource>> m_sources;
};

} // namespace sim
