/*
 * Creates the main window with its pages, header, navigator strip and menu, and returns them in
 * one shared outlets object. The entry function at the end sets the order, and the helpers store
 * what they place in the outlets for later steps and for the caller. Two orders matter: a page
 * takes the tab view's size before anything is placed on it, and the list's type control and
 * refresh button exist before the list area hands them to the list controller.
 */
#include "mainwindow/main/MainWindowOutlets.h"

#include <string>

#include "VCommonUI/VMViewPlacement.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/list/VMNoneGridDrawingTableView.h"
#include "mainwindow/list/VPMeetingListItemView.h"
#include "mainwindow/list/VPMeetingListRowView.h"
#include "mainwindow/main/MainWindowBackgroundViews.h"
#include "mainwindow/main/VMSizeNotLimitWindow.h"
#include "scheduling/VPCalendarConfigItemView.h"
#include "ui/ImageView.h"
#include "ui/ProgressIndicator.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/TableView.h"
#include "ui/WindowConstants.h"

// The "MainWindow" layout, built in code. Positions are the layout's own;
// the controller's set-up moves and sizes what its rules say.
namespace {

// Positions count from the bottom left. In the 640 point window the navigator takes y 0 to 64 and
// the header 560 to 640.
constexpr double kMainWidth = 360;
constexpr double kMainHeight = 640;
constexpr double kNavigatorHeight = 64;
constexpr double kHeaderHeight = 80;
constexpr double kMeetingButtonSize = 135;
constexpr double kLeftColumn = 30;
// The two columns leave equal gaps of 30: the left buttons span x 30 to 165, the right ones 195 to
// 330, and 30 remain up to the width of 360.
constexpr double kRightColumn = 195;
constexpr double kListHeaderHeight = 54;

std::shared_ptr<VPPTImageButton> mwMeetingButton(double x, double y, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(VPPTImageButton::create(), ui::Rect(x, y, kMeetingButtonSize, kMeetingButtonSize), parent, identifier);
}

// Wraps the view in a tab item under the given identifier and returns the same view, so the caller
// can use it as the parent for the page's contents.
ui::ViewRef mwPage(const ui::TabViewRef& tabView, const char* identifier, ui::ViewRef view)
{
    auto item = ui::TabViewItem::create(base::Value(std::string(identifier)));
    // Sized here because the list builders compute their positions from the page's bounds; with an
    // empty frame their heights would come out negative.
    view->setFrame(tabView->bounds());
    view->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    item->setView(view);
    tabView->addTabViewItem(item);
    return view;
}

void mwBuildHome(MainWindowOutlets& o, const ui::ViewRef& page)
{
    // The button positions below are relative to this box, so moving the box moves all five
    // together.
    o.meetingFunctionsBox = VMPlacedSubview(ui::View::create(), ui::Rect(0, 37, kMainWidth, 460), page, "meetingFunctionsBox");
    const ui::ViewRef& box = o.meetingFunctionsBox;
    o.hangoutButton = mwMeetingButton(kLeftColumn, 244, box, "hangoutButton");
    o.sharOnlyButton = mwMeetingButton(kRightColumn, 244, box, "sharOnlyButton");
    o.joinMeetingButton = mwMeetingButton(kLeftColumn, 55, box, "joinMeetingButton");
    o.scheduleMeetingButton = mwMeetingButton(kRightColumn, 55, box, "scheduleMeetingButton");
    // Centred across the window to within half a point: (360 - 135) / 2 is 112.5.
    o.presentShare2RoomButton = mwMeetingButton(112, 1, box, "presentShare2RoomButton");
    o.updateView = VMPlacedSubview(VPUpdateBackgroundView::create(), ui::Rect(0, 0, kMainWidth, 40), page, "updateView");
    // Placed inside the update bar, so its position and the button's count from the bar's corner,
    // not the page's.
    o.newVersionField = VMPlacedSubview(ui::TextField::labelWithString({}), ui::Rect(20, 16, 200, 16), o.updateView, "newVersionField");
    o.updateButton = VMPlacedSubview(VMColorfulTitleButton::create(), ui::Rect(250, 12, 80, 22), o.updateView, "updateButton");
}

ui::ViewRef mwListPage(const ui::TabViewRef& tabView, const char* identifier)
{
    return mwPage(tabView, identifier, ui::View::create());
}

ui::TextFieldRef mwListLabel(const ui::ViewRef& page, const ui::Rect& frame, const char* identifier)
{
    return VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), frame, page, identifier);
}

// The list area below the header: a tab view whose pages are the table, the
// loading indicator, the error view with its "Retry" button, the empty
// prompt and the KWM panel.
VPMeetingListMainController::Outlets mwBuildListArea(MainWindowOutlets& o, const ui::ViewRef& page)
{
    // What is left under both headers: a page 576 high gives 576 - 80 - 54 = 442. The list takes 0
    // to 442, its own header 442 to 496, and the window's header covers the rest.
    const double height = page->bounds().size.height - kHeaderHeight - kListHeaderHeight;
    o.meetingListTabView = VMPlacedSubview(ui::TabView::create(), ui::Rect(0, 0, kMainWidth, height), page, "meetingListTabView");
    o.meetingListTabView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    VPMeetingListMainController::Outlets list;
    list.listTabView = o.meetingListTabView;
    // Both controls were made by mwBuildMeetingList() before this call; called earlier, this would
    // copy empty references to the controller.
    list.meetingListType = o.controlMeetingListType;
    list.refreshButton = o.buttonMeetingListRefresh;
    const ui::ViewRef listPage = mwListPage(o.meetingListTabView, "List");
    auto scroll = VMPlacedSubview(ui::ScrollView::create(), listPage->bounds(), listPage, "meetingListScrollView");
    scroll->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    o.meetingListTable = VMNoneGridDrawingTableView::create(ui::Rect(0, 0, kMainWidth, height));
    // One column as wide as the list, following its width, under no header:
    // each row is one meeting's card across the window.
    auto column = ui::TableColumn::create("meetingListColumn");
    column->setResizingMask(ui::TableColumnResizing::Autoresizing);
    o.meetingListTable->setHeaderView(nullptr);
    o.meetingListTable->addTableColumn(column);
    o.meetingListTable->setColumnAutoresizingStyle(ui::TableViewColumnAutoresizingStyle::LastColumnOnly);
    // Needs the column already added and the table at its full width, as it stretches the last
    // column to fill the table.
    o.meetingListTable->sizeLastColumnToFit();
    // Each maker returns a new view for its identifier. The meeting and configuration cells use
    // the window controller's constants, so both sides name the same kind of row.
    o.meetingListTable->registerViewMaker(VPMainWindowController::kMeetingRowIdentifier, [] { return VPMeetingListItemView::create(); });
    o.meetingListTable->registerViewMaker(VPMainWindowController::kCalendarConfigRowIdentifier,
                                          [] { return VPCalendarConfigItemView::create(); });
    // Registered under the table's row view key, so rows are backed by VPMeetingListRowView, which
    // hovers the meeting cell when its row is selected.
    o.meetingListTable->registerViewMaker(ui::kTableViewRowViewKey, [] { return VPMeetingListRowView::create(); });
    // Makes this scroll view the table's enclosing one, which scrollToPos() checks for being
    // hidden before it scrolls.
    scroll->setDocumentView(o.meetingListTable);
    list.meetingListTableView = o.meetingListTable;
    const ui::ViewRef loading = mwListPage(o.meetingListTabView, "Loading");
    // Centred across: 164 points remain on either side of the 32 point indicator.
    list.waitingProgress = VMPlacedSubview(ui::ProgressIndicator::create(), ui::Rect(164, height / 2, 32, 32), loading, "waitingProgress");
    const ui::ViewRef error = mwListPage(o.meetingListTabView, "Error");
    list.retryButton = VMPlacedSubview(ui::Button::create(), ui::Rect(130, height / 2 - 40, 100, 28), error, "retryButton");
    const ui::ViewRef empty = mwListPage(o.meetingListTabView, "NoItems");
    // Image, title and text are stacked around the middle. With a height of 442 the image spans y
    // 241 to 321, the title 211 to 233 and the text 171 to 207, so none of them overlap.
    list.noItemImage = VMPlacedSubview(ui::ImageView::create(), ui::Rect(140, height / 2 + 20, 80, 80), empty, "noItemImage");
    list.noItemTitle = mwListLabel(empty, ui::Rect(20, height / 2 - 10, 320, 22), "noItemTitle");
    list.noItemContent = mwListLabel(empty, ui::Rect(20, height / 2 - 50, 320, 36), "noItemContent");
    const ui::ViewRef kwm = mwListPage(o.meetingListTabView, "kwm");
    list.kwmImage = VMPlacedSubview(ui::ImageView::create(), ui::Rect(140, height / 2 + 20, 80, 80), kwm, "kwmImage");
    list.kwmText = mwListLabel(kwm, ui::Rect(20, height / 2 - 30, 320, 36), "kwmText");
    return list;
}

// The pages run up under the window's header, so the list's own header (the
// list-type control and the refresh button) sits just below the window's.
void mwBuildMeetingList(MainWindowOutlets& o, const ui::ViewRef& page)
{
    // The lower edge of the window's header in page coordinates: 576 - 80 = 496. The controls, 24
    // high at 456, then fall inside the list header's band from 442 to 496.
    const double top = page->bounds().size.height - kHeaderHeight;
    o.controlMeetingListType = VMPlacedSubview(ui::SegmentedControl::create(), ui::Rect(70, top - 40, 160, 24), page,
                                        "controlMeetingListType");
    o.controlMeetingListType->setSegmentCount(2);
    o.buttonMeetingListRefresh = VMPlacedSubview(ui::Button::create(), ui::Rect(kMainWidth - 40, top - 40, 24, 24), page,
                                          "buttonMeetingListRefresh");
    o.meetingLoadErrorTextfield = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(20, 240, 320, 40), page,
                                           "meetingLoadErrorTextfield");
    // Starts hidden, so the empty label does not show until something reveals it.
    o.meetingLoadErrorTextfield->setHidden(true);
    o.meetingListController = VPMeetingListMainController::create();
    // Given last, when the list area is complete, so the controller receives its views in one set.
    o.meetingListController->setOutlets(mwBuildListArea(o, page));
}

void mwBuildHeader(MainWindowOutlets& o, const ui::ViewRef& content)
{
    o.headerView = VMPlacedSubview(ui::View::create(), ui::Rect(0, kMainHeight - kHeaderHeight, kMainWidth, kHeaderHeight), content,
                            "headerView");
    // Stretches with the window's width, while the flexible lower margin keeps the header at the
    // top edge as the height changes.
    o.headerView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    const ui::ViewRef& header = o.headerView;
    o.myPhoto = VMPlacedSubview(VMPTRoundImageView::create(ui::Rect()), ui::Rect(15, 20, 40, 40), header, "myPhoto");
    o.myName = VMPlacedSubview(VMPTClickableTextField::create(), ui::Rect(65, 39, 170, 20), header, "myName");
    o.newStatusButton = VMPlacedSubview(VMNewStatusButton::create(), ui::Rect(239, 38, 24, 20), header, "newStatusButton");
    o.statusInfo = VMPlacedSubview(VMStatusMessageTextField::create(), ui::Rect(65, 18, 246, 18), header, "statusInfo");
    o.settingButton = VMPlacedSubview(VMColorfulTitleButton::create(), ui::Rect(kMainWidth - 80, 38, 70, 22), header, "settingButton");
    o.openPTLogButton = VMPlacedSubview(ui::Button::create(), ui::Rect(65, 0, 120, 16), header, "openPTLogButton");
}

// Returns the added item so that the caller can keep it in the outlets.
ui::MenuItemRef mwMenuItem(const ui::MenuRef& menu, long tag, const char* title)
{
    auto item = ui::MenuItem::create(title);
    item->setTag(tag);
    menu->addItem(item);
    return item;
}

void mwBuildMenu(MainWindowOutlets& o)
{
    o.mainTopMenu = ui::Menu::create();
    const ui::MenuRef& menu = o.mainTopMenu;
    // The tags identify the items and do not follow their order in the menu: the first three are
    // 3, 12 and 11. Moving an item therefore needs no new tag.
    o.myProfileMenuItem = mwMenuItem(menu, 3, "My Profile");
    // This separator and the one under the host key are kept in the outlets, so they can be
    // reached along with the items above them; the third one is not kept.
    o.separatorUnderProfile = ui::MenuItem::separatorItem();
    menu->addItem(o.separatorUnderProfile);
    o.pmiMenuItem = mwMenuItem(menu, 12, "Personal Meeting ID");
    o.hostKeyMenuItem = mwMenuItem(menu, 11, "Host Key");
    o.separatorUnderHostKey = ui::MenuItem::separatorItem();
    menu->addItem(o.separatorUnderHostKey);
    o.checkForUpdateMenuItem = mwMenuItem(menu, 5, "Check for Updates...");
    o.helpMenuItem = mwMenuItem(menu, 6, "Help");
    menu->addItem(ui::MenuItem::separatorItem());
    o.switchAccount = mwMenuItem(menu, 7, "Switch Account");
    o.logoutMenuItem = mwMenuItem(menu, 8, "Log Out");
    o.quitMenuItem = mwMenuItem(menu, 9, "Exit");
}

} // namespace

std::shared_ptr<MainWindowOutlets> makeMainWindowLayout()
{
    auto o = std::make_shared<MainWindowOutlets>();
    const uint32_t style = ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable
        | ui::WindowStyle::Resizable;
    o->window = VMSizeNotLimitWindow::create(ui::Rect(0, 0, kMainWidth, kMainHeight), style);
    // The outlets own the window through a shared pointer, so closing it must not release it as
    // well; the window can then be shown again.
    o->window->setReleasedWhenClosed(false);
    const ui::ViewRef content = o->window->contentView();
    // Reaches from the navigator's top edge to the top of the window, 576 points high, so the
    // upper 80 points of each page lie behind the header.
    o->tabView = VMPlacedSubview(ui::TabView::create(), ui::Rect(0, kNavigatorHeight, kMainWidth, kMainHeight - kNavigatorHeight), content,
                          "tabView");
    o->tabView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    // mwPage() runs first as the argument, so the page already has its size when the builder
    // places views on it.
    mwBuildHome(*o, mwPage(o->tabView, "action", VMPTMainBackgroundView::create()));
    // Only the background is placed on this page here; its returned view is not needed.
    mwPage(o->tabView, "contact", VMOldContactsBackgroundView::create());
    mwBuildMeetingList(*o, mwPage(o->tabView, "meetinglist", VPMainMeetingListBackgroundView::create()));
    // Built after the tab view because it shares the upper 80 points with the pages and has to lie
    // over them.
    mwBuildHeader(*o, content);
    // Fills the strip of 64 points left free below the tab view, so the two do not overlap.
    o->navigatorController = VMPTNavigatorController::createInView(content, ui::Rect(0, 0, kMainWidth, kNavigatorHeight));
    mwBuildMenu(*o);
    return o;
}
