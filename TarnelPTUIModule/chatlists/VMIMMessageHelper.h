#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"

class VMIMMsgSinkWrapper;
class VMIMUserListEvents;
class VPFriend;

namespace base {
class Notification;
}

// Owns the bridge through which the business layer's messenger calls back
// into the chat side. The module root makes one; it makes the bridge (with
// its sink and event objects), registers the sink with the messenger after
// each successful sign-in and when the main window loads, unregisters it when
// sign-out finishes, and frees it at clean-up. It also answers a few contact
// queries from the bridge's buddy-list events.
//
// The messenger's private-sticker sink goes beside the messaging sink once
// custom emoji are built (the custom-emoji manager is still declared, see
// DECLARED.txt): nothing here registers one yet.
class VMIMMessageHelper : public base::Object {
public:
    using FriendList = std::vector<std::shared_ptr<VPFriend>>;

    static std::shared_ptr<VMIMMessageHelper> create();
    ~VMIMMessageHelper() override;

    // ---- The bridge ----
    void createIMSink();
    // Makes the bridge when there is none, then registers its sink.
    void resetIMSink();
    // Cleans the bridge up (its sink unregistered and freed) and drops it.
    void destroyIMSink();
    // destroyIMSink, then stops observing; harmless when run again.
    virtual void cleanup();
    // The bridge, or nil after destroyIMSink.
    const std::shared_ptr<VMIMMsgSinkWrapper>& imSinkWrapper() const { return m_imSinkWrapper; }

    // ---- Device status ----
    // Status 0 with result 1 is the end of a sound's playback: the chat manager
    // ends that voice message's playback and its answer is returned; any other
    // change answers NO.
    bool onDeviceStatusChanged(uint32_t status, uint32_t result, uint32_t handle);

    // ---- Contacts, asked of the bridge's buddy-list events; nil without them ----
    std::shared_ptr<VPFriend> getMyInfo();
    std::shared_ptr<VPFriend> getUserByJID(const std::string& jid);
    std::optional<FriendList> getAllUsersArray();
    // YES for a contact online on mobile or on the desktop.
    static bool isUserOnline(const std::shared_ptr<VPFriend>& contact);

protected:
    VMIMMessageHelper() = default;

private:
    void initNotifications();
    void onLogInIMNotification(const base::Notification& notification);
    void onLogoutFinishedNotification(const base::Notification& notification);
    std::shared_ptr<VMIMUserListEvents> userListEvents();

    std::shared_ptr<VMIMMsgSinkWrapper> m_imSinkWrapper;
    base::Subscriptions m_subscriptions;
};
