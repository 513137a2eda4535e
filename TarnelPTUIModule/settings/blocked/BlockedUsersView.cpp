/*
 * Shows the blocked users in a one-column table and unblocks the selected one through the
 * messenger. The list is kept in an optional vector that the table reads by row index, so each
 * change to it is followed by reloadTable to keep rows and entries in step. The Unblock button
 * follows the selection, both after a reload and when the user selects another row. cleanUp cuts
 * the table and the buttons loose before it drops the list.
 */
#include "settings/blocked/BlockedUsersView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "messaging/VMMessengerAdapter.h"
#include "settings/notifications/SheetControls.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"

namespace {

constexpr double kBlockedSheetMargin = 20;
constexpr double kBlockedSheetButtonWidth = 82;
constexpr double kBlockedSheetButtonHeight = 32;

std::string blockedEntryText(const BlockedUsersView::Entry& entry, const char* key)
{
    // A missing key gives an empty string: a user without a name shows as a blank row, and one
    // without a jid can not be unblocked.
    auto found = entry.find(key);
    return found == entry.end() ? std::string() : found->second;
}

} // namespace

std::shared_ptr<BlockedUsersView> BlockedUsersView::create(const ui::Rect& frame)
{
    std::shared_ptr<BlockedUsersView> view(new BlockedUsersView(frame));
    // The subviews are built after the constructor, because initSubviews calls self() and so needs
    // the shared pointer to exist.
    view->initSubviews();
    return view;
}

BlockedUsersView::BlockedUsersView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void BlockedUsersView::initSubviews()
{
    const double width = frame().size.width;
    const double height = frame().size.height;
    m_titleField = sheet_controls::label(ui::Rect(kBlockedSheetMargin, height - 40, width - 2 * kBlockedSheetMargin, 20),
                              VPBundleHelper::localizedString("Blocked Users"), ui::Font::boldSystemFontOfSize(14));
    m_contentsField = sheet_controls::label(ui::Rect(kBlockedSheetMargin, height - 64, width - 2 * kBlockedSheetMargin, 17),
                                 VPBundleHelper::localizedString("Select users below to unblock:"), ui::Font::systemFontOfSize(12));
    addSubview(m_titleField);
    addSubview(m_contentsField);

    // For the 380 by 300 sheet the list starts at 20 + 32 + 10 = 62 and is 300 - 72 - 62 = 166
    // high. It ends at 228, 8 short of the instruction line at 236.
    const double listBottom = kBlockedSheetMargin + kBlockedSheetButtonHeight + 10;
    const ui::Rect listFrame(kBlockedSheetMargin, listBottom, width - 2 * kBlockedSheetMargin, height - 72 - listBottom);
    auto scroll = ui::ScrollView::create(listFrame);
    scroll->setHasVerticalScroller(true);
    scroll->setAutohidesScrollers(true);
    scroll->setBorderType(ui::BorderType::BezelBorder);
    m_tableView = ui::TableView::create(ui::Rect(0, 0, listFrame.size.width, listFrame.size.height));
    auto column = ui::TableColumn::create(kNameColumn);
    column->setWidth(listFrame.size.width);
    m_tableView->addTableColumn(column);
    m_tableView->setHeaderView(nullptr);
    m_tableView->setRowHeight(kRowHeight);
    m_tableView->setAllowsEmptySelection(true);
    auto me = self<BlockedUsersView>();
    m_tableView->setDataSource(me);
    m_tableView->setDelegate(me);
    scroll->setDocumentView(m_tableView);
    addSubview(scroll);

    m_done = sheet_controls::button(ui::Rect(width - kBlockedSheetMargin - kBlockedSheetButtonWidth, kBlockedSheetMargin - 6, kBlockedSheetButtonWidth, kBlockedSheetButtonHeight),
                         VPBundleHelper::localizedString("Done"));
    // The Return key presses Done, so it never unblocks anyone by accident.
    m_done->setKeyEquivalent("\r");
    // Placed from the right edge: in a sheet 380 wide Done starts at 278 and Unblock at 186, which
    // leaves a gap of 10 between them.
    m_unblock = sheet_controls::button(ui::Rect(width - kBlockedSheetMargin - 2 * kBlockedSheetButtonWidth - 10, kBlockedSheetMargin - 6, kBlockedSheetButtonWidth, kBlockedSheetButtonHeight),
                            VPBundleHelper::localizedString("Unblock"));
    m_unblock->setEnabled(false);
    ui::bindAction(m_unblock, me, &BlockedUsersView::unblockSelected, "unblockClicked:");
    addSubview(m_unblock);
    addSubview(m_done);
}

// The table is reloaded also when the list comes back empty, so users
// unblocked elsewhere leave the sheet.
void BlockedUsersView::reloadBlockedUsers()
{
    auto messenger = ptmanagers::messengerAdapter();
    auto listed = messenger ? messenger->getAllBlockContacts() : std::nullopt;
    // Without a messenger or an answer the list becomes empty, not absent. Only clearBlockedUsers
    // and cleanUp make it absent.
    m_blockedUsers = listed ? std::move(*listed) : std::vector<Entry> {};
    reloadTable();
}

void BlockedUsersView::clearBlockedUsers()
{
    if (!m_blockedUsers)
        return;
    m_unblock->setEnabled(false);
    // Dropped before the reload, so the table counts 0 rows when it asks again. An absent list
    // makes a second call return early.
    m_blockedUsers.reset();
    reloadTable();
}

void BlockedUsersView::reloadTable()
{
    m_tableView->reloadData();
    // Read after the reload, so the button matches the selection that the reload left; a negative
    // row means none.
    m_unblock->setEnabled(m_tableView->selectedRow() >= 0);
}

// A refused request keeps the row: the user must not believe the contact
// was unblocked.
void BlockedUsersView::unblockSelected()
{
    const long row = m_tableView->selectedRow();
    // The sign is tested before the cast, as -1 would turn into a huge unsigned index. The size
    // test guards against a selection that lies past the end of the list.
    if (row < 0 || !m_blockedUsers || static_cast<size_t>(row) >= m_blockedUsers->size())
        return;
    const std::string jid = blockedEntryText((*m_blockedUsers)[static_cast<size_t>(row)], "jid");
    auto messenger = ptmanagers::messengerAdapter();
    if (jid.empty() || !messenger)
        return;
    if (!messenger->unblockContacts({ jid }))
        return;
    // Later entries move up by one: taking row 1 out of three puts the former row 2 at 1, so the
    // table has to be reloaded.
    m_blockedUsers->erase(m_blockedUsers->begin() + row);
    reloadTable();
}

long BlockedUsersView::numberOfRowsInTableView(ui::TableView&)
{
    return m_blockedUsers ? static_cast<long>(m_blockedUsers->size()) : 0;
}

base::Value BlockedUsersView::objectValueForTableColumn(ui::TableView&, ui::TableColumn*, long row)
{
    // A row outside the list gives an empty value, which viewForTableColumn shows as empty text.
    if (!m_blockedUsers || row < 0 || static_cast<size_t>(row) >= m_blockedUsers->size())
        return {};
    return base::Value(blockedEntryText((*m_blockedUsers)[static_cast<size_t>(row)], "name"));
}

ui::ViewRef BlockedUsersView::viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row)
{
    // A cell is taken from the table's reusable ones if there is one. Otherwise a new label gets
    // the same identifier, so that it can be found again later.
    auto cell = std::dynamic_pointer_cast<ui::TextField>(table.makeViewWithIdentifier(kNameColumn, this));
    if (!cell) {
        cell = sheet_controls::label(ui::Rect(0, 0, table.frame().size.width, kRowHeight), std::string(), ui::Font::systemFontOfSize(13));
        cell->setIdentifier(kNameColumn);
    }
    const base::Value name = objectValueForTableColumn(table, column, row);
    // Set on each call, since a reused cell still carries the name of the row it showed before.
    cell->setStringValue(name.string() ? *name.string() : std::string());
    return cell;
}

void BlockedUsersView::selectionDidChange(ui::TableView& table)
{
    m_unblock->setEnabled(table.selectedRow() >= 0);
}

void BlockedUsersView::cleanUp()
{
    // The table stops asking this view for rows before the list goes. The controls themselves are
    // kept, so the call can be repeated.
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
    m_unblock->setAction(nullptr);
    m_done->setAction(nullptr);
    m_blockedUsers.reset();
}
