#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "emoji/VMShareTokenFieldController.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/TextViewDelegate.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMChatFileItem;
class VMFileSharingWindowController;
class VPFriend;

// What the "Share a File" window tells the one who opened it; each call is
// optional (the defaults do nothing).
class VMFileSharingWindowControllerDelegate {
public:
    using JIDs = std::vector<std::string>;

    // The messaging layer took the share (or forward) to every destination.
    virtual void sharingWindowCtlDidSharedFile(VMFileSharingWindowController& /*controller*/,
                                               const std::shared_ptr<VMChatFileItem>& /*file*/,
                                               const JIDs& /*destinations*/)
    {
    }
    // It refused one, or the file is being deleted.
    virtual void sharingWindowCtlFailedSharedFile(VMFileSharingWindowController& /*controller*/,
                                                  const std::shared_ptr<VMChatFileItem>& /*file*/,
                                                  const JIDs& /*destinations*/)
    {
    }

protected:
    ~VMFileSharingWindowControllerDelegate() = default;
};

// The "Share a File" window: one shared file (its icon, who shared it and
// when, where it is already shared) and a picker of the chats and contacts
// to share it with, or to forward a chat's file message to. One window
// serves the whole process.
class VMFileSharingWindowController : public ui::WindowController,
                                      public ui::WindowDelegate,
                                      public ui::TextViewDelegate,
                                      public VMShareTokenFieldControllerDelegate {
public:
    using Text = std::optional<std::string>;
    using JIDs = std::vector<std::string>;

    static constexpr const char* kShareErrorDomain = "vela.us";
    static constexpr int64_t kShareErrorCode = 403;

    // initWithFileItem: the window is loaded on first show.
    static std::shared_ptr<VMFileSharingWindowController> create(const std::shared_ptr<VMChatFileItem>& file = nullptr);
    ~VMFileSharingWindowController() override;

    // The shared window, made on first use.
    static VMFileSharingWindowController* defaultWindowController();
    // Puts a window in the shared place (null empties it), for tests.
    static void setDefaultWindowController(std::shared_ptr<VMFileSharingWindowController> controller);

    // Directory search results and changed contacts, for the destination picker.
    virtual void addSearchResultFromWeb(const std::vector<std::shared_ptr<VPFriend>>& rows, const std::string& key);
    // Only while the window is on screen.
    virtual void updateUserInfo(const std::shared_ptr<VPFriend>& user);
    virtual void close();

    // File nil, forward flag NO, message ID and session ID nil.
    virtual void reset();
    const std::shared_ptr<VMChatFileItem>& file() const { return m_file; }
    // A different file goes to the picker as its reference file and is shown.
    virtual void setFile(const std::shared_ptr<VMChatFileItem>& file);
    // YES: the file is forwarded as the file message of a chat.
    virtual void setForwardFileMessage(bool forward) { m_forwardFileMessage = forward; }
    bool forwardFileMessage() const { return m_forwardFileMessage; }
    // The file message's ID and the chat it is in.
    virtual void setMessageID(const Text& messageID) { m_messageID = messageID; }
    const Text& messageID() const { return m_messageID; }
    virtual void setSessionID(const Text& sessionID) { m_sessionID = sessionID; }
    const Text& sessionID() const { return m_sessionID; }
    // Not retained.
    void setDelegate(VMFileSharingWindowControllerDelegate* delegate) { m_delegate = delegate; }
    // Closes the window, drops the file and the delegate.
    void cleanUp();

    using ui::WindowController::showWindow;
    // Shows the window with the focus in the destination picker.
    virtual void showWindow(const base::Object* sender);

    // The chosen destinations.
    std::vector<std::shared_ptr<VPFriend>> selections();
    // The share button's action.
    void performSharing();
    void validateBtnShare();
    void updateUI();

    // Owner and date: "Me, Today 09:05 AM".
    std::string fileDateDescription();
    // Where the file is shared: rooms as links, "Private", or its owner as a link.
    ui::AttributedString fileDstDescription();

    const std::shared_ptr<VMShareTokenFieldController>& tokenShareVC() const { return m_tokenShareVC; }
    const ui::TextFieldRef& txtDate() const { return m_txtDate; }
    const ui::TextViewRef& txtShared() const { return m_txtShared; }
    const ui::ButtonRef& btnShare() const { return m_btnShare; }
    const ui::ImageViewRef& imagePreview() const { return m_imagePreview; }

    bool windowShouldClose(ui::Window& window) override;
    bool clickedOnLink(ui::TextView& textView, const std::string& link, uint64_t charIndex) override;
    void shareTokenFieldControllerSelectionDidChanged(VMShareTokenFieldController& controller) override;

protected:
    VMFileSharingWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void addTokenField();
    JIDs selectedJIDs();
    bool sendShare(const JIDs& jids);
    void shareFailed(const JIDs& jids);

    std::shared_ptr<VMChatFileItem> m_file;
    bool m_forwardFileMessage { false };
    Text m_messageID;
    Text m_sessionID;
    VMFileSharingWindowControllerDelegate* m_delegate { nullptr };
    std::shared_ptr<VMShareTokenFieldController> m_tokenShareVC;

    ui::ViewRef m_viewBackground;
    ui::ImageViewRef m_imagePreview;
    ui::TextFieldRef m_txtDate;
    ui::TextViewRef m_txtShared;
    ui::TextFieldRef m_txtShareWith;
    ui::ViewRef m_viewShareTOken;
    // The share button and the button titled "Share" are one.
    ui::ButtonRef m_btnShare;
};
