// The create-group window's views, set-up, tables, split view and closing.
#include "chatwindows/VMChatCreateGroupWindowController.h"

#include "VCommonUI/VMMaxLengthTextField.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "chatlists/VMChatGroupEditNormalView.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "chatwindows/VMChatCreateGroupWindowViews.h"
#include "chatwindows/VMPTUserTableView.h"
#include "chatwindows/creategroup/VMTableRowLightView.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VPFriend.h"
#include "ui/BindAction.h"
#include "ui/ClipView.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kGroupSetUpWindowWidth = 700;
constexpr double kGroupSetUpWindowHeight = 400;
// The sum of both panes' minimums, 400 on the left and 280 on the right, so neither has to go
// below its limit.
constexpr double kGroupSetUpMinWidth = 680;
constexpr double kGroupSetUpMinHeight = 400;
constexpr double kGroupSetUpLeftMinimum = 400;
// Used as an upper bound: the right pane follows window resizing only while it is narrower than
// this.
constexpr double kGroupSetUpRightNarrowest = 300;
constexpr double kGroupSetUpButtonsGap = 5;
constexpr double kGroupSetUpMargin = 12;
constexpr double kGroupSetUpHeaderHeight = 28;
// The maker registered in groupSetUpScrolled() and the request in viewForTableColumn() have to use
// the same identifier, or no cell is found.
constexpr const char* kGroupSetUpCellIdentifier = "EditGroup";
constexpr const char* kGroupSetUpRowViewIdentifier = "id_concact_setting_rowView";
// With y growing upwards, a flexible lower margin keeps a view at the top edge while its width
// follows the window.
constexpr uint32_t kGroupSetUpPinnedToTop = ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin;

std::string groupSetUpLocalized(const char* key) { return VPBundleHelper::localizedString(key); }

// Prepares a table with a single column as wide as the frame and no header, and puts it into a
// vertical scroller. Both panes build their lists with it.
std::shared_ptr<VMChatTestScrollView> groupSetUpScrolled(const std::shared_ptr<VMPTUserTableView>& table, const ui::Rect& frame)
{
    auto scroll = VMChatTestScrollView::create(frame);
    table->setFrame(ui::Rect(0, 0, frame.size.width, frame.size.height));
    auto column = ui::TableColumn::create("members");
    column->setWidth(frame.size.width);
    table->addTableColumn(column);
    table->setHeaderView(nullptr);
    // The maker runs later, when the table needs a cell, so it holds its own copy of the width.
    table->registerViewMaker(kGroupSetUpCellIdentifier, [width = frame.size.width] {
        return ui::ViewRef(VMChatGroupEditNormalView::create(ui::Rect(0, 0, width, VMChatCreateGroupWindowController::kRowHeight)));
    });
    scroll->setDocumentView(table);
    scroll->setHasVerticalScroller(true);
    return scroll;
}

} // namespace

// Creation takes two steps because windowDidLoad() needs a shared pointer to the controller, which
// doesn't exist yet inside a constructor.
std::shared_ptr<VMChatCreateGroupWindowController> VMChatCreateGroupWindowController::initWithMyInfo(const FriendRef& myInfo)
{
    std::shared_ptr<VMChatCreateGroupWindowController> made(new VMChatCreateGroupWindowController());
    // Asking for the window makes it load, so the views exist before any other method uses them.
    made->window();
    made->m_myInfo = myInfo;
    // A null info is accepted and simply kept as null.
    if (myInfo)
        myInfo->setIsBuddy(true);
    return made;
}

// A delayed search holds a bare this, so whatever is still waiting on the run loop has to be
// cancelled before the object goes.
VMChatCreateGroupWindowController::~VMChatCreateGroupWindowController()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(target());
}

void VMChatCreateGroupWindowController::setWindowFrame(double x, double y, double width, double height)
{
    window()->setFrame(ui::Rect(x, y, width, height), true);
}

void VMChatCreateGroupWindowController::loadWindow()
{
    const uint32_t style = ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Resizable;
    // 700 by 400 is the outer size with the title bar; the window is created from a content size,
    // so that is derived first.
    const ui::Rect content = ui::Window::contentRectForFrameRect(ui::Rect(0, 0, kGroupSetUpWindowWidth, kGroupSetUpWindowHeight), style);
    auto made = ui::Window::create(ui::Rect(0, 0, content.size.width, content.size.height), style);
    // The window is used again after closing, for example by windowWillClose() and
    // isWindowVisible(), so closing must not release it.
    made->setReleasedWhenClosed(false);
    made->setContentView(VMChatCreateGroupWindowContentView::create(ui::Rect(0, 0, content.size.width, content.size.height)));
    // The views and the sheet have to exist before the window is set, as windowDidLoad() uses them
    // unchecked.
    makeViews(made->contentView());
    makeAlertSheet();
    setWindow(made);
}

void VMChatCreateGroupWindowController::makeViews(const ui::ViewRef& content)
{
    const ui::Size size = content->bounds().size;
    m_splitView = ui::SplitView::create(ui::Rect(0, 0, size.width, size.height));
    m_splitView->setVertical(true);
    m_splitView->setDividerStyle(ui::SplitViewDividerStyle::Thin);
    m_splitView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    // The left pane gets what the right pane and the divider leave over: for 700 points and a
    // 1-point divider, 700 - 280 - 1 = 419.
    const double leftWidth = size.width - kRightPaneWidth - m_splitView->dividerThickness();
    makeLeftPane(leftWidth, size.height);
    makeRightPane(size.height);
    // The order of adding decides the sides: the first subview is the left pane.
    m_splitView->addSubview(m_leftView);
    m_splitView->addSubview(m_rightView);
    m_splitView->adjustSubviews();
    content->addSubview(m_splitView);
}

// From the top: the name row, the search band, the candidates, the buttons.
void VMChatCreateGroupWindowController::makeLeftPane(double width, double height)
{
    // Positions count from the lower edge, so items at the top are placed by subtracting from the
    // height.
    m_leftView = VMChatCreateGroupWindowLeftView::create(ui::Rect(0, 0, width, height));
    m_groupTitle = ui::TextField::labelWithString("");
    m_groupTitle->setFrame(ui::Rect(kGroupSetUpMargin, height - 34, 90, 20));
    m_groupTitle->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    // Starts after the title at 12 + 96 = 108 and ends 12 points before the right edge: for a
    // width of 419 it is 299 wide and ends at 407.
    m_groupName = VMMaxLengthTextField::create(ui::Rect(kGroupSetUpMargin + 96, height - 38, width - 2 * kGroupSetUpMargin - 96, 26));
    m_searchField = ui::SearchField::create(ui::Rect(kGroupSetUpMargin, height - 76, width - 2 * kGroupSetUpMargin, 24));
    m_allUsersView = VMPTUserTableView::create();
    // Runs from 40, above the buttons, up to height - 82, which leaves 6 points below the search
    // field at height - 76.
    m_allUsersScroll = groupSetUpScrolled(m_allUsersView, ui::Rect(0, 40, width, height - 122));
    m_createButton = ui::Button::create(ui::Rect(kGroupSetUpMargin, 6, 100, 28));
    m_cancelButton = ui::Button::create(ui::Rect(kGroupSetUpMargin + 105, 6, 100, 28));
    for (const auto& button : { m_createButton, m_cancelButton })
        button->setBezelStyle(ui::BezelStyle::Rounded);
    // The array is typed as views because the two fields have different classes.
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_groupName, m_searchField })
        view->setAutoresizingMask(kGroupSetUpPinnedToTop);
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_groupTitle, m_groupName, m_searchField, m_allUsersScroll,
                                                                        m_createButton, m_cancelButton })
        m_leftView->addSubview(view);
}

void VMChatCreateGroupWindowController::makeRightPane(double height)
{
    m_rightView = VMChatCreateGroupWindowGroupView::create(ui::Rect(0, 0, kRightPaneWidth, height));
    m_groupNumber = ui::TextField::labelWithString("");
    // From 280 - 72 = 208 to 268, which leaves a 12-point margin on the right. The flexible left
    // and lower margins hold it in the upper right corner.
    m_groupNumber->setFrame(ui::Rect(kRightPaneWidth - 72, height - 22, 60, 16));
    m_groupNumber->setAlignment(ui::TextAlignment::Right);
    m_groupNumber->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    m_groupUsersView = VMPTUserTableView::create();
    // Stops 28 points below the top, and the number label sits in that strip.
    m_groupUsersScroll = groupSetUpScrolled(m_groupUsersView, ui::Rect(0, 0, kRightPaneWidth, height - kGroupSetUpHeaderHeight));
    m_groupUsersScroll->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_rightView->addSubview(m_groupNumber);
    m_rightView->addSubview(m_groupUsersScroll);
}

// The no-network sheet: its message and one OK button.
void VMChatCreateGroupWindowController::makeAlertSheet()
{
    m_alertWindow = ui::Window::create(ui::Rect(0, 0, 360, 110), ui::WindowStyle::Titled);
    // The same sheet is shown each time the network is missing, so it has to outlive its closing.
    m_alertWindow->setReleasedWhenClosed(false);
    m_alertMessage = ui::TextField::wrappingLabelWithString("");
    m_alertMessage->setFrame(ui::Rect(20, 50, 320, 40));
    auto ok = ui::Button::create(ui::Rect(260, 12, 80, 28));
    ok->setBezelStyle(ui::BezelStyle::Rounded);
    ok->setTitle(groupSetUpLocalized("OK"));
    // Return presses OK.
    ok->setKeyEquivalent("\r");
    m_alertWindow->contentView()->addSubview(m_alertMessage);
    m_alertWindow->contentView()->addSubview(ok);
    m_alertWindow->setInitialFirstResponder(ok);
    // OK's action holds a bare this, so its removal is registered together with the controller's
    // subscriptions.
    m_subscriptions.add([ok] { ok->setAction(nullptr); });
    ok->setAction([this](ui::Control&) { onOK(); }, "onOK:");
}

void VMChatCreateGroupWindowController::windowDidLoad()
{
    auto owner = self<VMChatCreateGroupWindowController>();
    window()->setDelegate(owner);
    m_createButton->sizeToFit();
    m_cancelButton->sizeToFit();
    // Uses the Create button's width, so it has to follow sizeToFit().
    placeCancelAfterCreate();
    // Starts disabled; changes of the member list call checkButtonStatus() to bring it up to date.
    m_createButton->setEnabled(false);
    setUpTables();
    window()->setMinSize(ui::Size(kGroupSetUpMinWidth, kGroupSetUpMinHeight));
    m_cancelButton->setTitle(groupSetUpLocalized("Cancel"));
    // Fitted a second time because the width depends on the title that was just set.
    m_cancelButton->sizeToFit();
    m_groupTitle->setStringValue(groupSetUpLocalized("Group Name:"));
    m_searchField->setFocusRingType(ui::FocusRingType::None);
    m_groupName->setFocusRingType(ui::FocusRingType::None);
    // Both fields report to the same delegate, so the handlers compare the field's address to tell
    // them apart.
    m_searchField->setDelegate(owner);
    m_groupName->setDelegate(owner);
    m_splitView->setDelegate(owner);
    ui::bindAction(m_createButton, owner, &VMChatCreateGroupWindowController::createGroup, "createGroup:");
    ui::bindAction(m_cancelButton, owner, &VMChatCreateGroupWindowController::cancel, "cancel:");
    observe();
    window()->recalculateKeyViewLoop();
    // The same limit that controlTextDidChange() applies when it cleans the text.
    m_groupName->setMax(kMostNameLength);
}

// Both tables share this controller as data source and delegate; the callbacks compare the table's
// address to pick the list. Clicks go to a separate action for each table.
void VMChatCreateGroupWindowController::setUpTables()
{
    auto owner = self<VMChatCreateGroupWindowController>();
    for (const auto& table : { m_allUsersView, m_groupUsersView }) {
        table->setIntercellSpacing(ui::Size(0, 0));
        table->setDataSource(owner);
        table->setDelegate(owner);
    }
    for (const auto& scroll : { m_allUsersScroll, m_groupUsersScroll }) {
        scroll->setScrollerStyle(ui::ScrollerStyle::Overlay);
        scroll->setDelegate(owner);
    }
    ui::bindAction(m_allUsersView, owner, &VMChatCreateGroupWindowController::cellCliecked, "cellCliecked:");
    ui::bindAction(m_groupUsersView, owner, &VMChatCreateGroupWindowController::onGroupUsersCellClicked,
                   "onGroupUsersCellClicked:");
}

void VMChatCreateGroupWindowController::observe()
{
    m_subscriptions.observe(kRemoteControlNotification, nullptr, [this](const base::Notification& note) {
        // A false value makes the window ignore the mouse and a true one makes it react again. A
        // missing or null value changes nothing.
        const base::Value* change = note.userInfo() ? note.userInfo()->find(kRemoteControlChangeKey) : nullptr;
        if (change && !change->isNull())
            window()->setIgnoresMouseEvents(!change->boolValue());
    });
    m_subscriptions.observe(kRemoveFromListNotification, nullptr, [this](const base::Notification& note) {
        onMemberRemoved(note.object().object().get());
    });
    for (const auto& [table, scroll] : { std::pair { m_allUsersView, m_allUsersScroll }, std::pair { m_groupUsersView, m_groupUsersScroll } }) {
        // Switches on the two notifications that are observed below.
        scroll->contentView()->setPostsBoundsChangedNotifications(true);
        scroll->setPostsFrameChangedNotifications(true);
        // The table is held weakly, so a stored handler doesn't keep it alive, and a late
        // notification for a table that is gone does nothing.
        auto changed = [this, table = std::weak_ptr<VMPTUserTableView>(table)](const base::Notification&) {
            if (auto shown = table.lock()) {
                scheduleHover(shown);
                schedulePresence(shown, 0.5);
            }
        };
        // Scrolling moves the clip view's bounds and resizing changes the scroll view's frame.
        // Either one changes which rows are visible, so hover and presence are scheduled anew for
        // both.
        m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, scroll->contentView().get(), changed);
        m_subscriptions.observe(ui::kViewFrameDidChangeNotification, scroll.get(), changed);
    }
}

void VMChatCreateGroupWindowController::placeCancelAfterCreate()
{
    // Reads the current frame, so it has to run after the Create button is sized. At x 12 and 100
    // wide, Cancel goes to 12 + 100 + 5 = 117; its height position stays.
    const ui::Rect create = m_createButton->frame();
    m_cancelButton->setFrameOrigin(ui::Point(create.origin.x + create.size.width + kGroupSetUpButtonsGap, m_cancelButton->frame().origin.y));
}

// New-chat layout: no name row, a taller list, the search at the top.
void VMChatCreateGroupWindowController::adjustToChatUI()
{
    m_groupName->setHidden(true);
    m_groupTitle->setHidden(true);
    ui::Rect list = m_allUsersScroll->frame();
    // The list's top rises from height - 82 to height - 34, which keeps the 6-point gap below the
    // search field at height - 28. The growth is relative, so a second call would add another 48
    // points.
    list.size.height += 48;
    m_allUsersScroll->setFrame(list);
    m_searchField->setFrameOrigin(ui::Point(m_searchField->frame().origin.x, m_leftView->frame().size.height - 28));
}

void VMChatCreateGroupWindowController::resetFistResponder(bool isCreate)
{
    // Both branches are turned into the same reference type because the fields have different
    // classes and the conditional needs one type.
    window()->makeFirstResponder(isCreate ? ui::ResponderRef(m_groupName) : ui::ResponderRef(m_searchField));
}

// ---- Tables ----

long VMChatCreateGroupWindowController::numberOfRowsInTableView(ui::TableView& table)
{
    // A table other than the member table counts as the candidate table. viewForTableColumn()
    // chooses in the same way, and the two have to agree.
    return static_cast<long>(&table == m_groupUsersView.get() ? m_listContacts.size() : shownCandidates().size());
}

ui::ViewRef VMChatCreateGroupWindowController::viewForTableColumn(ui::TableView& table, ui::TableColumn*, long row)
{
    const Items& items = &table == m_groupUsersView.get() ? m_listContacts : shownCandidates();
    // The lists can shrink between two reloads, so a row that is out of range gives no view
    // instead of reading past the end.
    if (row < 0 || static_cast<size_t>(row) >= items.size())
        return nullptr;
    auto cell = std::dynamic_pointer_cast<VMChatGroupEditNormalView>(table.makeViewWithIdentifier(kGroupSetUpCellIdentifier, this));
    if (!cell)
        return nullptr;
    // A cell from the table may have shown someone else before, so its item is set and drawn anew
    // each time.
    cell->setItemInfo(items[static_cast<size_t>(row)]);
    cell->updateUI();
    return cell;
}

ui::TableRowViewRef VMChatCreateGroupWindowController::rowViewForRow(ui::TableView& table, long)
{
    auto reused = std::dynamic_pointer_cast<ui::TableRowView>(table.makeViewWithIdentifier(kGroupSetUpRowViewIdentifier, this));
    if (reused)
        return reused;
    auto made = VMTableRowLightView::create();
    // Without the identifier the table couldn't find this row view again, and each request would
    // build a new one.
    made->setIdentifier(kGroupSetUpRowViewIdentifier);
    return made;
}

void VMChatCreateGroupWindowController::selectionDidChange(ui::TableView& table)
{
    const long row = table.selectedRow();
    // A row of -1 means that nothing is selected.
    if (row < 0 || row >= table.numberOfRows())
        return;
    VMChatGroupListBaseView::existedLastEnteredView();
    if (auto view = std::dynamic_pointer_cast<VMChatGroupListBaseView>(table.viewAtColumn(0, row, false)))
        view->enteredView();
}

// ---- Split view: the left pane keeps 400 points, the right one 280 ----

double VMChatCreateGroupWindowController::constrainMinCoordinate(ui::SplitView&, double, long) { return kGroupSetUpLeftMinimum; }

double VMChatCreateGroupWindowController::constrainMaxCoordinate(ui::SplitView&, double, long)
{
    // Leaves at least 280 points on the right. In a 700-point window the divider moves between 400
    // and 420; at the minimum width of 680 both limits are 400 and it can't move.
    return window()->frame().size.width - kRightPaneWidth;
}

// Tells the split view which panes may change width along with the window. The left one may while
// wider than 400, the right one only between 280 and 300: at 280 it stays fixed and the left pane
// takes the change, at 290 both may adjust.
bool VMChatCreateGroupWindowController::shouldAdjustSizeOfSubview(ui::SplitView&, ui::View& subview)
{
    const double width = subview.frame().size.width;
    if (&subview == m_leftView.get())
        return width > kGroupSetUpLeftMinimum;
    if (&subview == m_rightView.get())
        return width > kRightPaneWidth && width < kGroupSetUpRightNarrowest;
    return false;
}

// ---- Closing ----

void VMChatCreateGroupWindowController::windowWillClose(ui::Window&)
{
    // The window object outlives closing, so its text, results and lists are dropped here. The
    // tables read those lists, which is why the reloads come last.
    m_searchField->setStringValue("");
    endSearching();
    m_allContacts.clear();
    m_listContacts.clear();
    m_allUsersView->reloadData();
    m_groupUsersView->reloadData();
}

// Cuts the links from the views back to this controller and then closes. The views themselves
// stay, because windowWillClose() may still use them during close().
void VMChatCreateGroupWindowController::cleanUp()
{
    for (const auto& scroll : { m_allUsersScroll, m_groupUsersScroll })
        scroll->cleanUp();
    for (const auto& button : { m_createButton, m_cancelButton })
        button->setAction(nullptr);
    for (const auto& table : { m_allUsersView, m_groupUsersView }) {
        table->setAction(nullptr);
        table->setDelegate(nullptr);
        table->setDataSource(nullptr);
    }
    m_searchField->setDelegate(nullptr);
    // A sheet that is still attached has to be ended on its parent before its window closes.
    if (m_alertWindow->isVisible() && m_alertWindow->sheetParent())
        m_alertWindow->sheetParent()->endSheet(m_alertWindow.get());
    m_alertWindow->close();
    close();
}

void VMChatCreateGroupWindowController::cancel() { close(); }

void VMChatCreateGroupWindowController::onOK()
{
    // The parent is absent if the sheet is no longer attached; the sheet is then just taken off
    // the screen. The create window stays open for another try.
    if (auto parent = m_alertWindow->sheetParent())
        parent->endSheet(m_alertWindow.get());
    m_alertWindow->orderOut();
}

// The loaded check comes first because asking for the window would load it.
bool VMChatCreateGroupWindowController::isWindowVisible() { return isWindowLoaded() && window()->isVisible(); }
