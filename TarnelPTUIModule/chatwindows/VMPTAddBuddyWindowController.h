#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "base/Value.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ProgressIndicator.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMAnotherChatButton;
class VMPTAddBuddyNotifyView;
class VMPTRoundImageView;
class VPFriend;

// The add-contact window: the user types one e-mail address; people of the
// user's organisation are added at once, anybody else who signed up gets a
// contact request, and for an address nobody signed up with the user may send
// an e-mail invitation or copy its text. After a request or an invitation the
// window counts down and closes itself. The contacts-and-chats panel makes it
// on first use and hands it the answers of both searches.
class VMPTAddBuddyWindowController : public ui::WindowController,
                                     public ui::WindowDelegate,
                                     public ui::TextFieldDelegate {
public:
    // Tab items by identifier.
    static constexpr const char* kMainTab = "main";
    static constexpr const char* kAnimationTab = "animation";
    static constexpr const char* kAddedTab = "added";
    static constexpr const char* kDoneTab = "done";
    static constexpr const char* kUnregisterTab = "unregister";
    static constexpr const char* kSendTab = "send";
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 250;
    // Names longer than this are cut and followed by "...".
    static constexpr size_t kMostNameCharacters = 30;

    static std::shared_ptr<VMPTAddBuddyWindowController> create();
    ~VMPTAddBuddyWindowController() override;

    bool isWindowVisible();
    // Centres the window on its screen and shows it.
    void centerAndShow();

    void loadWindow() override;
    void windowDidLoad() override;

    // ---- The form ----
    void controlTextDidChange(ui::TextField& field) override;
    void checkButtonStatus();
    void sendRequest();
    // The organisation search came back with these contacts.
    void onSearchByKeyBack(const std::string& key, const std::vector<std::shared_ptr<VPFriend>>& result);
    // The all-users search came back with these JIDs.
    void onSearchBuddyBack(const std::string& key, const std::vector<std::string>& jids);
    void updateViewWithJIDArray(const std::vector<std::string>& jids);
    void sendEmailInvitation();
    void copyInvitation();
    void copyAnotherInvitation();
    // The messenger's invitation text onto the general pasteboard; NO when there is none.
    bool copyToPasteboard();
    void startChat();
    void back();
    void onOK();
    // {"second": n, "button": "1" (the send tab's OK) or else the done tab's}.
    void autoCloseWithInfo(const base::Dictionary& info);
    void hideNofifyView();
    void windowWillClose(ui::Window& window) override;
    void cleanUp();

    // ---- Views ----
    // The identifier of the tab shown.
    std::string selectedTab() const;
    const ui::TextFieldRef& search() const { return m_search; }
    const std::shared_ptr<VMAnotherChatButton>& sendQuestButton() const { return m_sendQuestButton; }
    const ui::ButtonRef& startChatButton() const { return m_startChatButton; }
    const ui::ButtonRef& OKButton() const { return m_OKButton; }
    const ui::ButtonRef& approveOK() const { return m_approveOK; }
    const ui::ButtonRef& sendEmailButton() const { return m_sendEmailButton; }
    const ui::ButtonRef& copyButton() const { return m_copyButton; }
    const ui::ButtonRef& anotherCopyButton() const { return m_anotherCopyButton; }
    const ui::ButtonRef& backButton() const { return m_backButton; }
    const ui::ImageViewRef& imageView() const { return m_imageView; }
    const ui::TextFieldRef& info() const { return m_info; }
    const ui::TextFieldRef& addedTitle() const { return m_addedTitle; }
    const ui::TextFieldRef& approveInfo() const { return m_approveInfo; }
    const ui::TextFieldRef& unRegisterInfo() const { return m_unRegisterInfo; }
    const ui::ProgressIndicatorRef& progress() const { return m_progress; }
    const std::shared_ptr<VMPTRoundImageView>& avatar() const { return m_avatar; }
    const std::shared_ptr<VMPTAddBuddyNotifyView>& notifyView() const { return m_notifyView; }
    const std::shared_ptr<VMPTAddBuddyNotifyView>& anotherNotifyView() const { return m_anotherNotifyView; }
    const std::string& jid() const { return m_jid; }
    bool isSearchingByKey() const { return m_isSearchingByKey; }
    bool isAlreadyFriend() const { return m_isAlreadyFriend; }

protected:
    VMPTAddBuddyWindowController() = default;

private:
    void makeViews(const ui::ViewRef& content);
    ui::ViewRef makeTab(const char* identifier);
    void setUpTexts();
    void setUpLinkButtons(double contentWidth);
    void wireControls();
    void showTab(const char* identifier);
    void showNetworkError();
    void stopProgress();
    void enableForm();
    void sendContactRequest(const std::string& jid);
    void showAdded(const std::string& jid, bool isContact);
    void requestAutoClose(int second, const char* button);
    void showCopiedNotice(const std::shared_ptr<VMPTAddBuddyNotifyView>& notice);
    void cancelDelayed();
    // The address its delayed requests are filed under.
    const void* target() const { return static_cast<const base::Object*>(this); }

    ui::TextFieldRef m_search;
    std::shared_ptr<VMAnotherChatButton> m_sendQuestButton;
    ui::ButtonRef m_startChatButton;
    ui::ButtonRef m_OKButton;
    ui::ButtonRef m_sendEmailButton;
    ui::ButtonRef m_copyButton;
    ui::ButtonRef m_anotherCopyButton;
    ui::ButtonRef m_backButton;
    ui::ImageViewRef m_imageView;
    ui::ImageViewRef m_emailImageView;
    ui::ImageViewRef m_rightImageView;
    ui::ButtonRef m_approveOK;
    ui::TextFieldRef m_info;
    ui::TextFieldRef m_addedTitle;
    ui::TextFieldRef m_unRegisterTitle;
    ui::TextFieldRef m_unRegisterInfo;
    ui::TextFieldRef m_sendedInfo;
    ui::TextFieldRef m_approveTitle;
    ui::TextFieldRef m_approveInfo;
    ui::TabViewRef m_tabView;
    ui::ProgressIndicatorRef m_progress;
    std::shared_ptr<VMPTRoundImageView> m_avatar;
    std::shared_ptr<VMPTAddBuddyNotifyView> m_notifyView;
    std::shared_ptr<VMPTAddBuddyNotifyView> m_anotherNotifyView;
    std::string m_jid;
    std::string m_email;
    bool m_isSearchingByKey { false };
    bool m_isAlreadyFriend { false };
    base::Subscriptions m_subscriptions;
};
