#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"

// Keeps the call status the business layer last reported and answers the
// host's question whether a join by meeting ID may start now.
class VPConferenceStatusIndicator : public base::Object {
public:
    static std::shared_ptr<VPConferenceStatusIndicator> init();
    ~VPConferenceStatusIndicator() override;

    // The status posted last (0 until one is).
    int32_t conferenceStatus() const { return m_conferenceStatus; }
    // The business layer's status, asked now.
    uint32_t fetchCallStatus();
    // No call in progress (status 0).
    bool canJoinByIDNow();
    bool isInMeeting();
    void cleanUp();

protected:
    VPConferenceStatusIndicator() = default;

private:
    void onMBRequestConfStatus();

    int32_t m_conferenceStatus { 0 };
    base::Subscriptions m_subscriptions;
};
