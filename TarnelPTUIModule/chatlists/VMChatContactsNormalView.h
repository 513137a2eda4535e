#pragma once

#include <memory>

#include "chatlists/VMChatAlertWindowControllerDelegate.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "chatlists/rows/AvatarProfileCard.h"

class VMChatContactItemInfo;
class VMColorfulTitleButton;
class VMPTRoundImageView;
class VMPTStatusImage;
class VPFriend;
namespace ui {
class MenuItem;
class TextField;
}

// The row of one contact in the contacts panel's list and search results: the
// avatar, the name, the presence icon and text and the contact's status line.
// While the pointer is over it, Chat, Meet ("Invite to Meeting" during a
// meeting) and Call (with a phone number and a registered phone) take the
// presence's place; resting on the avatar opens the profile card; a right
// click offers the contact menu (meetings, favourites, auto answer, delete,
// block). A pending contact and the signed-in user get no buttons and no menu.
class VMChatContactsNormalView : public VMChatGroupListBaseView, public VMChatAlertWindowControllerDelegate {
public:
    // The context menu's tags.
    static constexpr long kTagStartWithVideo = 1;
    static constexpr long kTagInviteToMeeting = 2;
    static constexpr long kTagRemoveFavorite = 3;
    static constexpr long kTagAddFavorite = 4;
    static constexpr long kTagDelete = 5;
    static constexpr long kTagStartWithoutVideo = 6;
    static constexpr long kTagRemoveAutoAnswer = 7;
    static constexpr long kTagAddAutoAnswer = 8;
    static constexpr long kTagBlock = 9;

    static std::shared_ptr<VMChatContactsNormalView> create(const ui::Rect& frame = ui::Rect(0, 0, 300, 40));
    ~VMChatContactsNormalView() override;

    const std::shared_ptr<VMChatContactItemInfo>& itemInfo() const { return m_itemInfo; }
    void setItemInfo(std::shared_ptr<VMChatContactItemInfo> info) { m_itemInfo = std::move(info); }

    const std::shared_ptr<VMPTRoundImageView>& avatarImageView() const { return m_avatarImageView; }
    const std::shared_ptr<VMPTStatusImage>& statusView() const { return m_statusView; }
    const std::shared_ptr<ui::TextField>& onlineStatus() const { return m_onlineStatus; }
    const std::shared_ptr<ui::TextField>& statusInfo() const { return m_statusInfo; }
    const std::shared_ptr<VMColorfulTitleButton>& chatButton() const { return m_chatButton; }
    const std::shared_ptr<VMColorfulTitleButton>& meetButton() const { return m_meetButton; }
    const std::shared_ptr<VMColorfulTitleButton>& callButton() const { return m_callButton; }
    bool isEnterInAvatar() const { return m_profileCard.isEnterInAvatar(); }

    void updateUI() override;
    void chat(const base::Object* sender);
    void meet(const base::Object* sender);
    void sipCall(const base::Object* sender);
    void menuAction(const ui::MenuItem& item);
    void onAlertConfirmed(const base::Object* sender) override;

    std::shared_ptr<ui::Menu> getMenu() override;
    void enteredView() override;
    void existedView() override;
    bool chatable() override;
    bool meetable() override;
    bool callable() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void setFrame(const ui::Rect& frame) override;

    void showButton();
    void updateToolTip();
    void updateNameLocation();
    bool isMouseOnAvatar() const { return m_profileCard.isMouseOnAvatar(); }
    void checkIfMouseOnAvatar() { m_profileCard.checkIfMouseOnAvatar(); }
    void schedule2OpenProfileWnd() { m_profileCard.schedule2OpenProfileWnd(); }
    void try2OpenProfileWnd() { m_profileCard.try2OpenProfileWnd(); }

protected:
    explicit VMChatContactsNormalView(const ui::Rect& frame);

private:
    void awakeFromNib();
    const VPFriend* contact() const;
    bool isBlocked() const;
    bool isMyself() const;
    bool isMeetingRoom() const;
    void fillPresence();
    void hideButtons();
    void placePresence();
    void addMeetingItems(ui::Menu& menu);
    void addListItems(ui::Menu& menu);
    void addMenuItem(ui::Menu& menu, const char* title, long tag);
    void askToBlock();

    std::shared_ptr<VMChatContactItemInfo> m_itemInfo;
    std::shared_ptr<VMPTRoundImageView> m_avatarImageView;
    std::shared_ptr<VMPTStatusImage> m_statusView;
    std::shared_ptr<ui::TextField> m_onlineStatus;
    std::shared_ptr<ui::TextField> m_statusInfo;
    std::shared_ptr<VMColorfulTitleButton> m_chatButton;
    std::shared_ptr<VMColorfulTitleButton> m_meetButton;
    std::shared_ptr<VMColorfulTitleButton> m_callButton;
    double m_lastWidth { 0 };
    double m_lastHeight { 0 };
    AvatarProfileCard m_profileCard;
};
