#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "chatlists/VMChatAlertWindowControllerDelegate.h"
#include "ui/Forward.h"

// The one shared chat alert sheet ("You have been removed from this group.",
// deleting a contact, blocking a contact, group meetings).
//
// Not built yet: nothing makes the shared alert. What is here is what the
// chat panes rely on: the texts of a type, the confirm button's message to
// the delegate and closing a shown alert.
class VMChatAlertWindowController : public base::Object {
public:
    // Alert types: clear the chat history; the user was removed from the
    // group; start a group video meeting, a group meeting without video;
    // invite the whole group; delete a contact; block a contact.
    static constexpr int64_t kClearHistory = 0;
    static constexpr int64_t kRemovedFromGroup = 2;
    static constexpr int64_t kGroupVideo = 3;
    static constexpr int64_t kGroupScreenShare = 4;
    static constexpr int64_t kInviteGroup = 5;
    static constexpr int64_t kDeleteContact = 7;
    static constexpr int64_t kBlockContact = 10;

    // The shared alert; nil while there is none.
    static VMChatAlertWindowController* sharedAlert();
    // Puts an alert in the shared place (null empties it), for the code that
    // makes it and for tests.
    static void setSharedAlert(std::shared_ptr<VMChatAlertWindowController> alert);
    // When the alert is visible: drops its delegate, ends its sheet and closes it.
    static void closeAlertWindow();

    virtual VMChatAlertWindowControllerDelegate* delegate() { return m_delegate; }
    // Not retained; nil drops it.
    virtual void setDelegate(VMChatAlertWindowControllerDelegate* delegate) { m_delegate = delegate; }
    // The confirm button's action: tells the delegate, with the sheet as sender.
    void confirm();
    // Sets the title, text and buttons of the type.
    virtual void setAlertType(int64_t type);
    int64_t alertType() const { return m_alertType; }
    virtual void setTitle(const std::string& title) { m_title = title; }
    const std::string& title() const { return m_title; }
    virtual void setContent(const std::string& content) { m_content = content; }
    const std::string& content() const { return m_content; }
    const std::vector<std::string>& buttonTitles() const { return m_buttonTitles; }
    virtual void updateUI() { }
    // The sheet's window; nil until the alert is built.
    virtual ui::WindowRef window() { return nullptr; }

protected:
    VMChatAlertWindowController() = default;

private:
    VMChatAlertWindowControllerDelegate* m_delegate { nullptr };
    int64_t m_alertType { 0 };
    std::string m_title;
    std::string m_content;
    std::vector<std::string> m_buttonTitles;
};
