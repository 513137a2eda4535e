#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"

// Runs the end of a meeting's user interface once the conference module has
// reported the leave: 0.1 s later, after the sink call has returned, the UI
// loader gets the leave reason, tears the meeting UI down, queues the end of
// the meeting for the pre-meeting side and is released.
class VMConfLifeTimeMgr : public base::Object {
public:
    static std::shared_ptr<VMConfLifeTimeMgr> create();
    // Made on first use; lives for the process.
    static VMConfLifeTimeMgr* sharedLifeTimeMgr();

    // `reason` is the meeting leave reason bit set.
    void leaveConference(int32_t reason);
    void leaveConfAction(int32_t reason);

protected:
    VMConfLifeTimeMgr() = default;

private:
    base::Subscriptions m_subscriptions;
};
