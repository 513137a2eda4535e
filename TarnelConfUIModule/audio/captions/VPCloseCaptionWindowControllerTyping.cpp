#include "VCommonUI/VMChatTextView.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/captions/CaptionText.h"
#include "audio/captions/VMCCRecvWndCtrl.h"
#include "audio/captions/VPCloseCaptionView.h"
#include "audio/captions/VPCloseCaptionWindowController.h"
#include "business/IQorConfMgrAPI.h"
#include "chat/VPChatInMeetingTextView.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

// Only the typist edits, and only the input box. A replacement that would
// take the input past its limit goes in cut to what fits, as an edit of its
// own, and the asked one is refused.
bool VPCloseCaptionWindowController::shouldChangeTextInRange(ui::TextView& view, base::Range range,
                                                             const std::optional<std::string>& replacement)
{
    if (!canEditCC() || &view != m_inputTextView.get())
        return false;
    if (!replacement)
        return true;
    const auto fitting =
        captions::fittingReplacement(view.textStorage()->length(), range.length, *replacement, kMaxInputLength);
    if (!fitting)
        return true;
    if (!fitting->empty())
        view.replaceCharactersInRange(range, *fitting);
    return false;
}

// Live text: the whole input as typed, without paragraph separators.
void VPCloseCaptionWindowController::textDidChange(ui::TextView& view)
{
    if (&view != m_inputTextView.get())
        return;
    if (auto* conference = VMConfHelper::getConfApi())
        conference->SendCCRealtimeText(IQorConfMgrAPI::QorString(captions::removingParagraphSeparators(view.string())));
}

bool VPCloseCaptionWindowController::doCommandBySelector(ui::TextView& view, std::string_view selector)
{
    if (!canEditCC() || &view != m_inputTextView.get())
        return false;
    if (selector == "insertNewline:") {
        onSend();
        m_inputTextView->setString({});
        return true;
    }
    if (selector == "insertTab:") {
        if (auto shown = window())
            shown->selectKeyViewFollowingView(m_inputTextView);
        return true;
    }
    return false;
}

void VPCloseCaptionWindowController::onSend()
{
    if (!m_inputTextView)
        return;
    const std::string line = captions::removingParagraphSeparators(captions::trimmed(m_inputTextView->string()));
    auto manager = managers::closedCaptionMgr();
    if (!manager || !manager->onSendCCContent(line))
        return;
    if (auto viewer = manager->ccRecvWndCtrl())
        viewer->addSelfSendMsg(line);
    // With a captioning service the history holds only what comes back from it.
    if (!manager->is3rdPartCCServerAvailable())
        appendHistory(line + std::string(captions::kParagraphSeparator));
    showBoardcastNotification();
    updateUI();
    if (m_ccView)
        m_ccView->setNeedsDisplay(true);
    updateCCSaveToolBarVisibleWhenVoiceOverOn();
}

void VPCloseCaptionWindowController::appendHistory(const std::string& line)
{
    if (!m_textView)
        return;
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(12);
    attributes.foregroundColor = ui::Color::blackColor();
    attributes.paragraphStyle = m_paragraphStyle;
    m_textView->appendAttributedString(ui::AttributedString(line, attributes));
    m_textView->scrollToEndOfDocument();
}

// Every caption line the manager passes on, shown or not: line feeds go too.
void VPCloseCaptionWindowController::onReceive(const std::string& text, const std::optional<std::string>&)
{
    window();
    appendHistory(captions::captionLine(text, true));
    updateCCSaveToolBarVisibleWhenVoiceOverOn();
}

void VPCloseCaptionWindowController::loadHistoryMsg(const std::string& text)
{
    window();
    appendHistory(text + std::string(captions::kParagraphSeparator));
}

// A key that reached the window puts the focus back in the input box and,
// typed without modifiers over a selection, goes in as one edit.
void VPCloseCaptionWindowController::retainFocuse(const ui::Event& event)
{
    auto shown = window();
    if (!m_inputTextView || !shown || shown->firstResponder() == m_inputTextView)
        return;
    shown->makeFirstResponder(m_inputTextView);
    const bool plain = (event.modifierFlags() & ui::Modifier::DeviceIndependentMask) == 0;
    const auto& ranges = m_inputTextView->selectedRanges();
    if (event.characters().empty() || !plain || ranges.empty())
        return;
    m_inputTextView->replaceCharactersInRange(ranges.front(), event.characters());
}
