#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Image.h"

class VMChatMgr;

// The floating new-message bubble.
//
// Not built yet: it keeps what it is given and shows nothing.
class VMChatNotificationWindowController : public base::Object {
public:
    virtual void setChatMgr(const std::weak_ptr<VMChatMgr>& /*chatMgr*/) { }
    virtual void setUserName(const std::string& /*name*/) { }
    virtual void setMessage(const std::string& /*message*/) { }
    virtual void setImage(const ui::ImageRef& /*image*/) { }
    virtual void setSessionID(const std::string& /*sessionID*/) { }
    virtual void setMessageID(const std::string& /*messageID*/) { }
    // Shows the bubble (or keeps it up) for another 4 s.
    virtual void popupBubble() { }
    virtual void close() { }
    virtual void cleanUp() { }

protected:
    VMChatNotificationWindowController() = default;
};
