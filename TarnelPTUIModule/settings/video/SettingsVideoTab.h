#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "settings/video/VideoTabOutlets.h"

class IQorVideoAPI;
class IQorVideoPreferenceAPI;
class VMSettingWindowController;

// Mirror the own preview; YES when missing.
inline constexpr const char* kVelaMirrorEffectKey = "VelaMirrorEffect";

// The video pane of the Settings window: the live preview of the chosen
// camera and, below it, the camera menu and the video options (capture ratio,
// HD, mirror, touch-up, names on videos, video off on joining, participants
// without video, self-spotlight, cropping, the 49-video gallery and retina
// sharing). The options live in the business layer's video and share
// interfaces and in the settings store; some reach a running meeting through
// notifications. The window owns it; the virtual-background tab shares its
// preview.
class SettingsVideoTab : public base::Object {
public:
    static constexpr int32_t kCameraDeviceType = 1;
    static constexpr int kRatio16By9Tag = 2;
    static constexpr int kRatioOriginalTag = 3;

    static std::shared_ptr<SettingsVideoTab> create(const std::shared_ptr<VMSettingWindowController>& owner);

    ui::ViewRef view() const { return m_outlets.videoView; }
    const VideoTabOutlets& outlets() const { return m_outlets; }
    // The handle the video interface draws the preview into.
    void* previewHandle() const;

    // Set-up (texts, the help button) and the refresh of the options.
    void initVideoTab();
    void placeWallViewHelpButton(bool narrowBox);
    void resetVideoDevices();
    void updateMirrorCheckBox();
    void updateShowUserNameOnVideoCheckBox();
    void updateTurnOffVideoWhenJoinMeetingCheckBox();
    void updateHideNoVideoCheckBox();
    void updateVideoCaptureCheckBox();
    void updateRetinaShareCheckBox();
    void updateSpotlightMyVideoForP2PCheckBox();
    void updateVideoCaptureOriginalSizeCheckBox();
    void updateFaceBeautyCheckBox();
    void updateVideoScaleCheckBox();
    void update49WallViewCheckBox();

    // The preview.
    bool previewVideo(bool preview);
    bool isPreviewing() const { return m_isPreviewing; }
    void setIsPreviewing(bool previewing) { m_isPreviewing = previewing; }
    void resetMirrorEffect();

    // Cameras.
    void onChangeCameraByDeviceId(const std::optional<std::string>& deviceId,
                                  const std::optional<std::string>& deviceName);
    void onCameraStatusChanged(uint32_t status);
    void onRecheckDefaultCamera();

    IQorVideoAPI* getVideoApi();

    // Actions.
    void onCameraItemSelected(ui::MenuItem& item);
    void onMirrorEffect(ui::Button& sender);
    void onVideoCapture720pButtonClicked();
    void onVideoCaptureOriginalSizeButtonClicked(ui::Matrix& sender);
    void onFaceBeautyButtonClicked(ui::Button& sender);
    void onShowUserNameButtonClicked(ui::Button& sender);
    void onMuteVideo(ui::Button& sender);
    void onHideNoVideoUserButtonClicked();
    void onSpolightMyVideoForP2PButtonClicked(ui::Button& sender);
    void onChangeVideoScaleButtonClicked(ui::Button& sender);
    void on49WallViewButtonClicked(ui::Button& sender);
    void on49WallViewHelpButtonClicked();
    void onRetinaShareButtonClicked(ui::Button& sender);

    // Closes the gallery's help.
    void cleanUp();

private:
    SettingsVideoTab() = default;
    void setTexts();
    void bindActions();
    void setUpWallViewHelpButton();
    IQorVideoPreferenceAPI* getVideoOptions();
    std::optional<std::string> cameraIdOfName(const std::string& name);
    bool isVideoPaneShowing();
    void fitPreviewToRatio(float ratio);
    std::shared_ptr<VMSettingWindowController> owner() const { return m_owner.lock(); }

    std::weak_ptr<VMSettingWindowController> m_owner;
    VideoTabOutlets m_outlets;
    bool m_isPreviewing { false };
};
