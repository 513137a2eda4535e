/*
 * Holds the shared references to the controls of both video panes, with the pane sizes they are
 * laid out by. The references are empty until load() and loadVirtualBackground() fill them, after
 * which the tabs read and change the controls through these structs. The two popovers are not made
 * by either function. The sizes are shared because the preview's height enters both the option
 * pane and the performance warning.
 */
#pragma once

#include <memory>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMHyperLinkTextFieldExtend.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Matrix.h"
#include "ui/Popover.h"
#include "ui/PopUpButton.h"
#include "ui/TextField.h"
#include "ui/View.h"

// Shared pointers to incomplete types are enough here. Code that calls these views or converts
// them to ui::ViewRef needs their own headers, as VideoTabLayout.cpp shows.
class VPSettingVideoPreview;
class VPSettingVideoVBImageContainer;
class VPSettingVideoVBPickColorButton;
class VPSettingVideoVBSuitColorTipView;

// The video pane: the camera preview on top and, below it, either the video
// options or the virtual-background controls.
struct VideoTabOutlets {
    ui::ViewRef videoView;
    VMBackgroundViewRef videoPreviewContainer;
    std::shared_ptr<VPSettingVideoPreview> previewVideo;
    ui::ViewRef videoSettingContainer;
    ui::TextFieldRef videoTitle;
    ui::PopUpButtonRef cameraDevices;
    ui::TextFieldRef myVideoHDLabel;
    ui::TextFieldRef videoMeetingLabel;
    ui::MatrixRef videoCaptureModeView;
    ui::ButtonRef videoCaptureProportionCheckBox;
    // Its state is also read when a key colour is picked, to flip the clicked x.
    ui::ButtonRef mirrorEffectButton;
    ui::ButtonRef faceBeautyButton;
    ui::ButtonRef showNameOnVideoButton;
    ui::ButtonRef muteVideo;
    ui::ButtonRef hideNoVideoUserCheckBox;
    ui::ButtonRef spolightMyVideoForP2PCheckBox;
    ui::ButtonRef videoScaleButton;
    ui::ButtonRef enable49WallView;
    std::shared_ptr<VMButton> wallViewHelpButton;
    // Left empty by load().
    ui::PopoverRef wallViewHelpPopover;
    ui::ButtonRef retinaShareCheckBox;
};

// The virtual-background controls that take the options' place under the
// preview, the solid-colour tip over the preview and the performance warning.
struct VirtualBackgroundOutlets {
    VMBackgroundViewRef videoVBContainer;
    ui::TextFieldRef videoVBChooseImageLabel;
    std::shared_ptr<VPSettingVideoVBImageContainer> videoVBImageContainer;
    VMBOLeftIconButtonRef videoVBAddImageButton;
    VMBOLeftIconButtonRef videoVBRemoveImageButton;
    ui::TextFieldRef videoVBPickColorLabel;
    std::shared_ptr<VPSettingVideoVBPickColorButton> videoVBPickColorButton;
    std::shared_ptr<VMButton> videoVBPickColorHelpImageView;
    // Left empty by loadVirtualBackground().
    ui::PopoverRef videoVBPickColorPopover;
    // Parent of the label and help button below, but itself without a parent after loading.
    std::shared_ptr<VPSettingVideoVBSuitColorTipView> videoVBSuitColorTipView;
    ui::TextFieldRef videoVBSuitColorLabel;
    std::shared_ptr<VMButton> videoVBSuitColorHelpButton;
    VMBackgroundViewRef videoVBPerformanceView;
    ui::ImageViewRef videoVBPerformanceAlertImageView;
    VMHyperLinkTextFieldExtendRef videoVBPerformanceTextField;
    ui::ButtonRef videoVBPerformanceButton;
};

namespace video_tab_layout {

inline constexpr double kPaneWidth = 670;
inline constexpr double kPreviewHeight = 300;
inline constexpr double kSettingContainerHeight = 340;
inline constexpr double kVBContainerHeight = 250;

void load(VideoTabOutlets& outlets);
void loadVirtualBackground(VirtualBackgroundOutlets& outlets);
// Places the warning's picture, text and button in its current frame.
void layoutPerformanceView(VirtualBackgroundOutlets& outlets);

} // namespace video_tab_layout
