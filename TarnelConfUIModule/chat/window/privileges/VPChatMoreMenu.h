#pragma once

#include <memory>

#include "base/Subscriptions.h"

class VMCustomMenuButton;
class VPChatInMeetingWindowCtrl;

// The chat window's More menu and what it starts that is not about
// privileges: the items shown for the user's role and the chat's place,
// saving the chat with its notice and the way to the saved file's folder,
// and merging the chat window into the meeting window.
class VPChatMoreMenu {
public:
    static constexpr double kSavedNoticeSeconds = 5;
    static constexpr double kSeparatorHeight = 9;

    explicit VPChatMoreMenu(VPChatInMeetingWindowCtrl& owner) : m_owner(owner) { }

    void updateMoreButton();
    void resetMenu();
    void moreButtonClicked();
    void docktoVideoWindow();
    void saveFile();
    void showInFinder();
    void closeTip();
    void hideTipView();
    // The strip shows the page of that identifier until `seconds` from now.
    void showTipPage(const char* page, double seconds);
    void cleanUp() { m_tipHide.cancelAll(); }

private:
    bool addsHostSection() const;
    bool addsDockItem() const;
    std::shared_ptr<VMCustomMenuButton> makeHostSeparator() const;

    VPChatInMeetingWindowCtrl& m_owner;
    base::Subscriptions m_tipHide;
};
