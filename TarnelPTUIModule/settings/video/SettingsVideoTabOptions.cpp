// The video pane's option boxes: their refresh from the video interface and
// the settings store, their actions, and the preview's frame for the capture
// ratio.
#include <cmath>

#include "VCommonUI/VMPopoverContent.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "business/IQorShareAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/VPPTUtilHelper.h"
#include "settings/SettingsNotifications.h"
#include "settings/VMSettingWindowController.h"
#include "settings/video/SettingsVideoTab.h"
#include "settings/video/VPSettingVideoPreview.h"

namespace {

// These two keys name values in the settings store. Changing one would make the choices users have
// already saved look as if they were missing.
constexpr const char* kVelaRetinaShareKey = "VelaRetinaShare";
constexpr const char* kVelaEnableShow49WallViewKey = "VelaEnableShow49WallViewKey";
constexpr const char* kNotiAlwayShowUserName = "Noti_Alway_Show_User_Name";
constexpr const char* kNotiHideNoVideoUser = "Noti_HideNoVideoUser";
constexpr const char* kNotiSpotlightSelf = "Noti_SpotlightSelf";
// The meeting's event of a changed 49-video gallery option.
constexpr int kWallViewEventType = 3;
constexpr int kWallViewEventSubtype = 19;
// Received video cropped to its window, or letterboxed.
constexpr int32_t kVideoScaleCrop = 3;
constexpr int32_t kVideoScaleFit = 2;

bool videoOptionIsOn(const ui::Button& box) { return box.state() == ui::ControlState::On; }

void setVideoOptionOn(ui::Button& box, bool on) { box.setState(on ? ui::ControlState::On : ui::ControlState::Off); }

// A stored YES; NO while nothing is stored.
bool videoOptionStoredYes(const char* key)
{
    // The opposite default to the mirror option, which counts as on while nothing is stored.
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    return util && util->existsSettingsItemValueForKey(key) && util->getSettingsItemValueForKey(key);
}

// Without a helper the value is dropped silently.
void storeVideoOption(const char* key, bool value)
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->setSettingsItemBoolValueForKey(key, value);
}

} // namespace

void SettingsVideoTab::updateMirrorCheckBox()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // Follows the same rule as resetMirrorEffect, so the box and the picture agree: on when
    // nothing is stored. The right-hand side of the || below runs only when stored is true, and
    // util is then not null.
    const bool stored = util && util->existsSettingsItemValueForKey(kVelaMirrorEffectKey);
    setVideoOptionOn(*m_outlets.mirrorEffectButton, !stored || util->getSettingsItemValueForKey(kVelaMirrorEffectKey));
}

void SettingsVideoTab::updateShowUserNameOnVideoCheckBox()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    setVideoOptionOn(*m_outlets.showNameOnVideoButton, util && util->isEnableShowUserName());
}

void SettingsVideoTab::updateTurnOffVideoWhenJoinMeetingCheckBox()
{
    // Without the video interface the box keeps the state it had, rather than falling back to off.
    // The other boxes read from this interface behave the same way.
    if (IQorVideoPreferenceAPI* options = getVideoOptions())
        setVideoOptionOn(*m_outlets.muteVideo, options->IsTurnOffVideoWhenJoin());
}

void SettingsVideoTab::updateHideNoVideoCheckBox()
{
    if (IQorVideoPreferenceAPI* options = getVideoOptions())
        setVideoOptionOn(*m_outlets.hideNoVideoUserCheckBox, options->IsHideNoVideoUsers());
}

void SettingsVideoTab::updateVideoCaptureCheckBox()
{
    // The setting comes back as a number, and any value other than 1 shows as off.
    if (IQorVideoPreferenceAPI* options = getVideoOptions())
        setVideoOptionOn(*m_outlets.videoCaptureProportionCheckBox, options->GetHDVideo() == 1);
}

void SettingsVideoTab::updateRetinaShareCheckBox() { setVideoOptionOn(*m_outlets.retinaShareCheckBox, videoOptionStoredYes(kVelaRetinaShareKey)); }

void SettingsVideoTab::updateSpotlightMyVideoForP2PCheckBox()
{
    if (IQorVideoPreferenceAPI* options = getVideoOptions())
        setVideoOptionOn(*m_outlets.spolightMyVideoForP2PCheckBox, options->IsMyVideoSpotlighted());
}

void SettingsVideoTab::updateFaceBeautyCheckBox()
{
    if (IQorVideoPreferenceAPI* options = getVideoOptions())
        setVideoOptionOn(*m_outlets.faceBeautyButton, options->IsFaceBeautyOn());
}

void SettingsVideoTab::updateVideoScaleCheckBox()
{
    IQorVideoAPI* video = getVideoApi();
    int32_t scale = 0;
    // A result of 0 means the scale was read; after any other result the box stays as it was. A
    // scale of 3 ticks the box, and any other scale clears it.
    if (video && video->GetVideoScale(&scale) == 0)
        setVideoOptionOn(*m_outlets.videoScaleButton, scale == kVideoScaleCrop);
}

// Offered only on a machine fit for it; the help says why it is not.
void SettingsVideoTab::update49WallViewCheckBox()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // On a machine that is not fit, a stored YES is shown as off but is not erased, so it would
    // show again once the check passes.
    const bool fit = util && util->hasEnoughPerformanceFor49WallView();
    m_outlets.enable49WallView->setEnabled(fit);
    setVideoOptionOn(*m_outlets.enable49WallView, fit && videoOptionStoredYes(kVelaEnableShow49WallViewKey));
    m_outlets.wallViewHelpButton->setHidden(fit);
}

// 16:9 fills the container; the camera's own ratio keeps the picture's
// proportions, centred, and a ratio that cannot be read leaves the frame.
void SettingsVideoTab::updateVideoCaptureOriginalSizeCheckBox()
{
    IQorVideoAPI* video = getVideoApi();
    if (!video)
        return;
    IQorVideoPreferenceAPI* options = video;
    // Sets the radio buttons and the preview frame together, so both have to be refreshed after
    // the ratio setting changes. Going back to 16:9 undoes any frame that fitPreviewToRatio set
    // earlier.
    if (!options->IsCaptureOriginalRatio()) {
        m_outlets.videoCaptureModeView->selectCellWithTag(kRatio16By9Tag);
        m_outlets.previewVideo->setFrame(m_outlets.videoPreviewContainer->bounds());
        return;
    }
    m_outlets.videoCaptureModeView->selectCellWithTag(kRatioOriginalTag);
    float ratio = 1.0f;
    // The ratio is asked for by preview handle. On failure the radio button has already moved and
    // the picture's frame stays as it was.
    if (!video->GetCaptureRatio(previewHandle(), &ratio))
        return;
    fitPreviewToRatio(ratio);
}

// Fits the largest picture of this ratio into the container. In a container of 400 by 300, a ratio
// of 16/9 is wider than 4/3, so the width stays 400, the height becomes 225 and y is 37.5. A ratio
// of 1 is narrower, so the height stays 300, the width becomes 300 and x is 50.
void SettingsVideoTab::fitPreviewToRatio(float ratio)
{
    const ui::Size container = m_outlets.videoPreviewContainer->bounds().size;
    double width = container.width;
    double height = container.height;
    // The ratio comes as a float: 16/9 is a hair above 16/9, so the height
    // of a 400-point-wide 16:9 picture would floor to 224 without the margin.
    constexpr double kFloatMargin = 0.0001;
    // The height check guards the division. A ratio close to zero takes neither branch, and the
    // picture then fills the container instead of shrinking to nothing.
    if (container.height > 0 && ratio > container.width / container.height)
        height = std::floor(container.width / ratio + kFloatMargin);
    else if (std::fabs(ratio) > 0.000001)
        width = std::floor(ratio * container.height + kFloatMargin);
    // The left edge is rounded up to a whole point: in a container 400 wide, a picture 225 wide
    // has 87.5 on each side and starts at 88. The vertical offset is not rounded.
    m_outlets.previewVideo->setFrame(ui::Rect(std::ceil((container.width - width) / 2), (container.height - height) / 2,
                                              width, height));
}

void SettingsVideoTab::onMirrorEffect(ui::Button& sender)
{
    // Stored first, because resetMirrorEffect takes the value from the store and not from the
    // button.
    storeVideoOption(kVelaMirrorEffectKey, videoOptionIsOn(sender));
    resetMirrorEffect();
}

// The click flips the stored value; the box only shows it afterwards. HD
// switched on also ends the original ratio.
void SettingsVideoTab::onVideoCapture720pButtonClicked()
{
    IQorVideoAPI* video = getVideoApi();
    if (!video)
        return;
    IQorVideoPreferenceAPI* options = video;
    // Read before anything changes, since hd is the old value: SetHDVideo gets its opposite, and
    // !hd below means that HD is being switched on.
    const bool hd = options->GetHDVideo() == 1;
    // The preview is off while the capture settings change and is started again afterwards, so it
    // comes up with the new ones.
    previewVideo(false);
    options->SetHDVideo(!hd);
    if (!hd)
        options->SetCaptureOriginalRatio(false);
    previewVideo(true);
    updateVideoCaptureCheckBox();
    // Needed because switching HD on may have changed the ratio setting as well. It can also
    // change the preview's frame, so the size notice goes out after it.
    updateVideoCaptureOriginalSizeCheckBox();
    video->NotifyRenderSizeChanged(previewHandle(), 2, 0, 0, 0);
}

void SettingsVideoTab::onVideoCaptureOriginalSizeButtonClicked(ui::Matrix& sender)
{
    IQorVideoAPI* video = getVideoApi();
    if (!video)
        return;
    // The tag of the chosen cell decides: the original-ratio tag sets the flag and any other tag
    // clears it. The refresh then moves the preview's frame, and the interface is told of the new
    // size last.
    static_cast<IQorVideoPreferenceAPI*>(video)->SetCaptureOriginalRatio(sender.selectedTag() == kRatioOriginalTag);
    updateVideoCaptureOriginalSizeCheckBox();
    video->NotifyRenderSizeChanged(previewHandle(), 2, 0, 0, 0);
}

void SettingsVideoTab::onFaceBeautyButtonClicked(ui::Button& sender)
{
    if (IQorVideoPreferenceAPI* options = getVideoOptions())
        options->SetFaceBeauty(videoOptionIsOn(sender));
}

void SettingsVideoTab::onShowUserNameButtonClicked(ui::Button& sender)
{
    const bool on = videoOptionIsOn(sender);
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->setEnableShowUserName(on);
    // The new state travels with the notification, so a listener need not read the setting. It is
    // posted even when there was no helper to store the value.
    base::Dictionary info;
    info.set(kNotiConfParam, base::Value(on));
    base::NotificationCenter::defaultCenter()->post(kNotiAlwayShowUserName, {}, std::move(info));
}

void SettingsVideoTab::onMuteVideo(ui::Button& sender)
{
    if (IQorVideoPreferenceAPI* options = getVideoOptions())
        options->SetTurnOffVideoWhenJoin(videoOptionIsOn(sender));
}

// The meeting flips its own flag; outside a meeting nothing listens.
void SettingsVideoTab::onHideNoVideoUserButtonClicked()
{
    // No value is sent and none is stored here, so the box's own state does not reach the
    // listener.
    base::NotificationCenter::defaultCenter()->post(kNotiHideNoVideoUser);
}

void SettingsVideoTab::onSpolightMyVideoForP2PButtonClicked(ui::Button& sender)
{
    IQorVideoPreferenceAPI* options = getVideoOptions();
    if (!options)
        return;
    // Set before the notification goes out. The notification carries no value, so a listener that
    // reads the setting finds the new one.
    options->SetMyVideoSpotlighted(videoOptionIsOn(sender));
    base::NotificationCenter::defaultCenter()->post(kNotiSpotlightSelf);
}

void SettingsVideoTab::onChangeVideoScaleButtonClicked(ui::Button& sender)
{
    // Ticked sends 3 and unticked sends 2, the same values that updateVideoScaleCheckBox compares
    // with.
    if (IQorVideoAPI* video = getVideoApi())
        video->SetVideoScale(videoOptionIsOn(sender) ? kVideoScaleCrop : kVideoScaleFit);
}

void SettingsVideoTab::on49WallViewButtonClicked(ui::Button& sender)
{
    // Stored before the event is raised, since the event carries an empty value and says only that
    // the option changed.
    storeVideoOption(kVelaEnableShow49WallViewKey, videoOptionIsOn(sender));
    VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kWallViewEventType, kWallViewEventSubtype,
                                                                         base::Value());
}

void SettingsVideoTab::on49WallViewHelpButtonClicked()
{
    // A reference to the outlet, so the popover made on the first click is kept and reused by
    // later ones. A click while it is open closes it.
    ui::PopoverRef& popover = m_outlets.wallViewHelpPopover;
    if (!popover)
        popover = VMPopoverContent::initWithContent(VPBundleHelper::localizedString("LN_49_Wall_View_Tip_30742"),
                                                    ui::TextAlignment::Left, 10, 8, 300);
    if (popover->isShown()) {
        popover->close();
        return;
    }
    popover->showRelativeToRect(ui::kZeroRect, m_outlets.wallViewHelpButton, ui::RectEdge::MinY);
}

void SettingsVideoTab::onRetinaShareButtonClicked(ui::Button& sender)
{
    auto window = owner();
    IQorShareAPI* share = window ? window->getShareApi() : nullptr;
    // The choice is stored below even when there is no share interface to receive it, so it is
    // still there for updateRetinaShareCheckBox.
    if (share)
        share->SetRetinaShare(videoOptionIsOn(sender));
    storeVideoOption(kVelaRetinaShareKey, videoOptionIsOn(sender));
}
