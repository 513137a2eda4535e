/*
 * Paints the second window's background and runs its two overlay buttons. onConfReady builds both
 * and tags them; later code looks them up by tag, so no button pointer is stored. relayoutUI works
 * out image, tooltip, visibility and frame afresh from the second window manager's present state.
 * Clicks are passed to that manager, and the gallery switch then also refreshes its own button
 * here.
 */
#include "meetingwindow/auxwindow/VMAuxWindowMainView.h"

#include <cmath>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMAuxWindowMainViewController.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "video/VPConfImageHelper.h"

namespace {

constexpr double kButtonWidth = 30;
constexpr double kButtonHeight = 27;
constexpr double kMarginInFullScreen = 15;
constexpr double kMargin = 10;
constexpr double kButtonGap = 5;

constexpr const char* kEnterFullscreenImage = "icon_topbar_enter_fullscreen_normal";
constexpr const char* kExitFullscreenImage = "icon_topbar_exit_fullscreen_normal";


std::string textOrFallback(const char* key, const char* fallback) { return VPBundleHelper::localizedString(key, fallback); }

// What the top-right button shows: image and tooltip, or hidden.
struct FullscreenButtonFace {
    // Null goes only with a hidden button; updateButtonFullscreen then clears the image instead of
    // looking one up.
    const char* image { nullptr };
    std::string toolTip;
    bool shown { true };
};

FullscreenButtonFace fullScreenFace(bool fullScreen)
{
    if (!fullScreen)
        return { kEnterFullscreenImage, textOrFallback("Enter Full Screen", "Enter Fullscreen") };
    auto* helper = VPConfHelper::sharedConfHelper();
    const auto number = helper ? helper->getFormattedMeetingNumber() : std::nullopt;
    // Without a meeting number the button keeps its exit image and just has an empty tooltip.
    if (!number)
        return { kExitFullscreenImage, {} };
    const std::string format = textOrFallback("Exit Full Screen. Meeting ID:%@", "Exit Fullscree. Meeting id:%@");
    std::string text = format;
    // Only the first placeholder is replaced, and a text without one is used unchanged. With the
    // number "123", "ID:%@" becomes "ID:123".
    if (const auto at = text.find("%@"); at != std::string::npos)
        text.replace(at, 2, *number);
    return { kExitFullscreenImage, text };
}

FullscreenButtonFace maximiseFace(const ui::Window* window)
{
    // Full screen is already ruled out here, so a window that cannot zoom either leaves the button
    // nothing to do and it is hidden.
    if (!window || !window->isZoomable())
        return { nullptr, {}, false };
    if (window->isZoomed())
        return { kExitFullscreenImage, VPBundleHelper::localizedString("Exit Maximize") };
    return { kEnterFullscreenImage, VPBundleHelper::localizedString("Enter Maximize") };
}

} // namespace

std::shared_ptr<VMAuxWindowMainView> VMAuxWindowMainView::create(const std::shared_ptr<VMAuxWindowMainViewController>& controller,
                                                                 const ui::Rect& frame)
{
    return std::shared_ptr<VMAuxWindowMainView>(new VMAuxWindowMainView(controller, frame));
}

void VMAuxWindowMainView::applyCommonLook(VMButton& button)
{
    button.setNormalBackgroundColor(VMColor::colorWithRGBString("39394D99"));
    button.setHoverBackgroundColor(ui::Color::colorWithDeviceWhite(0.4, 1));
    // 68/255 is about 0.27, darker than the hover grey of 0.4, so a press is visible under the
    // pointer.
    button.setPressBackgoundColor(ui::Color::colorWithDeviceWhite(68 / 255.0, 1));
    button.setCornerRadius(4);
    button.setButtonStyle(1);
}

void VMAuxWindowMainView::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::colorWithCalibratedRed(28 / 255.0, 30 / 255.0, 32 / 255.0, 1));
        // The whole bounds are filled, whatever part was reported as needing a redraw.
        context->fillRect(bounds());
    }
}

void VMAuxWindowMainView::onConfReady()
{
    // Each call adds a new pair of buttons without checking for earlier ones, so this must run
    // once per view. Until it has run, the update methods find no button and return.
    addOverlayButton(kFullscreenButtonTag, kEnterFullscreenImage, VPBundleHelper::localizedString("Enter Full Screen"),
                     &VMAuxWindowMainView::onSwitchFullscreen, "onSwitchFullscreen:");
    auto gallery = addOverlayButton(kGalleryViewButtonTag, "icon_topbar_gallery_view_normal", VPBundleHelper::localizedString("Gallery View"),
                                    &VMAuxWindowMainView::onSwitchGalleyView, "onSwitchGalleyView");
    // The switch starts hidden; updateButtonGalleryView decides later whether it may show.
    gallery->setHidden(true);
}

std::shared_ptr<VMButton> VMAuxWindowMainView::addOverlayButton(int tag, const char* image, const std::string& toolTip,
                                                                void (VMAuxWindowMainView::*action)(), const char* selector)
{
    // A tag other than the full-screen one gets the gallery button's place, so a third button
    // would need its own case here.
    auto button = VMButton::create(tag == kFullscreenButtonTag ? getFullscreenButtonRect() : getGalleryViewButtonRect());
    button->setTag(tag);
    applyCommonLook(*button);
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    button->setNormalImage(VPConfImageHelper::getConfImage(image));
    button->setToolTip(toolTip);
    ui::bindAction(button, self<VMAuxWindowMainView>(), action, selector);
    addSubview(button, ui::WindowOrderingMode::Above, nullptr);
    return button;
}

std::shared_ptr<VMButton> VMAuxWindowMainView::buttonWithTag(int tag)
{
    // The result is null both when no view has the tag and when the view found is not a VMButton;
    // callers have to test it.
    return std::dynamic_pointer_cast<VMButton>(viewWithTag(tag));
}

void VMAuxWindowMainView::relayoutUI()
{
    updateButtonFullscreen();
    updateButtonGalleryView();
}

ui::Rect VMAuxWindowMainView::getFullscreenButtonRect() const
{
    auto aux = managers::auxUIMgr();
    const double margin = aux && aux->isFullScreen() ? kMarginInFullScreen : kMargin;
    const ui::Rect b = bounds();
    // The view is flipped, so the margin used as y counts down from the top. At a width of 880
    // outside full screen, x is 880 - 30 - 10 = 840; at 1920 in full screen it is 1920 - 30 - 15 =
    // 1875. Rounding up keeps x on a whole point when the width is fractional.
    return { std::ceil(b.origin.x + b.size.width - kButtonWidth - margin), margin, kButtonWidth, kButtonHeight };
}

ui::Rect VMAuxWindowMainView::getGalleryViewButtonRect() const
{
    ui::Rect rect = getFullscreenButtonRect();
    // Derived from the full-screen button's place so that both move together: 840 - (30 + 5) =
    // 805. The place stays reserved even while the full-screen button is hidden.
    rect.origin.x -= rect.size.width + kButtonGap;
    return rect;
}

void VMAuxWindowMainView::updateButtonFullscreen()
{
    auto button = buttonWithTag(kFullscreenButtonTag);
    if (!button)
        return;
    auto aux = managers::auxUIMgr();
    // The same button serves both ways of enlarging: full screen where the manager allows it,
    // otherwise maximising, judged by the window's own zoom state.
    const FullscreenButtonFace face = aux && aux->enableEnterFullScreen() ? fullScreenFace(aux->isFullScreen())
                                                                           : maximiseFace(window().get());
    button->setHidden(!face.shown);
    button->setNormalImage(face.image ? VPConfImageHelper::getConfImage(face.image) : nullptr);
    button->setToolTip(face.toolTip);
    // The frame is set again on each update because the margin differs in full screen and x
    // follows the view's width.
    button->setFrame(getFullscreenButtonRect());
}

void VMAuxWindowMainView::updateButtonGalleryView()
{
    auto button = buttonWithTag(kGalleryViewButtonTag);
    if (!button)
        return;
    auto aux = managers::auxUIMgr();
    const bool inGallery = aux && aux->isInWallVideo4SendingSharing();
    const char* image = inGallery ? "icon_topbar_speaker_view_normal" : "icon_topbar_gallery_view_normal";
    const char* text = inGallery ? "Speaker View" : "Gallery View";
    auto* helper = VPConfHelper::sharedConfHelper();
    // The switch shows only while a share is being sent and the manager would allow the gallery; a
    // missing helper or manager hides it.
    button->setHidden(!(helper && helper->isSendingSharing() && aux && aux->shouldEnterWallVideoInSendingSharing()));
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    button->setNormalImage(VPConfImageHelper::getConfImage(image));
    button->setToolTip(VPBundleHelper::localizedString(text));
    button->setFrame(getGalleryViewButtonRect());
}

void VMAuxWindowMainView::onSwitchFullscreen()
{
    if (auto aux = managers::auxUIMgr())
        aux->toggleFullScreen();
}

void VMAuxWindowMainView::onSwitchGalleyView()
{
    if (auto aux = managers::auxUIMgr())
        aux->switchWallViewMode();
    // Refreshed after the switch, so that image and tooltip offer the way back from the mode just
    // entered.
    updateButtonGalleryView();
}
