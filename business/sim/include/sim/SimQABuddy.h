/*
 * Holds the state of one attendee in plain fields: a test or scenario sets them directly, and the
 * module reads the attendee through the virtual getters of IVelaQABuddy. The lower-case accessors
 * are inline and leave the recorder alone, so setting up or inspecting an attendee adds nothing to
 * the call log.
 */
#pragma once

#include <cstdint>

#include "business/IVelaQABuddy.h"
#include "sim/Recorder.h"

namespace sim {

// A webinar attendee of the simulated Q&A component; its calls are logged as
// made on "attendee <id>".
class SimQABuddy final : public IVelaQABuddy {
public:
    // The user id and the jid have no setter: they stay as given here, so the attendee remains
    // findable under the keys SimQAComponent looks it up by.
    SimQABuddy(CallLog& log, uint32_t userId, QorString jid, QorString screenName);

    const QorString& GetJID() override;
    const QorString& GetScreenName() override;
    uint32_t GetUserId() override;
    bool IsHandRaised() override;
    bool HasLeft() override;
    const QorString& GetDetail() override;
    bool CanTempTalk() override;
    bool IsTempTalking() override;
    bool IsAudioOn() override;
    bool IsAttentive() override;
    int32_t IsExcludedFromChat() override;

    const QorString& jid() const { return m_jid; }
    void setScreenName(QorString name) { m_screenName = std::move(name); }
    const QorString& screenName() const { return m_screenName; }
    void setHandRaised(bool raised) { m_handRaised = raised; }
    void setHasLeft(bool left) { m_hasLeft = left; }
    void setDetail(QorString detail) { m_detail = std::move(detail); }
    void setCanTempTalk(bool can) { m_canTempTalk = can; }
    void setTempTalking(bool talking) { m_tempTalking = talking; }
    void setAudioOn(bool on) { m_audioOn = on; }
    void setAttentive(bool attentive) { m_attentive = attentive; }
    // Not 0: the chat leaves the attendee out of its recipients.
    void setExcludedFromChat(int32_t excluded) { m_excludedFromChat = excluded; }

private:
    Recorder m_recorder;
    uint32_t m_userId;
    QorString m_jid;
    QorString m_screenName;
    bool m_handRaised { false };
    bool m_hasLeft { false };
    QorString m_detail;
    bool m_canTempTalk { false };
    bool m_tempTalking { false };
    bool m_audioOn { false };
    // Unlike the other flags this one starts out true: a new attendee counts as attentive until
    // setAttentive(false).
    bool m_attentive { true };
    int32_t m_excludedFromChat { 0 };
};

} // namespace sim
