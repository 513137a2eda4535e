#pragma once

#include <memory>
#include <optional>
#include <string>

#include "chatlists/VMChatGroupListBaseView.h"
#include "ui/Menu.h"

class VMChatsItemInfo;
class VMPTRoundImageView;
class VMPTStatusImage;
namespace ui {
class ImageView;
class TextField;
}

// A row of the recent-chats list of the main window's contacts panel: one
// conversation (a contact or a group) or the contact-request entry. It shows
// the avatar with the unread count, the name, the presence icon and word (a
// group: its muted mark), the encrypted mark of an end-to-end group, the last
// message with its mention marker and the message's date, and offers Remove
// in its context menu ("kIM_listChatsRemoved"). Hover is kept in the model
// too, so a reused or refilled row keeps its look.
class VMChatChatsItemView : public VMChatGroupListBaseView, public ui::MenuDelegate {
public:
    static constexpr double kNameX = 54;

    // Makes the row with its avatar, marks and labels as subviews.
    static std::shared_ptr<VMChatChatsItemView> create(const ui::Rect& frame = ui::Rect(0, 0, 300, 60));
    ~VMChatChatsItemView() override;

    const std::shared_ptr<VMChatsItemInfo>& itemInfo() const { return m_itemInfo; }
    void setItemInfo(std::shared_ptr<VMChatsItemInfo> info) { m_itemInfo = std::move(info); }

    const std::shared_ptr<VMPTRoundImageView>& avatarImageView() const { return m_avatarImageView; }
    const std::shared_ptr<VMPTStatusImage>& statusView() const { return m_statusView; }
    const std::shared_ptr<ui::TextField>& onlineStatus() const { return m_onlineStatus; }
    const std::shared_ptr<ui::ImageView>& encrypedImageView() const { return m_encrypedImageView; }
    const std::shared_ptr<ui::TextField>& date() const { return m_date; }
    const std::shared_ptr<ui::TextField>& lastMessage() const { return m_lastMessage; }
    const std::optional<std::string>& customToolTip() const { return m_customToolTip; }
    bool isMenuShowing() const { return m_isMenuShowing; }

    void updateUI() override;
    void updateViewAfterSizeChange();
    void setFrame(const ui::Rect& frame) override;
    void enteredView() override;
    void existedView() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    std::shared_ptr<ui::Menu> getMenu() override;
    void menuAction();
    void menuWillOpen(ui::Menu& menu) override;
    void menuDidClose(ui::Menu& menu) override;
    bool chatable() override { return true; }
    void updateToolTip();
    void checkToolTip();
    bool isMouseOnTextField() const;

protected:
    explicit VMChatChatsItemView(const ui::Rect& frame)
        : VMChatGroupListBaseView(frame)
    {
    }
    void buildSubviews();

private:
    void fillAvatar();
    void fillPresence();
    void fillContactPresence();
    void fillLastMessage();
    bool hasLastMessage() const;
    double nameRoom() const;

    std::shared_ptr<VMChatsItemInfo> m_itemInfo;
    std::shared_ptr<VMPTRoundImageView> m_avatarImageView;
    std::shared_ptr<VMPTStatusImage> m_statusView;
    std::shared_ptr<ui::TextField> m_onlineStatus;
    std::shared_ptr<ui::ImageView> m_encrypedImageView;
    std::shared_ptr<ui::TextField> m_date;
    std::shared_ptr<ui::TextField> m_lastMessage;
    std::optional<std::string> m_customToolTip;
    bool m_isMenuShowing { false };
};
