#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "chatlists/VMChatGroupListBaseView.h"
#include "ui/Button.h"
#include "ui/Forward.h"

class VMChatMessageItemInfo;
class VMChatSearchMessageTextView;
class VMChatSearchResultViewCtrl;
namespace ui {
class Box;
}

// One message a chat search found: the sender and the text with the hits
// highlighted, then the time and the conversation (a link to it); while the
// pointer is over the row, "Jump To" (open the conversation at the hit) and
// "Show Context" / "Hide Context" (the messages around the hit).
class VMChatMessageItemView : public VMChatGroupListBaseView {
public:
    // How many messages around the hit a context request and a jump ask for.
    static constexpr int32_t kContextCount = 5;
    static constexpr int32_t kJumpCount = 20;
    static constexpr size_t kMaxTitleLength = 40;

    static std::shared_ptr<VMChatMessageItemView> create(const ui::Rect& frame = ui::Rect(0, 0, 400, 74));
    ~VMChatMessageItemView() override;

    const std::shared_ptr<VMChatMessageItemInfo>& itemInfo() const { return m_itemInfo; }
    void setItemInfo(std::shared_ptr<VMChatMessageItemInfo> info) { m_itemInfo = std::move(info); }
    // The search result pane; not retained.
    std::shared_ptr<VMChatSearchResultViewCtrl> controller() const { return m_controller.lock(); }
    void setController(const std::shared_ptr<VMChatSearchResultViewCtrl>& controller) { m_controller = controller; }
    const std::shared_ptr<VMChatSearchMessageTextView>& myTextView() const { return m_myTextView; }
    const ui::ViewRef& actionView() const { return m_actionView; }
    const ui::ButtonRef& jumpToButton() const { return m_jumpToButton; }
    const ui::ButtonRef& showContextButton() const { return m_showContextButton; }

    void updateUI() override;
    bool isTextViewHeightChanged();
    void UpdateActionButton(bool showsContext);
    void addDateAndOwner(bool heading);
    void jumpTo(const base::Object* sender);
    void showContext(const base::Object* sender);
    void enteredView() override;
    void existedView() override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatMessageItemView(const ui::Rect& frame)
        : VMChatGroupListBaseView(frame)
    {
    }

private:
    void awakeFromNib();
    void fillContext();
    void fillHit();
    float layOutText();
    std::string peerOfHit() const;
    std::string timeText() const;

    std::shared_ptr<VMChatMessageItemInfo> m_itemInfo;
    std::weak_ptr<VMChatSearchResultViewCtrl> m_controller;
    std::shared_ptr<VMChatSearchMessageTextView> m_myTextView;
    ui::ViewRef m_actionView;
    ui::ButtonRef m_jumpToButton;
    ui::ButtonRef m_showContextButton;
    std::shared_ptr<ui::Box> m_line;
};
