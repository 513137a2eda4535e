#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"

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
    // Asked by the participants panel: the own user hosts the main meeting
    // while in a breakout room.
    virtual bool isMasterConfHost() const { return false; }
    // For the toolbar's tips manager: the breakout-rooms button's action.
    virtual void onBOButtonClicked() { }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }
    // Asked by the toolbar's breakout button and its badge (sender may be null).
    virtual void onBOButtonClicked(const ui::ViewRef& /*sender*/) { }
    virtual int32_t unsignedAttendeeCount() const { return 0; }

    // Asked by the toolbar's breakout-rooms button.
    virtual bool isBOButtonVisible() const { return false; }
    // 0 asks about the local user.
    virtual bool IsDisplayAsCoHost(uint32_t /*userId*/) const { return false; }
    // The conference shows that user as the main meeting's host.
    virtual bool IsDisplayAsHost(uint32_t /*userId*/) const { return false; }
    virtual bool isBOInStopping() const { return false; }

    // Asked by the toolbar controller: the unassigned-attendee notice at
    // meeting start, and every breakout dialog closing on entering the waiting room.
    virtual bool shouldShowBOUnassignedTip() const { return false; }
    virtual void hideAllDlg() { }

protected:
    VMBreakoutSessionMgr() = default;
};
