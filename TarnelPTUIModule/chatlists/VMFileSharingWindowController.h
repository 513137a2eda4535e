#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

class VMChatFileItem;
class VPFriend;

// The shared file-sharing window, which picks recipients for a file.
//
// Not built yet: only what the buddy-list events, the chat manager and the
// chat pane's share command ask of it, doing nothing; nothing makes the
// shared window yet.
class VMFileSharingWindowController : public base::Object {
public:
    // The shared window; nil while there is none.
    static VMFileSharingWindowController* defaultWindowController();
    // Puts a window in the shared place (null empties it), for the code that
    // makes it and for tests.
    static void setDefaultWindowController(std::shared_ptr<VMFileSharingWindowController> controller);

    // Adds server search results for its recipient field.
    virtual void addSearchResultFromWeb(const std::vector<std::shared_ptr<VPFriend>>& /*rows*/,
                                        const std::string& /*key*/) { }
    virtual void updateUserInfo(const std::shared_ptr<VPFriend>& /*user*/) { }
    virtual void close() { }

    // ---- Sharing a chat's file ----
    // Clears the file, the forward flag, the message ID and the session ID.
    virtual void reset() { }
    // The file to share.
    virtual void setFile(const std::shared_ptr<VMChatFileItem>& /*file*/) { }
    // YES: the file is forwarded as the file message of a chat.
    virtual void setForwardFileMessage(bool /*forward*/) { }
    // The file message's XMPP ID and the chat it is in.
    virtual void setMessageID(const std::optional<std::string>& /*messageID*/) { }
    virtual void setSessionID(const std::optional<std::string>& /*sessionID*/) { }
    // Shows the window with the focus in its recipient field.
    virtual void showWindow(const base::Object* /*sender*/) { }

protected:
    VMFileSharingWindowController() = default;
};
