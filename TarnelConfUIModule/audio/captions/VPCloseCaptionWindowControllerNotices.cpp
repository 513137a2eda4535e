/*
 * Decides what the strip above the history shows, lays the window out to match, and shows or hides
 * the save bar. A notice stores its text and colours, sets the caption view's flag and calls
 * updateUI(); layoutNoticeStrip() then picks the notice, the link or the copied note and returns
 * the height left for the history. A shown notice also starts a timer that clears the flag and
 * lays out again. The save bar works apart from this, driven by pointer position, the bar's mode,
 * the saving permission and the accessibility setting.
 */
#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/captions/VPCloseCaptionView.h"
#include "audio/captions/VPCloseCaptionWindowController.h"
#include "chat/VPChatInMeetingTextView.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/Pasteboard.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

constexpr const char* kTypingNoticeHideNoticeKey = "hideNotificationLabel";
constexpr const char* kTypingNoticeCopyDoneKey = "makeCopyDoneNote:";
constexpr const char* kTypingNoticeCopiedText = "The URL has been copied to your clipboard";

ui::ColorRef typingNoticeRgbColor(int r, int g, int b) { return ui::Color::colorWithDeviceRed(r / 255.0, g / 255.0, b / 255.0, 1); }
ui::ColorRef typingNoticeGreenFill() { return typingNoticeRgbColor(200, 245, 155); }
ui::ColorRef typingNoticeGreenBorder() { return typingNoticeRgbColor(185, 235, 135); }

} // namespace

// ---- Notices ----

void VPCloseCaptionWindowController::showNotice(const char* text, const ui::ColorRef& fill, const ui::ColorRef& border)
{
    // Called for its effect: it makes the window if need be, so that the label and caption view
    // exist.
    window();
    if (!m_notification || !m_ccView)
        return;
    // This only stores the content. Visibility is settled in layoutNoticeStrip(), which can
    // therefore call this method without starting another layout.
    m_notification->setStringValue(VPBundleHelper::localizedString(text));
    m_ccView->setNotiFillColor(fill);
    m_ccView->setNotiBorderColor(border);
}

void VPCloseCaptionWindowController::setIsShowNotification(bool show)
{
    window();
    if (m_ccView)
        m_ccView->setIsShowNotification(show);
}

void VPCloseCaptionWindowController::showCCPrivilegeGetNotificaiton()
{
    showNotice("The host has assigned you to type Closed Caption.", typingNoticeGreenFill(), typingNoticeGreenBorder());
    // The flag has to be set before updateUI(), because the layout chooses between notice and link
    // by it.
    setIsShowNotification(true);
    updateUI();
}

void VPCloseCaptionWindowController::showCCPrvilegeLostNotification()
{
    showNotice("The host has selected another participant to type.", typingNoticeRgbColor(255, 230, 140), typingNoticeRgbColor(255, 220, 100));
    setIsShowNotification(true);
    // Besides showing the notice, this hides the input area once canEditCC() no longer holds.
    updateUI();
}

// Once per assignment: after the first line the typist sends.
void VPCloseCaptionWindowController::showBoardcastNotification()
{
    if (m_isNotNeedShowBroadcastNotif)
        return;
    // Hiding the notice does not clear this flag; setIsNotNeedShowBroadcastNotif(false) has to be
    // called before the notice can appear again.
    m_isNotNeedShowBroadcastNotif = true;
    const bool mainEdition = VMProductBuildMgr::isBuildForVelaUs();
    showNotice("Closed Caption is being broadcasted to all participants.",
               mainEdition ? typingNoticeGreenFill() : typingNoticeRgbColor(200, 250, 150), mainEdition ? typingNoticeGreenBorder() : typingNoticeRgbColor(190, 230, 160));
    // The box colours are given with each notice, but this text colour and font stay on the label
    // for later notices too.
    if (!mainEdition && m_notification) {
        m_notification->setTextColor(VMColor::colorWithRGBString("242424"));
        m_notification->setFont(ui::Font::systemFontOfSize(13));
    }
    setIsShowNotification(true);
    updateUI();
}

void VPCloseCaptionWindowController::hideNotificationLabel()
{
    setIsShowNotification(false);
    // With the flag cleared, the new layout brings back the link or the copied note, or gives the
    // strip's space to the history.
    updateUI();
}

void VPCloseCaptionWindowController::schedule2HideNotificationLabel()
{
    scheduleOnce(kTypingNoticeHideNoticeKey, kNoticeSeconds, [](VPCloseCaptionWindowController& self) { self.hideNotificationLabel(); });
}

// ---- Copying the captioning service's address ----

void VPCloseCaptionWindowController::onCopyUrl()
{
    auto manager = managers::closedCaptionMgr();
    const auto url = manager ? manager->getClosedCaptionGatewayURL() : std::nullopt;
    // Without a manager or an address the clipboard keeps its content and no note appears.
    if (!url)
        return;
    auto* pasteboard = ui::Pasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->setString(*url);
    makeCopyDoneNote(true);
    // Copying again within the 5 seconds restarts the wait, so the note stays for 5 seconds after
    // the last copy.
    scheduleOnce(kTypingNoticeCopyDoneKey, kCopyNoteSeconds, [](VPCloseCaptionWindowController& self) { self.makeCopyDoneNote(false); });
}

void VPCloseCaptionWindowController::makeCopyDoneNote(bool done)
{
    m_copyUrlDone = done;
    updateUI();
}

// ---- Layout ----

// The top strip: the notice, or (with a captioning service) the link or the
// copied note. Answers the history's height.
double VPCloseCaptionWindowController::layoutNoticeStrip(double captionHeight)
{
    auto manager = managers::closedCaptionMgr();
    const bool service = manager && manager->is3rdPartCCServerAvailable();
    if (!m_ccView->isShowNotification() && !service) {
        m_notification->setHidden(true);
        m_use3rdPartyCCServer->setHidden(true);
        // The 30 points are the save bar's. A caption height of 354 gives a history of 321 here,
        // and 354 - 35 - 30 = 289 when the strip is in use, which ends 5 points below the notice
        // box.
        return captionHeight - 3 - 30;
    }
    // A notice outranks both the link and the copied note, and it is shown with or without a
    // captioning service.
    if (m_ccView->isShowNotification()) {
        m_notification->setHidden(false);
        m_use3rdPartyCCServer->setHidden(true);
        // Each layout during a notice restarts its 10 seconds, so another updateUI() prolongs it.
        schedule2HideNotificationLabel();
    } else {
        m_notification->setHidden(!m_copyUrlDone);
        m_use3rdPartyCCServer->setHidden(m_copyUrlDone);
        if (m_copyUrlDone) {
            showNotice(kTypingNoticeCopiedText, typingNoticeGreenFill(), typingNoticeGreenBorder());
        } else {
            // Null colours make the caption view skip the box, so the link stands on plain white.
            m_ccView->setNotiFillColor(nullptr);
            m_ccView->setNotiBorderColor(nullptr);
        }
    }
    m_ccView->setNeedsDisplay(true);
    return captionHeight - 35 - 30;
}

void VPCloseCaptionWindowController::updateUI()
{
    auto shown = window();
    if (!shown || !m_ccView || !m_inputView || !m_textView)
        return;
    // Both sizes are read before the window is resized, since resizing it can stretch the areas;
    // the frames are set again from these values further down.
    const ui::Rect caption = m_ccView->frame();
    const double input = m_inputView->frame().size.height;
    const bool typist = canEditCC();
    m_inputView->setHidden(!typist);
    // With areas of 354 and 80 points the content is 354 + 80 + 1 = 435 for the typist and 354 + 1
    // = 355 for others.
    const double contentHeight = typist ? caption.size.height + input + 1 : caption.size.height + 1;
    const double captionHeight = typist ? caption.size.height : caption.size.height + 1;
    const double historyHeight = layoutNoticeStrip(captionHeight);
    // The height is changed on the content rectangle and converted back, so the title bar is not
    // counted as content.
    ui::Rect content = shown->contentRectForFrameRect(shown->frame());
    content.size.height = contentHeight;
    shown->setFrame(shown->frameRectForContentRect(content), true);
    // The split view lays its areas out from the top: the caption area keeps its height.
    m_ccView->setFrame(ui::Rect(0, 0, caption.size.width, caption.size.height));
    // The hidden input gets its frame too: its height is read from here at the next updateUI(),
    // and so survives until the user types again.
    m_inputView->setFrame(ui::Rect(0, caption.size.height + 1, caption.size.width, input));
    m_historyScrollView->setFrame(ui::Rect(caption.origin.x, 30, caption.size.width, historyHeight));
    // The history is as tall as its text or the part of it shown, whichever
    // is taller: kept at the height it was made with, it would outgrow a
    // shorter area and scrolling to its end would push the first captions
    // out of sight over blank space.
    m_textView->setMinSize({ 0, m_historyScrollView->contentSize().height });
    // Each layout ends at the newest caption, even if the reader had scrolled back.
    m_textView->scrollToEndOfDocument();
}

// ---- Save bar ----

bool VPCloseCaptionWindowController::canShowSaveBar() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // An empty history leaves nothing to save, and a missing helper counts as no permission.
    return m_textView && m_textView->textStorage()->length() > 0 && helper && helper->isCanSaveClosedCaption();
}

void VPCloseCaptionWindowController::showSaveBarWhenAllowed()
{
    // This works both ways: a bar already showing is hidden if saving is no longer possible.
    if (m_saveToolbar)
        m_saveToolbar->setHidden(!canShowSaveBar());
}

bool VPCloseCaptionWindowController::autoHideAllowed() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without the helper, hiding is allowed.
    return !(helper && helper->isAccessibilityNotAllowAutoHidden());
}

bool VPCloseCaptionWindowController::isMouseOverHistory(ui::Point pointInCaptionView) const
{
    if (!m_historyScrollView)
        return false;
    // The scroll view is a direct subview of the caption view, so its frame and the point share
    // the same coordinates.
    return ui::rectContainsPoint(m_historyScrollView->frame(), pointInCaptionView);
}

void VPCloseCaptionWindowController::loopInputWith(const ui::ViewRef& view)
{
    if (!m_inputTextView || !view)
        return;
    // The two views point at each other, so Tab goes from the input to the bar's button and back.
    m_inputTextView->setNextKeyView(view);
    view->setNextKeyView(m_inputTextView);
}

void VPCloseCaptionWindowController::mouseMoved(const ui::Event& event)
{
    // Once the bar is showing, further movement needs no work.
    if (!m_saveToolbar || !m_saveToolbar->isHidden() || !m_ccView)
        return;
    if (isMouseOverHistory(m_ccView->convertPointFromView(event.locationInWindow(), nullptr)))
        showSaveBarWhenAllowed();
}

void VPCloseCaptionWindowController::mouseEnteredView(ui::View&)
{
    // Outside save mode, entry and exit leave the bar as it is, so its Show in Finder button does
    // not vanish with the pointer.
    if (m_saveToolbar && m_saveToolbar->isSaveMode())
        showSaveBarWhenAllowed();
}

void VPCloseCaptionWindowController::mouseExitedView(ui::View&)
{
    if (m_saveToolbar && m_saveToolbar->isSaveMode() && autoHideAllowed())
        m_saveToolbar->setHidden(true);
}

void VPCloseCaptionWindowController::ccSaveToolbarModeChanged(VMCCSaveToolBar& bar)
{
    if (!bar.isSaveMode()) {
        loopInputWith(bar.showInFinderButton());
        return;
    }
    auto shown = isWindowLoaded() ? window() : nullptr;
    bool overHistory = false;
    // Entry and exit were ignored while the bar was out of save mode, so the pointer's present
    // position is asked for instead of relying on the last event.
    if (shown && m_ccView) {
        const ui::Point inWindow = shown->mouseLocationOutsideOfEventStream();
        overHistory = isMouseOverHistory(m_ccView->convertPointFromView(inWindow, nullptr));
    }
    if (overHistory)
        showSaveBarWhenAllowed();
    else if (autoHideAllowed())
        bar.setHidden(true);
    loopInputWith(bar.saveButton());
}

void VPCloseCaptionWindowController::updateCCSaveToolBarVisibleWhenVoiceOverOn()
{
    if (autoHideAllowed() || !m_saveToolbar || !m_saveToolbar->isHidden())
        return;
    showSaveBarWhenAllowed();
    // The bar may still be hidden if there is no text or no permission; the focus loop is then
    // left alone, so that it does not lead to a hidden button.
    if (!m_saveToolbar->isHidden())
        loopInputWith(m_saveToolbar->saveButton());
}
