/*
 * Builds the controls of the two video panes at fixed frames and stores them in the outlet structs
 * passed in. load() makes the preview and the option container and hangs both in one root view.
 * loadVirtualBackground() makes three separate trees, for the controls, the tip and the
 * performance warning, and leaves attaching them to others. Coordinates grow upwards, so a larger
 * y is higher on the pane. The section helpers create and configure controls, and load() adds them
 * to the container afterwards.
 */
#include "settings/video/VideoTabOutlets.h"

#include <algorithm>
#include <initializer_list>

#include "settings/video/VPSettingVideoPreview.h"
#include "settings/video/VPSettingVideoVBImageContainer.h"
#include "settings/video/VPSettingVideoVBPickColorButton.h"
#include "settings/video/VPSettingVideoVBSuitColorTipView.h"
#include "ui/Color.h"

namespace video_tab_layout {
namespace {

constexpr double kLabelX = 20;
constexpr double kControlX = 130;
constexpr double kOptionWidth = 520;
constexpr double kSuitTipHeight = 30;

ui::TextFieldRef makeLabel(const ui::Rect& frame)
{
    ui::TextFieldRef label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    return label;
}

// The caller gives just the bottom edge; column, width and height are shared, so boxes 24 apart,
// such as 240, 216 and 192, leave 6 points between them.
ui::ButtonRef makeCheckBox(double y)
{
    ui::ButtonRef box = ui::Button::checkboxWithTitle("");
    box->setFrame(ui::Rect(kControlX, y, kOptionWidth, 18));
    return box;
}

void loadCameraSection(VideoTabOutlets& o)
{
    o.videoTitle = makeLabel(ui::Rect(kLabelX, 303, 100, 17));
    o.cameraDevices = ui::PopUpButton::create(ui::Rect(kControlX, 298, 300, 26));
    o.myVideoHDLabel = makeLabel(ui::Rect(kLabelX, 266, 100, 17));
    // One row of two 160-wide cells fills the 320-wide frame exactly. The cells get tags 2 and 3,
    // so a cell's tag is not its column index.
    o.videoCaptureModeView = ui::Matrix::create(ui::Rect(kControlX, 264, 320, 18), 1, 2, ui::Size(160, 18));
    o.videoCaptureModeView->cellAtRow(0, 0)->setTag(2);
    o.videoCaptureModeView->cellAtRow(0, 1)->setTag(3);
    o.videoCaptureProportionCheckBox = makeCheckBox(240);
    o.mirrorEffectButton = makeCheckBox(216);
    o.faceBeautyButton = makeCheckBox(192);
}

void loadMeetingSection(VideoTabOutlets& o)
{
    // The label shares y 162 with the first checkbox; the boxes below step down by 24 as far as
    // 18, which keeps the last one inside the container.
    o.videoMeetingLabel = makeLabel(ui::Rect(kLabelX, 162, 100, 17));
    o.showNameOnVideoButton = makeCheckBox(162);
    o.muteVideo = makeCheckBox(138);
    o.hideNoVideoUserCheckBox = makeCheckBox(114);
    o.spolightMyVideoForP2PCheckBox = makeCheckBox(90);
    o.videoScaleButton = makeCheckBox(66);
    o.enable49WallView = makeCheckBox(42);
    // Gets a size but no place of its own here: it sits at the container's origin until its frame
    // is set.
    o.wallViewHelpButton = VMButton::create(ui::Rect(0, 0, 16, 16));
    o.retinaShareCheckBox = makeCheckBox(18);
}

} // namespace

void load(VideoTabOutlets& o)
{
    o.videoView = ui::View::create(ui::Rect(0, 0, kPaneWidth, kPreviewHeight + kSettingContainerHeight));
    o.videoView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    o.videoPreviewContainer = VMBackgroundView::create(ui::Rect(0, kSettingContainerHeight, kPaneWidth, kPreviewHeight));
    o.videoPreviewContainer->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    // Takes the container's bounds, not its frame, because a subview is placed in its parent's own
    // coordinates; the frame would shift it up by 340.
    o.previewVideo = VPSettingVideoPreview::create(o.videoPreviewContainer->bounds());
    o.videoPreviewContainer->addSubview(o.previewVideo);
    o.videoView->addSubview(o.videoPreviewContainer);
    o.videoSettingContainer = ui::View::create(ui::Rect(0, 0, kPaneWidth, kSettingContainerHeight));
    loadCameraSection(o);
    loadMeetingSection(o);
    // Both section helpers must have run by now, since the list copies the references as they
    // stand. A control added to a section also has to be named here, or it is created without
    // being shown.
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> {
             o.videoTitle, o.cameraDevices, o.myVideoHDLabel, o.videoCaptureModeView,
             o.videoCaptureProportionCheckBox, o.mirrorEffectButton, o.faceBeautyButton, o.videoMeetingLabel,
             o.showNameOnVideoButton, o.muteVideo, o.hideNoVideoUserCheckBox, o.spolightMyVideoForP2PCheckBox,
             o.videoScaleButton, o.enable49WallView, o.wallViewHelpButton, o.retinaShareCheckBox })
        o.videoSettingContainer->addSubview(view);
    o.videoView->addSubview(o.videoSettingContainer);
}

void loadVirtualBackground(VirtualBackgroundOutlets& o)
{
    o.videoVBContainer = VMBackgroundView::create(ui::Rect(0, 0, kPaneWidth, kVBContainerHeight));
    o.videoVBChooseImageLabel = makeLabel(ui::Rect(kLabelX, 222, 300, 17));
    // The top edge is 88 + 124 = 212, which is 10 below the label at 222;
    // relayoutVideoVBImageButtons() keeps that gap when it changes the height.
    o.videoVBImageContainer = VPSettingVideoVBImageContainer::create(ui::Rect(kLabelX, 88, kPaneWidth - 40, 124));
    o.videoVBAddImageButton = VMBOLeftIconButton::create(ui::Rect(kLabelX, 50, 100, 26));
    o.videoVBRemoveImageButton = VMBOLeftIconButton::create(ui::Rect(130, 50, 100, 26));
    o.videoVBPickColorLabel = makeLabel(ui::Rect(kLabelX, 20, 480, 17));
    o.videoVBPickColorButton = VPSettingVideoVBPickColorButton::create(ui::Rect(510, 16, 40, 24));
    o.videoVBPickColorHelpImageView = VMButton::create(ui::Rect(556, 20, 16, 16));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> {
             o.videoVBChooseImageLabel, o.videoVBImageContainer, o.videoVBAddImageButton,
             o.videoVBRemoveImageButton, o.videoVBPickColorLabel, o.videoVBPickColorButton,
             o.videoVBPickColorHelpImageView })
        o.videoVBContainer->addSubview(view);
    o.videoVBSuitColorTipView = VPSettingVideoVBSuitColorTipView::create(ui::Rect(0, 0, kPaneWidth, kSuitTipHeight));
    o.videoVBSuitColorTipView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    o.videoVBSuitColorLabel = makeLabel(ui::Rect(10, 7, 520, 17));
    o.videoVBSuitColorHelpButton = VMButton::create(ui::Rect(536, 7, 16, 16));
    o.videoVBSuitColorTipView->addSubview(o.videoVBSuitColorLabel);
    o.videoVBSuitColorTipView->addSubview(o.videoVBSuitColorHelpButton);
    // Tall enough for the preview and the controls together, 300 + 250 = 550. The zero origins
    // given to its three children are provisional, as layoutPerformanceView() places them at the
    // end.
    o.videoVBPerformanceView = VMBackgroundView::create(ui::Rect(0, 0, kPaneWidth, kPreviewHeight + kVBContainerHeight));
    o.videoVBPerformanceAlertImageView = ui::ImageView::create(ui::Rect(0, 0, 48, 48));
    o.videoVBPerformanceTextField = VMHyperLinkTextFieldExtend::create(ui::Rect(0, 0, 480, 40));
    o.videoVBPerformanceButton = ui::Button::buttonWithTitle("", nullptr);
    o.videoVBPerformanceButton->setFrame(ui::Rect(0, 0, 200, 28));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> {
             o.videoVBPerformanceAlertImageView, o.videoVBPerformanceTextField, o.videoVBPerformanceButton })
        o.videoVBPerformanceView->addSubview(view);
    layoutPerformanceView(o);
}

// Picture, text and button stacked in the middle of the warning, top down.
void layoutPerformanceView(VirtualBackgroundOutlets& o)
{
    // At 670 x 550 the middle is 275: the picture spans y 315 to 363, the 480-wide text 265 to 305
    // and the button 225 to 253. At a width of 400 the text shrinks to 360, keeping 20 free on
    // either side.
    const ui::Rect bounds = o.videoVBPerformanceView->bounds();
    const double textWidth = std::min(480.0, bounds.size.width - 40);
    const double middle = bounds.size.height / 2;
    o.videoVBPerformanceAlertImageView->setFrame(ui::Rect((bounds.size.width - 48) / 2, middle + 40, 48, 48));
    o.videoVBPerformanceTextField->setFrame(ui::Rect((bounds.size.width - textWidth) / 2, middle - 10, textWidth, 40));
    // Just the origin is replaced, so the button keeps whatever size it has, 200 x 28 at first.
    ui::Rect button = o.videoVBPerformanceButton->frame();
    button.origin = ui::Point((bounds.size.width - button.size.width) / 2, middle - 50);
    o.videoVBPerformanceButton->setFrame(button);
}

} // namespace video_tab_layout
