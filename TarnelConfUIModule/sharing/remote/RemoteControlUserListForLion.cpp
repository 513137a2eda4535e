/*
 * Builds a small one-column participant table inside a vertically scrolling view, placed on a
 * plain root view. loadView puts the tree together, keeps the table in m_tableView and hands the
 * root to setView.
 */
#include "sharing/RemoteControlUserListForLion.h"

#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/TableView.h"
#include "ui/View.h"

namespace {

// The list's size in the window, and its one column of participants.
constexpr double kUserListWidth = 280;
constexpr double kUserListHeight = 240;
constexpr const char* kUserColumn = "user";

} // namespace

std::shared_ptr<RemoteControlUserListForLion> RemoteControlUserListForLion::create()
{
    std::shared_ptr<RemoteControlUserListForLion> controller(new RemoteControlUserListForLion());
    // The result is dropped: the view is asked for here just for the effect of the call, before
    // the controller is handed out.
    controller->view();
    return controller;
}

void RemoteControlUserListForLion::loadView()
{
    const ui::Rect frame(0, 0, kUserListWidth, kUserListHeight);
    auto root = ui::View::create(frame);
    auto scroll = ui::ScrollView::create(frame);
    scroll->setHasVerticalScroller(true);
    // The scroll view follows its parent in both directions, so 280 by 240 is a starting size.
    scroll->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    auto table = ui::TableView::create(frame);
    auto column = ui::TableColumn::create(kUserColumn);
    column->setWidth(kUserListWidth);
    table->addTableColumn(column);
    scroll->setDocumentView(table);
    root->addSubview(scroll);
    m_tableView = table;
    setView(root);
}
