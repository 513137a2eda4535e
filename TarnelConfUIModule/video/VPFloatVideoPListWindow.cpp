/*
 * Keeps a floating video panel in place while its size changes. Bar clicks are passed to the
 * manager's delegate and then resize or restore the window; mouse events move it, and the grip
 * resizes it at a fixed video ratio. The vertical axis points up, so a frame's origin is its
 * bottom-left corner, while the sizing code holds the top-left one unless a screen edge forces a
 * move. m_preLocation and m_isNeedRecoverWindowLocation link the switches: going large may save a
 * corner, going small or minimizing gives it back, and a drag cancels that.
 */
#include "video/VPFloatVideoPListWindow.h"

#include <cmath>

#include "VCommonUI/VMUtil.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "video/VMFloatingVideoMgr.h"
#include "video/VPUserListVideosMgrProtocol.h"

namespace {

// Whole points, halves away from zero, as single-precision arithmetic rounds them.
double roundPoints(double value) { return static_cast<double>(std::lround(static_cast<float>(value))); }

} // namespace

std::shared_ptr<VPFloatVideoPListWindow> VPFloatVideoPListWindow::create(
    const ui::Rect& frame, const std::shared_ptr<VPUserListVideosMgrProtocol>& manager)
{
    std::shared_ptr<VPFloatVideoPListWindow> window(
        new VPFloatVideoPListWindow(frame, ui::WindowStyle::TexturedBackground | ui::WindowStyle::NonactivatingPanel));
    // Setup runs after construction because initWindow passes self() as the delegate, which needs
    // the shared_ptr to own the window already.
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
    // Not opaque together with a clear background: whatever the content leaves unpainted shows
    // what is behind the window.
    setOpaque(false);
    setAlphaValue(1.0);
    setBackgroundColor(ui::Color::clearColor());
    setLevel(VMUtil::getPopUpWindowLevel());
    // Closing must not release the window; its lifetime belongs to the shared_ptr handed out by
    // create.
    setReleasedWhenClosed(false);
    setDelegate(self<VPFloatVideoPListWindow>());
    setAutorecalculatesKeyViewLoop(true);
}

std::shared_ptr<VMFloatingVideoMgr> VPFloatVideoPListWindow::controlBarDelegate() const
{
    // Null when there is no manager or it has no delegate, so callers test the result before
    // passing a click on.
    auto owner = manager();
    return owner ? owner->getControlBarDelegate() : nullptr;
}

// ---- Sizes -----------------------------------------------------------------------------------------------

void VPFloatVideoPListWindow::resizeKeepingTopLeft(ui::Size size)
{
    const ui::Point corner = topLeft();
    // The origin is the bottom edge, so it has to move by the change in height. With the top at
    // 669, going from 169 to 394 points high moves the origin from 500 to 275.
    setFrame({ corner.x, corner.y - size.height, size.width, size.height }, true);
}

// Unlike the two single-video sizes, this one is not corrected against the screen afterwards.
void VPFloatVideoPListWindow::resizeTospeakerView() { resizeKeepingTopLeft(getActiveSpeakerViewSize()); }

void VPFloatVideoPListWindow::resizeToSmallVideo()
{
    resizeKeepingTopLeft(getBaseViewSizeSmall());
    // The correction takes the frame after the resize, since whether it fits depends on the new
    // size.
    setFrame(correctFrame4SingleVideo(frame()), true);
}

void VPFloatVideoPListWindow::resizeToLargeVideo()
{
    resizeKeepingTopLeft(getBaseViewSizeLarge());
    setFrame(correctFrame4SingleVideo(frame()), true);
}

ui::Rect VPFloatVideoPListWindow::correctFrame4SingleVideo(const ui::Rect& rect) const
{
    auto shown = screen();
    // Without a screen there is nothing to fit into, and the rectangle comes back unchanged.
    if (!shown)
        return rect;
    const ui::Rect area = shown->frame();
    if (ui::rectContainsRect(area, rect))
        return rect;
    ui::Rect moved = rect;
    moved.origin.x = std::max(moved.origin.x, area.origin.x);
    moved.origin.y = std::max(moved.origin.y, area.origin.y);
    // Upper limits come after lower ones, so for a rectangle larger than the screen the right and
    // top edges win and the excess hangs out at the left and bottom. In the usual case, x 1300
    // with width 644 on a screen from 0 to 1440 becomes 796.
    moved.origin.x = std::min(moved.origin.x, area.origin.x + area.size.width - moved.size.width);
    moved.origin.y = std::min(moved.origin.y, area.origin.y + area.size.height - moved.size.height);
    return moved;
}

// ---- The bar's switches ---------------------------------------------------------------------------------

void VPFloatVideoPListWindow::recoverWindowLocation()
{
    if (!m_isNeedRecoverWindowLocation)
        return;
    setFrameTopLeftPoint(m_preLocation);
    // The saved corner is used once; a second small or minimize click leaves the window where it
    // is.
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
    // The restored corner comes last and does not go through correctFrame4SingleVideo again.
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
    auto* main = VPConfUIMgr::sharedMainUIMgr();
    auto mainScreen = main ? main->getWindowScreen() : nullptr;
    const double rightEdge = mainScreen ? mainScreen->frame().origin.x + mainScreen->frame().size.width : 0;
    // Growing downward from the top-left corner needs 394 points below it, and 644 to the right.
    // With a right edge of 1440, a window at x 900 would reach 1544, so its corner is saved.
    // Without a main screen the height test decides alone.
    const bool moves = topLeft().y < getBaseViewSizeLarge().height
        || (mainScreen && frame().origin.x + getBaseViewSizeLarge().width > rightEdge);
    // Saved before the delegate call and the resize, both of which may change the frame.
    if (moves)
        m_preLocation = topLeft();
    if (auto delegate = controlBarDelegate())
        delegate->onFloatingToggleSingleLarge();
    resizeToLargeVideo();
    if (moves)
        m_isNeedRecoverWindowLocation = true;
}

// ---- Dragging ---------------------------------------------------------------------------------------

ui::Point VPFloatVideoPListWindow::pointerOnScreen(const ui::Event& event) const
{
    const ui::Point inWindow = event.locationInWindow();
    return { frame().origin.x + inWindow.x, frame().origin.y + inWindow.y };
}

void VPFloatVideoPListWindow::mouseDown(const ui::Event& event)
{
    const ui::Point pointer = pointerOnScreen(event);
    // The grab offset from the top-left corner stays constant during the drag. Corner (100, 600)
    // and pointer (150, 580) give (50, -20); a pointer at (250, 560) then puts the corner at (200,
    // 580).
    m_relativePoint = { pointer.x - topLeft().x, pointer.y - topLeft().y };
    m_isDragging = true;
}

void VPFloatVideoPListWindow::mouseDragged(const ui::Event& event)
{
    if (!m_isDragging)
        return;
    const ui::Point pointer = pointerOnScreen(event);
    // Separates a real move from a plain click, which must not cancel a pending restore in
    // endDragging.
    m_hasDragged = true;
    setFrameTopLeftPoint({ pointer.x - m_relativePoint.x, pointer.y - m_relativePoint.y });
}

void VPFloatVideoPListWindow::mouseUp(const ui::Event& /*event*/)
{
    m_isDragging = false;
    endDragging();
}

// A window the user moved keeps its place: no corner is given back.
void VPFloatVideoPListWindow::endDragging()
{
    if (m_hasDragged)
        m_isNeedRecoverWindowLocation = false;
    m_hasDragged = false;
}

// ---- Resizing with the grip -------------------------------------------------------------------------

void VPFloatVideoPListWindow::drag2Frame(const ui::Rect& rect) { setFrame(calcDragRectFromRect(rect), true); }

// The video below the bar keeps 16:9 inside its 4-point border; the top
// edge stays where it is. The whole new height is taken off the old top, so
// that the first drag does not lift the window by the bar's height.
ui::Rect VPFloatVideoPListWindow::calcDragRectFromRect(const ui::Rect& rect) const
{
    const double oldTop = frame().origin.y + frame().size.height;
    double video = rect.size.height - kBarHeight;
    // Bar and border are taken off before the ratio is applied: a height of 169 leaves 139 of
    // video, and 135 * 16 / 9 + 4 gives 244, the small width.
    double width = roundPoints((video - kVideoBorder) * 16 / 9 + kVideoBorder);
    // The larger of the two proposals leads. For 500 x 169 the height asks for a width of 244, so
    // the width wins: 496 * 9 / 16 + 4 is 283 of video, 313 with the bar.
    if (rect.size.width > width) {
        video = roundPoints((rect.size.width - kVideoBorder) * 9 / 16 + kVideoBorder);
        width = rect.size.width;
    }
    const double height = video + kBarHeight;
    return constrainDragRectFromRect({ rect.origin.x, oldTop - height, width, height });
}

ui::Rect VPFloatVideoPListWindow::constrainDragRectFromRect(const ui::Rect& rect) const
{
    // The limits apply to the video width without its border, cut to whole points. Exactly 240 or
    // 640 keeps its size and is merely truncated below.
    const auto video = static_cast<int64_t>(rect.size.width - kVideoBorder);
    if (video > 240 && video < 640)
        return rect;
    const double top = rect.origin.y + rect.size.height;
    ui::Size size { std::trunc(rect.size.width), rect.size.height };
    if (video < 240)
        size = getBaseViewSizeSmall();
    else if (video > 640)
        size = getBaseViewSizeLarge();
    // The origin is worked out again from the top edge, so replacing the size by the small or
    // large one does not shift the top by more than the truncation.
    return { std::trunc(rect.origin.x), std::trunc(top - size.height), size.width, std::trunc(size.height) };
}
