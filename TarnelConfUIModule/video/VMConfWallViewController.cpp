/*
 * Controls the gallery by joining three parts: pagination, which holds the user ids and the
 * current page, a layout helper that turns a number of tiles into rectangles, and the grid view
 * that holds the tiles. Queries read these parts at the time of the call, page commands go to
 * pagination, and onUserUpdated() and onPageCountIndexChanged() carry changes on to the grid.
 * Setup has a fixed order: a shared pointer must own the controller before the parts receive it,
 * and the layout helper must exist before the view is created. After cleanUp() pagination and
 * layout helper are null, and the queries on them answer zero, false or empty.
 */
#include "video/VMConfWallViewController.h"

#include "audio/VMRecordMgr.h"
#include "base/Timer.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/Window.h"
#include "video/gallery/VMConfWallView.h"
#include "video/gallery/VMConfWallVideoView.h"
#include "video/layout/VMWallViewLayoutHelper.h"
#include "video/VPConfLayoutMgr.h"
#include "video/pagination/VPConfVideoPaginationWrapper.h"

VMConfWallViewController::~VMConfWallViewController() = default;

ui::Size VMConfWallViewController::getBaseViewSize() { return VPConfMainWindow::getBaseContentSize(); }

std::shared_ptr<VMConfWallViewController> VMConfWallViewController::create(const ui::ViewRef& parent)
{
    std::shared_ptr<VMConfWallViewController> controller(new VMConfWallViewController());
    controller->initWithParentView(parent);
    return controller;
}

void VMConfWallViewController::initWithParentView(const ui::ViewRef& parent)
{
    // initController() goes first because createViewWithParentView() uses the layout helper
    // without testing it.
    m_showPureCallIn = true;
    initController();
    createViewWithParentView(parent);
}

void VMConfWallViewController::initController()
{
    m_pagination = std::make_shared<VPConfVideoPaginationWrapper>(self<VMConfWallViewController>());
    m_pagination->mgr()->setPageSize(kFirstPageSize);
    m_layoutHelper = VMWallViewLayoutHelper::initWithController(self<VMConfWallViewController>());
    // Both callbacks capture a plain this and do not keep the controller alive, so cleanUp() has
    // to cancel them.
    m_subscriptions.observe("Noti_User_Left", nullptr, [this](const base::Notification&) { onVideoUserStatusChanged(); });
    m_subscriptions.observe("Noti_User_ActiveVideo_For_Wall", nullptr,
                            [this](const base::Notification& note) { onActiveVideoForWallView(note); });
}

void VMConfWallViewController::createViewWithParentView(const ui::ViewRef& parent)
{
    auto layout = managers::layoutMgr();
    // Without a layout manager or a parent the grid starts with an empty frame. It is created
    // hidden in either case, and showing it is a separate step.
    const ui::Rect frame = layout && parent ? layout->getWallViewResizingRect(parent->window()) : ui::Rect {};
    auto grid = VMConfWallView::create(self<VMConfWallViewController>(), frame);
    setView(grid);
    grid->setHidden(true);
    if (parent)
        parent->addSubview(grid);
    // Must follow addSubview(), since the window is found through the grid's own place in the view
    // tree. Without a parent there is no window, and the flag is false.
    m_layoutHelper->setIsOnControlWindow(isWallViewOnControllerWindow());
}

void VMConfWallViewController::cleanUp()
{
    // Timers and notifications stop first, so none of them calls into a controller that is partly
    // taken down.
    VMTimer::removeObserverFromSharedTimers(this);
    m_showPureCallIn = false;
    m_subscriptions.cancelAll();
    if (m_rebuildTimer)
        m_rebuildTimer->invalidate();
    m_rebuildTimer = nullptr;
    if (m_layoutHelper)
        m_layoutHelper->cleanUp();
    m_layoutHelper = nullptr;
    // The local pointer keeps the grid alive through the steps below. Pagination is dropped only
    // after the grid's clean-up, so page queries made during it still get an answer, and the base
    // class comes last because wallView() depends on its view.
    auto grid = wallView();
    if (grid)
        grid->cleanUp();
    m_pagination = nullptr;
    if (grid)
        grid->removeFromSuperview();
    VPViewController::cleanUp();
}

// ---- Queries ----------------------------------------------------------------------------------------------------

std::shared_ptr<VMConfWallView> VMConfWallViewController::wallView() const
{
    // Gives null when there is no view or it is of another type, so callers test the result before
    // using it.
    return std::dynamic_pointer_cast<VMConfWallView>(view());
}

std::shared_ptr<ui::Window> VMConfWallViewController::getCurrentWindow() const
{
    return view() ? view()->window() : nullptr;
}

IQorConfMgrAPI* VMConfWallViewController::getConfApi() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper ? helper->getConfAppAPI() : nullptr;
}

IQorVideoAPI* VMConfWallViewController::getVideoApi() const
{
    // Each link of the chain from helper to conference interface to video interface may be
    // missing, and a gap anywhere gives null.
    auto* api = getConfApi();
    return api ? api->GetVideoObj() : nullptr;
}

bool VMConfWallViewController::isWallViewMode() const
{
    // Depends on the grid's stopped state, not on whether it is hidden.
    auto grid = wallView();
    return grid && !grid->isWallModeStopped();
}

bool VMConfWallViewController::isWallViewOnControllerWindow() const
{
    auto window = std::dynamic_pointer_cast<VPConfMainWindow>(getCurrentWindow());
    return window && window->isControlWindow();
}

bool VMConfWallViewController::isShowVideoAsWallView() const
{
    // The preference lives in the video interface and has no copy here. Without that interface it
    // reads as false, and setShowVideoAsWallView() has no effect.
    auto* video = getVideoApi();
    return video && static_cast<IQorVideoPreferenceAPI*>(video)->IsShowVideoAsGallery();
}

void VMConfWallViewController::setShowVideoAsWallView(bool wallView)
{
    if (auto* video = getVideoApi())
        static_cast<IQorVideoPreferenceAPI*>(video)->SetShowVideoAsGallery(wallView);
}

int32_t VMConfWallViewController::getNoVideoUserCount() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper ? helper->getNoVideoUserCount() : 0;
}

uint64_t VMConfWallViewController::getTotalUsersCount() const
{
    // Counts the ids on all pages, whereas getVideoViewIDs() returns only those being displayed.
    return m_pagination ? m_pagination->mgr()->userIDs().size() : 0;
}

std::vector<uint32_t> VMConfWallViewController::getVideoViewIDs() const
{
    std::vector<uint32_t> ids;
    if (m_pagination)
        m_pagination->mgr()->getDisplayingUserIDs(ids);
    return ids;
}

std::vector<ui::Rect> VMConfWallViewController::getVideoViewRects() const
{
    // Only the number of displayed ids matters to the layout: four ids ask for the rectangles of a
    // four-tile arrangement, whoever the users are.
    return m_layoutHelper ? m_layoutHelper->getRectsForWallViews(getVideoViewIDs().size()) : std::vector<ui::Rect> {};
}

std::vector<uint32_t> VMConfWallViewController::getUserIDsForReceiving() const
{
    auto grid = wallView();
    return grid ? grid->getUserIDsForReceive() : std::vector<uint32_t> {};
}

std::vector<std::shared_ptr<VMConfWallVideoView>> VMConfWallViewController::getVideoArrayForRecording() const
{
    auto grid = wallView();
    return grid ? grid->videoViews() : std::vector<std::shared_ptr<VMConfWallVideoView>> {};
}

std::vector<VMRecordBlockInfo> VMConfWallViewController::getVideoBlocksForRecording() const
{
    // Empty entries are skipped, so there can be fewer blocks than entries in
    // getVideoArrayForRecording(), and positions in the two lists need not match.
    std::vector<VMRecordBlockInfo> blocks;
    for (const auto& view : getVideoArrayForRecording())
        if (view)
            blocks.push_back({ view->frame(), static_cast<int32_t>(view->userID()) });
    return blocks;
}

// ---- Pages ------------------------------------------------------------------------------------------------------

uint32_t VMConfWallViewController::getTotalPageCount() const { return m_pagination ? m_pagination->mgr()->pageCount() : 0; }

uint32_t VMConfWallViewController::getCurrentPageIndex() const { return m_pagination ? m_pagination->mgr()->pageIndex() : 0; }

bool VMConfWallViewController::isFirstPage() const { return m_pagination && m_pagination->mgr()->isFirstPage(); }

bool VMConfWallViewController::isLastPage() const { return m_pagination && m_pagination->mgr()->isLastPage(); }

void VMConfWallViewController::previousPage()
{
    // The index is made signed before subtracting, so page 0 asks for -1 instead of wrapping round
    // to 4294967295. The range is not checked here; setPageIndex() receives the value as it is.
    if (m_pagination)
        m_pagination->mgr()->setPageIndex(static_cast<int32_t>(getCurrentPageIndex()) - 1);
}

void VMConfWallViewController::nextPage()
{
    // On the last of three pages this asks for index 3, again leaving the limit to setPageIndex().
    if (m_pagination)
        m_pagination->mgr()->setPageIndex(static_cast<int32_t>(getCurrentPageIndex()) + 1);
}

bool VMConfWallViewController::setMaxCountPerPage(uint32_t count)
{
    // False means either that there is no pagination or that setPageSize() returned false.
    return m_pagination && m_pagination->mgr()->setPageSize(count);
}

void VMConfWallViewController::onUserUpdated()
{
    // A change of users resets the tiles themselves, while a change of page count or index,
    // handled below, touches only the page buttons.
    if (auto grid = wallView())
        grid->resetVideoViews();
}

void VMConfWallViewController::onPageCountIndexChanged()
{
    if (auto grid = wallView())
        grid->updatePageButton();
}

// ---- Forwarded to the grid --------------------------------------------------------------------------------------

namespace {

// Runs the action at once, or does nothing without a grid. The pointer returned by wallView()
// lives until the whole call ends, so the grid cannot be destroyed while the action is using it.
template <class Action>
void tellWallGrid(const std::shared_ptr<VMConfWallView>& grid, Action action)
{
    if (grid)
        action(*grid);
}

} // namespace

// These forwards are silent without a grid, so they may be called before the view exists or after
// it is gone.
void VMConfWallViewController::showPageButton() { tellWallGrid(wallView(), [](VMConfWallView& g) { g.showPageButton(); }); }
void VMConfWallViewController::hidePageButton() { tellWallGrid(wallView(), [](VMConfWallView& g) { g.hidePageButton(); }); }
void VMConfWallViewController::lockVideo() { tellWallGrid(wallView(), [](VMConfWallView& g) { g.lockVideo(); }); }
void VMConfWallViewController::unlockVideo() { tellWallGrid(wallView(), [](VMConfWallView& g) { g.unlockVideo(); }); }
void VMConfWallViewController::forceUpdateAllVideos() { tellWallGrid(wallView(), [](VMConfWallView& g) { g.forceUpdateAllVideos(); }); }
void VMConfWallViewController::destroyAllRenders() { tellWallGrid(wallView(), [](VMConfWallView& g) { g.destroyAllRenders(); }); }
void VMConfWallViewController::lowerAllUsersHand() { tellWallGrid(wallView(), [](VMConfWallView& g) { g.lowerAllUsersHand(); }); }

void VMConfWallViewController::userRaiseHandById(uint32_t userId)
{
    // The id is captured by value, although the action has finished by the time tellWallGrid()
    // returns.
    tellWallGrid(wallView(), [userId](VMConfWallView& g) { g.userRaiseHandById(userId); });
}

void VMConfWallViewController::userLowerHandById(uint32_t userId)
{
    tellWallGrid(wallView(), [userId](VMConfWallView& g) { g.userLowerHandById(userId); });
}

void VMConfWallViewController::updateKubiStatusWithUserId(uint32_t userId)
{
    tellWallGrid(wallView(), [userId](VMConfWallView& g) { g.updateKubiStatusWithUserId(userId); });
}

void VMConfWallViewController::updateVideoWithId(uint32_t userId, int32_t type)
{
    // The type is handed on unread; its meaning is left to the grid.
    tellWallGrid(wallView(), [userId, type](VMConfWallView& g) { g.updateVideoWithId(userId, type); });
}
