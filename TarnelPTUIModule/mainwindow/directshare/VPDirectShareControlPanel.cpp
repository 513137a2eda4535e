/*
 * Builds and places a floating strip that says the screen is being shared and offers a button to
 * stop it. The constructor sets only window traits; create() then builds the text with its
 * background and after it the stop button, whose x is the background's width, and leaves the strip
 * hidden. Each showing asks for the room name again, refits the text and recentres the strip.
 * Stopping cancels the share through the shared helper and hides the strip.
 */
#include "mainwindow/VPDirectShareControlPanel.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/directshare/DirectShareColor.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "ui/WindowConstants.h"

namespace {

using direct_share::shareColor;

constexpr double kStopButtonWidth = 135;
// Right of the stop button.
constexpr double kTrailingRoom = 10;
constexpr const char* kSharingYourScreen = "You are sharing your screen...";

} // namespace

VPDirectShareControlPanel::VPDirectShareControlPanel()
    : ui::Window(ui::Rect(0, 0, kMinInfoWidth + kStopButtonWidth, kHeight), ui::WindowStyle::TexturedBackground)
{
    setOpaque(false);
    setAlphaValue(0.98);
    setBackgroundColor(ui::Color::clearColor());
    // This is above the login window, which sits at MainMenu, and its help bubble at MainMenu + 1.
    setLevel(ui::WindowLevel::MainMenu + 3);
    // The shared_ptr owns the panel, so closing it must not release it as well.
    setReleasedWhenClosed(false);
    setCollectionBehavior(ui::WindowCollectionBehavior::CanJoinAllSpaces);
    setHidesOnDeactivate(false);
}

std::shared_ptr<VPDirectShareControlPanel> VPDirectShareControlPanel::create()
{
    std::shared_ptr<VPDirectShareControlPanel> panel(new VPDirectShareControlPanel());
    panel->build();
    return panel;
}

void VPDirectShareControlPanel::build()
{
    buildBackView();
    buildStopButton();
    // Taken from the finished views, because the localized texts decide both widths.
    setContentSize(ui::Size(m_backView->frame().size.width + m_stopButton->frame().size.width, kHeight));
    ui::bindAction(m_stopButton, self<VPDirectShareControlPanel>(), &VPDirectShareControlPanel::onStopButtonClicked,
                   "onStopButtonClicked:");
    orderOut();
}

// The background rounds its left side as far as the stop button rounds its
// corners, so that the two read as one strip.
void VPDirectShareControlPanel::buildBackView()
{
    m_backView = VMBackgroundView::create(ui::Rect(0, 0, kMinInfoWidth, kHeight));
    m_backView->setBackgroundColor(shareColor(0.3, 0.79, 0.0));
    m_backView->setBorderColor(shareColor(0.28, 0.73, 0.0));
    m_backView->setCornerType(4);
    m_backView->setCornerRadius(3);
    m_infoView = VMMovingWindowInfoView::create(ui::Rect(0, 0, kMinInfoWidth, kHeight));
    m_infoView->setTitle(VPBundleHelper::localizedString(kSharingYourScreen));
    m_infoView->setTitleColor(ui::Color::blackColor());
    m_infoView->setTitleFont(ui::Font::systemFontOfSize(12));
    m_infoView->setTitleOnLeftSide(true);
    m_infoView->setLeftOffset(12);
    m_infoView->setUpsideDownMode(true);
    // A localized title wider than kMinInfoWidth widens the strip, and a shorter one leaves it at
    // the minimum. The upper limit is applied later, in showWindow().
    m_infoView->setFrameSize(ui::Size(std::max(kMinInfoWidth, m_infoView->preferredWidth()), kHeight));
    m_backView->setFrame(m_infoView->frame());
    m_backView->addSubview(m_infoView);
    contentView()->addSubview(m_backView);
}

// Sized to its content's width; it keeps the strip's height.
void VPDirectShareControlPanel::buildStopButton()
{
    auto button = VMBOLeftIconButton::create(ui::Rect(m_backView->frame().size.width, 0, kStopButtonWidth, kHeight),
                                             VMBOIconType::Stop);
    button->setTitle(VPBundleHelper::localizedString("Stop Share"));
    button->setFont(ui::Font::systemFontOfSize(12));
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setBackgroundColor(shareColor(0.98, 0.24, 0.24));
    button->setPressBackgoundColor(shareColor(0.85, 0.2, 0.2));
    button->setBorderColor(shareColor(0.93, 0.18, 0.2));
    button->setCornerRadius(3);
    button->setButtonStyle(5);
    button->setIconColor(ui::Color::whiteColor());
    button->setPressIconColor(shareColor(0.9, 0.7, 0.71));
    button->setFrameSize(ui::Size(button->fittingSize().width, kHeight));
    m_stopButton = button;
    contentView()->addSubview(button);
}

std::string VPDirectShareControlPanel::sharingTitle()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const std::string room = util ? util->getDirectSharingRoomName() : std::string();
    // A missing helper and a room without a name both end in the general sentence.
    if (room.empty())
        return VPBundleHelper::localizedString(kSharingYourScreen);
    return base::stringWithFormat(VPBundleHelper::localizedString("Sharing screen to \"%@\""), { room });
}

// Keeps text, background and button joined: for a width of 300 the first two end at x = 300 and
// the button starts there.
void VPDirectShareControlPanel::layoutForInfoWidth(double width)
{
    m_infoView->setFrameSize(ui::Size(width, kHeight));
    m_backView->setFrameSize(ui::Size(width, kHeight));
    m_stopButton->setFrameOrigin(ui::Point(width, 0));
}

// Centred at the top of the screen the strip is on, right below the menu bar
// (no room for it when the menu bar hides).
void VPDirectShareControlPanel::showWindow(bool show)
{
    if (!show)
        return orderOut();
    // The title has to be set before the layout, since preferredWidth() measures the text now in
    // the view.
    m_infoView->setTitle(sharingTitle());
    layoutForInfoWidth(std::clamp(m_infoView->preferredWidth(), kMinInfoWidth, kMaxInfoWidth));
    // With the button at x = 300 and 95 wide, this gives ceil(300 + 95 + 10) = 405.
    const double width = std::ceil(m_stopButton->frame().maxX() + kTrailingRoom);
    // A strip that is on no screen yet goes to the main one. If there is none either, it is placed
    // at the origin.
    auto screen = this->screen() ? this->screen() : ui::Screen::mainScreen();
    ui::Rect placed(0, 0, width, frame().size.height);
    if (screen) {
        const ui::Rect area = screen->frame();
        double menuBar = 0;
        if (!screen->isMenuBarVisible(&menuBar))
            menuBar = 0;
        // The screen's own origin counts, as a second screen need not start at 0: for origin 1440,
        // screen width 1920 and strip width 405, x is ceil(1440 + 757.5) = 2198.
        placed.origin.x = std::ceil(area.origin.x + (area.size.width - width) / 2);
        // Screen y grows upwards, so the strip's bottom edge is the screen's top less the strip's
        // height and the menu bar's.
        placed.origin.y = std::floor(area.maxY() - kHeight - menuBar);
    }
    setFrame(placed, true);
    makeKeyAndOrderFront();
}

void VPDirectShareControlPanel::onStopButtonClicked()
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->cancelDirectShare();
    orderOut();
}
