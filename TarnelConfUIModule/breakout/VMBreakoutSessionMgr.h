#pragma once

#include <cstdint>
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

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }

    // Asked by the toolbar's breakout-rooms button.
    virtual bool isBOButtonVisible() const { return false; }
    // 0 asks about the local user.
    virtual bool IsDisplayAsCoHost(uint32_t /*userId*/) const { return false; }
    virtual bool isBOInStopping() const { return false; }

protected:
    VMBreakoutSessionMgr() = default;
};
