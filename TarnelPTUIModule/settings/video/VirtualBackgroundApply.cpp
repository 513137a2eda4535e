// Applying the selected virtual background to a video, storing it, and
// picking the key colour from the preview.
#include <cmath>

#include "base/Notification.h"
#include "business/IQorVideoAPI.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "settings/SettingsNotifications.h"
#include "settings/VMSettingWindowController.h"
#include "settings/video/SettingsVideoTab.h"
#include "settings/video/SettingsVirtualBackgroundTab.h"
#include "settings/video/VPSettingVideoPreview.h"
#include "settings/video/VPSettingVideoVBPickColorButton.h"
#include "ui/ImageBitmapDrawing.h"
#include "ui/PointerWarp.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

// A camera start of a shared camera: not the user's own picture.
constexpr int32_t kVBSharedCameraKind = 2;

// Hands over the pixel pointer, size and row stride without copying pixels, so the bitmap must
// outlive the result. setVideoVBDataWithxPos() keeps it in a local for that reason.
QorRGBABitmap vbRawBitmap(const ui::BitmapImageRep& bitmap)
{
    return QorRGBABitmap { bitmap.bitmapData().data(), bitmap.pixelsWide(), bitmap.pixelsHigh(),
                           ui::bytesPerRowOfRGBABitmap(bitmap) };
}

} // namespace

void SettingsVirtualBackgroundTab::resetVideoVBData()
{
    if (getVideoVBImagePath()) {
        // The coordinates are ignored when the colour is not picked by mouse. A failed apply
        // leaves the stored setting as it was.
        setVideoVBDataWithxPos(0, 0, false, previewHandle());
        return;
    }
    clearVideoVB();
    storeEmptySetting();
}

// Replaces the whole setting, so the stored key colour goes together with the image path.
void SettingsVirtualBackgroundTab::storeEmptySetting() { storeSetting(QorVirtualBkgndSetting {}); }

void SettingsVirtualBackgroundTab::storeSetting(const QorVirtualBkgndSetting& setting)
{
    if (IQorVideoAPI* video = getVideoApi())
        video->SetVirtualBkgndSetting(&setting);
}

// Puts the selected image behind the person in the view's video, or takes
// the key colour at (x, y) there; what worked is stored.
bool SettingsVirtualBackgroundTab::setVideoVBDataWithxPos(float x, float y, bool isPickedByMouse, void* view)
{
    IQorVideoAPI* video = getVideoApi();
    // Null when there is no video API, no selected image or an unreadable file; then nothing is
    // applied or stored.
    const ui::BitmapImageRepRef bitmap = video ? getVideoVBImage() : nullptr;
    if (!bitmap)
        return false;
    // Works on a copy that starts from the stored setting, so a key picked earlier survives a
    // change of image and a failure leaves the stored one alone.
    const QorVirtualBkgndSetting* current = video->GetVirtualBkgndSetting();
    QorVirtualBkgndSetting copy = current ? *current : QorVirtualBkgndSetting {};
    copy.mode = 0;
    const QorRGBABitmap raw = vbRawBitmap(*bitmap);
    const std::string path = getVideoVBImagePath().value_or("");
    if (!isPickedByMouse) {
        // Without a picked key the layer detects the colour itself; with one, the picked colour
        // goes on being used for the new image.
        const bool applied = copy.key.picked == 0 ? video->ApplyVirtualBkgndWithDetectedColor(view, &raw)
                                                  : video->ApplyVirtualBkgndWithPickedColor(view, &raw);
        if (!applied)
            return false;
        copy.imagePath = Qor::CStringT<char>(path.c_str());
        // Stored before the button is refreshed, because the button's colour is read back from the
        // stored setting.
        storeSetting(copy);
        updateVideoVBColorForPickColorButton();
        return true;
    }
    auto videoTab = m_videoTab.lock();
    // In a mirrored preview the clicked x is flipped to match the unmirrored picture: 0.25 becomes
    // 0.75, while y stays. If the video tab is gone, the picture counts as unmirrored.
    const bool mirrored = videoTab && videoTab->outlets().mirrorEffectButton->state() == ui::ControlState::On;
    if (!video->PickVirtualBkgndColor(view, &raw, &copy.key, mirrored ? 1 - x : x, y))
        return false;
    // The call can succeed without a picked key. The old setting then stays stored and the result
    // is still true.
    if (copy.key.picked != 0) {
        copy.imagePath = Qor::CStringT<char>(path.c_str());
        storeSetting(copy);
    }
    updateVideoVBColorForPickColorButton();
    return true;
}

// A fresh 32-bit bitmap of the selected image at its own size each time; the
// image's own pixels when that cannot be drawn.
ui::BitmapImageRepRef SettingsVirtualBackgroundTab::getVideoVBImage() const
{
    const std::optional<std::string> path = getVideoVBImagePath();
    if (!path)
        return nullptr;
    ui::ImageRef image = ui::Image::imageWithContentsOfFile(*path);
    if (!image || !image->isValid())
        return nullptr;
    // Fractions are cut off, so a width of 99.5 gives a 99-pixel bitmap.
    const int width = static_cast<int>(image->size().width);
    const int height = static_cast<int>(image->size().height);
    if (ui::BitmapImageRepRef drawn = ui::drawImageIntoRGBABitmap(*image, width, height))
        return drawn;
    return image->bitmap() ? image->bitmap()->copy() : nullptr;
}

// Switches the preview's processing off (when on) and on again.
bool SettingsVirtualBackgroundTab::clearVideoVB()
{
    IQorVideoAPI* video = getVideoApi();
    if (!video)
        return false;
    if (video->IsVirtualBkgndOn(previewHandle()))
        video->EnableVirtualBkgnd(previewHandle(), false);
    // The processing ends up on, not off, and the result tells whether that last step worked.
    // Picking relies on it, since didClickVideoAtPoint() ignores clicks while it is off.
    return video->EnableVirtualBkgnd(previewHandle(), true);
}

bool SettingsVirtualBackgroundTab::isVideoVBEnabled()
{
    IQorVideoAPI* video = getVideoApi();
    return video && video->IsVirtualBkgndOn(previewHandle());
}

// A camera started (the preview's or a meeting video's): the background
// reaches it too.
void SettingsVirtualBackgroundTab::myVideoDeviceRunStarted(const base::Notification& notification)
{
    IQorVideoAPI* video = getVideoApi();
    if (!video || !notification.userInfo())
        return;
    const base::Dictionary& info = *notification.userInfo();
    // A notification without a kind is handled like the user's own camera.
    const base::Value* kind = info.find(kNotiConfParam2);
    if (kind && kind->intValue() == kVBSharedCameraKind)
        return;
    const base::Value* handle = info.find(kNotiConfParam);
    // The view handle travels as an unsigned integer and is turned back into a pointer here; it is
    // null when the notification carries none.
    void* view = handle ? reinterpret_cast<void*>(static_cast<uintptr_t>(handle->unsignedLongLongValue())) : nullptr;
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // Processing is switched on for this view before the image is applied to it, but only if the
    // profile allows virtual backgrounds.
    if (profile && profile->isVideoVBEnable())
        video->EnableVirtualBkgnd(view, true);
    if (getVideoVBImagePath()) {
        setVideoVBDataWithxPos(0, 0, false, view);
        return;
    }
    clearVideoVB();
    storeEmptySetting();
}

// Black when red, green and blue are all 0, whatever the alpha.
ui::ColorRef SettingsVirtualBackgroundTab::getCurrentVideoVBSelectedColor()
{
    IQorVideoAPI* video = getVideoApi();
    const QorVirtualBkgndSetting* current = video ? video->GetVirtualBkgndSetting() : nullptr;
    if (!current)
        return nullptr;
    // Red is the lowest byte, then green, blue and alpha. 0xff00ff00 therefore gives red 0, green
    // 1, blue 0 and alpha 1, while 0 gives opaque black instead of a transparent colour.
    const uint32_t color = current->key.color;
    const auto byte = [color](int shift) { return static_cast<double>((color >> shift) & 0xff) / 255; };
    if ((color & 0xffffffu) == 0)
        return ui::Color::colorWithDeviceRed(0, 0, 0, 1);
    return ui::Color::colorWithDeviceRed(byte(0), byte(8), byte(16), byte(24));
}

void SettingsVirtualBackgroundTab::updateVideoVBColorForPickColorButton()
{
    updateVideoVBControls();
    m_outlets.videoVBPickColorButton->setNeedsDisplay(true);
}

// Sets the colour without asking for a redraw; updateVideoVBColorForPickColorButton() adds that.
// With no stored setting the colour passed is null.
void SettingsVirtualBackgroundTab::updateVideoVBControls()
{
    m_outlets.videoVBPickColorButton->setBackgroundColor(getCurrentVideoVBSelectedColor());
}

// Pick mode: the preview shows the crosshair and the pointer jumps to it.
void SettingsVirtualBackgroundTab::onVideoVBColorButtonClicked()
{
    // Restarts the processing first, so that the preview reports it as on when the click arrives.
    // The pick flag is set before the cursor is refreshed, so that the refresh can take the new
    // mode into account.
    clearVideoVB();
    if (auto window = owner())
        window->setVideoVBPickColorButtonClicked(true);
    refreshPreviewCursor();
    moveMouseToVideoView();
}

// Takes x and y as fractions of the picture, as the 1 - x flip requires. One accepted click ends
// pick mode even if no colour was found; a click while processing is off changes nothing.
void SettingsVirtualBackgroundTab::didClickVideoAtPoint(double x, double y)
{
    if (!isVideoVBEnabled())
        return;
    setVideoVBDataWithxPos(static_cast<float>(x), static_cast<float>(y), true, previewHandle());
    updateVideoVBColorForPickColorButton();
    if (auto window = owner())
        window->setVideoVBPickColorButtonClicked(false);
    refreshPreviewCursor();
}

void SettingsVirtualBackgroundTab::refreshPreviewCursor()
{
    auto videoTab = m_videoTab.lock();
    // The raw pointer stays valid through the function because the locked tab holds the outlets.
    ui::View* preview = videoTab ? videoTab->outlets().previewVideo.get() : nullptr;
    ui::WindowRef window = preview ? preview->window() : nullptr;
    if (window)
        window->invalidateCursorRectsForView(preview);
}

// The centre of the preview, in the global display space (y down from the
// top of the window's screen).
void SettingsVirtualBackgroundTab::moveMouseToVideoView()
{
    auto videoTab = m_videoTab.lock();
    ui::View* preview = videoTab ? videoTab->outlets().previewVideo.get() : nullptr;
    ui::WindowRef window = preview ? preview->window() : nullptr;
    std::shared_ptr<ui::Screen> screen = window ? window->screen() : nullptr;
    if (!screen)
        return;
    const ui::Rect inWindow = preview->convertRectToView(preview->bounds(), nullptr);
    const ui::Rect frame = window->frame();
    // The window's origin plus the preview's place in it gives the centre from the bottom left.
    // With a 900-high screen at origin 0, a window at y 200 and a 300-high preview at 340 in it,
    // the centre is 690 up, so y becomes 900 - 690 = 210.
    const double x = frame.origin.x + inWindow.origin.x + inWindow.size.width / 2;
    const double y = screen->frame().size.height
        - (frame.origin.y - screen->frame().origin.y + inWindow.origin.y + inWindow.size.height / 2);
    ui::PointerWarp::warpMouseCursorPosition(ui::Point(x, y));
}
