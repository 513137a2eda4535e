/*
 * Builds the participants panel, lays out its container, moves that container between superviews
 * and takes everything down again. Creation runs window, views and observers in that order, since
 * each step uses what the one before made. After that, relayout is the one place that stacks the
 * sections, and it has to run again whenever a section's visibility or height changes or the
 * container gets a new superview. Showing and hiding start and stop the row animations. cleanUp
 * runs once, cuts the callbacks into the panel before it drops views and data, and closes the
 * window last.
 */
#include "participants/VPHCWindowController.h"

#include <cmath>

#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "business/IQorAttentionTrackMgrAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMTimer.h"
#include "core/VPConfHelper.h"
#include "core/VMAttentionTrackEventSink.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/VMFeedbackViewController.h"
#include "VCommonUI/VMButton.h"
#include "participants/VMHCTableView.h"
#include "participants/VMInvisibleWindow.h"
#include "participants/VMPListTab.h"
#include "participants/VMUser.h"
#include "ui/BindAction.h"
#include "participants/panel/VMHCPanelViews.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Color.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"

namespace {

const ui::Rect kPlistContentRect { 196, 240, 370, 420 };
const ui::Size kPlistMinSize { 350, 400 };
constexpr double kPlistStripHeight = 40;
constexpr double kPlistTopViewHeight = 53;
constexpr double kPlistTipHeight = 50;
constexpr double kPlistRowHeight = 40;
constexpr double kPlistWebinarMaxWidth = 480;
// Serves as the maximum for a direction in which the window may grow freely.
constexpr double kPlistUnlimited = 1e9;

} // namespace

// init runs on an object the shared_ptr already owns, because it hands the panel itself out as
// delegate and action target; the constructor could not do that.
std::shared_ptr<VPHCWindowController> VPHCWindowController::create()
{
    std::shared_ptr<VPHCWindowController> controller(new VPHCWindowController());
    controller->init();
    return controller;
}

// The qualified call names this class's cleanUp, since virtual dispatch in a destructor does not
// reach a derived override. It does nothing if cleanUp ran before.
VPHCWindowController::~VPHCWindowController() { VPHCWindowController::cleanUp(); }

void VPHCWindowController::init()
{
    initWindow();
    initSubviews();
    addObservers();
}

void VPHCWindowController::initWindow()
{
    using namespace ui::WindowStyle;
    m_window = VMInvisibleWindow::create(kPlistContentRect, Titled | Closable | Miniaturizable | Resizable | NonactivatingPanel);
    m_window->setCollectionBehavior(ui::WindowCollectionBehavior::MoveToActiveSpace
                                    | ui::WindowCollectionBehavior::FullScreenAuxiliary);
    m_window->setLevel(VMUtil::getFloatingWindowLevel());
    m_window->setBackgroundColor(ui::Color::whiteColor());
    m_window->setTitle(VPBundleHelper::localizedString("Participants"));
    m_window->setAutorecalculatesKeyViewLoop(true);
    // Closing keeps the window object alive, so showWindow can bring the same one back with its
    // views intact.
    m_window->setReleasedWhenClosed(false);
    m_window->setMinSize(kPlistMinSize);
    m_window->setDelegate(self<VPHCWindowController>());
    m_window->center();
}

// The container comes first because the later steps add their views to it and read its width. The
// origins of 0 given to the strips are provisional; the closing relayout puts them in place.
void VPHCWindowController::initSubviews()
{
    auto content = m_window->contentView();
    m_containerView = VMHCContainView::create(content->bounds());
    m_containerView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    content->addSubview(m_containerView, ui::WindowOrderingMode::Below, nullptr);
    initWaitingListUI();
    initWaitingTableView();
    const double width = m_containerView->bounds().size.width;
    m_tabBar = VMPListTab::create(ui::Rect(0, 0, width, kPlistStripHeight));
    m_tabBar->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    m_containerView->addSubview(m_tabBar);
    initSearchView();
    initTableView();
    m_topView = VMHCTopView::create(ui::Rect(0, 0, width, kPlistTopViewHeight));
    m_topView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MaxYMargin);
    m_containerView->addSubview(m_topView);
    initButtons();
    const double height = m_containerView->bounds().size.height;
    // The tip floats over the list and is not part of the stack in relayout, so its place is set
    // here and kept by its autoresizing mask. In a 370 by 420 container it gets x 10, y 185 and a
    // width of 350.
    m_tipView = VMHCTipView::create(ui::Rect(10, std::ceil((height - kPlistTipHeight) / 2), width - 20, kPlistTipHeight));
    m_tipView->setHidden(true);
    m_tipView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin);
    m_containerView->addSubview(m_tipView, ui::WindowOrderingMode::Above, nullptr);
    initWaitingListTipView();
    relayout();
}

void VPHCWindowController::initSearchView()
{
    const double width = m_containerView->bounds().size.width;
    m_searchContainerView = VMBackgroundView::create(ui::Rect(0, 0, width, kPlistStripHeight));
    m_searchContainerView->setBackgroundColor(ui::Color::whiteColor());
    m_searchContainerView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    // The field is centred in the 40-point strip: 9 below, 22 for the field, 9 above.
    m_searchField = ui::SearchField::create(ui::Rect(10, 9, width - 20, 22));
    m_searchField->setDelegate(self<VPHCWindowController>());
    m_searchField->setTextColor(ui::Color::colorWithDeviceWhite(0.667, 1));
    m_searchField->setDrawsBackground(false);
    m_searchField->setPlaceholderString(VPBundleHelper::localizedString("Type to filter..."));
    m_searchField->setBezeled(true);
    m_searchField->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin
                                       | ui::Autoresizing::MaxYMargin);
    ui::bindAction(m_searchField, self<VPHCWindowController>(), &VPHCWindowController::onSearch, "onSearch:");
    m_searchContainerView->addSubview(m_searchField);
    m_containerView->addSubview(m_searchContainerView);
}

// Sets the list up as one headerless column in a vertically scrolling view. At most one row is
// selected, and having none selected is allowed.
void VPHCWindowController::initTableView()
{
    m_tableScrollView = VMTrackingScrollView::create(m_containerView->bounds());
    m_tableScrollView->setDelegate(self<VPHCWindowController>());
    m_tableScrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_tableScrollView->setHasVerticalScroller(true);
    m_tableScrollView->setHasHorizontalScroller(false);
    m_tableScrollView->setAutohidesScrollers(true);
    m_tableView = VMHCTableView::create(m_tableScrollView->documentVisibleRect());
    m_tableView->setIsEnableTrack(true);
    m_tableView->setBackgroundColor(ui::Color::clearColor());
    m_tableView->setHeaderView(nullptr);
    m_tableView->setGridStyleMask(ui::TableViewGrid::None);
    m_tableView->setUsesAlternatingRowBackgroundColors(false);
    m_tableView->setAllowsMultipleSelection(false);
    m_tableView->setAllowsEmptySelection(true);
    m_tableView->setSelectionHighlightStyle(ui::TableViewSelectionHighlightStyle::Regular);
    m_tableView->setRowHeight(kPlistRowHeight);
    m_tableView->setAccessibilityDescription(VPBundleHelper::localizedString("Participants list"));
    m_tableView->setAccessibilityRoleDescription("");
    auto column = ui::TableColumn::create("userListColumn");
    column->setWidth(m_tableView->frame().size.width);
    column->setMinWidth(kPlistRowHeight);
    m_tableView->addTableColumn(column);
    m_tableScrollView->setDocumentView(m_tableView);
    m_tableView->setDelegate(self<VPHCWindowController>());
    m_tableView->setDataSource(self<VPHCWindowController>());
    m_containerView->addSubview(m_tableScrollView);
}

void VPHCWindowController::addObservers()
{
    // A view posts frame changes only when asked to, so without this line the observer below would
    // stay silent. The callback captures a bare this, which is why cleanUp must cancel the
    // subscriptions before the panel goes away.
    m_topView->setPostsFrameChangedNotifications(true);
    m_subscriptions.observe(ui::kViewFrameDidChangeNotification, m_topView.get(),
                            [this](const base::Notification&) { topViewFrameDidChange(); });
}

ui::WindowRef VPHCWindowController::window() const { return m_window; }

void VPHCWindowController::showWindow()
{
    if (m_window)
        m_window->makeKeyAndOrderFront();
}

void VPHCWindowController::close()
{
    if (m_window)
        m_window->close();
}

// Applies what depends on the meeting being known: the width limit of 480 for webinars, the
// attention tracking sink, the first fill of the lists and the feedback strip. Without a
// conference helper the width stays unlimited.
void VPHCWindowController::onConfReady()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    if (m_window)
        m_window->setMaxSize(conf && conf->isWebinar() ? ui::Size { kPlistWebinarMaxWidth, kPlistUnlimited }
                                                       : ui::Size { kPlistUnlimited, kPlistUnlimited });
    if (auto* tracking = VMConfHelper::getAttentionTrackApi())
        tracking->SetEventSink(VMAttentionTrackEventSink::sharedSink());
    updateAllUsersData(true);
    addFeedbackViewIfNeeded();
}

// Stacks sections down from the top and up from the bottom, and gives the list what is left
// between them. If the waiting section leaves top at 420, the 40-point tab bar goes to 380 and the
// search strip to 340. With the 53-point button bar at the bottom and no feedback strip, the list
// starts at 53 and is 287 high.
void VPHCWindowController::relayout()
{
    if (!m_containerView)
        return;
    const ui::Rect frame = m_containerView->frame();
    // A container without area would give the list a negative height.
    if (frame.size.width <= 0 || frame.size.height <= 0)
        return;
    const double width = frame.size.width;
    // The waiting section (label, Admit All, waiting list, in-meeting label)
    // stacks from the top first.
    double top = relayoutWaitingSection(frame.size.height, width);
    // Hidden views are skipped and take no height, so the next one moves up into their place.
    const auto stackOnTop = [&](const std::shared_ptr<ui::View>& view) {
        if (!view || view->isHidden())
            return;
        top -= view->frame().size.height;
        view->setFrameOrigin({ 0, top });
    };
    stackOnTop(m_tabBar);
    stackOnTop(m_searchContainerView);
    double bottom = 0;
    if (m_topView && !m_topView->isHidden()) {
        m_topView->setFrameOrigin({ 0, 0 });
        bottom = m_topView->frame().size.height;
    }
    // The feedback strip takes its height whenever it exists; its hidden state is not consulted.
    if (m_feedbackView) {
        m_feedbackView->setFrame(ui::Rect(0, bottom, width, m_feedbackView->frame().size.height));
        bottom += m_feedbackView->frame().size.height;
    }
    if (m_tableScrollView && !m_tableScrollView->isHidden()) {
        // The inset narrows the list on both sides and lowers its top edge, while its bottom edge
        // stays on the section below. At a width of 370 an inset of 2 leaves 366.
        const double inset = VMAXHelper::isTabToAllControlOptionOn() ? 2 : 0;
        m_tableScrollView->setFrame(ui::Rect(inset, bottom, width - 2 * inset, top - bottom - inset));
    }
}

// Passing null only detaches the container, and passing its present superview changes nothing.
// After a real move the container takes the new superview's full bounds, and the sections are
// stacked again for that size.
void VPHCWindowController::moveViewToSuperView(const ui::ViewRef& superview)
{
    if (!m_containerView || m_containerView->superview() == superview)
        return;
    m_containerView->removeFromSuperview();
    if (!superview)
        return;
    superview->addSubview(m_containerView);
    m_containerView->setFrame(superview->bounds());
    relayout();
}

bool VPHCWindowController::isPlistWindowShowing() const { return m_window && m_window->isVisible(); }

bool VPHCWindowController::isPlistViewShowing() const
{
    if (isPlistWindowShowing())
        return true;
    auto panel = managers::sidePanelMgr();
    return panel && panel->isParticipantViewInSidePanel();
}

// The rows animate only while the panel shows: the lists of talkers and
// recorders start their animations, and hiding stops both.
void VPHCWindowController::plistViewDidVisible()
{
    updateSpeakingArray();
    updateRecordingArray();
}

void VPHCWindowController::plistViewWillInvisible()
{
    updateAudioFlashTimer(true);
    updateRecordingFlashTimer(true);
}

void VPHCWindowController::windowWillClose(ui::Window&)
{
    // The animations stop first; the toolbar, which may not exist, then refreshes its participant
    // button.
    plistViewWillInvisible();
    auto toolbar = managers::toolbarController();
    if (auto view = toolbar ? toolbar->toolbarView() : nullptr)
        view->updateParticipantButton();
}

void VPHCWindowController::topViewFrameDidChange()
{
    if (!isPlistViewShowing())
        return;
    // Widths must be settled before the row is laid out, because the gaps between the buttons
    // depend on them. While the panel is hidden both steps are skipped.
    resetButtonsSizeToFit();
    relayoutTopView();
}

void VPHCWindowController::updateAllAttentionTrack()
{
    if (m_tableView)
        m_tableView->updateAttentionTrackIcon();
}

// Takes the members by reference so that they end up null and later checks skip them. Delegate and
// data source are cleared before the table leaves its superview, so it cannot call back into the
// panel while being taken apart.
void VPHCWindowController::detachTable(std::shared_ptr<VMHCTableView>& table, std::shared_ptr<VMTrackingScrollView>& scrollView)
{
    if (table) {
        table->setDelegate(nullptr);
        table->setDataSource(nullptr);
        table->closeAllMenu();
        table->removeFromSuperview();
        table = nullptr;
    }
    if (scrollView) {
        scrollView->setDelegate(nullptr);
        scrollView->removeFromSuperview();
        scrollView = nullptr;
    }
}

void VPHCWindowController::cleanUp()
{
    if (m_cleanedUp)
        return;
    // Set before any work, so a second call, including the one from the destructor, returns at
    // once.
    m_cleanedUp = true;
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->removeObserver(this);
    // With the delegate gone, the close at the end does not run windowWillClose on a panel that is
    // already emptied.
    if (m_window)
        m_window->setDelegate(nullptr);
    VMTimer::removeObserverFromSharedTimers(this);
    // The sink is released only by a panel that still has its window, so this has to come before
    // m_window is emptied below.
    if (auto* tracking = VMConfHelper::getAttentionTrackApi(); tracking && m_window)
        tracking->SetEventSink(nullptr);
    cleanUpViews();
    m_avatarDictionary.clear();
    for (auto* array : { &m_waitingUsersArray, &m_usersArray, &m_attendeesArray, &m_displayUserArray })
        array->clear();
    // These counts mirror m_usersArray and must be emptied together with it.
    m_listedUserIds.clear();
    for (auto* array : { &m_voipTalkingArray, &m_teleTalkingArray, &m_activeTalkingArray, &m_recordingArray })
        array->clear();
    cleanUpWaitingTip();
    m_pointerCheck.cancelAll();
    m_subscriptions.cancelAll();
    // The member is emptied before the close, so anything that asks for the panel's window during
    // the close gets null.
    if (auto window = std::exchange(m_window, nullptr))
        window->close();
}

// Some members become null here, while others, such as the container, the tab bar and the search
// field, are only detached and stay set. A member that is not null therefore does not mean the
// panel is still in use; m_cleanedUp tells that.
void VPHCWindowController::cleanUpViews()
{
    if (m_tipView) {
        m_tipView->cleanUp();
        m_tipView->removeFromSuperview();
    }
    cleanUpWaitingViews();
    detachTable(m_tableView, m_tableScrollView);
    if (auto feedback = std::exchange(m_feedbackView, nullptr))
        feedback->removeFromSuperview();
    if (auto feedback = std::exchange(m_feedbackViewController, nullptr))
        feedback->cleanUp();
    if (m_admitAllButton) {
        m_admitAllButton->setTarget(nullptr);
        m_admitAllButton->setAction(nullptr);
        m_admitAllButton->cleanUp();
        m_admitAllButton->removeFromSuperview();
    }
    for (auto* button : { &m_muteAllButton, &m_unmuteAllButton, &m_claimHostButton, &m_moreButton, &m_handButton,
                          &m_renameButton, &m_lowAllHandsButton, &m_muteMyselfButton, &m_dockToWindowButton }) {
        // The exchange empties the member first and skips buttons that were not made. Target and
        // action are then cut, so a button held elsewhere can no longer trigger the panel.
        if (auto made = std::exchange(*button, nullptr)) {
            made->setTarget(nullptr);
            made->setAction(nullptr);
            made->cleanUp();
            made->removeFromSuperview();
        }
    }
    if (m_topView)
        m_topView->removeFromSuperview();
    if (m_searchField) {
        m_searchField->setDelegate(nullptr);
        m_searchField->setTarget(nullptr);
        m_searchField->setAction(nullptr);
        m_searchField->removeFromSuperview();
    }
    if (m_searchContainerView)
        m_searchContainerView->removeFromSuperview();
    if (m_tabBar) {
        m_tabBar->cleanUp();
        m_tabBar->removeFromSuperview();
    }
    if (m_containerView)
        m_containerView->removeFromSuperview();
}

// Defined here because turning the container into a plain view needs its full type, which the
// header only declares.
ui::ViewRef VPHCWindowController::containerViewAsView() const
{
    return m_containerView;
}
