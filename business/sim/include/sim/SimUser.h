#pragma once

#include <cstdint>

#include "business/IQorUser.h"
#include "sim/Recorder.h"

namespace sim {

// One participant of the running meeting, by user id; its calls are logged
// as made on "user <id>".
class SimUser final : public IQorUser {
public:
    SimUser(CallLog& log, uint32_t userId);

    const QorString& GetBigPicturePath() override;
    const QorString& GetPicturePath() override;
    bool IsPictureDownloaded() override;
    bool IsPureCallInUser() override;
    bool IsH323User() override;
    QorAudioStatus_s GetAudioStatus() override;

    uint32_t userId() const { return m_userId; }
    // Setting a picture path marks the picture downloaded when it is not empty.
    void setPicturePaths(const QorString& picturePath, const QorString& bigPicturePath);
    void setPictureDownloaded(bool downloaded) { m_pictureDownloaded = downloaded; }
    void setPureCallInUser(bool pureCallIn) { m_pureCallIn = pureCallIn; }
    void setH323User(bool h323) { m_h323 = h323; }
    void setAudioStatus(QorAudioStatus_s status) { m_audioStatus = status; }

private:
    Recorder m_recorder;
    uint32_t m_userId;
    QorString m_picturePath;
    QorString m_bigPicturePath;
    bool m_pictureDownloaded { false };
    bool m_pureCallIn { false };
    bool m_h323 { false };
    QorAudioStatus_s m_audioStatus;
};

} // namespace sim
