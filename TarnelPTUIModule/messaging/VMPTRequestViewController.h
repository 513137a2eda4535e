#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

class VMPTRequestView;
class VMPTRoundImageView;
class VMSubscribeRequestAdapter;

// What a contact-request row asks of the window that lists the rows; both
// optional.
class VMPTRequestRowsOwner {
public:
    virtual ~VMPTRequestRowsOwner() = default;
    virtual void updateUnreadMessageUI() { }
    virtual void reloadViews() { }
};

// One row of the contact requests list: the other user's avatar, name and
// e-mail, a line saying what state the request is in, and the buttons that
// fit that state (Accept and Decline for a received pending request, Chat
// once accepted). A close button shows while the mouse is over the row and
// deletes the request. Every step waits for the messenger's yes.
class VMPTRequestViewController : public ui::ViewController {
public:
    static constexpr const char* kFriendDoubleClickNotification = "FriendDoubleClick";
    // Request states.
    static constexpr int32_t kPending = 0;
    static constexpr int32_t kAccepted = 1;
    static constexpr int32_t kDeclined = 2;

    // Loads the row's view and keeps the request.
    static std::shared_ptr<VMPTRequestViewController> initWithRequestInfo(std::shared_ptr<VMSubscribeRequestAdapter> request);
    ~VMPTRequestViewController() override;

    void loadView() override;
    void awakeFromNib();
    void updateView();
    void clickFirstButton();
    void clickSecondButton();
    void removeView();
    void hideRemoveButton(bool hide);
    void cleanUp();

    const std::shared_ptr<VMSubscribeRequestAdapter>& requestInfo() const { return m_requestInfo; }
    void setRequestInfo(std::shared_ptr<VMSubscribeRequestAdapter> request) { m_requestInfo = std::move(request); }
    // Not retained.
    std::shared_ptr<VMPTRequestRowsOwner> windowController() const { return m_windowController.lock(); }
    void setWindowController(const std::shared_ptr<VMPTRequestRowsOwner>& owner) { m_windowController = owner; }
    bool enableChat() const { return m_enableChat; }

    // ---- Outlets ----
    const std::shared_ptr<VMPTRoundImageView>& imageView() const { return m_imageView; }
    const ui::TextFieldRef& name() const { return m_name; }
    const ui::TextFieldRef& info() const { return m_info; }
    const ui::ButtonRef& firstButton() const { return m_firstButton; }
    const ui::ButtonRef& secondButton() const { return m_secondButton; }
    const ui::ButtonRef& closeButton() const { return m_closeButton; }

protected:
    VMPTRequestViewController() = default;

private:
    void fillAvatar(const class VMBuddyAdapter& buddy);
    void fillName(const class VMBuddyAdapter& buddy);
    void showPendingReceived();
    void showPendingSent();
    void showAccepted(const class VMBuddyAdapter& buddy);
    void showDeclined();
    void setBackShown(bool shown);

    std::shared_ptr<VMSubscribeRequestAdapter> m_requestInfo;
    std::weak_ptr<VMPTRequestRowsOwner> m_windowController;
    std::shared_ptr<VMPTRoundImageView> m_imageView;
    ui::TextFieldRef m_name;
    ui::TextFieldRef m_info;
    ui::ButtonRef m_firstButton;
    ui::ButtonRef m_secondButton;
    ui::ButtonRef m_closeButton;
    bool m_enableChat { false };
};
