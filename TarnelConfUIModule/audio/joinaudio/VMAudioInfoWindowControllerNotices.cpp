// What the join-audio window shows over its tabs: the echo notice, the
// arrow tip at the join button, the call status strip and the telephony
// provider's panel.
#include "audio/joinaudio/VMAudioInfoWindowController.h"

#include <cmath>

#include "VCommonUI/VMDialogTipView.h"
#include "VCommonUI/VMTipWindow.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/joinaudio/VMAudioTabView.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

// The tip points at the join button from its right.
constexpr int kJoinAudioTipSide = 2;
constexpr double kJoinAudioTipDistance = 5;

// Builds the text that the tip window wraps. The same attributes are used for measuring and for
// drawing, so the computed width matches the text shown.
std::shared_ptr<VMDialogTipView> joinAudioTipContent()
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont("SFUIText-Italic", 13);
    attributes.foregroundColor = ui::Color::colorWithCalibratedRed(57.0 / 255, 57.0 / 255, 57.0 / 255, 1);
    const ui::AttributedString text(VPBundleHelper::localizedString("To hear others,\nclick the Join Audio button."), attributes);
    auto content = VMDialogTipView::create(text);
    // Rounds the measured width up before adding 10 points of slack, so a fraction cannot force an
    // extra line break: a width of 170.3 would give 171 + 10 = 181.
    content->setMinWidth(std::ceil(ui::TextMeasurer::shared()->sizeOfString(text).width) + 10);
    content->updateUI();
    return content;
}

} // namespace

// ---- The echo notice ----

void VMAudioInfoWindowController::showFeedbackErrorInfo(const std::string& text)
{
    // An empty text is ignored altogether: it neither raises the notice nor clears one already
    // showing. Clearing is the job of hideFeedbackErrorInfo().
    if (text.empty())
        return;
    m_feedbackErrorDetected = true;
    m_echoDetectTextField->setStringValue(text);
    updateAudioType();
}

void VMAudioInfoWindowController::hideFeedbackErrorInfo()
{
    // Only the flag is reset; the old text stays in the hidden field until the next notice
    // replaces it.
    m_feedbackErrorDetected = false;
    updateAudioType();
}

void VMAudioInfoWindowController::updateAudioType()
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    // Without the user's own entry the notice keeps its present visibility. The flag is kept, so a
    // later call applies it once the user is known.
    if (users && users->getMySelf())
        m_echoDetectView->setHidden(!m_feedbackErrorDetected);
}

void VMAudioInfoWindowController::hideCallStatusTip()
{
    m_statusTextField->setStringValue({});
    m_statusView->setHidden(true);
}

// ---- The arrow tip at the join button ----

bool VMAudioInfoWindowController::shouldShowJoinIndicatorTip()
{
    // window() is asked only after isWindowLoaded() says yes; before that the pointer is null and
    // the answer is no.
    auto shown = isWindowLoaded() ? window() : nullptr;
    auto audio = managers::audioMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // A missing audio manager counts as not joined and a missing helper as tip not done, so
    // neither prevents the tip. The done mark is set by onVoip() when the user presses the join
    // button.
    return shown && shown->isVisible() && isComputerTabSelect() && !(audio && audio->isJoinAudio())
        && !(helper && helper->isConnectVOIPTIPDone());
}

void VMAudioInfoWindowController::showJoinIndicatorTip()
{
    // Can be called at any time: when the conditions no longer hold, a tip left from an earlier
    // call is removed instead of staying on screen.
    if (!shouldShowJoinIndicatorTip()) {
        removeJoinIndicatorTip();
        return;
    }
    auto tips = managers::tipsMgr();
    if (!tips)
        return;
    // Reuses the tip registered under the tag, so repeated calls do not stack up several windows.
    if (auto existing = tips->getIndicatorTipWithTag(kJoinIndicatorTipTag)) {
        tips->showIndicatorTip(existing, window(), 0);
        return;
    }
    buildJoinIndicatorTip();
}

void VMAudioInfoWindowController::buildJoinIndicatorTip()
{
    // Relies on showJoinIndicatorTip() having checked that the manager exists; call it only from
    // there or after the same check.
    auto tips = managers::tipsMgr();
    const ui::Rect anchor = tips->getTipArrowBaseRectWithTag(kJoinIndicatorTipTag);
    // The middle of the anchor's right edge. An anchor at (150, 140) of size 300 by 44 gives (450,
    // 162).
    const ui::Point point(anchor.origin.x + anchor.size.width, anchor.origin.y + anchor.size.height / 2);
    auto tip = VMTipWindow::create(joinAudioTipContent(), point, window(), kJoinAudioTipSide, kJoinAudioTipDistance);
    // The tag is what the show, hide and remove methods use to find this tip again.
    tip->setTag(kJoinIndicatorTipTag);
    tip->setBorderColor(ui::Color::blackColor()->colorWithAlphaComponent(0.1));
    tip->setViewBackgroundColor(ui::Color::whiteColor());
    tip->setViewMargin(12);
    tip->setBorderWidth(1);
    tip->setCornerRadius(3);
    tip->setHasArrow(true);
    tip->setDrawsRoundCornerBesizeArrow(true);
    tip->setArrowBaseWidth(14);
    tip->setArrowHeight(6);
    tip->setArrowMargin(9.6);
    tip->setHasShadow(true);
    tip->reDisplay();
    tips->showIndicatorTip(tip, window(), 0);
}

void VMAudioInfoWindowController::hideJoinIndicatorTip()
{
    auto tips = managers::tipsMgr();
    // Only orders the window out and does not ask the manager to drop the tip, unlike
    // removeJoinIndicatorTip(). Without a manager the tip is null and nothing happens.
    if (auto tip = tips ? tips->getIndicatorTipWithTag(kJoinIndicatorTipTag) : nullptr)
        tip->orderOut();
}

void VMAudioInfoWindowController::removeJoinIndicatorTip()
{
    if (auto tips = managers::tipsMgr())
        tips->removeIndicatorTipWithTag(kJoinIndicatorTipTag);
}

// ---- The telephony provider's panel ----

void VMAudioInfoWindowController::show3rdParyTeleView()
{
    // Cleared before the window is checked, so the flag changes even when there is no window to
    // show the panel in.
    m_shouldShowNoAudioWarning = false;
    auto shown = window();
    if (!shown)
        return;
    auto content = shown->contentView();
    // Added last to the content view, so the panel lies over the tab strip, the container and the
    // status strip.
    content->addSubview(m_3rdPartyTeleContainer);
    // Taken from the content view at each showing, so the panel fills it whatever size it has by
    // then.
    m_3rdPartyTeleContainer->setFrame(content->bounds());
}

void VMAudioInfoWindowController::hide3rdPartyTeleView()
{
    // The check makes a second call harmless. The member keeps the panel alive after removal, with
    // its text, ready to be shown again.
    if (m_3rdPartyTeleContainer->superview())
        m_3rdPartyTeleContainer->removeFromSuperview();
}

bool VMAudioInfoWindowController::is3rdPartyTeleViewShowing() const { return m_3rdPartyTeleContainer->superview() != nullptr; }

void VMAudioInfoWindowController::update3rdPartyWithInfo(const std::string& info)
{
    // The instructions read in the system font of size 15.
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(15);
    const std::string text = info.empty() ? VPBundleHelper::localizedString("No 3rd-party telephony info.") : info;
    // Replaces the whole text and does not depend on the panel being shown, so the instructions
    // can be set before show3rdParyTeleView().
    m_3rdPartyTeleInfoView->textStorage()->setAttributedString(ui::AttributedString(text, attributes));
}
