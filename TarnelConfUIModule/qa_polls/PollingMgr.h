#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Singleton.h"

// The meeting's polls, one manager shared by the meeting.
//
// Not built yet: what the toolbar asks of it is declared and answers NO;
// none is made unless a test puts one in place.
class PollingMgr : public base::Object {
public:
    // Null while there is none.
    static PollingMgr* sharedInstance() { return sharedSlot().get(); }
    static void setSharedInstance(std::shared_ptr<PollingMgr> manager) { sharedSlot().setForTesting(std::move(manager)); }

    // The webinar host may run polls, or a poll waits for the user's answer
    // or shows its results.
    virtual bool hasPollCapability() const { return false; }

protected:
    PollingMgr() = default;

private:
    static base::Singleton<PollingMgr>& sharedSlot()
    {
        static base::Singleton<PollingMgr> shared([] { return std::shared_ptr<PollingMgr>(); });
        return shared;
    }
};
