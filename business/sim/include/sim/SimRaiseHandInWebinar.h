#pragma once

#include <cstdint>
#include <set>

#include "business/IVelaRaiseHandInWebinar.h"
#include "sim/Recorder.h"

namespace sim {

// The webinar's raised hands: the user's own and those of other attendees,
// by user id.
class SimRaiseHandInWebinar final : public IVelaRaiseHandInWebinar {
public:
    explicit SimRaiseHandInWebinar(CallLog& log);

    int32_t GetRaisedHandCount() override;
    bool IsMyHandRaised() override;
    int RaiseMyHand() override;
    // Empty text lowers the user's own hand; a text that is not a user id
    // changes nothing.
    int LowerHand(const QorString& userId) override;
    int LowerAllHands() override;

    void setAttendeeHandRaised(uint32_t userId, bool raised);

private:
    Recorder m_recorder;
    bool m_myHandRaised { false };
    std::set<uint32_t> m_raised;
};

} // namespace sim
