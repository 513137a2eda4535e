/*
 * Controls which views lie under the shared camera preview when the virtual-background tab is
 * chosen, and sets up the controls of that tab. The toolbar's selected item decides between the
 * virtual-background container and the video options, which swap places in the video tab's view.
 * On a machine below the needed performance a warning covers them until the user overrides it, and
 * that choice is kept in the settings store. A delayed tip appears over the preview while the tab
 * stays selected. The window and the video tab are held weakly, and cleanUp cancels pending calls
 * and closes the help.
 */
#include "settings/video/SettingsVirtualBackgroundTab.h"

#include <algorithm>

#include "VCommonUI/VMPopoverContent.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "core/VPPTUtilHelper.h"
#include "settings/VMSettingWindowController.h"
#include "settings/video/SettingsVideoTab.h"
#include "settings/video/VideoTabLook.h"
#include "settings/video/VPSettingVideoPreview.h"
#include "settings/video/VPSettingVideoVBImageButton.h"
#include "settings/video/VPSettingVideoVBImageContainer.h"
#include "settings/video/VPSettingVideoVBPickColorButton.h"
#include "settings/video/VPSettingVideoVBSuitColorTipView.h"
#include "settings/window/SettingTabs.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/Cursor.h"
#include "ui/Font.h"
#include "ui/Toolbar.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace {

constexpr double kVBSuitTipDelay = 0.5;
// Names the delayed call. Scheduling and cancelling must use the same key, or an outdated call
// would stay pending.
constexpr const char* kVBSuitTipShowKey = "showVideoVBSuitColotTipViewAfterDealy";

std::string vbTabText(const char* key) { return VPBundleHelper::localizedString(key); }

void vbStyleImageButton(VMBOLeftIconButton& button, const char* title, VMBOIconType icon)
{
    button.setTitle(vbTabText(title));
    button.setFont(ui::Font::systemFontOfSize(12));
    button.setNormalTitleColor(videoTabGrey(51));
    button.setIconColor(videoTabGrey(51));
    button.setIconType(icon);
    button.setHoverBackgroundColor(videoTabGrey(240));
    button.setPressBackgoundColor(videoTabGrey(221));
    button.setButtonStyle(VMButton::kStyleRounded);
    button.setCornerRadius(3);
    // Sizing comes last, once the title, font and icon that decide the width are set.
    button.sizeToFit();
}

} // namespace

// Works in the same order as the video tab: the outlets are loaded before bindActions reads them.
// Both the window and the video tab are kept as weak pointers, so this tab does not keep either
// alive.
std::shared_ptr<SettingsVirtualBackgroundTab> SettingsVirtualBackgroundTab::create(
    const std::shared_ptr<VMSettingWindowController>& owner, const std::shared_ptr<SettingsVideoTab>& videoTab)
{
    std::shared_ptr<SettingsVirtualBackgroundTab> tab(new SettingsVirtualBackgroundTab());
    tab->m_owner = owner;
    tab->m_videoTab = videoTab;
    video_tab_layout::loadVirtualBackground(tab->m_outlets);
    tab->bindActions();
    return tab;
}

void SettingsVirtualBackgroundTab::bindActions()
{
    auto me = self<SettingsVirtualBackgroundTab>();
    const VirtualBackgroundOutlets& o = m_outlets;
    ui::bindAction(o.videoVBAddImageButton, me, &SettingsVirtualBackgroundTab::onVideoVBAddImageButtonClicked,
                   "onVideoVBAddImageButtonClicked:");
    ui::bindAction(o.videoVBRemoveImageButton, me, &SettingsVirtualBackgroundTab::onVideoVBRemoveImageButtonClicked,
                   "onVideoVBRemoveImageButtonClicked:");
    ui::bindAction(o.videoVBPickColorButton, me, &SettingsVirtualBackgroundTab::onVideoVBColorButtonClicked,
                   "onVideoVBColorButtonClicked:");
    ui::bindAction(o.videoVBPickColorHelpImageView, me,
                   &SettingsVirtualBackgroundTab::onVideoVBPickColorHelperButtonClicked,
                   "onVideoVBPickColorHelperButtonClicked:");
    ui::bindAction(o.videoVBSuitColorHelpButton, me, &SettingsVirtualBackgroundTab::onVideoVBSuitColorHelpButtonClicked,
                   "onVideoVBSuitColorHelpButtonClicked:");
    ui::bindAction(o.videoVBPerformanceTextField, me, &SettingsVirtualBackgroundTab::onVideoVBPerformanceLinkClicked,
                   "onVideoVBPerformanceLinkClicked:");
    ui::bindAction(o.videoVBPerformanceButton, me, &SettingsVirtualBackgroundTab::onStillEnableVBButtonClicked,
                   "onStillEnableVBButtonClicked:");
}

// The controls' look and texts, the pick-colour controls hidden, then the
// list; the window sizes the override button afterwards.
void SettingsVirtualBackgroundTab::initVideoVBControls()
{
    // The look comes first because it sizes the Add and Remove buttons. The texts follow and
    // position the colour well and the help buttons by the width of their labels.
    setUpLook();
    setTexts();
    hidePickButtonViews();
    initVideoVBImages();
}

void SettingsVirtualBackgroundTab::setUpLook()
{
    const VirtualBackgroundOutlets& o = m_outlets;
    o.videoVBChooseImageLabel->setTextColor(videoTabGrey(51));
    vbStyleImageButton(*o.videoVBAddImageButton, "Add Image", VMBOIconType::Add);
    vbStyleImageButton(*o.videoVBRemoveImageButton, "Remove", VMBOIconType::Remove);
    o.videoVBRemoveImageButton->setDisableTitleColor(ui::Color::systemGrayColor());
    o.videoVBRemoveImageButton->setDisableIconColor(ui::Color::systemGrayColor());
    o.videoVBRemoveImageButton->setDisableBackgroundColor(videoTabGrey(231));
    // Remove starts both disabled and hidden, so showing it later does not by itself make it
    // clickable.
    o.videoVBRemoveImageButton->setEnabled(false);
    o.videoVBRemoveImageButton->setHidden(true);
    ui::Rect remove = o.videoVBRemoveImageButton->frame();
    // Both buttons were sized to their translated titles above, so Remove can be set 10 points
    // after Add. With Add at x 20 and 90 wide, Remove starts at 120.
    remove.origin.x = o.videoVBAddImageButton->frame().maxX() + 10;
    o.videoVBRemoveImageButton->setFrame(remove);
    setUpHelpButton(*o.videoVBPickColorHelpImageView);
    // The text is looked up when the block runs, not while the button is being set up.
    o.videoVBPickColorHelpImageView->setAccessibilityDescriptionBlock([] { return vbTabText("LN_Help_String_40539"); });
    setUpHelpButton(*o.videoVBSuitColorHelpButton);
    o.videoVBSuitColorLabel->setTextColor(ui::Color::colorWithDeviceRed(125.0 / 255, 210.0 / 255, 20.0 / 255, 1));
    o.videoVBPerformanceView->setBackgroundColor(ui::Color::windowBackgroundColor());
    o.videoVBPerformanceTextField->setWraps(true);
    o.videoVBPerformanceTextField->setAlignment(ui::TextAlignment::Center);
    o.videoVBPerformanceAlertImageView->setImage(VPBundleHelper::resBundleImageForResource("setting_vb_warning", "png"));
}

// The question mark, with the pointing hand over it.
void SettingsVirtualBackgroundTab::setUpHelpButton(VMButton& help)
{
    help.setBordered(false);
    help.setTitle("");
    help.setNormalImage(VPBundleHelper::resBundleImageForResource("setting_question_normal", "png"));
    help.setHoverImage(VPBundleHelper::resBundleImageForResource("setting_question_hover", "png"));
    help.setPressImage(VPBundleHelper::resBundleImageForResource("setting_question_press", "png"));
    help.setImagePosition(ui::ImagePosition::ImageOnly);
    // Cursor areas from an earlier set-up are dropped first. The button is not resized here, so
    // the hand covers the bounds it has from the layout.
    help.discardCursorRects();
    help.addCursorRect(help.bounds(), ui::Cursor::pointingHandCursor());
}

void SettingsVirtualBackgroundTab::setTexts()
{
    const VirtualBackgroundOutlets& o = m_outlets;
    o.videoVBChooseImageLabel->setStringValue(vbTabText("Choose a virtual background"));
    o.videoVBChooseImageLabel->sizeToFit();
    o.videoVBPickColorLabel->setStringValue(
        vbTabText("Manually pick the color of the background if the detected color is not accurate."));
    o.videoVBPickColorLabel->sizeToFit();
    // The row is laid out from left to right, each control placed from the one before, because the
    // label's width depends on the language. With the label ending at 300, the well moves to 308;
    // if it is 40 wide it ends at 348, and the help button goes to 354.
    ui::Rect well = o.videoVBPickColorButton->frame();
    well.origin.x = o.videoVBPickColorLabel->frame().maxX() + 8;
    o.videoVBPickColorButton->setFrame(well);
    o.videoVBPickColorHelpImageView->setFrameOrigin(ui::Point(well.maxX() + 6, o.videoVBPickColorHelpImageView->frame().origin.y));
    o.videoVBPickColorButton->setToolTip(vbTabText("Pick the color"));
    o.videoVBSuitColorLabel->setStringValue(
        vbTabText("A solid color video background is required. Green color is preferred."));
    o.videoVBSuitColorLabel->sizeToFit();
    // Moves sideways only: 6 points after the freshly sized label, at the height it already had.
    o.videoVBSuitColorHelpButton->setFrameOrigin(
        ui::Point(o.videoVBSuitColorLabel->frame().maxX() + 6, o.videoVBSuitColorHelpButton->frame().origin.y));
    o.videoVBPerformanceButton->setTitle(vbTabText("Enable this feature anyway"));
    o.videoVBPerformanceButton->sizeToFit();
    setPerformanceText();
}

// The processor's name in the text, and "Learn more." as a link.
void SettingsVirtualBackgroundTab::setPerformanceText()
{
    auto window = owner();
    // With no window or no description the name is empty, and the message then shows empty
    // parentheses.
    const std::string processor = window ? window->getPrecosDescription().value_or("") : std::string();
    const std::string format = vbTabText("Your processor (%@) does not meet our recommended specification for virtual "
                                    "background. Learn more.");
    std::string message = format;
    // The first "%@" is replaced by hand, and a translation without one is left unchanged.
    if (const size_t at = message.find("%@"); at != std::string::npos)
        message.replace(at, 2, processor);
    VMHyperLinkTextFieldExtend& field = *m_outlets.videoVBPerformanceTextField;
    // The text goes in before the link is added. The link is looked for by the translated "Learn
    // more.", so a translation of the full sentence has to contain exactly those words.
    field.setLinkedText(ui::AttributedString(message));
    field.addLinkForSubstring(vbTabText("Learn more."), kPrerequisitesURL);
}

// The override button fits its title, at most 20 points narrower than the
// warning, centred in it.
void SettingsVirtualBackgroundTab::resetVideoBackgroundTabControlsSizeToFit()
{
    ui::Button& button = *m_outlets.videoVBPerformanceButton;
    button.sizeToFit();
    ui::ViewRef parent = button.superview();
    // A button that is in no parent view has nothing to be centred in and just keeps its fitted
    // size.
    if (!parent)
        return;
    ui::Rect frame = button.frame();
    // In a parent 400 wide, a title needing 500 is cut to 380 and starts at 10, while one needing
    // 200 keeps its width and starts at 100.
    frame.size.width = std::min(frame.size.width, parent->bounds().size.width - 20);
    frame.origin.x = (parent->bounds().size.width - frame.size.width) / 2;
    button.setFrame(frame);
}

void SettingsVirtualBackgroundTab::showPickButtonViews()
{
    // The list in hidePickButtonViews must name the same views, or one of them would stay visible
    // or hidden on its own. The explicit element type lets controls of different kinds share one
    // loop.
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_outlets.videoVBPickColorLabel,
                                                                        m_outlets.videoVBPickColorButton,
                                                                        m_outlets.videoVBPickColorHelpImageView })
        view->setHidden(false);
}

void SettingsVirtualBackgroundTab::hidePickButtonViews()
{
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_outlets.videoVBPickColorLabel,
                                                                        m_outlets.videoVBPickColorButton,
                                                                        m_outlets.videoVBPickColorHelpImageView })
        view->setHidden(true);
}

// The virtual-background controls under the preview while their tab is
// selected (with the warning over both when needed); the options otherwise.
void SettingsVirtualBackgroundTab::resetVideoViewContainer()
{
    // Checks both weak pointers before choosing a layout; the two methods called below use the
    // video tab without checking it again.
    auto videoTab = m_videoTab.lock();
    auto window = owner();
    ui::ViewRef view = videoTab ? videoTab->view() : nullptr;
    if (!view || !window)
        return;
    // The toolbar item is compared, not the selected pane, because the video pane is the selected
    // one on the virtual-background tab too.
    if (window->toolbar()->selectedItemIdentifier() == setting_tabs::kVirtualBackground)
        showVBContainer(*view);
    else
        showSettingContainer(*view);
}

void SettingsVirtualBackgroundTab::showVBContainer(ui::View& view)
{
    auto videoTab = m_videoTab.lock();
    videoTab->outlets().videoSettingContainer->removeFromSuperview();
    const double previewHeight = videoTab->outlets().videoPreviewContainer->frame().size.height;
    const double width = view.frame().size.width;
    const double height = view.frame().size.height;
    // Positioned only when it is not yet in this view; after that the resizing mask keeps it in
    // place.
    if (m_outlets.videoVBContainer->superview().get() != &view) {
        ui::Rect frame = m_outlets.videoVBContainer->frame();
        // The y axis points up, so this puts the container's top edge at the preview's foot. With
        // a view 700 high, a preview of 300 and a container of 250, y is 150 and the top edge is
        // 400.
        frame.origin.y = height - previewHeight - frame.size.height;
        frame.size.width = width;
        view.addSubview(m_outlets.videoVBContainer);
        m_outlets.videoVBContainer->setFrame(frame);
        // The width follows the view and the space below is flexible, so the container stays right
        // under the preview when the view's height changes.
        m_outlets.videoVBContainer->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    }
    // A warning left from an earlier visit is removed here once it no longer applies, for example
    // after the override was stored.
    if (!needsPerformanceWarning()) {
        m_outlets.videoVBPerformanceView->removeFromSuperview();
        return;
    }
    if (isPerformanceWarningShown())
        return;
    auto window = owner();
    // The warning takes the height the window asks for, or the whole view without a window, and is
    // aligned to the top. In a view 700 high with 650 needed, it starts at y 50 and covers the
    // preview as well.
    const double needed = window ? window->getNeededVideoTabHeight() : height;
    // Added after the container, so it lies in front of it.
    view.addSubview(m_outlets.videoVBPerformanceView);
    m_outlets.videoVBPerformanceView->setFrame(ui::Rect(0, height - needed, width, needed));
    m_outlets.videoVBPerformanceView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    // Lays out the controls inside the warning once its frame is set.
    video_tab_layout::layoutPerformanceView(m_outlets);
}

void SettingsVirtualBackgroundTab::showSettingContainer(ui::View& view)
{
    auto videoTab = m_videoTab.lock();
    m_outlets.videoVBContainer->removeFromSuperview();
    const ui::ViewRef& options = videoTab->outlets().videoSettingContainer;
    ui::Rect frame = options->frame();
    // The options hang from the preview's lower edge: with the preview at y 400 and options 250
    // high, y is 150. Unlike the virtual-background container, they are placed anew on every call.
    frame.origin.y = videoTab->outlets().videoPreviewContainer->frame().origin.y - frame.size.height;
    frame.size.width = view.frame().size.width;
    if (options->superview().get() != &view)
        view.addSubview(options);
    options->setFrame(frame);
    options->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    // The warning belongs to the other tab and would otherwise cover the options.
    m_outlets.videoVBPerformanceView->removeFromSuperview();
}

// Decides from the machine and the stored override together. Without a helper there is no warning,
// and a fit machine does not need the override to be read.
bool SettingsVirtualBackgroundTab::needsPerformanceWarning()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    if (!util || util->hasEnoughPerformanceForVirtualBackground())
        return false;
    // A missing value counts as not overridden, so the warning shows until the user has agreed
    // once.
    const bool overridden = util->existsSettingsItemValueForKey(kVelaForceEnableVideoVirtualBackgroundKey)
        && util->getSettingsItemValueForKey(kVelaForceEnableVideoVirtualBackgroundKey);
    return !overridden;
}

bool SettingsVirtualBackgroundTab::isPerformanceWarningShown() const
{
    // The view's place in the hierarchy is the state itself, so there is no separate flag to keep
    // in step with it.
    return m_outlets.videoVBPerformanceView->superview() != nullptr;
}

void SettingsVirtualBackgroundTab::onStillEnableVBButtonClicked()
{
    m_outlets.videoVBPerformanceView->removeFromSuperview();
    // Stored so that needsPerformanceWarning answers no from now on and the next layout does not
    // bring the warning back.
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->setSettingsItemBoolValueForKey(kVelaForceEnableVideoVirtualBackgroundKey, true);
    auto window = owner();
    // Started only when no preview is running yet, now that the warning no longer covers the
    // picture.
    if (window && !window->isPreviewing())
        window->previewVideo(true);
}

// Shown half a second after the tab is selected, over the preview's foot.
void SettingsVirtualBackgroundTab::resetVideoVBSuitColorTipViewVisible()
{
    base::RunLoop* loop = base::RunLoop::main();
    // Cancels a call still waiting from an earlier selection, so quick switching between tabs
    // leaves at most one pending. The key and the empty argument are the same as in the scheduling
    // call below.
    if (loop)
        loop->cancelPerforms(this, kVBSuitTipShowKey, base::Value());
    auto window = owner();
    // Both tests are needed: the pane must be the video pane and the toolbar item the
    // virtual-background one. Otherwise the tip is removed at once, without a delay.
    const bool onTab = window && window->getSelectedSettingViewIdentifier() == setting_tabs::kVideo
        && window->toolbar()->selectedItemIdentifier() == setting_tabs::kVirtualBackground;
    if (!onTab || !loop) {
        m_outlets.videoVBSuitColorTipView->removeFromSuperview();
        return;
    }
    // The loop is given a weak reference to the tab, while the block itself uses this. cleanUp
    // cancels the call when the tab is closed down.
    std::weak_ptr<const void> weak = self<SettingsVirtualBackgroundTab>();
    loop->performAfterDelay(weak, kVBSuitTipShowKey, base::Value(), kVBSuitTipDelay, [this] {
        showVideoVBSuitColotTipViewAfterDealy();
    });
}

void SettingsVirtualBackgroundTab::showVideoVBSuitColotTipViewAfterDealy()
{
    auto videoTab = m_videoTab.lock();
    // The video tab may have gone during the delay, so it is looked up again here.
    if (!videoTab)
        return;
    const auto& preview = videoTab->outlets().previewVideo;
    ui::Rect strip = m_outlets.videoVBSuitColorTipView->frame();
    // With the y axis pointing up, the origin is the preview's lower left corner. The strip takes
    // the preview's full width and keeps its own height.
    strip.origin = ui::Point(0, 0);
    strip.size.width = preview->bounds().size.width;
    // A tip that is already on the preview is not added twice; its frame is still updated to the
    // current width.
    if (m_outlets.videoVBSuitColorTipView->superview() != preview)
        preview->addSubview(m_outlets.videoVBSuitColorTipView);
    m_outlets.videoVBSuitColorTipView->setFrame(strip);
}

void SettingsVirtualBackgroundTab::onVideoVBPerformanceLinkClicked(VMHyperLinkTextFieldExtend& sender)
{
    // Opens whichever link was clicked in the field, and does nothing when the field reports none.
    if (ui::Workspace* workspace = ui::Workspace::sharedWorkspace(); workspace && !sender.clickedLink().empty())
        workspace->openURL(sender.clickedLink());
}

void SettingsVirtualBackgroundTab::onVideoVBSuitColorHelpButtonClicked()
{
    if (ui::Workspace* workspace = ui::Workspace::sharedWorkspace())
        workspace->openURL(kSuitColorHelpURL);
}

void SettingsVirtualBackgroundTab::onVideoVBPickColorHelperButtonClicked()
{
    // Made on the first click and kept through this reference until cleanUp. A second click closes
    // the popover, as with the wall-view help.
    ui::PopoverRef& popover = m_outlets.videoVBPickColorPopover;
    if (!popover)
        popover = VMPopoverContent::initWithContent(
            vbTabText("Vela technology automatically detects the color your video background and replace it with the "
                 "virtual background image. If the detected color is not accurate, you can manually pick the color "
                 "from your video background."),
            ui::TextAlignment::Left, 10, 8, 300);
    if (popover->isShown()) {
        popover->close();
        return;
    }
    popover->showRelativeToRect(m_outlets.videoVBPickColorHelpImageView->bounds(),
                                m_outlets.videoVBPickColorHelpImageView, ui::RectEdge::MinY);
}

void SettingsVirtualBackgroundTab::cleanUp()
{
    // Given without a key, unlike the cancel in resetVideoVBSuitColorTipViewVisible, so it is not
    // limited to the tip's call.
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    // The popover is taken out of the outlets before it is closed, so a later click on the help
    // button builds a new one.
    if (auto popover = std::exchange(m_outlets.videoVBPickColorPopover, nullptr); popover && popover->isShown())
        popover->close();
    m_outlets.videoVBPickColorHelpImageView->discardCursorRects();
    // Each image button has its own clean-up, which has to be called from here.
    for (const auto& button : imageButtons())
        button->cleanUp();
}

// Goes through the video tab, so both tabs work with the same interface. Null when that tab, its
// window or the interface is gone, so callers must check.
IQorVideoAPI* SettingsVirtualBackgroundTab::getVideoApi()
{
    auto videoTab = m_videoTab.lock();
    return videoTab ? videoTab->getVideoApi() : nullptr;
}

// The same handle as the video tab's, so calls made from here act on the one shared preview. Null
// once the video tab is gone.
void* SettingsVirtualBackgroundTab::previewHandle() const
{
    auto videoTab = m_videoTab.lock();
    return videoTab ? videoTab->previewHandle() : nullptr;
}
