#pragma once

#include <cstdint>

#include "business/IVelaQABuddy.h"
#include "sim/Recorder.h"

namespace sim {

// A webinar attendee of the simulated Q&A component; its calls are logged as
// made on "attendee <id>".
class SimQABuddy final : public IVelaQABuddy {
public:
    SimQABuddy(CallLog& log, uint32_t userId, QorString jid, QorString screenName);

    const QorString& GetJID() override;
    const QorString& GetScreenName() override;
    uint32_t GetUserId() override;
    bool IsHandRaised() override;
    bool HasLeft() override;

    const QorString& jid() const { return m_jid; }
    void setScreenName(QorString name) { m_screenName = std::move(name); }
    const QorString& screenName() const { return m_screenName; }
    void setHandRaised(bool raised) { m_handRaised = raised; }
    void setHasLeft(bool left) { m_hasLeft = left; }

private:
    Recorder m_recorder;
    uint32_t m_userId;
    QorString m_jid;
    QorString m_screenName;
    bool m_handRaised { false };
    bool m_hasLeft { false };
};

} // namespace sim
