// The window layout "LaunchPollWindow" of the poll launch window, and its
// set-up once loaded.
#include <initializer_list>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMGradientButton.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "qa_polls/LaunchPollWindowController.h"
#include "qa_polls/polls/PollControls.h"
#include "ui/BindAction.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

// The launch window is laid out at 480 by 560, and the control frames below are worked out for
// that size.
const ui::Rect kLaunchContentRect { 0, 0, 480, 560 };
// The tab control over the button row.
const ui::Rect kTabRect { 0, 80, 480, 480 };
// Both the launch and the relaunch button take this frame, so only one of them should be visible
// at a time. It spans x 190 to 290, which puts it about the centre of the 480 wide window.
const ui::Rect kButtonRect { 190, 20, 100, 32 };
// This strip runs from y 56 to 74, between the top of the buttons at 52 and the bottom of the tab
// control at 80.
const ui::Rect kStatusRect { 20, 56, 440, 18 };

} // namespace

// Creates the controls first and stores m_window last. setUpWindow() dereferences both m_window
// and the controls made here, so it can only run after this method.
void LaunchPollWindowController::buildWindow()
{
    auto window = ui::Window::create(kLaunchContentRect, ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable
                                                       | ui::WindowStyle::Resizable);
    // Closing must not release the window object, because m_window still refers to it.
    window->setReleasedWhenClosed(false);
    window->setContentView(VMBackgroundView::create(kLaunchContentRect));
    m_tabControl = VMTabControl::create(kTabRect);
    // The tab control takes up the change in both directions when the window is resized.
    m_tabControl->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_statusInfo = makePollLabel(kStatusRect, 12);
    m_launchPollButton = VMGradientButton::create(kButtonRect);
    m_relaunchPollButton = VMButton::create(kButtonRect);
    // The 200 point width is provisional, since setUpWindow() fits the box to its localized title.
    m_allowPanelistsVoteButton = ui::Button::create(ui::Rect(20, 26, 200, 20));
    m_allowPanelistsVoteButton->setButtonType(ui::ButtonType::Switch);
    // The list type is spelled out because the controls have different pointer types, from which a
    // bare braced list could not deduce one element type.
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_tabControl, m_statusInfo, m_allowPanelistsVoteButton,
                                                                        m_launchPollButton, m_relaunchPollButton })
        window->contentView()->addSubview(view);
    auto me = self<LaunchPollWindowController>();
    ui::bindAction(m_launchPollButton, me, &LaunchPollWindowController::launchPoll, "launchPoll:");
    ui::bindAction(m_relaunchPollButton, me, &LaunchPollWindowController::relaunchPoll, "relaunchPoll:");
    m_window = window;
}

void LaunchPollWindowController::setUpWindow()
{
    auto& shown = *m_window;
    shown.recalculateKeyViewLoop();
    shown.setLevel(VMUtil::getFloatingWindowLevel());
    shown.setTitle(VPBundleHelper::localizedString("Polls"));
    // The window shows on every space and may sit beside another application window that is full
    // screen.
    shown.setCollectionBehavior(ui::WindowCollectionBehavior::CanJoinAllSpaces | ui::WindowCollectionBehavior::FullScreenAuxiliary);
    // The window style still includes minimizing and resizing; only the two title bar buttons are
    // hidden. Each one is tested first because the window may have no such button.
    for (auto kind : { ui::WindowButton::Miniaturize, ui::WindowButton::Zoom })
        if (auto button = shown.standardWindowButton(kind))
            button->setHidden(true);
    auto& box = *m_allowPanelistsVoteButton;
    box.setTitle(VPBundleHelper::localizedString("Allow panelists to vote"));
    box.sizeToFit();
    // The box starts both disabled and hidden, so showing it takes two calls.
    box.setEnabled(false);
    box.setHidden(true);
    ui::bindAction(m_allowPanelistsVoteButton, self<LaunchPollWindowController>(), &LaunchPollWindowController::didClickAllowPanelistVote,
                   "didClickAllowPanelistVote:");
    styleButtons();
}

void LaunchPollWindowController::styleButtons()
{
    stylePollGradientButton(*m_launchPollButton);
    // Set after the shared poll style, so that this radius is the one that holds.
    m_launchPollButton->setCornerRadius(3);
    auto& again = *m_relaunchPollButton;
    // Hidden from the start because it lies exactly over the launch button.
    again.setHidden(true);
    again.setNormalTitleColor(ui::Color::colorWithCalibratedRed(0.141, 0.451, 0.996, 1));
    again.setNormalBackgroundColor(ui::Color::clearColor());
    again.setHoverBackgroundColor(ui::Color::colorWithCalibratedWhite(0.929, 1));
    again.setPressBackgoundColor(ui::Color::colorWithCalibratedWhite(0.859, 1));
    again.setHoverBorderColor(ui::Color::colorWithCalibratedWhite(0.835, 1));
    again.setButtonStyle(VMButton::kStyleRounded);
    again.setCornerRadius(3);
    again.setButtonType(ui::ButtonType::MomentaryPushIn);
}
