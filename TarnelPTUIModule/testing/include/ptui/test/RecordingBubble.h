#pragma once

#include <string>

#include "chatlists/VMChatNotificationWindowController.h"
#include "ui/Image.h"

namespace ptui::test {

// The floating new-message bubble (built by a later issue): what it shows
// and how often it popped up.
class RecordingBubble final : public VMChatNotificationWindowController {
public:
    void setUserName(const std::string& name) override { userName = name; }
    void setMessage(const std::string& text) override { message = text; }
    void setImage(const ui::ImageRef& picture) override { image = picture; }
    void setSessionID(const std::string& id) override { sessionID = id; }
    void setMessageID(const std::string& id) override { messageID = id; }
    void popupBubble() override { ++popups; }

    std::string userName;
    std::string message;
    ui::ImageRef image;
    std::string sessionID;
    std::string messageID;
    int popups { 0 };
};

} // namespace ptui::test
