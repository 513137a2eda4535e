// The main window as data source and delegate of the meeting list's table:
// the rows and heights come from the list controller of its layout.
#include "mainwindow/VPMainWindowController.h"

#include <string_view>

#include "mainwindow/VPMeetingListMainController.h"
#include "mainwindow/main/MainWindowOutlets.h"

// Null as long as there are no outlets. Users of the result take null as an empty list: no rows,
// an empty value, no calendar row and no kept heights.
VPMeetingListMainController* VPMainWindowController::meetingListController() const
{
    return m_outlets ? m_outlets->meetingListController.get() : nullptr;
}

long VPMainWindowController::numberOfRowsInTableView()
{
    VPMeetingListMainController* list = meetingListController();
    return list ? static_cast<long>(list->displayingList().size()) : 0;
}

// A row outside the list gives an empty value. The test for a negative row must come before the
// cast to size_t, which would turn -1 into a huge index.
base::Value VPMainWindowController::objectValueForRow(long row)
{
    VPMeetingListMainController* list = meetingListController();
    if (!list || row < 0 || row >= static_cast<long>(list->displayingList().size()))
        return base::Value();
    return base::Value(list->displayingList()[static_cast<size_t>(row)]);
}

// The calendar row counts only while the list asks for it; the row number alone is not enough.
bool VPMainWindowController::isCalendarConfigItem(long row)
{
    VPMeetingListMainController* list = meetingListController();
    return list && list->needAddCalendarConfigItem() && row == list->rowCalendarConfigItem();
}

long VPMainWindowController::numberOfRowsInTableView(ui::TableView&) { return numberOfRowsInTableView(); }

base::Value VPMainWindowController::objectValueForTableColumn(ui::TableView&, ui::TableColumn*, long row)
{
    return objectValueForRow(row);
}

ui::ViewRef VPMainWindowController::viewForTableColumn(ui::TableView& table, ui::TableColumn*, long row)
{
    // Uses the same count the table is given, so with 5 rows, row 4 gets a view and row 5 gets
    // null.
    if (row < 0 || row >= numberOfRowsInTableView())
        return nullptr;
    const char* identifier = isCalendarConfigItem(row) ? kCalendarConfigRowIdentifier : kMeetingRowIdentifier;
    return table.makeViewWithIdentifier(identifier, this);
}

// A reload of a list shown before under the same answers finds its rows'
// heights kept; others are measured and kept.
double VPMainWindowController::heightOfRow(ui::TableView& table, long row)
{
    VPMeetingListMainController* list = meetingListController();
    // Without a list controller there is nowhere to keep a height, so each call measures again.
    if (const auto kept = list ? list->keptRowHeight(row) : std::nullopt)
        return *kept;
    const double height = measureRowHeight(table, row);
    if (list)
        list->keepRowHeight(row, height);
    return height;
}

// Gives the table the list's kept heights in one call, or null when there is no list controller.
const std::vector<double>* VPMainWindowController::heightsOfAllRows(ui::TableView&)
{
    VPMeetingListMainController* list = meetingListController();
    return list ? list->keptRowHeights() : nullptr;
}

double VPMainWindowController::measureRowHeight(ui::TableView& table, long row)
{
    // Tested first, so the calendar row keeps its plain template height and is not passed to the
    // upcoming list's own calculation.
    if (isCalendarConfigItem(row))
        return rowTemplateHeight(table, kCalendarConfigRowIdentifier);
    // The template height is the starting value; only the upcoming list may change it for a single
    // row.
    const double height = rowTemplateHeight(table, kMeetingRowIdentifier);
    VPMeetingListMainController* list = meetingListController();
    return list && list->isShowingUpcoming() ? list->getItemRowHeightForUpcoming(row, height) : height;
}

// A view is made once for each identifier just to read its height, which is then remembered for
// later rows.
double VPMainWindowController::rowTemplateHeight(ui::TableView& table, const char* identifier)
{
    if (const auto kept = m_rowTemplateHeights.find(std::string_view(identifier)); kept != m_rowTemplateHeights.end())
        return kept->second;
    const ui::ViewRef view = table.makeViewWithIdentifier(identifier, this);
    // The table's own row height is returned but not remembered, so a later call tries the
    // template again.
    if (!view)
        return table.rowHeight();
    return m_rowTemplateHeights[identifier] = view->frame().size.height;
}

void VPMainWindowController::didAddRowView(ui::TableView&, ui::TableRowView&, long row)
{
    if (VPMeetingListMainController* list = meetingListController())
        list->rowViewAdded(row);
}
