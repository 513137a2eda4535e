/*
 * Feeds the contacts outline, the chats table and the search table from m_tree, m_chats and
 * m_search, and sends clicks, menu requests and typing back to them. One controller serves several
 * views, so methods that must tell them apart compare the view's address with the members. In the
 * outline, the object a tree node represents decides whether it is a contact, a group title or a
 * tip, and with that its cell, height and click. Row counts and cells are read from the same
 * vectors, with each row number checked against the current size before use.
 */
#include "chatwindows/VMPTIMContentViewController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatChatsItemView.h"
#include "chatlists/VMChatContactsRows.h"
#include "chatlists/VMChatGroupListBaseRowView.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "chatwindows/imcontent/IMChatsList.h"
#include "chatwindows/imcontent/IMContactsTree.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "chatwindows/imcontent/IMSearchResults.h"
#include "chatwindows/imcontent/IMVisibleRows.h"
#include "core/PTManagers.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMChatSearchTitleInfo.h"
#include "messaging/VMChatsItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/TextField.h"

// The outline's and the two tables' data source and delegate, clicks, menus,
// the search field's delegate and the hover scroll views.
namespace {

using IMContentTree = imcontent::IMContactsTree;

// Outline row heights by kind of node, chosen in heightOfRowByItem. The chats and search tables
// get theirs elsewhere.
constexpr double kIMContentMemberHeight = 40;
constexpr double kIMContentGroupHeight = 28;
constexpr double kIMContentTipHeight = 52;

// Gives null for an empty item and for one that is not a tree node, so what follows has to cope
// with a null node.
ui::TreeNodeRef imContentNode(const ui::OutlineItem& item) { return std::dynamic_pointer_cast<ui::TreeNode>(item); }

// Fills a row made by identifier with its model, then has it draw.
template <class Row, class Model>
ui::ViewRef imContentFilledRow(ui::TableView& table, const char* identifier, const void* owner,
                               void (Row::*set)(std::shared_ptr<Model>), std::shared_ptr<Model> model)
{
    // The cast gives null when the identifier yields no view or one of another class, and the cell
    // is then left out. Each identifier must therefore match the row class whose setter is passed
    // along with it.
    auto row = std::dynamic_pointer_cast<Row>(table.makeViewWithIdentifier(identifier, owner));
    if (!row)
        return nullptr;
    ((*row).*set)(std::move(model));
    // The model has to be set first, since the row draws itself from it.
    row->updateUI();
    return row;
}

} // namespace

// ---- Outline ----

long VMPTIMContentViewController::numberOfChildrenOfItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    // A null item stands for the invisible root, whose children are the top-level rows.
    if (!item)
        return static_cast<long>(m_tree->root()->count());
    return m_tree->countOfChildren(imContentNode(item));
}

ui::OutlineItem VMPTIMContentViewController::child(ui::OutlineView&, long index, const ui::OutlineItem& item)
{
    ui::TreeNodeRef parent = item ? imContentNode(item) : m_tree->root();
    // The sign is tested before the cast, which would turn -1 into a huge unsigned index.
    return parent && index >= 0 ? parent->childAt(static_cast<size_t>(index)) : nullptr;
}

bool VMPTIMContentViewController::isItemExpandable(ui::OutlineView&, const ui::OutlineItem& item)
{
    // A title counts as expandable even when its group is empty; it is clickItem that ignores
    // clicks on empty groups.
    return IMContentTree::titleOf(imContentNode(item)) != nullptr;
}

bool VMPTIMContentViewController::isGroupItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    return IMContentTree::titleOf(imContentNode(item)) != nullptr;
}

ui::ViewRef VMPTIMContentViewController::viewForTableColumn(ui::OutlineView& outline, ui::TableColumn*,
                                                            const ui::OutlineItem& item)
{
    if (&outline != m_outlineView.get())
        return nullptr;
    ui::TreeNodeRef node = imContentNode(item);
    if (auto member = node ? node->representedAs<VMChatContactItemInfo>() : nullptr)
        return imContentFilledRow(outline, "NormalView", this, &VMChatContactsNormalView::setItemInfo, member);
    if (auto title = IMContentTree::titleOf(node))
        return imContentFilledRow(outline, "TitleView", this, &VMChatContactsExpandableView::setTitleInfo, title);
    // Whatever is neither contact, title nor tip gets no view, which matches the height of -1 it
    // gets below.
    if (!IMContentTree::isTip(node))
        return nullptr;
    auto tip = std::dynamic_pointer_cast<VMChatContactsTipView>(outline.makeViewWithIdentifier("TipView", this));
    if (!tip)
        return nullptr;
    // The tip has no model, so its text is set by hand, ahead of updateUI as with the filled rows.
    if (auto field = tip->textField())
        field->setStringValue(VPBundleHelper::localizedString("Right-click a contact to add to Favorites."));
    tip->updateUI();
    return tip;
}

ui::TableRowViewRef VMPTIMContentViewController::rowViewForItem(ui::OutlineView&, const ui::OutlineItem&)
{
    // The starting frame is the same for each item, while heightOfRowByItem answers 40, 28 or 52
    // depending on the kind.
    return VMChatGroupListBaseRowView::create(ui::Rect(0, 0, 100, 40));
}

double VMPTIMContentViewController::heightOfRowByItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    ui::TreeNodeRef node = imContentNode(item);
    if (IMContentTree::friendOf(node))
        return kIMContentMemberHeight;
    if (IMContentTree::titleOf(node))
        return kIMContentGroupHeight;
    // -1 marks a node of none of the three known kinds.
    return IMContentTree::isTip(node) ? kIMContentTipHeight : -1;
}

bool VMPTIMContentViewController::shouldExpandItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    ui::TreeNodeRef node = imContentNode(item);
    if (!IMContentTree::titleOf(node))
        return false;
    // The tree records the state while the outline is still asking for permission. Answering true
    // without this would leave m_tree holding the old state.
    m_tree->setExpanded(node, true);
    return true;
}

bool VMPTIMContentViewController::shouldCollapseItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    ui::TreeNodeRef node = imContentNode(item);
    if (!IMContentTree::titleOf(node))
        return false;
    m_tree->setExpanded(node, false);
    return true;
}

void VMPTIMContentViewController::selectionDidChange(ui::OutlineView& outline)
{
    m_visibleRows->selectionDidChange(outline);
}

// ---- Chats and search tables ----

long VMPTIMContentViewController::numberOfRowsInTableView(ui::TableView& table)
{
    // Tables are told apart by address, and one that is neither of the two reports no rows.
    if (&table == m_chatsView.get())
        return static_cast<long>(m_chats->rows().size());
    if (&table == m_searchResultView.get())
        return static_cast<long>(m_search->rows().size());
    return 0;
}

ui::ViewRef VMPTIMContentViewController::viewForTableColumn(ui::TableView& table, ui::TableColumn*, long row)
{
    // Checked before the cast to an unsigned index, so a negative row never reaches the vectors.
    if (row < 0)
        return nullptr;
    const auto at = static_cast<size_t>(row);
    if (&table == m_chatsView.get()) {
        if (at >= m_chats->rows().size())
            return nullptr;
        return imContentFilledRow(table, "Chats", this, &VMChatChatsItemView::setItemInfo, m_chats->rows()[at]);
    }
    if (&table != m_searchResultView.get() || at >= m_search->rows().size())
        return nullptr;
    // Search rows mix several models behind one base reference, so the dynamic type picks the
    // cell. Row classes are shared with the other views but under separate identifiers:
    // VMChatContactsNormalView is "NormalView" in the outline and "SearchNormalView" here.
    const base::ObjectRef& item = m_search->rows()[at];
    if (auto contact = std::dynamic_pointer_cast<VMChatContactItemInfo>(item))
        return imContentFilledRow(table, "SearchNormalView", this, &VMChatContactsNormalView::setItemInfo, contact);
    if (auto title = std::dynamic_pointer_cast<VMChatSearchTitleInfo>(item))
        return imContentFilledRow(table, "SearchTitle", this, &VMChatSearchTitleView::setTitleInfo, title);
    if (auto chats = std::dynamic_pointer_cast<VMChatsItemInfo>(item))
        return imContentFilledRow(table, "SearchChats", this, &VMChatChatsItemView::setItemInfo, chats);
    return nullptr;
}

double VMPTIMContentViewController::heightOfRow(ui::TableView& table, long row)
{
    // Only search rows vary in height; any other table gets the fixed chat row height.
    if (&table == m_searchResultView.get())
        return m_search->heightOfRow(row);
    return imcontent::IMChatsList::kRowHeight;
}

bool VMPTIMContentViewController::shouldSelectRow(ui::TableView& table, long row)
{
    return m_visibleRows->shouldSelectRow(table, row);
}

void VMPTIMContentViewController::selectionDidChange(ui::TableView& table) { m_visibleRows->selectionDidChange(table); }

// ---- Clicks and menus ----

void VMPTIMContentViewController::cellCliecked(ui::TableView& table)
{
    // Without a clicked row the selected one is used: clicked -1 with selected 3 acts on row 3,
    // while -1 for both does nothing.
    const long row = table.clickedRow() >= 0 ? table.clickedRow() : table.selectedRow();
    if (row < 0)
        return;
    if (&table == m_outlineView.get()) {
        clickItem(m_outlineView->itemAtRow(row), row);
    } else if (&table == m_chatsView.get()) {
        // The list can be shorter than what the table last showed, so the row is checked against
        // the current size.
        if (row >= static_cast<long>(m_chats->rows().size()))
            return;
        const auto& chat = m_chats->rows()[static_cast<size_t>(row)];
        // A request row leads to the notification window, since it stands for pending requests and
        // not for a chat with a friend.
        chat->isRequest() ? showSysNotificationWindow() : openChat(chat->friendInfo());
    } else if (&table == m_searchResultView.get()) {
        m_search->clicked(row);
    }
}

void VMPTIMContentViewController::clickItem(const ui::OutlineItem& item, long row)
{
    ui::TreeNodeRef node = imContentNode(item);
    if (auto info = IMContentTree::friendOf(node)) {
        openChat(info);
        return;
    }
    // Past this test the node is known to be set and to be a group with children. Tips and empty
    // groups ignore clicks.
    if (!IMContentTree::titleOf(node) || node->count() == 0)
        return;
    if (m_outlineView->isItemExpanded(node)) {
        m_outlineView->collapseItem(node);
    } else {
        m_outlineView->expandItem(node);
        // Opening a group brings new contacts into view, so their cards are asked for now.
        // Collapsing reveals no contact of that group and skips this.
        tryToUpdateVisableBuddiesVCard();
    }
    // The title row is redrawn after either change, provided a row view exists for it.
    if (auto rowView = m_outlineView->rowViewAtRow(row, false))
        rowView->setNeedsDisplay(true);
}

void VMPTIMContentViewController::floatGroupClicked(const std::optional<std::string>& groupID)
{
    if (groupID)
        m_tree->toggle(m_tree->getNodeByID(*groupID));
}

std::shared_ptr<ui::Menu> VMPTIMContentViewController::getOutlineViewMenu(const std::optional<base::Dictionary>& info)
{
    const base::Value* sender = info ? info->find("sender") : nullptr;
    const base::Value* row = info ? info->find("row") : nullptr;
    auto table = sender ? sender->objectAs<ui::TableView>() : nullptr;
    // The menu needs both a "sender" that is a table and a non-null "row"; without either there is
    // no menu.
    if (!table || !row || row->isNull())
        return nullptr;
    auto view = std::dynamic_pointer_cast<VMChatGroupListBaseView>(table->viewAtColumn(0, row->intValue(), false));
    if (!view)
        return nullptr;
    // The row is told it has been entered before its menu is requested.
    view->enteredView();
    return view->getMenu();
}

void VMPTIMContentViewController::deleteContact(const std::optional<std::string>& jid)
{
    VMMessengerAdapter* im = imcontent::messenger();
    if (!im || !jid)
        return;
    // Done before the removal, so the search does not go on listing a contact about to disappear.
    // It stays cleared even if the removal is then refused.
    if (searchFieldHasText())
        clearSearch();
    // On refusal the contact's sessions and rows are left alone.
    if (!im->removeBuddy(*jid))
        return;
    // The buddy is looked up again after the removal, so the row is rebuilt from the present
    // state. The session cleanup below runs even when this lookup finds nothing.
    if (auto buddy = im->getBuddyByJID(*jid))
        updateFriend(VPFriend::initWithBuddy(buddy), false);
    if (auto chat = ptmanagers::chatMgr()) {
        chat->removeAllSession(*jid);
        chat->updateUserInfoById(*jid, false);
    }
}

// ---- Search field and hover ----

void VMPTIMContentViewController::controlTextDidChange(ui::TextField& field)
{
    if (&field == m_searchField.get())
        m_search->controlTextDidChange(field.stringValue());
}

bool VMPTIMContentViewController::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    // False for any other field, and also for a selector the search does not handle.
    return &field == m_searchField.get() && m_search->doCommandBySelector(selector);
}

void VMPTIMContentViewController::updateSelectedView(VMChatTestScrollView& scrollView)
{
    m_visibleRows->updateSelectedView(scrollView);
}

void VMPTIMContentViewController::deselectedView(VMChatTestScrollView& scrollView)
{
    m_visibleRows->deselectedView(scrollView);
}
