/*
 * Builds the view tree of the statistics pane and stores its controls in the outlets for later
 * filling. load makes the root and the tab view first, since addPage hangs each page on the tab
 * view, then the overall page with its summary above a table, then three pages with one table
 * each. Coordinates grow upwards from the bottom left, so the summary's y is the page height less
 * its own. Frames are computed once for the initial size; after that the autoresizing masks adapt
 * them.
 */
#include "settings/statistics/DiagnosticViewOutlets.h"

#include <string>

#include "settings/statistics/VMDiagnosticBar.h"
#include "settings/statistics/VMDiagnosticTableView.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/TextField.h"
#include "ui/View.h"

namespace diagnostic_view_layout {
namespace {

constexpr double kViewWidth = 670;
constexpr double kViewHeight = 400;
constexpr double kSummaryHeight = 150;
constexpr double kMargin = 20;
constexpr const char* kColumns[] = { "title", "send", "receive" };
constexpr uint32_t kFill = ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable;

std::shared_ptr<VMDiagnosticTableView> makeTable(const ui::Rect& frame)
{
    auto table = VMDiagnosticTableView::create(frame);
    // No separate header is needed: the rows for audio, video and sharing begin with a heading row
    // of their own.
    table->setHeaderView(nullptr);
    for (const char* identifier : kColumns) {
        ui::TableColumnRef column = ui::TableColumn::create(identifier);
        // Three equal columns: a table 630 wide gives 210 to each.
        column->setWidth(frame.size.width / 3);
        table->addTableColumn(column);
    }
    table->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    return table;
}

// A table sizes itself to its rows: it scrolls inside a view of the page.
void addTable(ui::View& page, const ui::Rect& frame, const std::shared_ptr<VMDiagnosticTableView>& table)
{
    ui::ScrollViewRef scroll = ui::ScrollView::create(frame);
    scroll->setAutoresizingMask(kFill);
    scroll->setHasVerticalScroller(true);
    scroll->setDocumentView(table);
    page.addSubview(scroll);
}

ui::TextFieldRef makeLabel(const ui::Rect& frame)
{
    ui::TextFieldRef label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    label->setAlignment(ui::TextAlignment::Center);
    return label;
}

// One usage line of the summary: label, bar, value, at height y of a column.
struct UsageLine {
    // These point at the outlets' own members, so that addUsageLine can store the controls it
    // makes there.
    ui::TextFieldRef* label;
    std::shared_ptr<VMDiagnosticBar>* bar;
    ui::TextFieldRef* value;
};

// A line reaches from x + 10 to x + 305: label 70, bar 140 and value 75 wide, with gaps of 5. In a
// column narrower than 305 it would run into the next one. The bar is 8 high and raised by 5 to
// sit midway beside the labels, which are 17 high.
void addUsageLine(ui::View& panel, const UsageLine& line, double x, double y)
{
    *line.label = makeLabel(ui::Rect(x + 10, y, 70, 17));
    *line.bar = VMDiagnosticBar::create(ui::Rect(x + 85, y + 5, 140, 8));
    *line.value = makeLabel(ui::Rect(x + 230, y, 75, 17));
    panel.addSubview(*line.label);
    panel.addSubview(*line.bar);
    panel.addSubview(*line.value);
}

void loadSummary(DiagnosticViewOutlets& o, const ui::Rect& page)
{
    // MinYMargin lets the space below the panel grow, which keeps it at the top edge with its
    // height unchanged.
    o.overallView = ui::View::create(ui::Rect(0, page.size.height - kSummaryHeight, page.size.width, kSummaryHeight));
    o.overallView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    // Processor on the left half, memory on the right; the lines at 82 and 50 match across both.
    const double half = page.size.width / 2;
    o.cpuInfoTextField = makeLabel(ui::Rect(0, 118, half, 20));
    o.memoryInfoTextField = makeLabel(ui::Rect(half, 118, half, 20));
    o.overallView->addSubview(o.cpuInfoTextField);
    o.overallView->addSubview(o.memoryInfoTextField);
    addUsageLine(*o.overallView, { &o.velaCPULabel, &o.velaCPUUsageBar, &o.velaCPUUsageTextField }, 0, 82);
    addUsageLine(*o.overallView, { &o.overallCPULabel, &o.overallCPUUsageBar, &o.overallCPUUsageTextField }, 0, 50);
    addUsageLine(*o.overallView, { &o.velaMemoryLabel, &o.velaMemoryUsageBar, &o.velaMemoryUsageTextField }, half, 82);
    addUsageLine(*o.overallView, { &o.overallMemoryLabel, &o.overallMemoryUsageBar, &o.overallMemoryUsageTextField },
                 half, 50);
}

// A page's index follows from the order of these calls, so they must keep to the order of the
// identifiers in the header.
ui::ViewRef addPage(ui::TabView& tabView, const char* identifier)
{
    ui::TabViewItemRef item = ui::TabViewItem::create(base::Value(std::string(identifier)));
    ui::ViewRef page = ui::View::create(tabView.contentRect());
    page->setAutoresizingMask(kFill);
    item->setView(page);
    tabView.addTabViewItem(item);
    return page;
}

} // namespace

void load(DiagnosticViewOutlets& o)
{
    o.view = ui::View::create(ui::Rect(0, 0, kViewWidth, kViewHeight));
    o.view->setAutoresizingMask(kFill);
    o.tabView = ui::TabView::create(o.view->bounds());
    o.tabView->setAutoresizingMask(kFill);
    o.view->addSubview(o.tabView);

    const ui::ViewRef overall = addPage(*o.tabView, kOverall);
    const ui::Rect page = overall->bounds();
    loadSummary(o, page);
    overall->addSubview(o.overallView);
    // The table ends where the summary begins: on a page 350 high it is 350 - 150 - 20 = 180 high
    // and covers 20 to 200, the summary 200 to 350.
    const ui::Rect overallFrame(kMargin, kMargin, page.size.width - 2 * kMargin,
                                page.size.height - kSummaryHeight - kMargin);
    o.overallTableView = makeTable(ui::Rect(0, 0, overallFrame.size.width, overallFrame.size.height));
    addTable(*overall, overallFrame, o.overallTableView);

    // Each identifier is paired with the address of its outlet, so the loop stores the new table
    // in the right member.
    const std::pair<const char*, std::shared_ptr<VMDiagnosticTableView>*> tables[] = {
        { kAudio, &o.audioTableView },
        { kVideo, &o.videoTableView },
        { kScreenSharing, &o.screenShareTableView },
    };
    for (const auto& [identifier, table] : tables) {
        const ui::ViewRef view = addPage(*o.tabView, identifier);
        const ui::Rect bounds = view->bounds();
        const ui::Rect frame(kMargin, kMargin, bounds.size.width - 2 * kMargin, bounds.size.height - 2 * kMargin);
        *table = makeTable(ui::Rect(0, 0, frame.size.width, frame.size.height));
        addTable(*view, frame, *table);
    }
}

} // namespace diagnostic_view_layout
