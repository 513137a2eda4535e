#pragma once

#include <memory>

#include "chatlists/VMChatGroupListBaseView.h"

class VMChatTabSearchItemInfo;
namespace ui {
class ProgressIndicator;
}

// A marker row of the chat window's search results on its dark list: the
// "Contacts" and "Groups" titles (types 0 and 1), a spinner while searching
// (2), "View More..." (3, brighter under the pointer) and "No results" (4).
class VMChatTabSearchItemView : public VMChatGroupListBaseView {
public:
    static constexpr uint64_t kContactsTitle = 0;
    static constexpr uint64_t kGroupsTitle = 1;
    static constexpr uint64_t kSearching = 2;
    static constexpr uint64_t kViewMore = 3;
    static constexpr uint64_t kNoResults = 4;

    static std::shared_ptr<VMChatTabSearchItemView> create(const ui::Rect& frame = ui::Rect(0, 0, 200, 24));
    ~VMChatTabSearchItemView() override;

    const std::shared_ptr<VMChatTabSearchItemInfo>& info() const { return m_info; }
    void setInfo(std::shared_ptr<VMChatTabSearchItemInfo> info) { m_info = std::move(info); }
    const std::shared_ptr<ui::ProgressIndicator>& progress() const { return m_progress; }

    void updateUI() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void enteredView() override;
    void existedView() override;
    void updateTextColorWhenLocationChange();
    void viewDidMoveToWindow() override;

protected:
    explicit VMChatTabSearchItemView(const ui::Rect& frame)
        : VMChatGroupListBaseView(frame)
    {
    }

private:
    void awakeFromNib();

    std::shared_ptr<VMChatTabSearchItemInfo> m_info;
    std::shared_ptr<ui::ProgressIndicator> m_progress;
};
