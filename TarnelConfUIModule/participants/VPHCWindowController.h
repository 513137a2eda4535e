#pragma once

#include <cstdint>

#include "base/Object.h"

// The participants window and panel, held by the meeting window's manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VPHCWindowController : public base::Object {
public:
    virtual void userRenameWithId(uint32_t userId) { (void)userId; }
    virtual void updatePanelistItemUI(uint32_t userId) { (void)userId; }
    virtual void userFeedbackDidCleanedUp() { }
    virtual void onConfReady() { }
    virtual void close() { }
    // Promotes a webinar attendee to panelist.
    virtual void onMakePanelistById(int32_t /*userId*/) { }
    virtual void cleanUp() { }

protected:
    VPHCWindowController() = default;
};
