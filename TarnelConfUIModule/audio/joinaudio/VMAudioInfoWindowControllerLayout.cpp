// The join-audio window's views, built in code: the tab strip on top, the
// current tab's view under it, the Computer Audio tab's controls, the Dial
// In and Call Me views (their controls come from their own files), and the
// telephony provider's panel that covers everything.
#include "audio/joinaudio/VMAudioInfoWindowController.h"

#include "audio/joinaudio/AudioWindowLabel.h"
#include "audio/joinaudio/VMAudioTabView.h"
#include "ui/Font.h"
#include "ui/Window.h"

namespace {

constexpr double kAudioWindowWidth = 600;
constexpr double kAudioWindowHeight = 380;
constexpr double kAudioTabStripHeight = 70;
// With the present sizes this is 380 - 70 = 310. The value also serves as the y origin of the tab
// strip, since y runs upwards from the window's bottom edge; changing either height moves the
// strip, the status strip and the echo notice together.
constexpr double kAudioContainerHeight = kAudioWindowHeight - kAudioTabStripHeight;

// Gives each tab its own page of exactly the container's size, so the pages can take each other's
// place without being laid out again.
ui::ViewRef makeAudioTabPage() { return ui::View::create(ui::Rect(0, 0, kAudioWindowWidth, kAudioContainerHeight)); }

} // namespace

// Creates the window's frame first, then the pages, and hands the window to the controller last.
// The three builders only fill member views: none of their pages is attached to the container or
// the content here.
void VMAudioInfoWindowController::buildWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kAudioWindowWidth, kAudioWindowHeight),
                                     ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    window->setReleasedWhenClosed(false);
    auto content = window->contentView();
    m_tabView = VMAudioTabView::create(ui::Rect(0, kAudioContainerHeight, kAudioWindowWidth, kAudioTabStripHeight));
    m_viewContainer = ui::View::create(ui::Rect(0, 0, kAudioWindowWidth, kAudioContainerHeight));
    // Spans y 280 to 310, the top 30 points of the tab area. It belongs to the content view and is
    // added after the container, so it lies over whatever page is current.
    m_statusView = VMBackgroundView::create(ui::Rect(0, kAudioContainerHeight - 30, kAudioWindowWidth, 30));
    m_statusTextField = makeAudioWindowLabel(ui::Rect(10, 5, kAudioWindowWidth - 20, 20));
    m_statusView->addSubview(m_statusTextField);
    m_statusView->setHidden(true);
    content->addSubview(m_tabView);
    content->addSubview(m_viewContainer);
    content->addSubview(m_statusView);
    buildComputerAudioView();
    buildTelephoneViews();
    buildThirdPartyPanel();
    // Comes after the builders, so that the member views made here exist by the time the
    // controller has a window.
    setWindow(window);
}

void VMAudioInfoWindowController::buildComputerAudioView()
{
    m_computerAudioView = makeAudioTabPage();
    // Takes the top 40 points of the page, y 270 to 310. It starts hidden, and updateAudioType()
    // shows it according to m_feedbackErrorDetected.
    m_echoDetectView = VMBackgroundView::create(ui::Rect(0, kAudioContainerHeight - 40, kAudioWindowWidth, 40));
    m_echoDetectTextField = makeAudioWindowLabel(ui::Rect(10, 8, kAudioWindowWidth - 20, 24));
    m_echoDetectView->addSubview(m_echoDetectTextField);
    m_echoDetectView->setHidden(true);
    m_warningImageView = VMImageView::create(ui::Rect(40, 222, 16, 16));
    // Starts 4 points right of the icon, which ends at x 56. Both are centred near y 229, so the
    // icon sits beside the middle of a text of several lines.
    m_warningTextField = VMHyperLinkTextFieldExtend::create(ui::Rect(60, 200, kAudioWindowWidth - 120, 56));
    m_computerAudioButton = VMButton::create(ui::Rect(150, 140, 300, 44));
    // Overlaps the join button as built, from x 150 to 285 on the same row. That does no harm
    // while it is hidden; relayoutAudioButtons() moves the join button to the right when this one
    // is shown.
    m_alreadyJoinedByPhoneButton = VMButton::create(ui::Rect(85, 140, 200, 44));
    m_testComputerAudioButton = VMButton::create(ui::Rect(207, 95, 185, 30));
    m_pariticipantIDTextFieldInComputerAudioTab = makeAudioWindowLabel(ui::Rect(20, 60, kAudioWindowWidth - 40, 20));
    m_autoJoinComputerAudioCheckBoxView = VMBackgroundView::create(ui::Rect(0, 0, kAudioWindowWidth, 50));
    m_autoJoinComputerAudioCheckBox = ui::Button::checkboxWithTitle({});
    m_autoJoinComputerAudioCheckBox->setFrameOrigin(ui::Point(20, 15));
    m_autoJoinComputerAudioCheckBoxView->addSubview(m_autoJoinComputerAudioCheckBox);
    // The list type is spelled out because the controls have different pointer types, from which a
    // plain braced list could not deduce a common one.
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> {
             m_echoDetectView, m_warningImageView, m_warningTextField, m_computerAudioButton,
             m_alreadyJoinedByPhoneButton, m_testComputerAudioButton, m_pariticipantIDTextFieldInComputerAudioTab,
             m_autoJoinComputerAudioCheckBoxView })
        m_computerAudioView->addSubview(view);
    // This button and the participant ID line start hidden and are then governed by
    // updateAlreadyJoinedByPhone(), which shows at most one of them at a time.
    m_alreadyJoinedByPhoneButton->setHidden(true);
    m_pariticipantIDTextFieldInComputerAudioTab->setHidden(true);
}

// The phone-binding view is made once the window has loaded
// (initTelBindView). The Call Me view holds the call view and the hang-up view on top of each
// other, the hang-up view hidden until a call runs.
void VMAudioInfoWindowController::buildTelephoneViews()
{
    // Must exist before buildCallInControls(), which reads its width and adds the controls to it.
    m_callInView = makeAudioTabPage();
    buildCallInControls();
    m_callOutView = makeAudioTabPage();
    m_callMeView = makeAudioTabPage();
    m_hangUpView = makeAudioTabPage();
    m_callMeButton = VMButton::create(ui::Rect(242, 100, 115, 36));
    // Has the same frame as the Call Me button but sits on the other view, so the button stays in
    // place when the views swap.
    m_hangupButton = VMButton::create(ui::Rect(242, 100, 115, 36));
    m_callMeView->addSubview(m_callMeButton);
    m_hangUpView->addSubview(m_hangupButton);
    for (const ui::ViewRef& view : { m_callMeView, m_hangUpView }) {
        // The hang-up view is added second and so lies on top; left visible, it would cover the
        // call view.
        m_callOutView->addSubview(view);
        view->setFrame(m_callOutView->bounds());
    }
    m_hangUpView->setHidden(true);
    buildCallMeControls();
}

void VMAudioInfoWindowController::buildThirdPartyPanel()
{
    // Covers the full 600 by 380, tab strip included. It is left without a parent on purpose:
    // is3rdPartyTeleViewShowing() takes having a parent to mean that the panel is showing.
    m_3rdPartyTeleContainer = VMBackgroundView::create(ui::Rect(0, 0, kAudioWindowWidth, kAudioWindowHeight));
    m_3rdPartyTeleTitleView = VMBackgroundView::create(ui::Rect(0, kAudioWindowHeight - 50, kAudioWindowWidth, 50));
    m_3rdPartyTeleTitleTextField = makeAudioWindowLabel(ui::Rect(10, 15, kAudioWindowWidth - 20, 20));
    m_3rdPartyTeleTitleView->addSubview(m_3rdPartyTeleTitleTextField);
    // Fills y 0 to 330, ending where the 50-point title bar begins.
    m_3rdPartyTeleInfoView = ui::TextView::create(ui::Rect(0, 0, kAudioWindowWidth, kAudioWindowHeight - 50));
    m_3rdPartyTeleContainer->addSubview(m_3rdPartyTeleTitleView);
    m_3rdPartyTeleContainer->addSubview(m_3rdPartyTeleInfoView);
}
