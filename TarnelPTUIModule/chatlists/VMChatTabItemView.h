#pragma once

#include <memory>
#include <optional>
#include <string>

#include "chatlists/VMChatGroupListBaseView.h"
#include "ui/DraggingInfo.h"

class VMChatTabItemInfo;
class VMIMImageButton;

// A row of the chat window's left-hand outline: a section header ("RECENT
// CHATS", "GROUPS"), a conversation, a "New Chat" / "New Group" entry,
// "CONTENTS", a search hit, or one of the two floating header rows. It draws
// its title, unread badge and mention label itself, shows its one button
// (remove on hover, "+" on headers), and takes dropped files for its
// conversation. It answers its owner by posting "kIM_tabButtonClicked" and
// "kIM_tabFloatGroupClicked", and hands drops to the chat manager.
class VMChatTabItemView : public VMChatGroupListBaseView {
public:
    // The tab types, as the chat window makes the rows.
    enum TabType : uint64_t {
        kOneToOne = 0,
        kGroup = 1,
        kNewChat = 2,
        kNewGroup = 3,
        kRecentChatsHeader = 4,
        kGroupsHeader = 5,
        kContents = 6,
        kSearchHit = 7,
        kFloatingGroupsHeader = 8,
        kFloatingContents = 9,
    };

    // Makes the row with its title field, icon and button as subviews.
    static std::shared_ptr<VMChatTabItemView> create(const ui::Rect& frame = ui::Rect(0, 0, 200, 32));
    ~VMChatTabItemView() override;

    const std::shared_ptr<VMChatTabItemInfo>& tabItemInfo() const { return m_tabItemInfo; }
    void setTabItemInfo(std::shared_ptr<VMChatTabItemInfo> info) { m_tabItemInfo = std::move(info); }
    const std::shared_ptr<VMIMImageButton>& button() const { return m_button; }
    bool isBlocked() const { return m_isBlocked; }
    bool isShowTip() const { return m_isShowTip; }
    const std::optional<std::string>& customToolTip() const { return m_customToolTip; }

    void updateUI() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    // The text the row shows; nil for a conversation without a name.
    std::optional<std::string> tabTitle() const;
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void buttonClicked();
    void enteredView() override;
    void existedView() override;
    void selectView() override;
    void unselectView() override;
    // Tab types 0, 2 and 3 show their button only while hovered.
    bool isShowButtonWhenEntered() const;
    void updateViewAfterSelectedChange();
    void updateToolTip();
    void checkToolTip();
    bool isMouseOnTextField() const;

    ui::DragOperationMask draggingEntered(const ui::DraggingInfo& info) override;
    ui::DragOperationMask draggingUpdated(const ui::DraggingInfo& info);
    void draggingExited(const ui::DraggingInfo& info);
    bool prepareForDragOperation(const ui::DraggingInfo& info) override;
    bool performDragOperation(const ui::DraggingInfo& info) override;

protected:
    explicit VMChatTabItemView(const ui::Rect& frame)
        : VMChatGroupListBaseView(frame)
    {
    }
    void buildSubviews();

private:
    uint64_t tabType() const;
    bool isHeader() const;
    void layOutForTabType();
    void registerDropTypesIfAllowed();
    void drawBackground(const ui::Rect& bounds) const;
    void drawDisclosureMark(const ui::Rect& bounds) const;
    // The badge and the mention label; answers the right inset left for the title.
    double drawUnreadBadge(const ui::Rect& bounds, double inset);
    void drawTitle(const ui::Rect& bounds, double inset);

    std::shared_ptr<VMChatTabItemInfo> m_tabItemInfo;
    std::shared_ptr<VMIMImageButton> m_button;
    bool m_isBlocked { false };
    bool m_isShowTip { false };
    std::optional<std::string> m_customToolTip;
};
