// The chat window's making: its window and views laid out in code, the
// one-time set-up of the views, the observers and the day-change timer, and
// the saved frame put back.
#include "chatwindows/VMChatWindowController.h"

#include "chatwindows/sessionlist/SessionListItems.h"

#include "VCommonUI/VPBundleHelper.h"
#include "VCommonUI/VMWindowAdditions.h"
#include "base/Notification.h"
#include "base/RunLoop.h"
#include "base/Timer.h"
#include "base/UserDefaults.h"
#include "chatlists/VMChatTabItemView.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSplitView.h"
#include "chatwindows/VMChatWindow.h"
#include "chatwindows/VMChatWindowSessionListView.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "core/PTManagers.h"
#include "messaging/VMChatTabItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Color.h"
#include "ui/GeometryText.h"
#include "ui/TabView.h"
#include "ui/TableColumn.h"
#include "ui/TextField.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kWindowWidth = 900;
constexpr double kWindowHeight = 600;
// The window can't be resized below this, and restoreWindowFrame turns down a saved frame that is
// smaller in either direction.
constexpr ui::Size kMinimumSize { 620, 400 };
// The search field and the status header above the list.
constexpr double kListTopInset = 80;
constexpr double kPillHeight = 24;

} // namespace

// The window is asked for only once a shared_ptr owns the controller, because the set-up it starts
// hands out self and shared_from_this, which need an owner. Asking here also means that callers
// get a controller whose views already exist.
std::shared_ptr<VMChatWindowController> VMChatWindowController::create()
{
    std::shared_ptr<VMChatWindowController> controller(new VMChatWindowController());
    controller->window();
    return controller;
}

// The repeating timer's callback holds a bare this, so the timer must be stopped before the
// controller is gone.
VMChatWindowController::~VMChatWindowController()
{
    if (m_timer)
        m_timer->invalidate();
}

void VMChatWindowController::loadWindow()
{
    // The layout has to come first: awakeFromNib skips views that are null and does its work a
    // single time, so views made after it would stay unconfigured.
    buildLayout();
    awakeFromNib();
}

// Nests the views as window, top view, split view, then the list column on the left and the tab
// view on the right. The frames are only starting sizes; the autoresizing masks carry them along
// when the window changes. Delegates, data source and observers are attached later, in
// awakeFromNib and windowDidLoad.
void VMChatWindowController::buildLayout()
{
    auto chatWindow = VMChatWindow::create(ui::Rect(0, 0, kWindowWidth, kWindowHeight),
                                           ui::WindowStyle::Titled | ui::WindowStyle::Closable
                                               | ui::WindowStyle::Miniaturizable | ui::WindowStyle::Resizable);
    chatWindow->setMinSize(kMinimumSize);
    setWindow(chatWindow);
    auto content = chatWindow->contentView();
    const ui::Rect box = content->bounds();

    m_topView = ui::View::create(box);
    m_topView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    content->addSubview(m_topView);
    m_splitView = VMChatSplitView::create(box);
    m_splitView->setVertical(true);
    m_splitView->setDividerStyle(ui::SplitViewDividerStyle::Thin);
    m_splitView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_topView->addSubview(m_splitView);

    const double h = box.size.height;
    m_listColumn = ui::View::create(ui::Rect(0, 0, kListColumnWidth, h));
    m_sessionListBackView = VMChatWindowSessionListView::create(ui::Rect(0, 0, kListColumnWidth, h));
    m_sessionListBackView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_listColumn->addSubview(m_sessionListBackView);
    buildSearchField();

    buildMyHeader();
    // The list starts at the bottom and stops short of the top by the inset: a column 600 high
    // gives a list 520 high, with 80 left for the search field and header.
    m_listScrollView = VMChatTestScrollView::create(ui::Rect(0, 0, kListColumnWidth, h - kListTopInset));
    m_listScrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_outlineView = VMPTUserOutlineView::create(ui::Rect(0, 0, kListColumnWidth, h - kListTopInset));
    m_outlineView->addTableColumn(ui::TableColumn::create("ChatsView"));
    m_outlineView->setHeaderView(nullptr);
    // The one column spans the list, so that rows and their names use its whole width.
    m_outlineView->sizeLastColumnToFit();
    m_listScrollView->setDocumentView(m_outlineView);
    m_sessionListBackView->addSubview(m_listScrollView);

    // Sits 6 points under the top edge of the list. With a height of 600 its origin is 600 - 80 -
    // 24 - 6 = 490, so it ends at 514 while the list ends at 520. It is added after the scroll
    // view so that it lies over the rows.
    m_newMessageRemindView = VMNewMessageReceivedView::create(
        ui::Rect(0, h - kListTopInset - kPillHeight - 6, 80, kPillHeight));
    // The flexible margin is the one below, which keeps the distance to the top fixed when the
    // window grows.
    m_newMessageRemindView->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    m_sessionListBackView->addSubview(m_newMessageRemindView);

    m_rightView = ui::View::create(ui::Rect(0, 0, box.size.width - kListColumnWidth, h));
    m_chatsTab = ui::TabView::create(m_rightView->bounds());
    m_chatsTab->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_rightView->addSubview(m_chatsTab);

    // The order of adding decides the sides: the list column becomes the left pane and the right
    // view the other, with divider 0 between them.
    m_splitView->addSubview(m_listColumn);
    m_splitView->addSubview(m_rightView);
    m_splitView->adjustSubviews();
    // Set after adjustSubviews, which shares out the space itself and could otherwise move the
    // divider away from the list's width.
    m_splitView->setPosition(kListColumnWidth, 0);
}

// The body runs once, however often the views wake.
void VMChatWindowController::awakeFromNib()
{
    if (!m_isFirstAwakeFromNib)
        return;
    // Cleared before the work starts, so a second wake, even one arising during the set-up below,
    // returns at the guard.
    m_isFirstAwakeFromNib = false;
    m_isShowContents = chatwindows::contentsEntryShown();
    if (m_searchField) {
        m_searchField->setFocusRingType(ui::FocusRingType::None);
        m_searchField->setTextColor(ui::Color::whiteColor());
        m_searchField->setDrawsBackground(true);
        // A clear background lets the rounded field painted by the session list view show through.
        m_searchField->setBackgroundColor(ui::Color::clearColor());
        m_searchField->setAccessibilityValue(
            VPBundleHelper::localizedString("LN_Accessibility_SearchContanctGroup_Chat_21317"));
    }
    if (m_sessionListBackView) {
        // Type 2 is the drawing type in which the view also paints the centred hint text; type 1
        // would give the searching colour instead.
        m_sessionListBackView->setDrawingType(2);
        // From here on each setFrame of this view calls adjustUserInfoView on the controller.
        m_sessionListBackView->setDelegate(self<VMChatWindowController>());
    }
    if (m_listScrollView) {
        m_listScrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
        m_listScrollView->setBackgroundColor(chatwindows::sessionListColour(false));
    }
    if (m_outlineView)
        m_outlineView->setBackgroundColor(chatwindows::sessionListColour(false));
    observeNotifications();
    setUpSearchField();
    initMyHeader();
    // Fires every second until invalidated; the handle is kept for the destructor.
    m_timer = m_subscriptions.timer(1.0, true, [this](base::Timer&) { onTimer(); });
    if (m_newMessageRemindView) {
        m_newMessageRemindView->setIsUp(true);
        m_newMessageRemindView->setShowsMoreThanNumber(true);
        // Starts hidden, as nothing has been received yet when the window is made.
        m_newMessageRemindView->setHidden(true);
    }
}

void VMChatWindowController::observeNotifications()
{
    // No sender is named, so the notification is taken from whoever posts it.
    m_subscriptions.observe("Noti_Conf_RemoteControl", nullptr,
                            [this](const base::Notification& n) { remoteControlChanged(n); });
}

// Second half of the set-up, run on views that loadWindow has already built. The order matters:
// the root node is made before the outline view gets its data source, the floating rows and
// observers come before the saved frame, and the list is filled last.
void VMChatWindowController::windowDidLoad()
{
    auto chatWindow = window();
    if (chatWindow)
        chatWindow->setDelegate(std::dynamic_pointer_cast<ui::WindowDelegate>(shared_from_this()));
    if (m_splitView)
        m_splitView->setDelegate(self<VMChatWindowController>());
    if (m_newMessageRemindView)
        m_newMessageRemindView->setDelegate(self<VMChatWindowController>());
    m_userNodes = ui::TreeNode::treeNodeWithRepresentedObject(base::Value("Root"));
    if (auto messenger = ptmanagers::messengerAdapter())
        m_isFileTransferDisabled = messenger->isFileTransferDisabled();
    if (m_outlineView) {
        m_outlineView->setIndentationMarkerFollowsCell(true);
        // Child rows start at the same left edge as their parents; any inset has to come from the
        // cells themselves.
        m_outlineView->setIndentationPerLevel(0);
        m_outlineView->setIntercellSpacing(ui::Size { 0, 0 });
        m_outlineView->setAction([this](const auto&) { cellCliecked(); }, "cellCliecked:");
        m_outlineView->setDoubleAction([this](const auto&) { cellDoubleCliecked(); }, "cellDoubleCliecked:");
        m_outlineView->setDataSource(self<VMChatWindowController>());
        m_outlineView->setDelegate(self<VMChatWindowController>());
        m_outlineView->setPostsFrameChangedNotifications(true);
    }
    if (m_listScrollView) {
        // The scroll position is the origin of the content view's bounds, so the bounds observer
        // below hears of scrolling only while these posts are on.
        m_listScrollView->contentView()->setPostsBoundsChangedNotifications(true);
        m_listScrollView->setDelegate(shared_from_this());
        m_listScrollView->setPostsFrameChangedNotifications(true);
    }
    makeFloatingRows();
    buildCreateGroupPanel();
    // Two events lead to boundsDidChange: scrolling, seen as a bounds change of the content view,
    // and a change in the outline view's own frame, as when its rows grow or shrink.
    m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, m_listScrollView ? static_cast<const base::Object*>(m_listScrollView->contentView().get()) : nullptr,
                            [this](const base::Notification& n) { boundsDidChange(n); });
    m_subscriptions.observe(ui::kViewFrameDidChangeNotification, static_cast<const base::Object*>(m_outlineView.get()),
                            [this](const base::Notification& n) { boundsDidChange(n); });
    m_subscriptions.observe("kIM_tabButtonClicked", nullptr, [this](const base::Notification& n) { tabButtonClicked(n); });
    m_subscriptions.observe("kIM_tabFloatGroupClicked", nullptr,
                            [this](const base::Notification& n) { floatGroupClicked(n); });
    m_subscriptions.observe(ui::kViewFrameDidChangeNotification, static_cast<const base::Object*>(m_listScrollView.get()),
                            [this](const base::Notification&) { scrollViewFramDidChange(); });
    // Done after the frame observers and floating rows are in place, so that if the saved frame
    // resizes the list, scrollViewFramDidChange runs for the new size.
    restoreWindowFrame();
    if (chatWindow)
        chatWindow->setAutorecalculatesKeyViewLoop(true);
    initList();
    checkNotification();
}

// Makes the two rows that stay in view while the list scrolls. They are subviews of the scroll
// view itself, not of its document, so the content moves beneath them.
void VMChatWindowController::makeFloatingRows()
{
    if (!m_listScrollView)
        return;
    // Taken once, for the rows' first frames. Both rows start at the origin, and the handler for
    // frame changes is run at the end, when both members are set.
    const double width = m_listScrollView->frame().size.width;
    auto floating = [this, width](const char* sessionID, uint64_t tabType) {
        auto row = VMChatTabItemView::create(ui::Rect(0, 0, width, kFloatRowHeight));
        auto item = newItem(sessionID, tabType);
        row->setTabItemInfo(item);
        row->updateUI();
        m_listScrollView->addSubview(row);
        return row;
    };
    m_floatBottomView = floating(kFloatContents, VMChatTabItemView::kFloatingContents);
    m_floatGroupView = floating(kGroups, VMChatTabItemView::kFloatingGroupsHeader);
    scrollViewFramDidChange();
}

// Gives each account its own saved frame: the JID "a@b" yields the key "a@bwindow". Without a
// messenger or a JID the key is empty, and both callers then leave the defaults alone.
std::string VMChatWindowController::windowFrameKey()
{
    auto messenger = ptmanagers::messengerAdapter();
    const std::string jid = messenger ? messenger->getMySelfJID() : std::string();
    return jid.empty() ? std::string() : jid + "window";
}

void VMChatWindowController::restoreWindowFrame()
{
    const std::string key = windowFrameKey();
    auto chatWindow = window();
    if (key.empty() || !chatWindow)
        return;
    const auto saved = base::UserDefaults::standardUserDefaults()->stringForKey(key);
    if (!saved)
        return;
    const ui::Rect frame = ui::rectFromString(*saved);
    // Both sides must reach the minimum. With a minimum of 620 by 400, a saved 620 by 400 is used,
    // while 500 by 700 is dropped for its width and the window keeps the frame it was built with.
    // A zero rectangle fails the same test.
    if (frame.size.width >= chatWindow->minSize().width && frame.size.height >= chatWindow->minSize().height)
        chatWindow->setFrame(frame, false);
}

void VMChatWindowController::saveWindowSize()
{
    const std::string key = windowFrameKey();
    // The loaded check comes first so that saving doesn't build a window merely to read its frame.
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    if (key.empty() || !chatWindow)
        return;
    auto* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setString(ui::stringFromRect(chatWindow->frame()), key);
    defaults->synchronize();
}

// Null when there is no messenger, so callers must check the result.
std::shared_ptr<VPFriend> VMChatWindowController::getMyInfo()
{
    auto messenger = ptmanagers::messengerAdapter();
    return messenger ? messenger->getMyselfInfo() : nullptr;
}
