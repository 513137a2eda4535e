#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Object.h"

// The webinar Q&A windows, held by the central UI manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMQAUIMgr : public base::Object {
public:
    virtual void updateQAUI() { }
    // The local user attends a webinar (not a panelist).
    virtual bool isWebinarAttendee() const { return false; }
    virtual int32_t getOpenQuestionCount() const { return 0; }
    virtual void resortAllQuestion() { }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }
    // Asked by the toolbar's Q&A button.
    virtual void showQAWindow() { }
    // Closed when the local user goes into the waiting room.
    virtual void closeQAWindow() { }
    virtual int32_t getUnreadCount() const { return 0; }

    virtual bool isOldWebinar() const { return false; }
    virtual bool isStreamConflict() const { return false; }
    virtual bool isQAOff() const { return false; }

    // Asked by the toolbar controller when the host role changes.
    virtual void becomeHost() { }
    virtual void loseHost() { }
    // The messaging id of a webinar user by user id (the participants panel
    // moving a panelist to the attendees); nothing when unknown.
    virtual std::optional<std::string> getJIDByUserId(uint32_t /*userId*/) const { return std::nullopt; }

protected:
    VMQAUIMgr() = default;
};
