#pragma once

#include <optional>
#include <string>

#include "base/Object.h"

// The breakout-room manager, held by the central UI manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMBreakoutSessionMgr : public base::Object {
public:
    virtual bool isBOHost() const { return false; }
    virtual bool isBOSession() const { return false; }
    virtual void onBOModeratorChanged() { }
    // The breakout room's name; nothing when empty.
    virtual std::optional<std::string> getMeetingName() const { return std::nullopt; }
    virtual bool isBOModerator() const { return false; }
    // For the toolbar's tips manager: the breakout-rooms button's action.
    virtual void onBOButtonClicked() { }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }

protected:
    VMBreakoutSessionMgr() = default;
};
