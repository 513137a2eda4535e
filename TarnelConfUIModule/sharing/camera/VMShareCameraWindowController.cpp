/*
 * Shows a shared camera in a window of its own. create() makes the window and puts a render view
 * in it; starting a share picks a camera from the current list, hands that view to the video
 * interface and remembers the camera's id. The remembered id drives the rest: switching moves on
 * from it, and a change of the camera list checks whether it is still there. The render view
 * reports its new sizes back here, and they are passed on to the renderer. The render view and the
 * switch button are not kept in fields but found again among the content's subviews by type and
 * tag.
 */
#include "sharing/camera/VMShareCameraWindowController.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareMgr.h"
#include "sharing/camera/VMShareCameraView.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"
#include "video/VPConfVideoMgr.h"

namespace {

// The render kind of a shared camera.
constexpr int32_t kCameraRenderKind = 2;
constexpr long kRenderViewTag = 0;
constexpr long kSwitchCameraButtonTag = 2;
// The list-change results: the cameras are gone, nothing changed.
constexpr int32_t kCameraChangeNone = 0;
constexpr int32_t kCameraChangeNothing = 2;
const ui::Size kDefaultCameraWindowSize { 960, 540 };
const ui::Rect kCameraButtonFrame(10, 0, 150, 27);
constexpr double kCameraButtonMargin = 10;

// An entry with an empty id ends a walk through the list, so cameras behind it are not considered.
bool endsWalk(const VMShareCameraWindowController::CameraDevice& device) { return device.deviceId.empty(); }

} // namespace

std::shared_ptr<VMShareCameraWindowController> VMShareCameraWindowController::create()
{
    std::shared_ptr<VMShareCameraWindowController> controller(new VMShareCameraWindowController());
    // The window must exist before initSubviews, which adds no render view when there is no
    // content; renderHandle would then be null and no camera could start.
    controller->ui::WindowController::window();
    controller->initSubviews();
    return controller;
}

void VMShareCameraWindowController::loadWindow()
{
    const uint32_t style = ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable
                           | ui::WindowStyle::Resizable;
    auto window = ui::Window::create(ui::Rect(ui::Point(), kDefaultCameraWindowSize), style);
    window->setReleasedWhenClosed(false);
    // shared_from_this needs a shared pointer that already owns the controller, which is why
    // create() loads the window after construction and not the constructor.
    window->setDelegate(std::dynamic_pointer_cast<ui::WindowDelegate>(shared_from_this()));
    setWindow(window);
}

ui::WindowRef VMShareCameraWindowController::window() const
{
    // The base accessor is not const, so the cast lets the const lookups below use it.
    return const_cast<VMShareCameraWindowController*>(this)->ui::WindowController::window();
}

// The render view fills the content and follows its size.
void VMShareCameraWindowController::initSubviews()
{
    auto content = window() ? window()->contentView() : nullptr;
    if (!content)
        return;
    auto render = VMShareCameraView::create(content->bounds());
    render->setTag(kRenderViewTag);
    render->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    content->addSubview(render);
}

std::shared_ptr<VMShareCameraView> VMShareCameraWindowController::getRenderView() const
{
    auto window = this->window();
    auto content = window ? window->contentView() : nullptr;
    if (!content)
        return nullptr;
    for (const auto& view : content->subviews())
        if (auto render = std::dynamic_pointer_cast<VMShareCameraView>(view); render && render->tag() == kRenderViewTag)
            return render;
    return nullptr;
}

VMButtonRef VMShareCameraWindowController::switchCameraButton() const
{
    auto window = this->window();
    auto content = window ? window->contentView() : nullptr;
    if (!content)
        return nullptr;
    for (const auto& view : content->subviews())
        if (auto button = std::dynamic_pointer_cast<VMButton>(view); button && button->tag() == kSwitchCameraButtonTag)
            return button;
    return nullptr;
}

// A plain pointer that owns nothing: it is good only while the render view lives. Start, resize
// and stop find the same view and so address the same render.
void* VMShareCameraWindowController::renderHandle() const { return getRenderView().get(); }

// ---- Cameras ----

std::vector<VMShareCameraWindowController::CameraDevice> VMShareCameraWindowController::cameraList() const
{
    // Asked anew on each call, so two calls may differ when a camera is plugged in or removed
    // between them. Without the video interface the list is empty.
    std::vector<CameraDevice> devices;
    IQorVideoAPI* video = VMConfHelper::getVideoApi();
    if (!video)
        return devices;
    std::vector<QorDeviceInfo_s> cameras;
    video->GetCameraList(cameras);
    for (const auto& camera : cameras)
        devices.push_back({ std::string(camera.deviceId.view()), camera.isSelected });
    return devices;
}

std::optional<VMShareCameraWindowController::CameraDevice> VMShareCameraWindowController::getCurrentShareCamera() const
{
    // With no camera chosen yet, the choice is left to getNextShareCamera.
    if (!m_curCameraId)
        return getNextShareCamera();
    for (const auto& device : cameraList()) {
        if (endsWalk(device))
            return std::nullopt;
        if (device.deviceId == *m_curCameraId)
            return device;
    }
    // The chosen camera has gone. The next-camera walk cannot match its id either and gives the
    // last one: with C chosen and A and B left, the result is B. A single remaining camera is
    // returned directly.
    return getNextShareCamera();
}

// After the chosen camera the next one (wrapping to the first); without a
// chosen camera the first one nobody uses; when the walk finds none, the last.
std::optional<VMShareCameraWindowController::CameraDevice> VMShareCameraWindowController::getNextShareCamera() const
{
    const auto devices = cameraList();
    if (devices.empty())
        return std::nullopt;
    // A lone camera is returned even if it is the chosen one or in use.
    if (devices.size() == 1)
        return devices.front();
    // With A, B and C listed: B chosen gives C, and C chosen wraps to A. With none chosen and A in
    // use, the result is B; if all three are in use, no entry matches and C is returned below.
    for (size_t i = 0; i < devices.size(); ++i) {
        if (endsWalk(devices[i]))
            return std::nullopt;
        if (m_curCameraId && devices[i].deviceId == *m_curCameraId)
            return i + 1 < devices.size() ? devices[i + 1] : devices.front();
        if (!m_curCameraId && devices[i].inUse == 0)
            return devices[i];
    }
    return devices.back();
}

// False also when no camera has been chosen, which makes cameraChangedWithResult start one.
bool VMShareCameraWindowController::isCurrentCameraExist() const
{
    if (!m_curCameraId)
        return false;
    for (const auto& device : cameraList()) {
        if (endsWalk(device))
            return false;
        if (device.deviceId == *m_curCameraId)
            return true;
    }
    return false;
}

// ---- Rendering ----

bool VMShareCameraWindowController::startShareCamera(bool current)
{
    // Comes before the checks, so the button matches the number of cameras even when the start
    // fails.
    updateSwitchCameraButton();
    const auto device = current ? getCurrentShareCamera() : getNextShareCamera();
    IQorVideoAPI* video = VMConfHelper::getVideoApi();
    void* render = renderHandle();
    if (!device || !video || !render)
        return false;
    const bool started = video->StartRenderCamera(render, Qor::CStringT<char>(device->deviceId), kCameraRenderKind);
    // The id is stored only after a successful start. If A is chosen and B fails to start, A stays
    // remembered and the next switch tries B again.
    if (started && !device->deviceId.empty())
        m_curCameraId = device->deviceId;
    return started;
}

// Starts a given camera and leaves m_curCameraId as it was, so a later switch goes on from the
// camera startShareCamera recorded. The name must not be empty but is not used for rendering.
bool VMShareCameraWindowController::startShareCameraWithDeviceId(const std::string& deviceId, const std::string& deviceName)
{
    IQorVideoAPI* video = VMConfHelper::getVideoApi();
    void* render = renderHandle();
    if (deviceId.empty() || deviceName.empty() || !video || !render)
        return false;
    return video->StartRenderCamera(render, Qor::CStringT<char>(deviceId), kCameraRenderKind);
}

bool VMShareCameraWindowController::stopShareCamera()
{
    IQorVideoAPI* video = VMConfHelper::getVideoApi();
    void* render = renderHandle();
    if (!video || !render)
        return false;
    // Rendering stops before its render is destroyed. m_curCameraId is kept on purpose:
    // onSwitchCameraButtonClicked needs it to find the following camera.
    video->StopRenderCamera(render);
    video->DestroyRender(render);
    return true;
}

// Called by VMShareCameraView once its frame has changed. The renderer is prepared first and then
// told the size, height before width, with fractions cut off: 639.7 becomes 639.
void VMShareCameraWindowController::viewSizeChangedWithRect(const ui::Rect& rect)
{
    IQorVideoAPI* video = VMConfHelper::getVideoApi();
    void* render = renderHandle();
    if (!video || !render)
        return;
    video->PrepareRenderResize(render, kCameraRenderKind);
    video->NotifyRenderSizeChanged(render, kCameraRenderKind, static_cast<int32_t>(std::trunc(rect.size.height)),
                                   static_cast<int32_t>(std::trunc(rect.size.width)), 0);
}

void VMShareCameraWindowController::cameraChangedWithResult(int32_t result)
{
    if (result == kCameraChangeNothing)
        return;
    if (result == kCameraChangeNone) {
        // Goes through the sharing hub, not straight to stopShareCamera here, which would end just
        // the rendering.
        if (auto hub = managers::shareMgr())
            hub->stopShareCamera();
        return;
    }
    updateSwitchCameraButton();
    // If the camera in use was unplugged, this takes the same path as a click on the button. With
    // A shared and B and C left, C is started.
    if (!isCurrentCameraExist())
        onSwitchCameraButtonClicked();
}

void VMShareCameraWindowController::onSwitchCameraButtonClicked()
{
    // The old render must be gone first, because the new camera is drawn into the same view.
    stopShareCamera();
    startShareCamera(false);
}

// ---- The Switch Camera button ----

void VMShareCameraWindowController::updateSwitchCameraButton()
{
    auto video = managers::confVideoMgr();
    // With fewer than two cameras there is nothing to switch to.
    if (video && video->getCameraCount() >= 2)
        showSwitchCameraButton();
    else
        hideSwitchCameraButton();
}

void VMShareCameraWindowController::showSwitchCameraButton()
{
    auto button = switchCameraButton();
    // The button is made when first needed; later calls find it by its tag and just show it again.
    if (!button)
        button = addCameraButton();
    if (button)
        button->setHidden(false);
}

void VMShareCameraWindowController::hideSwitchCameraButton()
{
    if (auto button = switchCameraButton())
        button->setHidden(true);
}

// Near the top left corner, keeping its distance to the top and left edges.
VMButtonRef VMShareCameraWindowController::addCameraButton()
{
    auto window = this->window();
    auto content = window ? window->contentView() : nullptr;
    ui::Rect frame = kCameraButtonFrame;
    // The vertical origin counts from the bottom edge: a content height of 540 gives 540 - 27 - 10
    // = 503.
    frame.origin.y = (content ? content->frame().size.height : 0) - frame.size.height - kCameraButtonMargin;
    auto button = VMButton::create(frame);
    button->setTag(kSwitchCameraButtonTag);
    button->setTitle(VPBundleHelper::localizedString("Switch Camera"));
    button->setNormalTitleColor(ui::Color::colorWithDeviceRed(222 / 255.0, 222 / 255.0, 222 / 255.0, 1));
    button->setPressTitleColor(ui::Color::whiteColor());
    button->setNormalImage(ui::Image::imageNamed("bg_switch_normal"));
    button->setHoverImage(ui::Image::imageNamed("bg_switch_normal"));
    button->setPressImage(ui::Image::imageNamed("bg_switch_hilighted"));
    button->setImagePosition(ui::ImagePosition::NoImage);
    // Measured after the title is set, since the width depends on the translated text. A fitting
    // width of 95 gives 105; one of 15 gives the minimum of 30.
    frame.size.width = std::max(30.0, button->fittingSize().width + 10);
    button->setFrame(frame);
    button->setAutoresizingMask(ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxXMargin);
    // The button lives in the controller's own window, so a strong reference in its action would
    // keep the controller alive through a cycle.
    std::weak_ptr<VMShareCameraWindowController> weak = std::dynamic_pointer_cast<VMShareCameraWindowController>(shared_from_this());
    button->setAction([weak](ui::Control&) {
        if (auto controller = weak.lock())
            controller->onSwitchCameraButtonClicked();
    });
    if (content)
        content->addSubview(button);
    return button;
}

// ---- The window ----

// Two thirds of the shared screen (960 x 540 without one), then placed where
// the meeting's windows start.
void VMShareCameraWindowController::adjustWindowFrame()
{
    auto window = this->window();
    if (!window)
        return;
    auto hub = managers::shareMgr();
    auto screen = hub ? hub->getSharedScreen() : nullptr;
    ui::Size size = kDefaultCameraWindowSize;
    // A screen reporting no width or height is treated like a missing one. A 1920 x 1080 screen
    // gives a 1280 x 720 window.
    if (screen && screen->frame().size.width > 0 && screen->frame().size.height > 0)
        size = ui::Size { screen->frame().size.width * 2 / 3, screen->frame().size.height * 2 / 3 };
    // The size is set first, so that calcWindowInitialRect below gets the window at its final
    // size; only the origin of its answer is used.
    window->setFrame(ui::Rect(window->frame().origin, size), true);
    if (auto* helper = VPConfHelper::sharedConfHelper())
        window->setFrameOrigin(helper->calcWindowInitialRect(window.get()).origin);
}

void VMShareCameraWindowController::showWindow() { ui::WindowController::showWindow(); }

void VMShareCameraWindowController::orderOut()
{
    if (auto window = this->window())
        window->orderOut();
}

std::shared_ptr<ui::Screen> VMShareCameraWindowController::getShareCameraScreen() const
{
    auto window = this->window();
    return window ? window->screen() : nullptr;
}

// Closing the camera window stops whatever the user shares.
void VMShareCameraWindowController::windowWillClose(ui::Window&)
{
    if (auto hub = managers::shareMgr())
        hub->stopShare();
}

void VMShareCameraWindowController::cleanUp()
{
    auto window = this->window();
    // The delegate goes before the window closes; otherwise close() would reach windowWillClose
    // and stop whatever the user is sharing. Stopping the render is a separate call,
    // stopShareCamera.
    if (window)
        window->setDelegate(nullptr);
    m_curCameraId.reset();
    if (window)
        window->close();
}
