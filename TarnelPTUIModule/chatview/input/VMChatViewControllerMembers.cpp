// The pane as data source and delegate of its member table, and the
// non-contiguous layout switch of its two lists.
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatlists/VMChatGroupListItemView.h"
#include "messaging/VMChatGroupListInfo.h"
#include "messaging/VPFriend.h"
#include "ui/LayoutManager.h"

namespace {

constexpr const char* kMemberRowIdentifier = "Group_User";

void setNoncontiguous(const std::shared_ptr<VMChatMessagesTextView>& list, bool flag)
{
    auto layout = list ? list->layoutManager() : nullptr;
    if (layout && layout->allowsNonContiguousLayout() != flag)
        layout->setAllowsNonContiguousLayout(flag);
}

} // namespace

long VMChatViewController::numberOfRowsInTableView(ui::TableView& /*tableView*/)
{
    return static_cast<long>(m_isSearchMember ? m_searchNumbers.size() : m_allMembers.size());
}

// The row view comes from the table's registered "Group_User" view (a
// member row when the table registers none) and shows its member.
ui::ViewRef VMChatViewController::viewForTableColumn(ui::TableView& tableView, ui::TableColumn* /*column*/, long row)
{
    const auto& rows = m_isSearchMember ? m_searchNumbers : m_allMembers;
    if (row < 0 || static_cast<size_t>(row) >= rows.size() || !rows[static_cast<size_t>(row)])
        return nullptr;
    ui::ViewRef view = tableView.makeViewWithIdentifier(kMemberRowIdentifier, this);
    if (!view) {
        view = VMChatGroupListItemView::create(ui::Rect(0, 0, tableView.frame().size.width, tableView.rowHeight()));
        view->setIdentifier(kMemberRowIdentifier);
    }
    if (auto memberRow = std::dynamic_pointer_cast<VMChatGroupListItemView>(view)) {
        memberRow->setItemInfo(rows[static_cast<size_t>(row)]);
        memberRow->updateUI();
    }
    return view;
}

void VMChatViewController::clicked(long clickedRow)
{
    const auto& rows = m_isSearchMember ? m_searchNumbers : m_allMembers;
    if (clickedRow < 0 || static_cast<size_t>(clickedRow) >= rows.size() || !rows[static_cast<size_t>(clickedRow)])
        return;
    const auto& member = rows[static_cast<size_t>(clickedRow)]->friendInfo();
    postFriendDoubleClick(member ? member->JID().value_or("") : std::string());
}

void VMChatViewController::enableNoncontiguous()
{
    setNoncontiguous(m_textView, true);
    setNoncontiguous(m_historyTextView, true);
}

void VMChatViewController::disableNoncontiguous()
{
    setNoncontiguous(m_textView, false);
    setNoncontiguous(m_historyTextView, false);
}
