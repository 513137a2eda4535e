/*
 * Builds the floating window with its views and carries out the size switches of its bar. A switch
 * first goes to the control-bar delegate, reached through the weakly held manager, and the window
 * then adjusts its own frame where the mode needs it. Resizing keeps the top-left corner fixed,
 * and single videos are then pushed back into the screen. Switching to the large video may save
 * the old corner in m_preLocation, which a later switch to small or minimized puts back.
 */
#include "video/floating/VPFloatVideoPListWindow.h"

#include "VCommonUI/VMUtil.h"
#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "video/VMActiveSpeakerTextView.h"
#include "video/floating/VMFloatingSingleDragView.h"
#include "video/floating/VMFloatingSingleVideoView.h"
#include "video/floating/VMFloatingUserListWindowHelper.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/floating/VMFloatingVideoWindowBar.h"
#include "video/floating/VMFloatingWindowTrackingView.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

std::shared_ptr<VPFloatVideoPListWindow> VPFloatVideoPListWindow::create(
    const ui::Rect& frame, const std::shared_ptr<VPUserListVideosMgrProtocol>& manager)
{
    std::shared_ptr<VPFloatVideoPListWindow> window(
        new VPFloatVideoPListWindow(frame, ui::WindowStyle::TexturedBackground | ui::WindowStyle::NonactivatingPanel));
    // This runs once the shared pointer exists, because initWindow passes the window itself on as
    // the delegate and to its views.
    window->initWindow(manager);
    return window;
}

VPFloatVideoPListWindow::VPFloatVideoPListWindow(const ui::Rect& frame, uint32_t styleMask)
    : ui::Window(frame, styleMask)
{
}

VPFloatVideoPListWindow::~VPFloatVideoPListWindow() = default;

void VPFloatVideoPListWindow::initWindow(const std::shared_ptr<VPUserListVideosMgrProtocol>& manager)
{
    m_manager = manager;
    setCollectionBehavior(ui::WindowCollectionBehavior::CanJoinAllSpaces | ui::WindowCollectionBehavior::FullScreenAuxiliary);
    setOpaque(false);
    setAlphaValue(1.0);
    setBackgroundColor(ui::Color::clearColor());
    setLevel(VMUtil::getPopUpWindowLevel());
    // The window's life is governed by its shared pointers, so closing must not release it.
    setReleasedWhenClosed(false);
    setDelegate(self<VPFloatVideoPListWindow>());
    setAutorecalculatesKeyViewLoop(true);
    initContent();
    // Matches the single video, which initContent leaves hidden. restartFloatingSingleVideo
    // returns at once when this is false, so the first start depends on it.
    m_isVideoStopped = true;
    m_isDragging = false;
    m_displayingMode = kVMFloatingVideoDisplayingSpeaker;
    reLayout(true);
}

// Every view lies in the tracking view: the speaker line and the single
// video below the bar's 30 points, the grip in the video's bottom-right
// corner, and the bar above everything.
void VPFloatVideoPListWindow::initContent()
{
    const ui::Rect bounds = contentView()->bounds();
    m_trackingView = VMFloatingWindowTrackingView::create(bounds);
    m_trackingView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    contentView()->addSubview(m_trackingView);

    const ui::Rect belowBar { 0, 0, bounds.size.width, bounds.size.height - kBarHeight };
    m_speakerTextView = VMActiveSpeakerTextView::create(belowBar);
    m_speakerTextView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_trackingView->addSubview(m_speakerTextView);

    auto self = this->self<VPFloatVideoPListWindow>();
    auto owner = manager();
    // Without a manager the view starts with user 0.
    m_singleVideoView = VMFloatingSingleVideoView::create(belowBar, owner ? owner->getSelectedUserID() : 0, self);
    m_singleVideoView->setHidden(true);
    m_singleVideoView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_trackingView->addSubview(m_singleVideoView);

    const ui::Rect video = m_singleVideoView->frame();
    // In a window of 244 x 169 the video is 244 x 139, so the grip starts at (227, 2) and ends 2
    // points short of the right edge. The video's origin is zero, so its frame also serves for
    // positions inside it.
    m_draggingView = VMFloatingSingleDragView::create({ video.origin.x + video.size.width - 17, video.origin.y + 2, 15, 15 }, self);
    // The flexible left and top margins keep the grip in its corner when the video is resized.
    m_draggingView->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxYMargin);
    // As a child of the single video, the grip is hidden and shown along with it.
    m_singleVideoView->addSubview(m_draggingView, ui::WindowOrderingMode::Above, nullptr);

    m_listWindowHelper = VMFloatingUserListWindowHelper::create(self);

    // The bar is 32 thick but only 30 are kept free for it, so it overlaps the views below by 2
    // points and has to be stacked above them.
    m_windowBar = VMFloatingVideoWindowBar::create({ 0, bounds.size.height - kBarThickness, bounds.size.width, kBarThickness });
    m_windowBar->setVideosMgr(owner);
    m_trackingView->addSubview(m_windowBar, ui::WindowOrderingMode::Above, nullptr);
}

std::shared_ptr<VMFloatingVideoMgr> VPFloatVideoPListWindow::controlBarDelegate() const
{
    // Null once the manager is gone. The switches then skip the delegate but still do their own
    // resizing and moving.
    auto owner = manager();
    return owner ? owner->getControlBarDelegate() : nullptr;
}

// ---- Sizes -----------------------------------------------------------------------------------------------

void VPFloatVideoPListWindow::resizeKeepingTopLeft(ui::Size size)
{
    // The y axis points up, so the origin has to drop as the height grows: a top-left corner at
    // (100, 500) with a size of 244 x 169 gives the origin (100, 331).
    const ui::Point corner = topLeft();
    setFrame({ corner.x, corner.y - size.height, size.width, size.height }, true);
}

void VPFloatVideoPListWindow::resizeTospeakerView() { resizeKeepingTopLeft(getActiveSpeakerViewSize()); }

void VPFloatVideoPListWindow::resizeToSmallVideo()
{
    resizeKeepingTopLeft(getBaseViewSizeSmall());
    // Growing from a fixed top-left corner can push the right or bottom edge off the screen, hence
    // the second setFrame. The hosted share is fitted last, to the final frame.
    setFrame(correctFrame4SingleVideo(frame()), true);
    fitHostedSharingView();
}

void VPFloatVideoPListWindow::resizeToLargeVideo()
{
    resizeKeepingTopLeft(getBaseViewSizeLarge());
    setFrame(correctFrame4SingleVideo(frame()), true);
    fitHostedSharingView();
}

ui::Rect VPFloatVideoPListWindow::correctFrame4SingleVideo(const ui::Rect& rect) const
{
    auto shown = screen();
    if (!shown)
        return rect;
    const ui::Rect area = shown->frame();
    if (ui::rectContainsRect(area, rect))
        return rect;
    ui::Rect moved = rect;
    // The left and bottom limits are applied first, then the right and top, so the latter win for
    // a rectangle larger than the screen. On a screen from 0 to 1440, a 644 wide video at x 1000
    // moves to 796.
    moved.origin.x = std::max(moved.origin.x, area.origin.x);
    moved.origin.y = std::max(moved.origin.y, area.origin.y);
    moved.origin.x = std::min(moved.origin.x, area.origin.x + area.size.width - moved.size.width);
    moved.origin.y = std::min(moved.origin.y, area.origin.y + area.size.height - moved.size.height);
    return moved;
}

void VPFloatVideoPListWindow::askRecordingLayout() const
{
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

// ---- The bar's switches ---------------------------------------------------------------------------------

void VPFloatVideoPListWindow::recoverWindowLocation()
{
    // A saved corner is used once; without the flag m_preLocation may be stale or never set.
    if (!m_isNeedRecoverWindowLocation)
        return;
    setFrameTopLeftPoint(m_preLocation);
    m_isNeedRecoverWindowLocation = false;
}

void VPFloatVideoPListWindow::onFloatingToggleMinimize()
{
    if (auto delegate = controlBarDelegate())
        delegate->onFloatingToggleMinimize();
    recoverWindowLocation();
}

void VPFloatVideoPListWindow::onFloatingToggleSingleSmall()
{
    if (auto delegate = controlBarDelegate())
        delegate->onFloatingToggleSingleSmall();
    resizeToSmallVideo();
    // Comes after the resize, so that the saved corner has the last word over the one the large
    // video was moved to.
    recoverWindowLocation();
}

void VPFloatVideoPListWindow::onFloatingToggleUserList()
{
    if (auto delegate = controlBarDelegate())
        delegate->onFloatingToggleUserList();
}

// A large video that would leave the screen is moved into it; the corner it
// had is remembered for the way back.
void VPFloatVideoPListWindow::onFloatingToggleSingleLarge()
{
    auto main = managers::mainUIMgr();
    auto mainScreen = main ? main->getWindowScreen() : nullptr;
    const double rightEdge = mainScreen ? mainScreen->frame().origin.x + mainScreen->frame().size.width : 0;
    // Foresees whether the large video will be pushed: a top edge at 300 leaves no room for a
    // height of 394, and x 1000 plus 644 passes a right edge of 1440. Without a main screen only
    // the height is tested.
    const bool moves = topLeft().y < getBaseViewSizeLarge().height
        || (mainScreen && frame().origin.x + getBaseViewSizeLarge().width > rightEdge);
    // Has to be read before the delegate and the resize, which can change the frame.
    if (moves)
        m_preLocation = topLeft();
    if (auto delegate = controlBarDelegate())
        delegate->onFloatingToggleSingleLarge();
    resizeToLargeVideo();
    // Arms recoverWindowLocation for the next switch to small or minimized.
    if (moves)
        m_isNeedRecoverWindowLocation = true;
}

