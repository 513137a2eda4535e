#pragma once

#include <memory>
#include <string>

#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/TextField.h"
#include "ui/Image.h"
#include "ui/WindowController.h"

class VMChatMgr;
class VMPTRoundImageView;

// The new-message bubble: one small window that slides in at the top right
// of the module's screen when a chat message arrives, stays 4 s (held while
// the pointer rests on it, then 1 s after the pointer leaves), slides out to
// the right and closes. A click closes it at once and opens the session. The
// chat manager owns the one bubble, fills it and pops it up; without a chat
// manager it never shows.
class VMChatNotificationWindowController : public ui::WindowController {
public:
    static constexpr double kDisplaySeconds = 4;
    static constexpr double kAfterExitSeconds = 1;
    static constexpr double kRightMargin = 20;
    static constexpr double kTopMargin = 35;

    static std::shared_ptr<VMChatNotificationWindowController> create();
    ~VMChatNotificationWindowController() override;

    virtual void setChatMgr(const std::weak_ptr<VMChatMgr>& chatMgr) { m_chatMgr = chatMgr; }
    virtual void setUserName(const std::string& name);
    virtual void setMessage(const std::string& message);
    virtual void setImage(const ui::ImageRef& image);
    virtual void setSessionID(const std::string& sessionID) { m_sessionID = sessionID; }
    virtual void setMessageID(const std::string& messageID) { m_messageID = messageID; }
    const std::string& sessionID() const { return m_sessionID; }
    const std::string& messageID() const { return m_messageID; }

    // Shows the bubble, or keeps it up with the texts just set, for another 4 s.
    virtual void popupBubble();
    // The end of the display: slides out towards the main screen's right edge and closes.
    void onTimer();
    // A click anywhere on the bubble: it closes without sliding and the session opens.
    void mouseClicked();
    // The pointer on the bubble holds it; leaving gives it 1 s more.
    using ui::Responder::mouseEntered;
    using ui::Responder::mouseExited;
    void mouseEntered();
    void mouseExited();
    // Stops the timer.
    virtual void cleanUp();

    const ui::TextFieldRef& fromUserName() const { return m_fromUserName; }
    const ui::TextFieldRef& message() const { return m_message; }
    const std::shared_ptr<VMPTRoundImageView>& imageView() const { return m_imageView; }
    // The timer that ends the bubble; null while the bubble is held or gone.
    const std::shared_ptr<base::Timer>& timer() const { return m_timer; }

protected:
    VMChatNotificationWindowController() = default;
    // Loads the window at once; the image view acts for the controller.
    void init();
    void loadWindow() override;

private:
    void startTimer(double seconds);
    void stopTimer();

    ui::TextFieldRef m_fromUserName;
    ui::TextFieldRef m_message;
    std::shared_ptr<VMPTRoundImageView> m_imageView;
    std::string m_sessionID;
    std::string m_messageID;
    std::weak_ptr<VMChatMgr> m_chatMgr;
    std::shared_ptr<base::Timer> m_timer;
    base::Subscriptions m_subscriptions;
};
