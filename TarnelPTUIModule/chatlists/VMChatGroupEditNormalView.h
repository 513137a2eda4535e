#pragma once

#include <memory>

#include "chatlists/VMChatGroupListBaseView.h"

class VMChatContactItemInfo;
class VMColorfulTitleButton;
class VMIMCheckButton;
class VMPTRoundImageView;
class VMPTStatusImage;
namespace ui {
class TextField;
}

// The row of one person in the member lists of the new-chat and group create
// or edit window. In a selection list a check box stands before the avatar
// (status 0 not chosen, 1 chosen, 2 fixed); in the list of chosen members a
// Remove button takes the presence's place while the pointer is over the row
// ("kIM_editRemoveFromList"), except for fixed members.
class VMChatGroupEditNormalView : public VMChatGroupListBaseView {
public:
    static constexpr uint64_t kFixedStatus = 2;

    static std::shared_ptr<VMChatGroupEditNormalView> create(const ui::Rect& frame = ui::Rect(0, 0, 300, 40));
    ~VMChatGroupEditNormalView() override;

    const std::shared_ptr<VMChatContactItemInfo>& itemInfo() const { return m_itemInfo; }
    void setItemInfo(std::shared_ptr<VMChatContactItemInfo> info) { m_itemInfo = std::move(info); }
    const std::shared_ptr<VMPTRoundImageView>& avatarImageView() const { return m_avatarImageView; }
    const std::shared_ptr<VMPTStatusImage>& statusView() const { return m_statusView; }
    const std::shared_ptr<ui::TextField>& onlineStatus() const { return m_onlineStatus; }
    const std::shared_ptr<VMIMCheckButton>& checkButton() const { return m_checkButton; }
    const std::shared_ptr<VMColorfulTitleButton>& deleteButton() const { return m_deleteButton; }

    void updateUI() override;
    void remove(const base::Object* sender);
    void checkOrUncheckView();
    void enteredView() override;
    void existedView() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void setFrame(const ui::Rect& frame) override;
    void updateToolTip();
    void updateNameIfAdmin();

protected:
    explicit VMChatGroupEditNormalView(const ui::Rect& frame)
        : VMChatGroupListBaseView(frame)
    {
    }

private:
    void awakeFromNib();
    void layOutForm();
    bool removable() const;
    void showPresence(bool shown);

    std::shared_ptr<VMChatContactItemInfo> m_itemInfo;
    std::shared_ptr<VMPTRoundImageView> m_avatarImageView;
    std::shared_ptr<VMPTStatusImage> m_statusView;
    std::shared_ptr<ui::TextField> m_onlineStatus;
    std::shared_ptr<VMIMCheckButton> m_checkButton;
    std::shared_ptr<VMColorfulTitleButton> m_deleteButton;
};
