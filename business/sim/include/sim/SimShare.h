#pragma once

#include <map>
#include <memory>

#include "business/IQorShareAPI.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"
#include "sim/SimStub.h"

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

    // What the plain queries answer.
    Answers& answers() { return m_answers; }

    void setShareStatus(int32_t status) { m_shareStatus = status; }
    // A user starts or stops sharing.
    void setSharing(int32_t userId, bool sharing);

private:
    Recorder m_recorder;
    Answers m_answers;
    int32_t m_shareStatus { 0 };
    std::map<int32_t, std::unique_ptr<SimStub<IQorShareSource>>> m_sources;
};

} // namespace sim
