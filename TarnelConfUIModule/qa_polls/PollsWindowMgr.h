#pragma once

#include <cstdint>

#include "base/Object.h"

// The process-wide manager of the poll windows.
//
// Not built yet: what the notification hub tells it is declared and does
// nothing; the shared accessor answers nil, as none exists.
class PollsWindowMgr : public base::Object {
public:
    static PollsWindowMgr* sharedInstance() { return nullptr; }

    virtual void onHostChanged(uint32_t /*userId*/) { }
    virtual void onCoHostChanged(uint32_t /*userId*/) { }
    virtual void voteUserCountChanged() { }
    // Asked by the toolbar's polling button.
    virtual void showPollWindow() { }
    // Closes the poll launch and result windows.
    virtual void closeAllPollWindow() { }

protected:
    PollsWindowMgr() = default;
};
