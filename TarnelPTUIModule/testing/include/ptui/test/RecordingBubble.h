/*
 * Stores what the bubble is given in public fields and then passes the same value to the base
 * class, so the real bubble still does its work while a test reads the copies. A field holds only
 * the latest value, whereas the popup count grows over the bubble's life.
 */
#pragma once

#include <memory>
#include <string>

#include "chatlists/VMChatNotificationWindowController.h"
#include "ui/Image.h"

namespace ptui::test {

// The real new-message bubble, which also notes what it was given and how
// often it popped up.
class RecordingBubble final : public VMChatNotificationWindowController {
public:
    static std::shared_ptr<RecordingBubble> create()
    {
        // The private constructor is out of reach for std::make_shared, hence the plain new;
        // init() runs once the shared pointer owns the bubble.
        std::shared_ptr<RecordingBubble> bubble(new RecordingBubble());
        bubble->init();
        return bubble;
    }

    void setUserName(const std::string& name) override
    {
        userName = name;
        VMChatNotificationWindowController::setUserName(name);
    }
    void setMessage(const std::string& text) override
    {
        message = text;
        VMChatNotificationWindowController::setMessage(text);
    }
    void setImage(const ui::ImageRef& picture) override
    {
        image = picture;
        VMChatNotificationWindowController::setImage(picture);
    }
    void setSessionID(const std::string& id) override
    {
        sessionID = id;
        VMChatNotificationWindowController::setSessionID(id);
    }
    void setMessageID(const std::string& id) override
    {
        messageID = id;
        VMChatNotificationWindowController::setMessageID(id);
    }
    void popupBubble() override
    {
        // Counted before the base call, so a request counts whatever the base then does with it.
        ++popups;
        VMChatNotificationWindowController::popupBubble();
    }

    std::string userName;
    std::string message;
    ui::ImageRef image;
    std::string sessionID;
    std::string messageID;
    int popups { 0 };

private:
    RecordingBubble() = default;
};

} // namespace ptui::test
