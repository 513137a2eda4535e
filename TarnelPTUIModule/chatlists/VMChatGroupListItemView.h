#pragma once

#include <memory>

#include "chatlists/VMChatGroupListBaseView.h"
#include "chatlists/rows/AvatarProfileCard.h"

class VMChatGroupListInfo;
class VMPTRoundImageView;
class VMPTStatusImage;

// A row of a group chat's member list (identifier "Group_User"): the avatar,
// the name and the presence icon; an administrator's name ends in an orange
// "(Admin)", a member whose invitation is pending reads "Waiting for
// approval". Resting on the avatar opens the member's profile card.
class VMChatGroupListItemView : public VMChatGroupListBaseView {
public:
    static std::shared_ptr<VMChatGroupListItemView> create(const ui::Rect& frame = ui::Rect(0, 0, 200, 32));
    ~VMChatGroupListItemView() override;

    const std::shared_ptr<VMChatGroupListInfo>& itemInfo() const { return m_itemInfo; }
    void setItemInfo(std::shared_ptr<VMChatGroupListInfo> info) { m_itemInfo = std::move(info); }
    const std::shared_ptr<VMPTStatusImage>& statusView() const { return m_statusView; }
    const std::shared_ptr<VMPTRoundImageView>& avatarImageView() const { return m_avatarImageView; }
    bool isEnterInAvatar() const { return m_profileCard.isEnterInAvatar(); }

    void updateUI() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void enteredView() override;
    void existedView() override;
    void setFrame(const ui::Rect& frame) override;
    bool isMouseOnAvatar() const { return m_profileCard.isMouseOnAvatar(); }
    void checkIfMouseOnAvatar() { m_profileCard.checkIfMouseOnAvatar(); }
    void schedule2OpenProfileWnd() { m_profileCard.schedule2OpenProfileWnd(); }
    void try2OpenProfileWnd() { m_profileCard.try2OpenProfileWnd(); }
    void updateTooltip();
    void updateNameIfAdmin();

protected:
    explicit VMChatGroupListItemView(const ui::Rect& frame);

private:
    void awakeFromNib();
    void fillAvatar();
    bool isAdmin() const;

    std::shared_ptr<VMChatGroupListInfo> m_itemInfo;
    std::shared_ptr<VMPTStatusImage> m_statusView;
    std::shared_ptr<VMPTRoundImageView> m_avatarImageView;
    AvatarProfileCard m_profileCard;
    base::Subscriptions m_avatarFill;
};
