#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

// The in-meeting chat: docked in the side panel or in a window of its own.
//
// Not built yet: its queries answer NO and its operations do nothing.
class VPConfChatMgr : public base::Object {
public:
    // Whether chat shows, in its window or docked and expanded.
    virtual bool isChatShowing() const { return false; }
    // Chat messages not read yet.
    virtual int32_t unread() const { return 0; }
    // Whether the separate chat window is visible.
    virtual bool isChatWindowOpening() const { return false; }
    virtual void closeChat() { }
    // Chooses the recipient of the docked chat (-2 keeps the current one).
    virtual void selectChatUser(int32_t /*chatId*/) { }
    virtual void showChatWindow(int32_t /*chatId*/) { }
    virtual void setUnread(int32_t /*count*/) { }
    virtual void reloadMessages() { }
    virtual void windowDidEnterFullScreen() { }
    virtual void windowDidExitFullScreen() { }
    virtual void allowAttendeeChatWithStatus(bool /*allowed*/) { }
    virtual void hostChangedWithId(uint32_t /*userId*/) { }
    virtual void coHostChangedWithId(uint32_t /*userId*/) { }
    virtual void sendingShareDidStarted() { }
    virtual void sendingShareDidStopped() { }
    // Asked by the toolbar's chat badge.
    virtual int32_t getUnreadChatCount() const { return 0; }

    // Asked by the toolbar controller when a participant changes.
    virtual void onUserUpdated() { }
    // Told by the UI manager when the meeting is ready (with the chat
    // manager's own steps; until then nothing).
    virtual void onConfReady() { }
    // Lets the next chat go to that webinar attendee (by messaging id); the
    // participants panel asks it before opening the chat.
    virtual void setCanChat2WebinarAttendee(const std::string& /*jid*/) { }
    // Told by the Q&A manager when the webinar's attendees change: one
    // attendee's entry among the recipients, a removed attendee, the whole list.
    virtual void chatAttendeeUpdatedWithNodeID(uint32_t /*nodeId*/) { }
    virtual void attendeeRemovedWithNodeID(uint32_t /*nodeId*/) { }
    virtual void updateUserlist() { }

protected:
    VPConfChatMgr() = default;
};
