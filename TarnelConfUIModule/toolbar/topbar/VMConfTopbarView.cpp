/*
 * Lays out the meeting window's four view buttons in a row and keeps them in step with the
 * meeting. A click is passed on to a manager, and what a button then shows is read back from the
 * managers, so no view state is stored here. updateUI is the full pass: it takes the frame from
 * the layout manager, lets the buttons set image, title and visibility, takes the frame again,
 * fits the widths and packs the visible buttons from the right. That order matters, because the
 * last step narrows the view to its buttons.
 */
#include "toolbar/topbar/VMConfTopbarView.h"

#include <cmath>

#include "core/MeetingManagers.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMQuickStartHelper.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "qa_polls/VMQAUIMgr.h"
#include "toolbar/VMComImageButton.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoMgr.h"
#include "core/VPConfHelper.h"

namespace {

constexpr double kTopbarButtonWidth = 30;
constexpr double kTopbarButtonHeight = 27;
constexpr double kTopbarButtonStep = 32;
constexpr double kTopbarButtonGap = 2;

struct TopbarButtonEntry {
    long tag;
    const char* image;
    const char* tip;
    bool titled;
};

constexpr TopbarButtonEntry kTopbarButtons[] = {
    { VMConfTopbarView::kShowSelfViewTag, "icon_topbar_showMyself_normal", "LN_Show_Self_View_40266", true },
    { VMConfTopbarView::kWallViewTag, "icon_topbar_gallery_view_normal", "Gallery View", false },
    { VMConfTopbarView::kFullscreenTag, "icon_topbar_enter_fullscreen_normal", "Enter Full Screen", false },
    { VMConfTopbarView::kVideoWhenSharingTag, "icon_topbar_enter_fullscreen_normal", "VideoSharingSwitch", false },
};

std::shared_ptr<VMComImageButton> makeTopbarButton(const TopbarButtonEntry& entry, double x)
{
    auto button = VMComImageButton::create(ui::Rect(x, 0, kTopbarButtonWidth, kTopbarButtonHeight));
    button->setTag(entry.tag);
    button->setNormalImage(VPConfImageHelper::getConfImage(entry.image));
    const std::string tip = VPBundleHelper::localizedString(entry.tip);
    button->setToolTip(tip);
    button->setTitle(entry.titled ? tip : std::string());
    button->setNormalTitleColor(ui::Color::colorWithDeviceWhite(222 / 255.0, 1));
    button->setPressTitleColor(ui::Color::whiteColor());
    button->setNormalBackgroundColor(VMColor::colorWithRGBString("39394D99"));
    button->setHoverBackgroundColor(ui::Color::colorWithDeviceWhite(0.4, 1));
    button->setPressBackgoundColor(ui::Color::colorWithDeviceWhite(68 / 255.0, 1));
    button->setCornerRadius(4);
    button->setButtonStyle(1);
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    // The free left margin keeps the button's distance to the right edge when the bar changes
    // width, which relayout relies on.
    button->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    return button;
}


bool isTopbarWallViewMode()
{
    auto main = managers::mainUIMgr();
    return main && main->isWallViewMode();
}

bool isTopbarFullScreen()
{
    auto main = managers::mainUIMgr();
    return main && main->isFullScreen();
}

bool canShowQuickStartContent()
{
    auto helper = managers::quickStartHelper();
    return helper && helper->isAble2ShowContentQS();
}

// Shows the button's title beside its image (125 wide) or its image alone (30 wide).
void setTitleShown(VMComImageButton& button, bool shown, const std::string& title)
{
    button.setImagePosition(shown ? ui::ImagePosition::ImageLeft : ui::ImagePosition::ImageOnly);
    button.setTitle(shown ? title : std::string());
    // The origin is reset to 0, 0 and the width is provisional: resetControlSizeToFit replaces it
    // and relayout gives the button its place, so both have to follow.
    button.setFrame(ui::Rect(0, 0, shown ? 125 : kTopbarButtonWidth, kTopbarButtonHeight));
}

} // namespace

std::shared_ptr<VMConfTopbarView> VMConfTopbarView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMConfTopbarView> view(new VMConfTopbarView(frame));
    // Called after construction, because it needs shared_from_this, which does not work before a
    // shared_ptr owns the view.
    view->addTopbarButtons();
    return view;
}

VMConfTopbarView::VMConfTopbarView(const ui::Rect& frame)
    : ui::View(frame)
{
    setAutoresizingMask(ui::Autoresizing::MinXMargin);
}

void VMConfTopbarView::addTopbarButtons()
{
    auto self = std::static_pointer_cast<VMConfTopbarView>(shared_from_this());
    double x = 0;
    for (const auto& entry : kTopbarButtons) {
        auto button = makeTopbarButton(entry, x);
        x += kTopbarButtonStep;
        addSubview(button);
    }
    ui::bindAction(topbarButton(kShowSelfViewTag), self, &VMConfTopbarView::onSwitchShowMyselfView, "onSwitchShowMyselfView:");
    ui::bindAction(topbarButton(kWallViewTag), self, &VMConfTopbarView::onSwitchWallView, "onSwitchWallView:");
    ui::bindAction(topbarButton(kFullscreenTag), self, &VMConfTopbarView::onSwitchFullscreen, "onSwitchFullscreen:");
    ui::bindAction(topbarButton(kVideoWhenSharingTag), self, &VMConfTopbarView::onSwitchShowVideoWhenSharing,
                   "onSwitchShowVideoWhenSharing:");
}

std::shared_ptr<VMComImageButton> VMConfTopbarView::topbarButton(long tag)
{
    return std::dynamic_pointer_cast<VMComImageButton>(viewWithTag(tag));
}

void VMConfTopbarView::showTopbar()
{
    if (isHidden())
        setHidden(false);
}

void VMConfTopbarView::hideTopbar()
{
    if (!isHidden())
        setHidden(true);
}

void VMConfTopbarView::updateUI()
{
    resetViewSize();
    updateButtonShowSelfView();
    updateButtonWallView();
    updateButtonFullscreen();
    updateButtonShowVideoWhenSharing();
    // The frame is taken afresh, since relayout cuts the unused space from the frame it finds.
    // Widths are fitted next, because relayout places the buttons by them.
    resetViewSize();
    resetControlSizeToFit();
    relayout();
}

ui::Rect VMConfTopbarView::getLeftViewRect()
{
    // The fullscreen button is the starting point even when hidden, so a rectangle comes back when
    // no button shows. A visible subview replaces it when it starts further left. The result is in
    // this view's coordinates.
    ui::ViewRef candidate = viewWithTag(kFullscreenTag);
    for (const auto& subview : subviews())
        if (!subview->isHidden() && (!candidate || subview->frame().origin.x < candidate->frame().origin.x))
            candidate = subview;
    return candidate ? candidate->frame() : ui::Rect();
}

void VMConfTopbarView::cleanup()
{
    for (long tag : { kShowSelfViewTag, kWallViewTag, kFullscreenTag, kVideoWhenSharingTag })
        if (auto button = topbarButton(tag)) {
            // The button cleans up while it is still in the view and is then removed, so a second
            // call finds nothing to do.
            button->cleanUp();
            if (button->superview())
                button->removeFromSuperview();
        }
}

// ---- Actions ----

void VMConfTopbarView::onSwitchShowMyselfView(ui::Control& /*sender*/)
{
    if (auto video = managers::confVideoMgr())
        video->toggleShowOrNotMyVideo();
}

void VMConfTopbarView::onSwitchWallView(ui::Control& /*sender*/)
{
    auto main = managers::mainUIMgr();
    if (main && main->isAble2EnterWallViewMode())
        main->toggleWallViewMode();
    updateUI();
    // The mode is asked for again after the toggle, so the text names the view now in force.
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->logClientAction("Draw Button", isTopbarWallViewMode() ? "Go to Wall View" : "Go to Speaker View", "");
}

void VMConfTopbarView::onSwitchFullscreen(ui::Control& sender)
{
    if (auto* button = dynamic_cast<VMButton*>(&sender))
        button->setHovered(false);
    // Read before the toggle; the opposite is stored as the user's choice, so the stored value
    // does not depend on how soon the window reports its new mode.
    const bool wasFullScreen = isTopbarFullScreen();
    if (auto main = managers::mainUIMgr())
        main->toggleFullScreen();
    if (auto preferences = managers::userMeetingPreferences())
        preferences->setMeetingMainWindowFullscreenStatusByUser(!wasFullScreen);
    updateButtonFullscreen();
    resetControlSizeToFit();
    relayout();
}

void VMConfTopbarView::onSwitchShowVideoWhenSharing(ui::Control& /*sender*/)
{
    if (auto main = managers::mainUIMgr())
        main->toggleShowVideoWhenSharing();
}

// ---- Button states ----

void VMConfTopbarView::updateButtonShowSelfView()
{
    auto button = topbarButton(kShowSelfViewTag);
    if (!button)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    // The button is offered in wall view while the user's own video is hidden, and a view-only
    // attendee does not get it. Without a helper it is hidden as well.
    if (!isTopbarWallViewMode() || !helper || helper->isShowMySelfVideo() || helper->isViewOnly()) {
        button->setHidden(true);
        return;
    }
    button->setNormalImage(VPConfImageHelper::getConfImage("icon_topbar_showMyself_normal"));
    const std::string title = VPBundleHelper::localizedString("LN_Show_Self_View_40266");
    button->setToolTip(title);
    auto layout = managers::layoutMgr();
    setTitleShown(*button, layout && layout->shouldShowTextForSwitchToActiveSpeakerButton(window()), title);
    button->setHidden(canShowQuickStartContent());
}

void VMConfTopbarView::updateButtonWallView()
{
    auto button = topbarButton(kWallViewTag);
    if (!button)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isViewOnly()) {
        button->setHidden(true);
        return;
    }
    auto main = managers::mainUIMgr();
    auto layout = managers::layoutMgr();
    const bool gallery = isTopbarWallViewMode();
    // The button names the view a click leads to: in wall view it says Speaker View.
    const char* text = gallery ? "Speaker View" : "Gallery View";
    button->setNormalImage(VPConfImageHelper::getConfImage(gallery ? "icon_topbar_speaker_view_normal" : "icon_topbar_gallery_view_normal"));
    button->setToolTip(VPBundleHelper::localizedString(text, text));
    // In wall view the button stays even when entering would not be possible now; elsewhere the
    // main window manager has to allow it.
    const bool allowed = gallery || (main && main->isAble2EnterWallViewMode());
    const bool showText = layout
        && (gallery ? layout->shouldShowTextForSwitchToActiveSpeakerButton(window()) : layout->shouldShowTextForSwitchToGalleryButton(window()));
    setTitleShown(*button, showText, VPBundleHelper::localizedString(text));
    button->setHidden(!allowed || canShowQuickStartContent());
}

void VMConfTopbarView::updateButtonFullscreen()
{
    auto button = topbarButton(kFullscreenTag);
    if (!button)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    auto main = managers::mainUIMgr();
    std::string tip;
    if (isTopbarFullScreen()) {
        button->setNormalImage(VPConfImageHelper::getConfImage("icon_topbar_exit_fullscreen_normal"));
        if (auto number = helper ? helper->getFormattedMeetingNumber() : std::nullopt) {
            // The first %@ gives way to the meeting number; a translation without it is used as it
            // stands.
            std::string format = VPBundleHelper::localizedString("Exit Full Screen. Meeting ID:%@", "Exit Fullscree. Meeting id:%@");
            if (auto at = format.find("%@"); at != std::string::npos)
                format.replace(at, 2, *number);
            tip = format;
        }
        button->setImagePosition(ui::ImagePosition::ImageLeft);
        button->setTitle(VPBundleHelper::localizedString("Exit Full Screen"));
        // A missing helper leaves the button visible here, so the way out of full screen is not
        // lost; in the other branch a missing main window manager hides it.
        button->setHidden(helper && helper->isReceivingSharing2MainWnd());
    } else {
        button->setNormalImage(VPConfImageHelper::getConfImage("icon_topbar_enter_fullscreen_normal"));
        tip = VPBundleHelper::localizedString("Enter Full Screen", "Enter Fullscreen");
        button->setImagePosition(ui::ImagePosition::ImageOnly);
        button->setTitle("");
        button->setHidden(!(main && main->isAble2EnterFullscreen()));
    }
    button->setToolTip(tip);
    button->setAccessibilityDescription(tip);
}

void VMConfTopbarView::updateButtonShowVideoWhenSharing()
{
    auto button = topbarButton(kVideoWhenSharingTag);
    if (!button)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    auto uiMgr = managers::uiMgr();
    auto main = managers::mainUIMgr();
    // All conditions have to hold: somebody sends video, a share is being received, and none of
    // silent mode, dual mode, full screen or split view is on. A missing helper hides the button;
    // the two other managers, when missing, do not.
    const bool visible = helper && !helper->isNoOneSendingVideo() && !helper->isInSilentMode() && helper->isReceivingSharing()
        && !(uiMgr && uiMgr->isDualMode()) && !isTopbarFullScreen() && !(main && main->isShowSharingWithSplitView());
    button->setToolTip(VPBundleHelper::localizedString("Swap shared screen with video", "Swap shared screen with video"));
    button->setNormalImage(VPConfImageHelper::getConfImage("ic_switchtovideowhensharing_normal"));
    button->setHidden(!visible);
}

// ---- Geometry ----

void VMConfTopbarView::resetViewSize()
{
    auto layout = managers::layoutMgr();
    ui::Rect frame = layout ? layout->getTopbarViewResizingRect(window()) : ui::Rect();
    auto* helper = VPConfHelper::sharedConfHelper();
    auto qa = managers::qaMgr();
    const bool webinarAttendee = helper && helper->isWebinar() && qa && qa->isWebinarAttendee();
    // These modes span the parent with 10 points free at both sides: a parent 800 wide gives x 10
    // and width 780. Height and y stay as the layout manager gave them.
    if (webinarAttendee || isTopbarFullScreen() || isTopbarWallViewMode()) {
        const double parentWidth = superview() ? superview()->bounds().size.width : 0;
        frame.origin.x = 10;
        frame.size.width = parentWidth - 20;
        // The mask goes with the frame: here the bar grows with its parent, otherwise it keeps its
        // width and its distance from the right edge.
        setAutoresizingMask(ui::Autoresizing::WidthSizable);
    } else {
        setAutoresizingMask(ui::Autoresizing::MinXMargin);
    }
    setFrame(frame);
}

void VMConfTopbarView::resetControlSizeToFit()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool crowded = helper && helper->getUserCount() >= 3;
    const double barWidth = bounds().size.width;
    for (long tag : { kShowSelfViewTag, kWallViewTag, kFullscreenTag, kVideoWhenSharingTag }) {
        auto button = topbarButton(tag);
        if (!button)
            continue;
        double width = button->fittingSize().width;
        // With a bar of 100, a wall-view button of 90 is cut to 80 when the user count is 3 or
        // more, while a fullscreen button of 90 stays, as its limit is the full 100.
        const bool capped = tag == kShowSelfViewTag || tag == kWallViewTag ? crowded && width > barWidth - 20 : width > barWidth;
        if (capped)
            width = barWidth - 20;
        // The lower limit comes after the cap, so a very narrow bar still leaves the button 30.
        width = std::max(width, kTopbarButtonWidth);
        // The extra 5 also comes after the cap, so the 80 of a capped button ends as 85.
        if (tag != kVideoWhenSharingTag && width > 50)
            width += 5;
        button->setFrameSize(ui::Size { width, button->frame().size.height });
    }
}

void VMConfTopbarView::relayout()
{
    float x = static_cast<float>(bounds().size.width);
    const double height = bounds().size.height;
    // From right to left: fullscreen takes the right edge. A hidden button takes neither width nor
    // gap.
    for (long tag : { kFullscreenTag, kWallViewTag, kShowSelfViewTag, kVideoWhenSharingTag }) {
        auto button = topbarButton(tag);
        if (!button || button->isHidden())
            continue;
        const ui::Size size = button->frame().size;
        x -= static_cast<float>(size.width);
        button->setFrame(ui::Rect(x, (height - size.height) * 0.5, size.width, size.height));
        x -= static_cast<float>(kTopbarButtonGap);
    }
    // x is now the unused space at the left. Two buttons of 30 in a bar of 200 leave 136: the
    // origin moves right by 136 and the width becomes 64, so the right edge stays put. Buttons
    // that need more than the bar make x negative, and the frame grows to the left.
    ui::Rect frame = this->frame();
    frame.origin.x += x;
    frame.size.width -= x;
    setFrame(frame);
}
