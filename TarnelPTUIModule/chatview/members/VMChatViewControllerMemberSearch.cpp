// The member search field: filtering the members, moving a highlight over
// the hits with the keys, and opening the chat of the highlighted one.
#include <string>

#include "chatview/VMChatViewController.h"
#include "chatview/members/MembersSupport.h"
#include "chatview/members/PaneMembersDelegate.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "chatview/pane/VMChatPushOnPushOffButton.h"
#include "chatlists/VMChatGroupListItemView.h"
#include "chatwindows/VMPTUserTableView.h"
#include "ui/BindAction.h"
#include "ui/SearchField.h"
#include "ui/TableColumn.h"

using chat_members::jidOf;

namespace {

constexpr const char* kCancelSearch = "cancelSearch";
constexpr double kCancelSearchDelay = 0.1;

} // namespace

void VMChatViewController::setUpMemberList()
{
    auto owner = self<VMChatViewController>();
    m_membersDelegate = std::make_shared<PaneMembersDelegate>(owner);
    m_memberSearchField->setDelegate(m_membersDelegate);
    ui::bindAction(m_membersButton, owner, &VMChatViewController::membersButtonClicked, "membersButtonClicked:");
    ui::bindAction(m_contentsButton, owner, &VMChatViewController::contentsButtonClicked, "contentsButtonClicked:");
    ui::bindAction(m_moreButton, owner, &VMChatViewController::onEditGroup, "onEditGroup:");
    if (!m_tableView)
        return;
    if (m_tableView->tableColumns().empty())
        m_tableView->addTableColumn(ui::TableColumn::create("members"));
    m_tableView->setHeaderView(nullptr);
    // The one column spans the table, so that member rows use its whole width.
    m_tableView->sizeLastColumnToFit();
    m_tableView->setDataSource(asDelegate<ui::TableViewDataSource>());
    m_tableView->setDelegate(asDelegate<ui::TableViewDelegate>());
    std::weak_ptr<VMChatViewController> weak = owner;
    m_tableView->setAction([weak](ui::Control& sender) {
        auto pane = weak.lock();
        if (auto* table = dynamic_cast<ui::TableView*>(&sender); pane && table)
            pane->clicked(table->clickedRow());
    }, "clicked:");
    m_tableView->setTarget(owner);
}

void VMChatViewController::initMemberSearchNodesWithKey(const Text& key)
{
    m_searchNumbers.clear();
    m_isSearchMember = key && !key->empty();
    if (!m_isSearchMember)
        return;
    for (const auto& member : m_allMembers)
        if (member->friendInfo() && member->friendInfo()->isConformToSearchKey(key))
            m_searchNumbers.push_back(member);
}

void VMChatViewController::cancelSearch()
{
    m_memberSearchField->setStringValue("");
    m_searchNumbers.clear();
    m_isSearchMember = false;
    if (m_tableView)
        m_tableView->reloadData();
}

void VMChatViewController::controlTextDidChange(ui::TextField& field)
{
    if (&field != m_memberSearchField.get())
        return;
    initMemberSearchNodesWithKey(field.stringValue());
    if (m_tableView)
        m_tableView->reloadData();
    tryToUpdateVisableBuddiesVCard();
    if (m_isSearchMember && !m_searchNumbers.empty())
        enterMemberRow(0);
}

void VMChatViewController::controlTextDidEndEditing(ui::TextField& field)
{
    if (&field != m_memberSearchField.get())
        return;
    cancelPerform(kCancelSearch);
    afterDelay(kCancelSearch, kCancelSearchDelay, [this] { cancelSearch(); });
}

bool VMChatViewController::control(ui::TextField& field, std::string_view selector)
{
    if (&field != m_memberSearchField.get())
        return false;
    if (selector == "cancelOperation:") {
        cancelSearch();
        return true;
    }
    if (!m_isSearchMember)
        return false;
    return doMemberSearchCommand(selector);
}

// Enter opens the chat of the highlighted hit; Up and Down move the highlight
// and stop at either end; with nothing highlighted Down takes the first hit
// and Up the last.
bool VMChatViewController::doMemberSearchCommand(std::string_view selector)
{
    const long last = static_cast<long>(m_searchNumbers.size()) - 1;
    const long entered = enteredMemberRow();
    if (selector == "insertNewline:") {
        if (entered >= 0)
            postFriendDoubleClick(jidOf(m_searchNumbers[static_cast<size_t>(entered)]));
        cancelSearch();
        return true;
    }
    if (selector == "moveDown:") {
        if (entered < 0)
            enterMemberRow(0);
        else if (entered < last)
            enterMemberRow(entered + 1);
        return true;
    }
    if (selector == "moveUp:") {
        if (entered < 0)
            enterMemberRow(last);
        else if (entered > 0)
            enterMemberRow(entered - 1);
        return true;
    }
    return false;
}

long VMChatViewController::enteredMemberRow()
{
    for (long row = 0; row < static_cast<long>(m_searchNumbers.size()); ++row)
        if (VMChatGroupListItemView* view = memberRowView(row); view && view->entered())
            return row;
    return -1;
}

void VMChatViewController::enterMemberRow(long row)
{
    if (!m_tableView || row < 0)
        return;
    m_tableView->scrollRowToVisible(row);
    if (auto view = std::dynamic_pointer_cast<VMChatGroupListItemView>(m_tableView->viewAtColumn(0, row, true)))
        view->enteredView();
}
