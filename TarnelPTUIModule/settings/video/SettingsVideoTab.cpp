/*
 * Runs the camera side of the video pane: the camera menu, the live preview and the wall-view help
 * button. The tab is created in two steps, outlets first and actions second, and initVideoTab
 * later fills in the texts. Camera names go from the video interface into the menu, and a chosen
 * title is turned back into a device id through the audio tab's lookup. m_isPreviewing records the
 * preview state for previewVideo, which ignores a request for the state it already has. The window
 * is held weakly, so the methods that need it or the video interface check for null and do nothing
 * without it.
 */
#include "settings/video/SettingsVideoTab.h"

#include <cmath>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "settings/SettingsNotifications.h"
#include "settings/VMSettingWindowController.h"
#include "settings/audio/SettingsAudioTab.h"
#include "settings/video/VPSettingVideoPreview.h"
#include "settings/video/VideoTabLook.h"
#include "settings/window/SettingTabs.h"
#include "core/VPPTUtilHelper.h"
#include "ui/BindAction.h"
#include "ui/Cursor.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Window.h"

namespace {

// What the help button keeps between itself and the gallery box.
constexpr double kWallViewHelpGap = 10;

} // namespace

// Builds the tab in a fixed order: bindActions comes last because it reads the outlets that load
// fills in and needs the object to be held by a shared pointer already.
std::shared_ptr<SettingsVideoTab> SettingsVideoTab::create(const std::shared_ptr<VMSettingWindowController>& owner)
{
    std::shared_ptr<SettingsVideoTab> tab(new SettingsVideoTab());
    // Kept as a weak pointer, since the window owns the tab and a strong one would keep both
    // alive.
    tab->m_owner = owner;
    video_tab_layout::load(tab->m_outlets);
    tab->bindActions();
    return tab;
}

// The address serves as the preview's identity in the video interface, so start, stop, mirror and
// ratio calls must all pass this same value. The cast to ui::View* comes before the conversion to
// void*, because a pointer to a derived class may hold a different address.
void* SettingsVideoTab::previewHandle() const { return static_cast<ui::View*>(m_outlets.previewVideo.get()); }

void SettingsVideoTab::bindActions()
{
    auto me = self<SettingsVideoTab>();
    const VideoTabOutlets& o = m_outlets;
    ui::bindAction(o.mirrorEffectButton, me, &SettingsVideoTab::onMirrorEffect, "onMirrorEffect:");
    ui::bindAction(o.videoCaptureProportionCheckBox, me, &SettingsVideoTab::onVideoCapture720pButtonClicked,
                   "onVideoCapture720pButtonClicked:");
    ui::bindAction(o.videoCaptureModeView, me, &SettingsVideoTab::onVideoCaptureOriginalSizeButtonClicked,
                   "onVideoCaptureOriginalSizeButtonClicked:");
    ui::bindAction(o.faceBeautyButton, me, &SettingsVideoTab::onFaceBeautyButtonClicked, "onFaceBeautyButtonClicked:");
    ui::bindAction(o.showNameOnVideoButton, me, &SettingsVideoTab::onShowUserNameButtonClicked,
                   "onShowUserNameButtonClicked:");
    ui::bindAction(o.muteVideo, me, &SettingsVideoTab::onMuteVideo, "onMuteVideo:");
    ui::bindAction(o.hideNoVideoUserCheckBox, me, &SettingsVideoTab::onHideNoVideoUserButtonClicked,
                   "onHideNoVideoUserButtonClicked:");
    ui::bindAction(o.spolightMyVideoForP2PCheckBox, me, &SettingsVideoTab::onSpolightMyVideoForP2PButtonClicked,
                   "onSpolightMyVideoForP2PButtonClicked:");
    ui::bindAction(o.videoScaleButton, me, &SettingsVideoTab::onChangeVideoScaleButtonClicked,
                   "onChangeVideoScaleButtonClicked:");
    ui::bindAction(o.enable49WallView, me, &SettingsVideoTab::on49WallViewButtonClicked, "on49WallViewButtonClicked:");
    ui::bindAction(o.wallViewHelpButton, me, &SettingsVideoTab::on49WallViewHelpButtonClicked,
                   "on49WallViewHelpButtonClicked:");
    ui::bindAction(o.retinaShareCheckBox, me, &SettingsVideoTab::onRetinaShareButtonClicked,
                   "onRetinaShareButtonClicked:");
}

// The texts and the help button; the window then sets up the virtual
// background's controls and asks for the camera menu.
void SettingsVideoTab::initVideoTab()
{
    m_outlets.videoPreviewContainer->setBackgroundColor(ui::Color::blackColor());
    setTexts();
    // Comes after setTexts, because the button is placed from the width of the gallery box, which
    // changes with its translated title.
    setUpWallViewHelpButton();
}

void SettingsVideoTab::setTexts()
{
    const VideoTabOutlets& o = m_outlets;
    auto text = [](const char* key) { return VPBundleHelper::localizedString(key); };
    o.videoTitle->setStringValue(text("Camera:"));
    o.myVideoHDLabel->setStringValue(text("My Video:"));
    o.videoMeetingLabel->setStringValue(text("Meetings:"));
    o.videoCaptureModeView->cellWithTag(kRatio16By9Tag)->setTitle(text("16:9 (Widescreen)"));
    o.videoCaptureModeView->cellWithTag(kRatioOriginalTag)->setTitle(text("Original Ratio"));
    o.videoCaptureModeView->sizeToFit();
    o.videoCaptureProportionCheckBox->setTitle(text("Enable HD"));
    o.mirrorEffectButton->setTitle(text("Enable mirror effect"));
    o.faceBeautyButton->setTitle(text("Touch up my appearance"));
    o.showNameOnVideoButton->setTitle(text("LN_Show_Participant_Name_40473"));
    o.muteVideo->setTitle(text("Turn off my video when joining meeting"));
    o.hideNoVideoUserCheckBox->setTitle(text("Hide Non-Video Participants"));
    o.spolightMyVideoForP2PCheckBox->setTitle(text("Spotlight my video when I speak"));
    o.videoScaleButton->setTitle(text("Corp images to fit to window when watch video (do not letterbox)"));
    o.enable49WallView->setTitle(text("LN_Enable_49_Wall_View_30742"));
    o.enable49WallView->sizeToFit();
    o.retinaShareCheckBox->setTitle(text("Enable retina screen sharing"));
}

void SettingsVideoTab::setUpWallViewHelpButton()
{
    VMButton& help = *m_outlets.wallViewHelpButton;
    help.setBordered(false);
    help.setTitle("");
    help.setNormalImage(VPBundleHelper::resBundleImageForResource("setting_question_normal", "png"));
    help.setHoverImage(VPBundleHelper::resBundleImageForResource("setting_question_hover", "png"));
    help.setPressImage(VPBundleHelper::resBundleImageForResource("setting_question_press", "png"));
    help.setImagePosition(ui::ImagePosition::ImageOnly);
    help.sizeToFit();
    // Old cursor areas are dropped before the new one is added, so a repeated set-up does not pile
    // them up. The bounds are read after sizeToFit, so the hand covers the final size.
    help.discardCursorRects();
    help.addCursorRect(help.bounds(), ui::Cursor::pointingHandCursor());
    placeWallViewHelpButton(false);
}

// Its centre 10 points right of the gallery box, one point below the box's
// middle; the box is first narrowed when the button would leave the options.
void SettingsVideoTab::placeWallViewHelpButton(bool narrowBox)
{
    const VideoTabOutlets& o = m_outlets;
    ui::Rect box = o.enable49WallView->frame();
    const ui::Size button = o.wallViewHelpButton->frame().size;
    const double containerRight = o.videoSettingContainer->bounds().maxX();
    // Example: a box at x 20, 300 wide, with a 20-wide button and a container ending at 320 needs
    // 20 + 300 + 20 + 10 = 350, so the box shrinks to 320 - 20 - 20 - 10 = 270. Its right edge is
    // then 290, the button's centre 300, and the button spans 290 to 310.
    if (narrowBox && box.origin.x + box.size.width + button.width + kWallViewHelpGap > containerRight) {
        box.size.width = containerRight - button.width - box.origin.x - kWallViewHelpGap;
        o.enable49WallView->setFrame(box);
    }
    const ui::Point centre(box.maxX() + kWallViewHelpGap, box.midY() - 1);
    o.wallViewHelpButton->setFrameOrigin(ui::Point(centre.x - button.width / 2, centre.y - button.height / 2));
}

// Looks the interface up afresh on each call instead of storing it. The result is null when the
// window is gone or has no conference interface, so callers must check it.
IQorVideoAPI* SettingsVideoTab::getVideoApi()
{
    auto window = owner();
    IQorConfMgrAPI* conf = window ? window->getConfAPI() : nullptr;
    return conf ? conf->GetVideoObj() : nullptr;
}

// The video interface is also the preference interface; a null pointer stays null through the
// conversion.
IQorVideoPreferenceAPI* SettingsVideoTab::getVideoOptions() { return getVideoApi(); }

// One item per named camera, in list order; the one in use is selected.
void SettingsVideoTab::resetVideoDevices()
{
    IQorVideoAPI* video = getVideoApi();
    // Leaves before the menu is cleared, so without an interface the old items stay.
    if (!video)
        return;
    ui::PopUpButton& menu = *m_outlets.cameraDevices;
    menu.setEnabled(true);
    menu.removeAllItems();
    std::vector<QorDeviceInfo_s> cameras;
    video->GetCameraList(cameras);
    auto me = self<SettingsVideoTab>();
    for (const QorDeviceInfo_s& camera : cameras) {
        // The name is the key by which a clicked item finds its device id again, so a camera
        // without one could not be chosen.
        if (camera.deviceName.IsEmpty())
            continue;
        ui::MenuItemRef item = ui::MenuItem::create(camera.deviceName.str());
        ui::bindAction(item, me, &SettingsVideoTab::onCameraItemSelected, "onCameraItemSelected:");
        menu.menu()->addItem(item);
        if (camera.isSelected)
            menu.selectItem(item.get());
    }
}

// Uses the audio tab's device lookup with the camera type. Gives nothing when the window or the
// audio tab is not there.
std::optional<std::string> SettingsVideoTab::cameraIdOfName(const std::string& name)
{
    auto window = owner();
    SettingsAudioTab* audio = window ? window->audioTab() : nullptr;
    return audio ? audio->getDeviceIDByName(name, kCameraDeviceType) : std::nullopt;
}

// A preview that does not start is stopped again at once.
bool SettingsVideoTab::previewVideo(bool preview)
{
    // False here means that nothing changed, not that the preview is off; use isPreviewing to
    // learn the state.
    if (preview == m_isPreviewing)
        return false;
    m_isPreviewing = preview;
    IQorVideoAPI* video = getVideoApi();
    if (!video)
        return false;
    // A title with no known id gives an empty id, and the call goes ahead with that.
    const Qor::CStringT<char> cameraId(std::string_view(cameraIdOfName(m_outlets.cameraDevices->titleOfSelectedItem()).value_or("")));
    if (preview) {
        // The flag takes the real outcome, so after a failed start a later previewVideo(true)
        // tries again instead of being ignored as a repeat.
        m_isPreviewing = video->StartPreview(previewHandle(), cameraId, 1, 0);
        if (!m_isPreviewing) {
            video->StopPreview(previewHandle(), 0);
            return false;
        }
        return true;
    }
    // The preview is stopped before its renderer is destroyed; the result tells whether the stop
    // itself succeeded.
    const bool stopped = video->StopPreview(previewHandle(), 0) != 0;
    video->DestroyRender(previewHandle());
    return stopped;
}

// True needs both the video pane selected and the window visible. The virtual-background tab shows
// inside the same pane, so it counts too.
bool SettingsVideoTab::isVideoPaneShowing()
{
    auto window = owner();
    return window && window->getSelectedSettingViewIdentifier() == setting_tabs::kVideo && window->isWindowVisible();
}

void SettingsVideoTab::onChangeCameraByDeviceId(const std::optional<std::string>& deviceId,
                                                const std::optional<std::string>& deviceName)
{
    IQorVideoAPI* video = getVideoApi();
    // Both the id and the name must have text: the id goes to the interface and the name picks the
    // menu item.
    if (!videoTabHasText(deviceId) || !videoTabHasText(deviceName) || !video)
        return;
    Qor::CStringT<char> current;
    video->GetCurrentCameraID(current);
    // Choosing the camera already in use ends here, which spares the preview a needless restart.
    if (current.view() == *deviceId)
        return;
    m_outlets.cameraDevices->selectItemWithTitle(*deviceName);
    const Qor::CStringT<char> id { std::string_view(*deviceId) };
    const Qor::CStringT<char> name { std::string_view(*deviceName) };
    // With the pane out of sight the choice is passed on but no preview is started, so the camera
    // is not switched on for a hidden picture.
    if (!isVideoPaneShowing()) {
        video->SelectCameraDevice(id, 1, name, Qor::CStringT<char>(), 1);
        return;
    }
    // The order matters: the old camera's preview ends, the new camera is selected, and the
    // preview then starts with the new id.
    video->StopPreview(previewHandle(), 0);
    video->SelectCameraDevice(id, 1, name, Qor::CStringT<char>(), 1);
    video->StartPreview(previewHandle(), id, 1, 0);
}

void SettingsVideoTab::onCameraItemSelected(ui::MenuItem& item)
{
    // The title serves both as lookup key and as device name. A name without an id gives an empty
    // optional, which the called method ignores.
    onChangeCameraByDeviceId(cameraIdOfName(item.title()), item.title());
}

void SettingsVideoTab::onCameraStatusChanged(uint32_t status)
{
    auto window = owner();
    if (!window || !window->isWindowLoaded())
        return;
    // The preview is stopped before the camera list is read again and restarted at the end if the
    // pane is showing. A status of 1 also has the default camera rechecked first, so the rebuilt
    // menu reflects the outcome.
    previewVideo(false);
    if (status == 1)
        onRecheckDefaultCamera();
    resetVideoDevices();
    if (isVideoPaneShowing())
        previewVideo(true);
}

// Asks for the selected pane but not for a visible window, which makes it a looser test than
// isVideoPaneShowing.
void SettingsVideoTab::onRecheckDefaultCamera()
{
    auto window = owner();
    IQorVideoAPI* video = getVideoApi();
    if (video && window && window->getSelectedSettingViewIdentifier() == setting_tabs::kVideo)
        video->RecheckDefaultCamera();
}

void SettingsVideoTab::resetMirrorEffect()
{
    IQorVideoAPI* video = getVideoApi();
    if (!video)
        return;
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // A missing value counts as mirrored, as does a missing helper. The second line reads the
    // value only when stored is true, which also proves that util is not null. Mirrored sends mode
    // 0, a stored NO sends mode 3.
    const bool stored = util && util->existsSettingsItemValueForKey(kVelaMirrorEffectKey);
    const bool mirrored = !stored || util->getSettingsItemValueForKey(kVelaMirrorEffectKey);
    video->SetMirrorMode(previewHandle(), mirrored ? 0 : 3);
}

void SettingsVideoTab::cleanUp()
{
    // The popover is closed but kept in the outlets, where the next click on the help button finds
    // it again.
    if (m_outlets.wallViewHelpPopover && m_outlets.wallViewHelpPopover->isShown())
        m_outlets.wallViewHelpPopover->close();
    m_outlets.wallViewHelpButton->discardCursorRects();
}
