#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "settings/video/VideoTabOutlets.h"
#include "ui/BitmapImageRep.h"
#include "ui/Color.h"
#include "ui/Forward.h"
#include "ui/Window.h"
#include "ui/Image.h"

class IQorVideoAPI;
class SettingsVideoTab;
class VMSettingWindowController;
class VPSettingVideoVBImageButton;
struct QorVirtualBkgndSetting;

namespace base {
class Notification;
}

// The user chose to use a virtual background although the processor is
// below the recommendation.
inline constexpr const char* kVelaForceEnableVideoVirtualBackgroundKey = "VelaForceEnableVideoVirtualBackground";

// One image of the business layer's list, as the tab keeps it: the path and
// where the list shows it (0: right after "None"). A copy, so that nothing
// depends on the layer's item once it is read.
struct VideoVBImageEntry {
    std::string path;
    int32_t placement { 0 };
};

// Where the list's buttons go in a document view of a given width.
struct VideoVBGrid {
    static constexpr double kColumnStep = 90;
    static constexpr double kRowStep = 56;

    int perRow { 5 };
    double leftMargin { 12 };
    double scrollViewHeight { 72 };
    double documentHeight { 68 };

    // n per row (at least 5), the left margin, the scroll view's and the
    // document's heights for `count` buttons.
    static VideoVBGrid forCount(size_t count, double documentWidth);
    ui::Point originOfItem(size_t index) const;
};

// The virtual-background tab of the Settings window. It shares the video
// pane's preview and puts its own controls below it: a list of images that
// starts with "None" (the business layer's images and the user's own), "Add
// Image" and "Remove", a colour well with which the user picks the key
// colour by clicking into the preview, a tip that a solid-colour background
// is needed, and a warning with an override on a processor below the
// recommendation. The selected image is applied to the preview's video and
// stored as the business layer's background setting. The window owns it.
class SettingsVirtualBackgroundTab : public base::Object {
public:
    static constexpr const char* kSuitColorHelpURL = "https://support.vela.us/hc/en-us/articles/360043484511";
    static constexpr const char* kPrerequisitesURL = "https://support.vela.us/hc/en-us/articles/360043484512";

    static std::shared_ptr<SettingsVirtualBackgroundTab> create(const std::shared_ptr<VMSettingWindowController>& owner,
                                                                const std::shared_ptr<SettingsVideoTab>& videoTab);

    const VirtualBackgroundOutlets& outlets() const { return m_outlets; }

    // Set-up, when the window loads: looks and texts, then the list.
    void initVideoVBControls();
    void resetVideoBackgroundTabControlsSizeToFit();

    // The list.
    void initVideoVBImages();
    void addVideoVBImageWithItem(const VideoVBImageEntry* entry);
    void addVideoVBNoImageItem();
    std::vector<std::shared_ptr<VPSettingVideoVBImageButton>> imageButtons() const;
    std::shared_ptr<VPSettingVideoVBImageButton> getVideoVBImageButtonWithPath(const std::string& path) const;
    std::shared_ptr<VPSettingVideoVBImageButton> getVideoVBNoImageButton() const;
    static ui::ImageRef createThumbImageWithPath(const std::string& path);
    void relayoutVideoVBImageButtons();
    void updateVideoVBRemoveImageButton();
    static bool canRemoveImageWithPath(const std::optional<std::string>& path);

    // Selecting and applying.
    void selectVideoVBImageButton(VPSettingVideoVBImageButton* button);
    void selectNoImageButton();
    void selectVideoVBImageWithPath(const std::string& path);
    std::optional<std::string> getVideoVBImagePath() const;
    void resetVideoVBData();
    bool setVideoVBDataWithxPos(float x, float y, bool isPickedByMouse, void* view);
    ui::BitmapImageRepRef getVideoVBImage() const;
    bool clearVideoVB();
    bool isVideoVBEnabled();
    void didClickVideoAtPoint(double x, double y);
    void myVideoDeviceRunStarted(const base::Notification& notification);

    // The key colour.
    ui::ColorRef getCurrentVideoVBSelectedColor();
    void updateVideoVBColorForPickColorButton();
    void updateVideoVBControls();
    void showPickButtonViews();
    void hidePickButtonViews();

    // The containers under the preview, the warning and the tip.
    void resetVideoViewContainer();
    bool isPerformanceWarningShown() const;
    void resetVideoVBSuitColorTipViewVisible();
    void showVideoVBSuitColotTipViewAfterDealy();

    // Actions.
    void onVideoVBImageButtonClicked(VPSettingVideoVBImageButton& sender);
    void onVideoVBAddImageButtonClicked();
    void onVideoVBRemoveImageButtonClicked();
    void onVideoVBColorButtonClicked();
    void onVideoVBPickColorHelperButtonClicked();
    void onVideoVBSuitColorHelpButtonClicked();
    // "Learn more." in the performance warning.
    void onVideoVBPerformanceLinkClicked(VMHyperLinkTextFieldExtend& sender);
    void onStillEnableVBButtonClicked();
    void videoVirtualBkImageDidDownloaded(const base::Notification& notification);
    void moveMouseToVideoView();

    // The open panel of "Add Image" while it runs.
    std::shared_ptr<ui::OpenPanel> addImagePanel() const { return m_addImagePanel; }

    // Closes the pick-colour help and the tip's pending show.
    void cleanUp();

private:
    SettingsVirtualBackgroundTab() = default;
    void setUpLook();
    void setTexts();
    void bindActions();
    void setUpHelpButton(VMButton& help);
    void setPerformanceText();
    void insertImageButton(const std::shared_ptr<VPSettingVideoVBImageButton>& button, int32_t placement);
    void onAddImagePanelEnded(ui::ModalResponse response);
    void storeEmptySetting();
    void storeSetting(const QorVirtualBkgndSetting& setting);
    void showVBContainer(ui::View& view);
    void showSettingContainer(ui::View& view);
    bool needsPerformanceWarning();
    void refreshPreviewCursor();
    VPSettingVideoVBImageButton* selectedButton() const;
    ui::ViewRef documentView() const;
    IQorVideoAPI* getVideoApi();
    void* previewHandle() const;
    std::shared_ptr<VMSettingWindowController> owner() const { return m_owner.lock(); }

    std::weak_ptr<VMSettingWindowController> m_owner;
    std::weak_ptr<SettingsVideoTab> m_videoTab;
    VirtualBackgroundOutlets m_outlets;
    std::shared_ptr<ui::OpenPanel> m_addImagePanel;
};
