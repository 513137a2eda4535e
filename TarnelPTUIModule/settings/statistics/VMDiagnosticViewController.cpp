/*
 * Runs the statistics pane: four tables and a machine summary, fed from the diagnostic manager.
 * updateInfoArray puts the manager's arrays into members and reloads the tables, which are
 * answered from those members for row counts, heights, colours and cells; the table's address
 * decides which array is meant. Choosing a tab asks the manager for a new window size, and the
 * height given out then follows from the selected tab and its number of rows. cleanUp cuts the
 * links to the manager and the tables.
 */
#include "settings/VMDiagnosticViewController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "settings/VMDiagnosticMgr.h"
#include "settings/statistics/DiagnosticSummary.h"
#include "settings/statistics/VMDiagnosticBar.h"
#include "ui/Color.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

namespace layout = diagnostic_view_layout;

// The height of a page without rows.
constexpr float kEmptyPageHeight = 322;
// Fixed, as the number of rows in the overall table does not enter into it.
constexpr float kOverallPageHeight = 420;
// heightOfRow and the window height both use these two values, so rows and window change together.
constexpr double kHeaderRowHeight = 24;
constexpr double kRowHeight = 32;

} // namespace

std::shared_ptr<VMDiagnosticViewController> VMDiagnosticViewController::create()
{
    std::shared_ptr<VMDiagnosticViewController> controller(new VMDiagnosticViewController());
    // Loading the view fills the outlets and hooks up the tables before the first update. It
    // happens here and not in the constructor because wireTables hands out a shared pointer to the
    // controller, which exists only once the object is owned by one.
    controller->view();
    controller->updateInfoArray();
    return controller;
}

VMDiagnosticViewController::~VMDiagnosticViewController() = default;

const DiagnosticViewOutlets& VMDiagnosticViewController::outlets()
{
    // Makes sure the view is loaded, since the outlets are filled in loadView.
    view();
    return m_outlets;
}

void VMDiagnosticViewController::loadView()
{
    // Has to come first: everything below uses the outlets without checking them.
    layout::load(m_outlets);
    setView(m_outlets.view);
    wireTables();
    // Each pair names its tab by index, so the order of the list does not matter: "Overall" stands
    // last here but labels the first tab.
    const std::pair<long, const char*> labels[] = { { 1, "Audio" }, { 2, "Video" }, { 3, "Screen Sharing" },
                                                    { 0, "Overall" } };
    for (const auto& [index, label] : labels)
        m_outlets.tabView->tabViewItemAtIndex(index)->setLabel(VPBundleHelper::localizedString(label));
    const ui::ColorRef background = ui::Color::colorWithDeviceRed(234.0 / 255, 234.0 / 255, 234.0 / 255, 1);
    for (const auto& bar : { m_outlets.velaCPUUsageBar, m_outlets.velaMemoryUsageBar, m_outlets.overallCPUUsageBar,
                             m_outlets.overallMemoryUsageBar })
        bar->setBackgroundColor(background);
    // Green marks the application's own share, red the load of the whole machine.
    const ui::ColorRef own = ui::Color::colorWithDeviceRed(75.0 / 255, 200.0 / 255, 0, 1);
    const ui::ColorRef system = ui::Color::colorWithDeviceRed(1, 30.0 / 255, 90.0 / 255, 1);
    m_outlets.velaCPUUsageBar->setForegroundColor(own);
    m_outlets.velaMemoryUsageBar->setForegroundColor(own);
    m_outlets.overallCPUUsageBar->setForegroundColor(system);
    m_outlets.overallMemoryUsageBar->setForegroundColor(system);
    // The tab view's delegate is already set, so this may call didSelectTabViewItem while no
    // manager is known yet; the check there covers it.
    m_outlets.tabView->selectTabViewItemAtIndex(0);
}

void VMDiagnosticViewController::wireTables()
{
    auto me = self<VMDiagnosticViewController>();
    for (const auto& table : { m_outlets.audioTableView, m_outlets.videoTableView, m_outlets.screenShareTableView,
                               m_outlets.overallTableView }) {
        table->setDataSource(me);
        table->setDelegate(me);
        table->setRowSource(me);
        // viewForTableColumn asks the table for a cell by this identifier, and this maker is what
        // builds one.
        table->registerViewMaker(VMDiagnosticCell::kIdentifier, [] { return VMDiagnosticCell::create(); });
    }
    m_outlets.tabView->setDelegate(me);
}

void VMDiagnosticViewController::updateInfoArray()
{
    if (m_diagnosticMgr) {
        m_audioInfoArray = m_diagnosticMgr->getAudioDiagnosticInfoArray();
        m_videoInfoArray = m_diagnosticMgr->getVideoDiagnosticInfoArray();
        m_screenShareInfoArray = m_diagnosticMgr->getScreenShareDiagnosticInfoArray();
        m_overallInfoArray = m_diagnosticMgr->getOverallDiagnosticInfoArray();
        m_overallInfo = m_diagnosticMgr->getOverallDiagnosticInfo();
    } else {
        // Without a manager old rows must not linger: an array without a value counts as no rows
        // in all the table callbacks below.
        m_audioInfoArray = m_videoInfoArray = m_screenShareInfoArray = m_overallInfoArray = std::nullopt;
        m_overallInfo = std::nullopt;
    }
    updateOverallInfo();
    for (const auto& table : { m_outlets.audioTableView, m_outlets.videoTableView, m_outlets.screenShareTableView,
                               m_outlets.overallTableView })
        if (table)
            table->reloadData();
}

// Needs both a summary and a loaded view; otherwise nothing is written and the summary keeps what
// it last showed.
void VMDiagnosticViewController::updateOverallInfo()
{
    if (m_overallInfo && m_outlets.view)
        diagnostic_summary::fill(m_outlets, *m_overallInfo);
}

float VMDiagnosticViewController::getNeededWindowHeight()
{
    ui::TabViewItemRef selected = m_outlets.tabView ? m_outlets.tabView->selectedTabViewItem() : nullptr;
    return calculateWindowHeightForTab(selected ? selected->identifier().stringValue() : std::string());
}

// Turns a tab's identifier into a height. An identifier that names none of the four pages ends at
// kEmptyPageHeight, just as a table without rows does.
float VMDiagnosticViewController::calculateWindowHeightForTab(const std::string& identifier)
{
    if (identifier == layout::kOverall)
        return kOverallPageHeight;
    ui::TableView* table = nullptr;
    if (identifier == layout::kAudio)
        table = m_outlets.audioTableView.get();
    else if (identifier == layout::kVideo)
        table = m_outlets.videoTableView.get();
    else if (identifier == layout::kScreenSharing)
        table = m_outlets.screenShareTableView.get();
    const float height = table ? calculateWindowHeightForTableView(table) : 0;
    // 0 can stand for "no rows" because a table with rows never comes out that low: its fixed
    // parts alone add up to 192.
    return height == 0 ? kEmptyPageHeight : height;
}

// Counts the first row as a heading and the others as normal rows. With a title bar of 22 and five
// rows: 22 + 168 for the fixed parts + 24 + 4 * 32 = 342.
float VMDiagnosticViewController::calculateWindowHeightForTableView(ui::TableView* tableView)
{
    const InfoArray* rows = tableView ? dataArrayForTableView(*tableView) : nullptr;
    const size_t count = rows && *rows ? (*rows)->size() : 0;
    // Must return before the sum: count is unsigned, and count - 1 would wrap to a huge number at
    // 0.
    if (count == 0)
        return 0;
    return getTitleBarHeight() + 33 + 50 + 65 + 20 + static_cast<float>(kHeaderRowHeight)
        + static_cast<float>(kRowHeight) * static_cast<float>(count - 1);
}

// Asks the window class how much a titled frame adds around a content area; the 100 by 100 size
// cancels out in the subtraction.
float VMDiagnosticViewController::getTitleBarHeight()
{
    const ui::Rect content(0, 0, 100, 100);
    const ui::Rect frame = ui::Window::frameRectForContentRect(content, ui::WindowStyle::Titled);
    return static_cast<float>(frame.size.height - content.size.height);
}

// Null means the table is not one of the four. A pointer that is not null may still lead to an
// optional without a value, so callers test both.
const VMDiagnosticViewController::InfoArray*
VMDiagnosticViewController::dataArrayForTableView(const ui::TableView& tableView) const
{
    if (&tableView == m_outlets.audioTableView.get())
        return &m_audioInfoArray;
    if (&tableView == m_outlets.videoTableView.get())
        return &m_videoInfoArray;
    if (&tableView == m_outlets.screenShareTableView.get())
        return &m_screenShareInfoArray;
    if (&tableView == m_outlets.overallTableView.get())
        return &m_overallInfoArray;
    return nullptr;
}

// The result points into the member array and is valid only until updateInfoArray or cleanUp
// replaces that array.
const VMDiagnosticInfo* VMDiagnosticViewController::getInfoInTableView(ui::TableView& tableView, long row)
{
    const InfoArray* rows = dataArrayForTableView(tableView);
    if (!rows || !*rows || row < 0 || static_cast<size_t>(row) >= (*rows)->size())
        return nullptr;
    return &(**rows)[static_cast<size_t>(row)];
}

long VMDiagnosticViewController::numberOfRowsInTableView(ui::TableView& tableView)
{
    const InfoArray* rows = dataArrayForTableView(tableView);
    return rows && *rows ? static_cast<long>((*rows)->size()) : 0;
}

// The single place where a column becomes a text, so objectValueForTableColumn and
// viewForTableColumn agree. Null covers a row out of range, no column, an unknown identifier and a
// side the row has no value for, such as "receive" in the overall table.
const ui::AttributedString* VMDiagnosticViewController::cellValue(ui::TableView& tableView, ui::TableColumn* column,
                                                                  long row)
{
    const VMDiagnosticInfo* info = getInfoInTableView(tableView, row);
    if (!info || !column)
        return nullptr;
    const std::string& identifier = column->identifier();
    if (identifier == "title")
        return &info->title;
    if (identifier == "send")
        return info->sendInfo ? &*info->sendInfo : nullptr;
    if (identifier == "receive")
        return info->receiveInfo ? &*info->receiveInfo : nullptr;
    return nullptr;
}

base::Value VMDiagnosticViewController::objectValueForTableColumn(ui::TableView& tableView, ui::TableColumn* column,
                                                                  long row)
{
    const ui::AttributedString* value = cellValue(tableView, column, row);
    return value ? base::Value(value->string()) : base::Value();
}

ui::ViewRef VMDiagnosticViewController::viewForTableColumn(ui::TableView& tableView, ui::TableColumn* column, long row)
{
    auto cell = std::dynamic_pointer_cast<VMDiagnosticCell>(
        tableView.makeViewWithIdentifier(VMDiagnosticCell::kIdentifier, this));
    if (!cell)
        return nullptr;
    const ui::AttributedString* value = cellValue(tableView, column, row);
    // An empty text is written as well, so that a cell handed out a second time does not keep the
    // text of its earlier row.
    cell->setAttributedValue(value ? *value : ui::AttributedString());
    return cell;
}

// A row out of range gets the normal height.
double VMDiagnosticViewController::heightOfRow(ui::TableView& tableView, long row)
{
    const VMDiagnosticInfo* info = getInfoInTableView(tableView, row);
    return info && info->isHeader ? kHeaderRowHeight : kRowHeight;
}

void VMDiagnosticViewController::didSelectTabViewItem(ui::TabView& /*tabView*/, ui::TabViewItem* /*item*/)
{
    if (m_diagnosticMgr)
        m_diagnosticMgr->updateWindowHeight();
}

void VMDiagnosticViewController::cleanUp()
{
    // The manager goes first, so a tab change arriving during the clean-up no longer reaches it.
    // The tables are unhooked after the arrays are emptied; a table that still asks in between is
    // told it has no rows.
    m_diagnosticMgr = nullptr;
    m_audioInfoArray = m_videoInfoArray = m_screenShareInfoArray = m_overallInfoArray = std::nullopt;
    if (m_outlets.tabView)
        m_outlets.tabView->setDelegate(nullptr);
    for (const auto& table : { m_outlets.audioTableView, m_outlets.videoTableView, m_outlets.screenShareTableView,
                               m_outlets.overallTableView }) {
        if (!table)
            continue;
        table->setDelegate(nullptr);
        table->setDataSource(nullptr);
        table->setRowSource(nullptr);
    }
}
