/*
 * Draws the pad that steers another participant's camera and turns mouse presses and keys into
 * camera commands for the user in m_userID. showControllerWithParentView attaches the pad, places
 * it in the lower right of the parent and lays out the buttons; its width depends on whether the
 * zoom buttons show. A held button repeats its action, and sendCommand reads the button's current
 * phase to choose the command. Keys reach the same buttons through receiveEvent, so both kinds of
 * input end in the same handlers. init must have run before other methods, as they use the buttons
 * it creates.
 */
#include "annotation/VMCameraControllerView.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "annotation/VMCameraControllerParent.h"
#include "base/RunLoop.h"
#include "business/IQorVideoAPI.h"
#include "core/VMConfHelper.h"
#include "ui/BindAction.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "video/VPConfImageHelper.h"

namespace {

constexpr ui::Size kDefaultSize { 200, 108 };
constexpr double kWidthWithZoom = 200;
constexpr double kWidthWithoutZoom = 110;
constexpr double kPadHeight = 108;
constexpr double kRightMargin = 20;
constexpr double kBottomMargin = 20;
constexpr ui::Size kZoomButtonSize { 26, 36 };
constexpr ui::Size kDirectionButtonSize { 23, 23 };
constexpr double kDirection = 23;
constexpr double kZoomLeft = 40;

// Key codes of the keys that steer the camera.
constexpr uint16_t kEqualsKey = 24;
constexpr uint16_t kMinusKey = 27;
constexpr uint16_t kLeftArrowKey = 123;
constexpr uint16_t kRightArrowKey = 124;
constexpr uint16_t kDownArrowKey = 125;
constexpr uint16_t kUpArrowKey = 126;

constexpr const char* kZoomKeyStopKey = "onActionStop";

} // namespace

std::shared_ptr<VMCameraControllerView> VMCameraControllerView::create()
{
    std::shared_ptr<VMCameraControllerView> pad(new VMCameraControllerView());
    pad->init();
    return pad;
}

void VMCameraControllerView::init()
{
    // Loaded before setFrameSize below, because getInitControllerSize takes the size from this
    // image.
    m_bkImage = VPConfImageHelper::getConfImage("camera_remote_controller_bk");
    m_directionBkImage = ui::ImageView::create(ui::Rect(0, 0, kDirection, kDirection));
    m_directionBkImage->setImage(VPBundleHelper::resBundleImageForResource("camera_remote_controller_center", "png"));
    setFrameSize(getInitControllerSize());
    // The flexible left and top margins keep the pad at the parent's lower right corner while the
    // parent is resized.
    setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxYMargin);
    makeButton(ZoomIn, kZoomButtonSize, "zoom_in", &VMCameraControllerView::onZoomInButtonClicked, "onZoomInButtonClicked:");
    makeButton(ZoomOut, kZoomButtonSize, "zoom_out", &VMCameraControllerView::onZoomOutButtonClicked, "onZoomOutButtonClicked:");
    makeButton(Right, kDirectionButtonSize, "right", &VMCameraControllerView::onRightButtonClicked, "onRightButtonClicked:");
    makeButton(Left, kDirectionButtonSize, "left", &VMCameraControllerView::onLeftButtonClicked, "onLeftButtonClicked:");
    makeButton(Up, kDirectionButtonSize, "up", &VMCameraControllerView::onUpButtonClicked, "onUpButtonClicked:");
    makeButton(Down, kDirectionButtonSize, "down", &VMCameraControllerView::onDownButtonClicked, "onDownButtonClicked:");
    addSubview(m_directionBkImage);
}

void VMCameraControllerView::makeButton(Tag tag, const ui::Size& size, const char* imageBase,
                                        void (VMCameraControllerView::*action)(ui::Control&), const char* selector)
{
    const std::string base = std::string("camera_remote_controller_") + imageBase;
    auto button = VMContinuousControlButton::create(ui::Rect(ui::Point {}, size));
    button->setTag(tag);
    button->setTitle("");
    button->setNormalImage(VPConfImageHelper::getConfImage(base + "_normal"));
    button->setPressImage(VPConfImageHelper::getConfImage(base + "_press"));
    button->setHoverImage(VPConfImageHelper::getConfImage(base + "_hover"));
    button->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    ui::bindAction(button, self<VMCameraControllerView>(), action, selector);
    // The tag doubles as the index into m_buttons, so tags must stay within that array and each
    // may belong to one button.
    m_buttons[static_cast<size_t>(tag)] = button;
    addSubview(button);
}

// Can be called repeatedly, also to move the pad to another parent or user; a null parent changes
// nothing. The frame is set before relayoutUI, which works from the bounds and would otherwise
// place the buttons for the old size.
void VMCameraControllerView::showControllerWithParentView(const ui::ViewRef& parent, uint32_t userId)
{
    if (!parent)
        return;
    if (superview() != parent) {
        removeFromSuperview();
        parent->addSubview(self<VMCameraControllerView>());
    }
    setUserID(static_cast<int32_t>(userId));
    const ui::Rect rect = getControlRectFromParentRect(*parent);
    if (rect != frame())
        setFrame(rect);
    if (isHidden()) {
        setHidden(false);
        setNeedsDisplay(true);
    }
    relayoutUI();
}

void VMCameraControllerView::hideController()
{
    if (!isHidden())
        setHidden(true);
}

// Changes just the hidden flags. The pad's width and button positions follow from them in
// showControllerWithParentView, so call this before it.
void VMCameraControllerView::showZoomButtons()
{
    button(ZoomIn)->setHidden(false);
    button(ZoomOut)->setHidden(false);
}

void VMCameraControllerView::hideZoomButtons()
{
    button(ZoomIn)->setHidden(true);
    button(ZoomOut)->setHidden(true);
}

bool VMCameraControllerView::isZoomButtonsShowing() const { return !button(ZoomIn)->isHidden() || !button(ZoomOut)->isHidden(); }

void VMCameraControllerView::superViewDidHidden()
{
    // Ends a press that is still held, since the release may not reach a hidden button and the
    // camera would go on moving. Buttons that are not pressed send nothing.
    for (const auto& each : m_buttons)
        if (each)
            each->stopAction();
}

bool VMCameraControllerView::isMouseInControllerView() const
{
    // Without a window the bounds cannot be converted to screen coordinates, in which the mouse
    // location is given.
    if (isHidden() || !window())
        return false;
    return ui::rectContainsPoint(convertRectToScreen(bounds()), ui::Event::mouseLocation());
}

ui::Size VMCameraControllerView::getInitControllerSize() const
{
    // A missing image, or one without a positive width and height, gives the default 200 x 108.
    if (m_bkImage) {
        const ui::Size size = m_bkImage->size();
        if (size.width > 0 && size.height > 0)
            return size;
    }
    return kDefaultSize;
}

ui::Rect VMCameraControllerView::getControlRectFromParentRect(const ui::View& parent) const
{
    const ui::Size parentSize = parent.frame().size;
    const double width = isZoomButtonsShowing() ? kWidthWithZoom : kWidthWithoutZoom;
    // Keeps 20 from the right edge if both margins fit and centres the pad otherwise. With zoom
    // buttons, a parent 1280 wide gives x 1280 - 200 - 20 = 1060 and one 230 wide gives 15; below
    // 200 the pad overhangs both sides equally.
    double x = parentSize.width < width + 2 * kRightMargin ? (parentSize.width - width) / 2 : parentSize.width - width - kRightMargin;
    double y = parentSize.height < kPadHeight + 2 * kBottomMargin ? (parentSize.height - kPadHeight) / 2 : kBottomMargin;
    x = std::trunc(x);
    y = std::trunc(y);
    // A parent that reserves space at its bottom lifts the pad by that much, on top of the margin
    // or the centred position.
    if (const auto* raised = dynamic_cast<const VMCameraControllerParent*>(&parent))
        y += static_cast<int>(raised->extraHeightBottomForController());
    return ui::Rect(x, y, width, kPadHeight);
}

void VMCameraControllerView::relayoutUI()
{
    const ui::Size size = bounds().size;
    const double W = size.width;
    const double H = size.height;
    if (isZoomButtonsShowing()) {
        button(ZoomIn)->setFrameOrigin(ui::Point(kZoomLeft, std::trunc(H / 2)));
        button(ZoomOut)->setFrameOrigin(ui::Point(kZoomLeft, std::trunc(H / 2 - kZoomButtonSize.height)));
    }
    // The four arrows form a cross around the centre image, in steps of 23. For a pad of 200 x
    // 108, X is 157 and middle is 42: Right is at 157, the centre at 134 and Left at 111, with Up
    // at y 65 and Down at y 19.
    const double X = std::trunc(W - kRightMargin - kDirection);
    const double middle = std::trunc((H - kDirection) / 2);
    button(Right)->setFrameOrigin(ui::Point(X, middle));
    button(Left)->setFrameOrigin(ui::Point(X - 2 * kDirection, middle));
    button(Up)->setFrameOrigin(ui::Point(X - kDirection, std::trunc((H + kDirection) / 2)));
    button(Down)->setFrameOrigin(ui::Point(X - kDirection, middle - kDirection));
    m_directionBkImage->setFrameOrigin(ui::Point(X - kDirection, middle));
}

void VMCameraControllerView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_bkImage)
        return;
    context->drawImage(m_bkImage, bounds(), {}, 1, ui::CompositingOperation::SourceOver, true);
}

void VMCameraControllerView::mouseDown(const ui::Event& event)
{
    // A click on the pad's background is handed on, so the parent reacts as if the pad were not
    // there.
    if (auto parent = superview())
        parent->mouseDown(event);
}

void VMCameraControllerView::mouseUp(const ui::Event& event)
{
    if (auto parent = superview())
        parent->mouseUp(event);
}

void VMCameraControllerView::sendCommand(ui::Control& sender, int32_t parameter) const
{
    const auto* button = dynamic_cast<const VMContinuousControlButton*>(&sender);
    const int32_t phase = button ? button->actionType() : VMContinuousControlButton::Start;
    // The phase is added to kStartCommand, so the phases must run in the same order as the
    // commands. A sender of another type counts as Start, and a phase out of range adds nothing.
    const int32_t command = kStartCommand + (phase >= VMContinuousControlButton::Start && phase <= VMContinuousControlButton::Stop ? phase : 0);
    if (auto* video = VMConfHelper::getVideoApi())
        video->SendCameraControlCommand(command, static_cast<uint32_t>(m_userID), parameter);
}

// Command-= and Command-- steer the zoom; the arrows, with or without
// Command, steer the direction.
std::shared_ptr<VMContinuousControlButton> VMCameraControllerView::buttonForKey(const ui::Event& event) const
{
    const bool command = event.hasModifiers(ui::Modifier::Command);
    switch (event.keyCode()) {
    case kEqualsKey:
        return command ? button(ZoomIn) : nullptr;
    case kMinusKey:
        return command ? button(ZoomOut) : nullptr;
    case kUpArrowKey:
        return button(Up);
    case kDownArrowKey:
        return button(Down);
    case kLeftArrowKey:
        return button(Left);
    case kRightArrowKey:
        return button(Right);
    default:
        return nullptr;
    }
}

void VMCameraControllerView::receiveEvent(const ui::Event& event)
{
    if (!event.isKeyEvent())
        return;
    auto target = buttonForKey(event);
    if (!target)
        return;
    // Zoom keys branch off before the key-up test, so their key-up also goes to zoomKey and the
    // stop comes from its delay. Arrow keys map directly: first press to start, repeats to
    // continue, key-up to stop.
    if (target == button(ZoomIn) || target == button(ZoomOut)) {
        zoomKey(*target);
        return;
    }
    if (event.type() == ui::EventType::KeyUp)
        target->onActionStop();
    else if (event.isARepeat())
        target->onActionContinue();
    else
        target->onActionStart();
}

// Each zoom key event starts again and puts the one stop off until 0.2 s
// after the last of them.
void VMCameraControllerView::zoomKey(VMContinuousControlButton& target)
{
    target.onActionStart();
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Target, key and argument must match those scheduled below, or the earlier stop would still
    // fire. Events at 0, 0.08 and 0.16 s thus send three starts and a single stop at 0.36 s. Zoom
    // in and zoom out are separate targets and do not cancel each other.
    loop->cancelPerforms(&target, kZoomKeyStopKey, base::Value());
    // Held weakly so that a pending stop does not keep the button alive.
    std::weak_ptr<VMContinuousControlButton> weak = target.self<VMContinuousControlButton>();
    loop->performAfterDelay(&target, kZoomKeyStopKey, base::Value(), kZoomKeyStopDelay, [weak] {
        if (auto held = weak.lock())
            held->onActionStop();
    });
}

void VMCameraControllerView::cleanup()
{
    // With the image gone, drawRect returns without drawing.
    m_bkImage = nullptr;
    if (m_directionBkImage)
        m_directionBkImage->setImage(nullptr);
    m_userID = 0;
}
