// The participants panel as data source and delegate of its two tables, and
// the pointer its tracking scroll views report.
#include "participants/VPHCWindowController.h"

#include "participants/VMHCTableItemView.h"
#include "participants/VMHCTableView.h"
#include "participants/VMUser.h"

namespace {

constexpr const char* kPlistUserListItem = "userlistItem";
constexpr const char* kPlistWaitingListItem = "waitingListItem";
constexpr double kPlistItemHeight = 40;

} // namespace

// Tables are told apart by address, so until m_tableView is set no table counts as the participant
// table.
bool VPHCWindowController::isParticipantTable(const ui::TableView& table) const { return m_tableView && &table == m_tableView.get(); }

bool VPHCWindowController::isWaitingTable(const ui::TableView& table) const
{
    return m_waitingTableView && &table == m_waitingTableView.get();
}

// Maps a scroll view back to the table it holds. A null pointer, or a scroll view that is neither
// of the panel's two, gives null, so callers must check the result.
std::shared_ptr<VMHCTableView> VPHCWindowController::getCurrentTableView(const ui::ScrollView* scrollView) const
{
    if (scrollView && m_tableScrollView && scrollView == m_tableScrollView.get())
        return m_tableView;
    if (scrollView && m_waitingScrollView && scrollView == m_waitingScrollView.get())
        return m_waitingTableView;
    return nullptr;
}

long VPHCWindowController::numberOfRowsInTableView(ui::TableView& table)
{
    if (isWaitingTable(table))
        return static_cast<long>(m_waitingUsersArray.size());
    if (isParticipantTable(table))
        return static_cast<long>(m_displayUserArray.size());
    return 0;
}

bool VPHCWindowController::shouldSelectRow(ui::TableView& table, long) { return isParticipantTable(table) || isWaitingTable(table); }

std::shared_ptr<VMHCTableItemView> VPHCWindowController::makeRowView(ui::TableView& table, const std::string& identifier)
{
    // A recycled view of another class fails the cast and is passed over, and a new row is made
    // instead.
    if (auto reused = std::dynamic_pointer_cast<VMHCTableItemView>(table.makeViewWithIdentifier(identifier, this)))
        return reused;
    const ui::Rect frame(0, 0, table.frame().size.width, kPlistItemHeight);
    auto row = m_rowViewMaker ? m_rowViewMaker(frame) : VMHCTableItemView::create(frame);
    // The identifier is what a later makeViewWithIdentifier call looks a row up by, so a new row
    // without it could not be reused.
    if (row)
        row->setIdentifier(identifier);
    return row;
}

ui::TableRowViewRef VPHCWindowController::rowViewForRow(ui::TableView& table, long row)
{
    if (isParticipantTable(table))
        return participantRow(table, row);
    if (isWaitingTable(table))
        return waitingRow(table, row);
    return m_rowViewMaker ? m_rowViewMaker(ui::Rect()) : VMHCTableItemView::create(ui::Rect());
}

// Fills a new or recycled row for one entry of m_displayUserArray. Since the row may have shown
// someone else, the user, type, tracking and selection are all set anew, and updateUI comes last
// so that it works on the new values.
ui::TableRowViewRef VPHCWindowController::participantRow(ui::TableView& table, long row)
{
    auto item = makeRowView(table, kPlistUserListItem);
    if (!item)
        return nullptr;
    auto user = getUserAtIndex(row, m_displayUserArray);
    const bool attendees = isAttendeeTabSelected();
    // An entry counts as a user with an id of 1 or more or with a messaging id. One with id 0 and
    // a messaging id still shows; one with id 0 and none is emptied.
    const bool hasUser = user && (user->userId() >= 1 || user->userJid());
    // A reused row of an entry without id and messaging id is emptied, so
    // that it does not go on showing the user it showed before.
    item->setUserInfo(hasUser ? user->userJid() : std::nullopt, hasUser ? user->userId() : 0);
    if (!attendees)
        item->setItemType(VMHCTableItemView::kParticipant);
    else if (hasUser && user->userJid() == std::optional<std::string>(kTelephoneCountJid))
        item->setItemType(VMHCTableItemView::kTelephoneCount);
    else
        item->setItemType(VMHCTableItemView::kAttendee);
    // A row made while the pointer is already inside the table has to learn of it here, as the
    // entered event came before the row was filled.
    item->setIsTracking(m_tableView && m_tableView->isMouseEntered());
    item->setSelected(false);
    item->updateUI();
    return item;
}

ui::TableRowViewRef VPHCWindowController::waitingRow(ui::TableView& table, long row)
{
    auto item = makeRowView(table, kPlistWaitingListItem);
    if (!item)
        return nullptr;
    if (auto user = getUserAtIndex(row, m_waitingUsersArray)) {
        // Waiting users are identified by user id alone; no messaging id is passed.
        item->setUserInfo(std::nullopt, user->userId());
        item->setItemType(VMHCTableItemView::kWaitingUser);
        item->setSelected(false);
        item->updateUI();
    }
    return item;
}

void VPHCWindowController::selectionDidChange(ui::TableView& table)
{
    // Only the participant table reacts to a selection change; one in the waiting table is ignored
    // here.
    if (isParticipantTable(table))
        m_tableView->selectItemViewDidChange();
}

void VPHCWindowController::mouseEnteredView(VMTrackingScrollView& scrollView)
{
    // The address of a reference is never null, so an unset m_tableScrollView matches nothing.
    // Pointer events from the waiting list's scroll view are dropped, here and in the two methods
    // below.
    if (&scrollView == m_tableScrollView.get() && m_tableView)
        m_tableView->mouseEnteredView();
}

void VPHCWindowController::mouseMovedOnView(VMTrackingScrollView& scrollView)
{
    if (&scrollView == m_tableScrollView.get() && m_tableView)
        m_tableView->mouseMovedInView();
}

void VPHCWindowController::mouseExitedView(VMTrackingScrollView& scrollView)
{
    if (&scrollView == m_tableScrollView.get() && m_tableView)
        m_tableView->mouseExitedView();
}
