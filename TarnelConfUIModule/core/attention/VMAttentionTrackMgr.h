#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/Timer.h"

// Tells the business layer whether the local user pays attention to the
// meeting (the application or its window in front). The reports are
// smoothed: becoming attentive is reported after a short random delay,
// becoming inattentive only after 25 to 40 seconds, and a quick return sends
// nothing. Once asked, it checks again every 5 seconds while the meeting
// tracks attention.
class VMAttentionTrackMgr : public base::Object {
public:
    static constexpr double kRecheckInterval = 5.0;

    static std::shared_ptr<VMAttentionTrackMgr> create();
    ~VMAttentionTrackMgr() override;

    virtual void cleanUp();
    // Compares the attention now with the last report and starts the
    // matching delayed report; then checks again after 5 seconds.
    void updateMyAttentionMode();
    // Attentive before the meeting is ready, while sharing, or while the
    // application is active.
    bool isCurrentAttentMode() const;
    void enterAttentionMode();
    // Counts down `delay` seconds in whole ticks; a running countdown only
    // gets shorter.
    void exitAttentionMode(float delay);
    // Reports the attention now when it differs from the last report.
    void changeAttentionTrackState();
    void onTimer();
    void stopTimer();

    // The attention last reported: YES = attentive.
    bool isInSilentMode() const { return m_isInSilentMode; }
    float delayTime() const { return m_delayTime; }
    int32_t clockCnt() const { return m_clockCnt; }
    bool isCountingDown() const { return m_ATtimer != nullptr; }

protected:
    VMAttentionTrackMgr() = default;

private:
    std::shared_ptr<base::Timer> m_ATtimer;
    float m_delayTime { 0 };
    int32_t m_clockCnt { 0 };
    bool m_isInSilentMode { true };
    base::Subscriptions m_countdown;
    base::Subscriptions m_pendingReport;
    base::Subscriptions m_pendingRecheck;
};
