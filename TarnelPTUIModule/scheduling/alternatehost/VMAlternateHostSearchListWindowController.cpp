/*
 * Shows host entries in a one-column table and keeps track of the highlighted row. setData
 * replaces the rows, fits the window to them and highlights the first; the next and previous calls
 * move that highlight, and getSelectedUserInfo reads the entry under it. A click takes another
 * path: cellClicked hands its row's entry straight to the host. The table draws from m_dataArray,
 * so a change there is followed by a reload. The chosen addresses in m_existedUsers do not filter
 * the rows; they answer isUserExisted, which callers ask while collecting entries.
 */
#include "scheduling/alternatehost/VMAlternateHostSearchListWindowController.h"

#include <algorithm>

#include "VCommonUI/VMChatTableView.h"
#include "base/Strings.h"
#include "scheduling/alternatehost/AlternateHostEntry.h"
#include "scheduling/alternatehost/VMAlternateHostSearchListViews.h"
#include "ui/IndexSet.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"

namespace {

constexpr double kAlternateHostListRowSpacing = 2;
constexpr double kAlternateHostListMargin = 3;

} // namespace

std::shared_ptr<VMAlternateHostSearchListWindowController>
VMAlternateHostSearchListWindowController::initWithScheduleWindowController(const std::shared_ptr<ui::WindowController>& host)
{
    // The object must belong to a shared_ptr before its window loads, because loadWindow and
    // windowDidLoad ask for weak and shared references to it. That rules out loading in the
    // constructor.
    std::shared_ptr<VMAlternateHostSearchListWindowController> list(new VMAlternateHostSearchListWindowController());
    list->m_scheduleWindowController = host;
    // -1 stands for no highlighted row.
    list->m_selectedIndex = -1;
    list->window(); // loads the list window
    return list;
}

VMAlternateHostSearchListWindowController::~VMAlternateHostSearchListWindowController() { cleanUp(); }

// The list's window as its nib gives it: a table of one "name" column in an
// overlay-scrolled view, clicks going to cellClicked.
void VMAlternateHostSearchListWindowController::loadWindow()
{
    // One row and two margins are a starting size; adjustWindow sets the real height once there is
    // data.
    const ui::Rect content(0, 0, kWidth, kRowHeight + 2 * kAlternateHostListMargin);
    auto window = VMAlternateHostSearchListWindow::create(content);
    auto background = VMAlternateHostSearchListWindowContentView::create(content);
    window->setContentView(background);
    auto scroll = ui::ScrollView::create(ui::Rect(0, kAlternateHostListMargin, kWidth, kRowHeight));
    scroll->setHasVerticalScroller(true);
    scroll->setScrollerStyle(ui::ScrollerStyle::Overlay);
    m_tableView = VMChatTableView::create(ui::Rect(0, 0, kWidth, kRowHeight));
    auto column = ui::TableColumn::create(kNameColumn);
    column->setWidth(kWidth);
    m_tableView->addTableColumn(column);
    m_tableView->setHeaderView(nullptr);
    m_tableView->setRowHeight(kRowHeight);
    m_tableView->setIntercellSpacing(ui::Size(0, kAlternateHostListRowSpacing));
    // The table is owned by this object and keeps the action, so a strong reference in the lambda
    // would form a cycle and neither would be freed.
    std::weak_ptr<VMAlternateHostSearchListWindowController> weak = weakSelf<VMAlternateHostSearchListWindowController>();
    m_tableView->setAction([weak](ui::Control& table) {
        if (auto list = weak.lock())
            list->cellClicked(static_cast<ui::TableView&>(table).clickedRow());
    }, "cellClicked:");
    scroll->setDocumentView(m_tableView);
    background->addSubview(scroll);
    setWindow(window);
}

void VMAlternateHostSearchListWindowController::windowDidLoad()
{
    // The platform's highlight gives way to the chat table's own row colour;
    // with no highlight style at all the chat table would paint none, and the
    // row that Return takes would not show.
    m_tableView->setSelectedColor(ui::Color::colorWithDeviceRed(230 / 255.0, 241 / 255.0, 248 / 255.0, 1));
    auto me = self<VMAlternateHostSearchListWindowController>();
    m_tableView->setDataSource(me);
    m_tableView->setDelegate(me);
}

void VMAlternateHostSearchListWindowController::setData(std::vector<base::Dictionary> entries)
{
    // The old rows go first, so an empty list of entries leaves an empty table. Window size and
    // m_selectedIndex are then unchanged, and the bounds check in getSelectedUserInfo turns the
    // stale index into no selection.
    m_dataArray.clear();
    if (m_tableView)
        m_tableView->reloadData();
    if (entries.empty())
        return;
    m_dataArray = std::move(entries);
    if (m_tableView)
        m_tableView->reloadData();
    // The window gets its height before the highlight, because scrolling a row into view depends
    // on the visible area.
    adjustWindow();
    highlight(0);
}

void VMAlternateHostSearchListWindowController::addDataWithArray(const std::vector<base::Dictionary>& entries)
{
    for (const base::Dictionary& entry : entries) {
        const std::string jid = alternate_host_entry::textOf(entry, "jid");
        // The check runs against the growing array, so repeats within the new entries are dropped
        // as well: with a and b listed, adding b, c and c gives a, b and c. Entries without a jid
        // are skipped, and the highlight stays where it was.
        const bool listed = std::ranges::any_of(m_dataArray, [&](const base::Dictionary& kept) {
            return alternate_host_entry::textOf(kept, "jid") == jid;
        });
        if (!jid.empty() && !listed)
            m_dataArray.push_back(entry);
    }
    if (m_tableView)
        m_tableView->reloadData();
    adjustWindow();
}

// As high as its rows, 6 at most; the window keeps its left and top edges.
void VMAlternateHostSearchListWindowController::adjustWindow()
{
    auto list = isWindowLoaded() ? window() : nullptr;
    if (!list || !m_tableView)
        return;
    // With rows 24 high, ten entries count as 6 and give (24 + 2) * 6 = 156 points of content and
    // a window 162 high. The remaining rows are reached by scrolling.
    const double rows = static_cast<double>(std::min(m_dataArray.size(), kMostRowsShown));
    const double contentHeight = (m_tableView->rowHeight() + kAlternateHostListRowSpacing) * rows;
    ui::Rect frame = list->frame();
    // The origin is the bottom left corner, so a new height alone would move the top edge. With
    // the top at 500 and a height of 162, the origin becomes 338.
    const double top = frame.maxY();
    frame.size.height = contentHeight + 2 * kAlternateHostListMargin;
    frame.origin.y = top - frame.size.height;
    if (auto scroll = m_tableView->enclosingScrollView())
        scroll->setFrame(ui::Rect(0, kAlternateHostListMargin, frame.size.width, contentHeight));
    list->setFrame(frame, true);
}

// The caller must pass an existing row, since it is not checked here. The false replaces the
// table's selection instead of extending it.
void VMAlternateHostSearchListWindowController::highlight(int row)
{
    m_selectedIndex = row;
    if (!m_tableView)
        return;
    m_tableView->selectRowIndexes(ui::IndexSet { static_cast<long>(row) }, false);
    m_tableView->scrollRowToVisible(row);
}

void VMAlternateHostSearchListWindowController::selectNextUser()
{
    const auto count = static_cast<int>(m_dataArray.size());
    // Stops at the last row without wrapping round. From -1 the next row is 0.
    if (count == 0 || m_selectedIndex >= count - 1)
        return;
    highlight(m_selectedIndex + 1);
}

// From no highlight, the last row.
void VMAlternateHostSearchListWindowController::selectPreviousUser()
{
    const auto count = static_cast<int>(m_dataArray.size());
    if (count == 0 || m_selectedIndex == 0)
        return;
    // With three rows, -1 leads to 2 and 2 leads to 1; row 0 has already returned above.
    highlight(m_selectedIndex < 0 ? count - 1 : m_selectedIndex - 1);
}

std::optional<base::Dictionary> VMAlternateHostSearchListWindowController::getSelectedUserInfo() const
{
    // Covers both no highlight and an index left over from a longer list.
    if (m_selectedIndex < 0 || static_cast<size_t>(m_selectedIndex) >= m_dataArray.size())
        return std::nullopt;
    return m_dataArray[static_cast<size_t>(m_selectedIndex)];
}

// An entry for an earlier address has an empty name, so an empty string means a row without a name
// and nullopt means no row.
std::optional<std::string> VMAlternateHostSearchListWindowController::getSelectedUseName() const
{
    auto entry = getSelectedUserInfo();
    return entry ? std::optional<std::string>(alternate_host_entry::textOf(*entry, "name")) : std::nullopt;
}

// Letter case is ignored, and an empty address does not count as chosen.
bool VMAlternateHostSearchListWindowController::isUserExisted(const std::string& email) const
{
    return !email.empty() && std::ranges::any_of(m_existedUsers, [&](const std::string& chosen) {
        return base::caseInsensitiveEquals(chosen, email);
    });
}

void VMAlternateHostSearchListWindowController::cellClicked(long row)
{
    // The window controller must also implement VMAlternateHostListHost; otherwise, or once it is
    // gone, the click is dropped. A click outside the rows arrives as -1 and is dropped too.
    auto host = std::dynamic_pointer_cast<VMAlternateHostListHost>(m_scheduleWindowController.lock());
    if (row < 0 || static_cast<size_t>(row) >= m_dataArray.size() || !host)
        return;
    host->selectUserInAlternateHostSearchList(m_dataArray[static_cast<size_t>(row)]);
}

long VMAlternateHostSearchListWindowController::numberOfRowsInTableView(ui::TableView&)
{
    return static_cast<long>(m_dataArray.size());
}

// "Name <address>", or the address alone.
base::Value VMAlternateHostSearchListWindowController::objectValueForTableColumn(ui::TableView&, ui::TableColumn* column,
                                                                                long row)
{
    // An unknown column or a row beyond the data yields an empty string, so a request made with
    // outdated row numbers reads nothing out of range.
    if (!column || column->identifier() != kNameColumn || row < 0 || static_cast<size_t>(row) >= m_dataArray.size())
        return base::Value(std::string());
    const base::Dictionary& entry = m_dataArray[static_cast<size_t>(row)];
    const std::string name = alternate_host_entry::textOf(entry, "name");
    const std::string email = alternate_host_entry::textOf(entry, "email");
    return base::Value(name.empty() ? email : name + " <" + email + ">");
}

ui::ViewRef VMAlternateHostSearchListWindowController::viewForTableColumn(ui::TableView& table, ui::TableColumn* column,
                                                                         long row)
{
    // A new label is made at each request, with its text from objectValueForTableColumn, so both
    // ways of filling the table show the same words.
    auto cell = VMAlternateHostSearchNameCell::create(ui::Rect(0, 0, kWidth, kRowHeight));
    const base::Value text = objectValueForTableColumn(table, column, row);
    cell->setStringValue(text.string() ? *text.string() : std::string());
    return cell;
}

// Runs from the destructor and from the owning controller's cleanup, so it must bear repeating.
// The table is unhooked before the data goes, so if something still holds the table it no longer
// calls back here.
void VMAlternateHostSearchListWindowController::cleanUp()
{
    m_scheduleWindowController.reset();
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
        m_tableView->setAction(nullptr);
    }
    m_dataArray.clear();
    m_existedUsers.clear();
}
