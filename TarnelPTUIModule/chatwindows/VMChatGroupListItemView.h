#pragma once

#include <memory>

#include "ui/ImageView.h"
#include "ui/View.h"

class VMChatGroupListInfo;

// A row of a group chat's member table (identifier "Group_User").
//
// Not built yet: only what the chat pane asks of a row. It keeps its member
// and its hover look (at most one row has it), and draws nothing.
class VMChatGroupListItemView : public ui::View {
public:
    virtual void setItemInfo(std::shared_ptr<VMChatGroupListInfo> info) { m_itemInfo = std::move(info); }
    const std::shared_ptr<VMChatGroupListInfo>& itemInfo() const { return m_itemInfo; }
    // Shows the row's member again, after the member changed.
    virtual void updateUI() { }
    // The member's picture; nil while the row draws none.
    virtual ui::ImageViewRef statusView() { return nullptr; }
    // Whether the row has the hover look.
    bool entered() const { return m_entered; }
    // Gives the row the hover look, taking it from the row that had it.
    void enteredView();
    // Takes the hover look from the row that has it.
    static void existedLastEnteredView();

protected:
    using ui::View::View;

private:
    std::shared_ptr<VMChatGroupListInfo> m_itemInfo;
    bool m_entered { false };
};
