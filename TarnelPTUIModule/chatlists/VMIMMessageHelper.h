#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"

class VMIMMsgSinkWrapper;
class VMIMStickerUISink;
class VMIMUserListEvents;
class VPFriend;

namespace base {
class Notification;
}

// Owns the two objects through which the business layer's messenger calls
// back into the chat side: the bridge (with the messaging sink and its event
// objects) and the private-sticker sink. The module root makes one; it makes
// both, registers them with the messenger after each successful sign-in (the
// bridge also when the main window loads), unregisters them when sign-out
// finishes, and frees them at clean-up, the bridge first. It also answers a
// few contact queries from the bridge's buddy-list events.
class VMIMMessageHelper : public base::Object {
public:
    using FriendList = std::vector<std::shared_ptr<VPFriend>>;

    // What createIMSink makes; an empty maker makes the real object.
    struct Makers {
        std::function<std::shared_ptr<VMIMMsgSinkWrapper>()> sinkWrapper;
        std::function<std::unique_ptr<VMIMStickerUISink>()> stickerSink;
    };

    static std::shared_ptr<VMIMMessageHelper> create();
    ~VMIMMessageHelper() override;

    // ---- The sinks ----
    // A new bridge and a new sticker sink, nothing registered.
    void createIMSink();
    // Makes the sinks when there is no bridge, then registers the bridge's sink.
    void resetIMSink();
    // Cleans the bridge up (its sink unregistered and freed) and drops it,
    // then unregisters and deletes the sticker sink.
    void destroyIMSink();
    // The one place tests put recording sinks in: the next createIMSink
    // uses these makers.
    void setMakers(Makers makers) { m_makers = std::move(makers); }
    // destroyIMSink, then stops observing; harmless when run again.
    virtual void cleanup();
    // The bridge, or nil after destroyIMSink.
    const std::shared_ptr<VMIMMsgSinkWrapper>& imSinkWrapper() const { return m_imSinkWrapper; }
    // The sticker sink, or null after destroyIMSink.
    VMIMStickerUISink* imStickerUISink() const { return m_imStickerUISink.get(); }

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
    // Out of line: the sticker sink's type is complete only there.
    VMIMMessageHelper();

private:
    void initNotifications();
    void onLogInIMNotification(const base::Notification& notification);
    void onLogoutFinishedNotification(const base::Notification& notification);
    std::shared_ptr<VMIMUserListEvents> userListEvents();
    void registerStickerSink();

    Makers m_makers;
    std::shared_ptr<VMIMMsgSinkWrapper> m_imSinkWrapper;
    std::unique_ptr<VMIMStickerUISink> m_imStickerUISink;
    base::Subscriptions m_subscriptions;
};
