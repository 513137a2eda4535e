// The input: at most 1,024 characters, Enter sends over the route the
// meeting kind and the user's role dictate, Tab moves the focus; and the
// tip strip's error line.
#include "chat/window/VPChatInMeetingWindowCtrl.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "business/IVelaChatInWebinar.h"
#include "business/IVelaQAComponent.h"
#include "chat/VPChatInMeeting.h"
#include "chat/VPChatInMeetingTextView.h"
#include "chat/VPChatMessageHelper.h"
#include "chat/VPConfChatMgr.h"
#include "chat/recipients/VMChatListUserInfo.h"
#include "chat/window/privileges/VPChatMoreMenu.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "ui/Beep.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

using QorString = Qor::CStringT<char>;

// The role of a panelist in the recipient list.
constexpr int32_t kPanelistRole = 3;

// Strips both ends and leaves inner line breaks alone; sendInput relies on it to turn blank input
// into an empty string.
std::string trimmedText(const std::string& text)
{
    return base::stringByTrimmingCharactersInSet(text, base::CharacterSet::whitespaceAndNewlineCharacterSet());
}

// The first `count` UTF-16 units of the text (a pair is never split).
std::string prefixOfLength(const std::string& text, uint64_t count)
{
    // The count is in UTF-16 units but the string is UTF-8, so it must be converted to a byte
    // offset before cutting.
    return text.substr(0, base::utf8OffsetFromUtf16(text, count));
}

} // namespace

bool VPChatInMeetingWindowCtrl::shouldChangeTextInRange(ui::TextView& textView, base::Range range,
                                                        const std::optional<std::string>& replacement)
{
    if (&textView != m_inputTextView.get())
        return true;
    return shouldChangeInput(range, replacement);
}

// Returns true to let the text view make the change itself, false when the change is refused or
// has already been dealt with here.
bool VPChatInMeetingWindowCtrl::shouldChangeInput(base::Range range, const std::optional<std::string>& replacement)
{
    // Only a replacement that is exactly one newline sends. Pasted text that merely contains line
    // breaks goes through the length check like any other.
    if (replacement && *replacement == "\n") {
        sendInput();
        return false;
    }
    const std::string current = m_inputTextView->string();
    const uint64_t added = replacement ? base::utf16Length(*replacement) : 0;
    // Lengths are UTF-16 units, matching the range. With 1,020 units, 10 of them selected and 20
    // pasted, the result is 1,030, over the limit of 1,024.
    const uint64_t newLength = base::utf16Length(current) - range.length + added;
    if (newLength <= kMaxInputLength)
        return true;
    // A plain insertion that doesn't fit is refused whole, whereas replacing a selection is cut to
    // fit below.
    if (range.length == 0) {
        ui::beep();
        return false;
    }
    // A deletion is let through even if the text stays too long, so the user can always shorten
    // it.
    if (!replacement || replacement->empty())
        return true;
    const size_t from = base::utf8OffsetFromUtf16(current, range.location);
    const size_t to = base::utf8OffsetFromUtf16(current, range.location + range.length);
    const std::string result = current.substr(0, from) + *replacement + current.substr(to);
    // The cut falls at the end of the whole text, not of the pasted part: in the example above the
    // last 6 units go. The view's content is set here, so false must be returned or the
    // replacement would be applied twice.
    m_inputTextView->setString(prefixOfLength(result, kMaxInputLength));
    ui::beep();
    return false;
}

bool VPChatInMeetingWindowCtrl::doCommandBySelector(ui::TextView& textView, std::string_view selector)
{
    auto window = textView.window();
    if (selector == "insertTab:") {
        if (window)
            window->selectNextKeyView();
        // True marks the command as handled, so no tab character ends up in the input.
        return true;
    }
    if (selector == "insertBacktab:" && window)
        window->selectPreviousKeyView();
    return false;
}

// Checks the recipient, trims, sends, and clears the input unless it must stay for another try.
void VPChatInMeetingWindowCtrl::sendInput()
{
    // The recipient's row may have gone since it was chosen, as m_selectID outlives it. No JID is
    // passed, so this goes by the id alone.
    if (!canSendToUser(m_selectID, std::nullopt)) {
        showNotInSessionError();
        return;
    }
    const std::string text = trimmedText(m_inputTextView->string());
    if (text.empty())
        return;
    const SendResult result = sendText(text);
    if (result == SendResult::NotSent)
        return;
    IVelaQAComponent* qa = VMConfHelper::getQAComponent();
    // Reached with Failed only in webinars, since the meeting routes report Sent. The error is
    // shown and the text kept when the chat status is 0; otherwise the input is cleared as after a
    // success.
    if (result == SendResult::Failed && qa && qa->GetChatStatus() == 0) {
        showLeftInfo(VPBundleHelper::localizedString("Failed to send chat message"));
        return;
    }
    m_inputTextView->setString("");
}

// The route by meeting kind, role and recipient. Failed: a send of a route
// whose failure is reported came back NO; NotSent: nothing could be sent
// (the input stays); Sent: anything else.
VPChatInMeetingWindowCtrl::SendResult VPChatInMeetingWindowCtrl::sendText(const std::string& text)
{
    // The locked pointer keeps the manager alive until the send is done.
    auto manager = m_manager.lock();
    const auto& helper = manager ? manager->chatMessageHelper() : nullptr;
    if (!helper)
        return SendResult::NotSent;
    const auto reported = [](bool sent) { return sent ? SendResult::Sent : SendResult::Failed; };
    if (m_isWebinar && !VMConfHelper::getQAComponent())
        return SendResult::NotSent;
    // A webinar attendee has two destinations, so no row is looked up: any selection other than
    // All Panelists goes to Everyone.
    if (m_isWebinar && !m_isHost && !m_isPanelist)
        return reported(m_selectID == VPChatInMeeting::kToAllPanelists
                            ? helper->sendXmppChatToAllPanelists(text)
                            : helper->sendChatMsg(text, VPChatInMeeting::kToEveryone));
    // Without private chat the message goes to Everyone whatever m_selectID holds.
    if (!m_isWebinar && m_isPrivateOff) {
        helper->sendChatMsg(text, VPChatInMeeting::kToEveryone);
        return SendResult::Sent;
    }
    auto node = getItemByID(m_selectID);
    if (!node)
        return SendResult::NotSent;
    const auto userId = static_cast<uint32_t>(node->userID());
    if (!m_isWebinar) {
        helper->sendChatMsg(text, userId);
        return SendResult::Sent;
    }
    // All Panelists is not sent to its own id: the message is addressed to kToEveryone through
    // sendChatTo, with the extra flag set.
    if (m_selectID == VPChatInMeeting::kToAllPanelists)
        return reported(helper->sendChatTo(VPChatInMeeting::kToEveryone, text, true));
    if (node->userChatRole() == kPanelistRole || m_selectID == VPChatInMeeting::kToEveryone)
        return reported(helper->sendChatMsg(text, userId));
    return sendToWebinarAttendee(*helper, userId, text);
}

// A webinar attendee is written through the messaging service with a copy
// to all panelists, then shown in the meeting's chat. Without the
// attendee's messaging id nothing can be sent, and the input stays.
VPChatInMeetingWindowCtrl::SendResult VPChatInMeetingWindowCtrl::sendToWebinarAttendee(const VPChatMessageHelper& helper,
                                                                                       uint32_t userId,
                                                                                       const std::string& text) const
{
    IVelaQAComponent* qa = VMConfHelper::getQAComponent();
    const std::string jid = qa ? qa->GetJIDByUserId(userId).str() : std::string();
    if (jid.empty())
        return SendResult::NotSent;
    // The second send runs only if the first succeeded, so the meeting's chat never shows a
    // message the attendee was not sent. A failure of either one counts as Failed.
    const bool sent = helper.sendXmppChatToIndividual(jid, text, true)
        && helper.sendChatTo(VPChatInMeeting::kToEveryone, text, true, true, userId);
    return sent ? SendResult::Sent : SendResult::Failed;
}

void VPChatInMeetingWindowCtrl::showNotInSessionError()
{
    // Someone present but not listed can't be chatted with; someone no longer found has left. The
    // name comes from m_lastUserName because the row may be gone, and is empty if no recipient was
    // ever set.
    const char* format = isUserInSession(m_selectID) ? "You cannot chat with %@ during this meeting" : "%@ is not in this meeting";
    showLeftInfo(base::stringWithFormat(VPBundleHelper::localizedString(format), { m_lastUserName.value_or("") }));
}

void VPChatInMeetingWindowCtrl::showLeftInfo(const std::string& text)
{
    // The text is set before the strip appears, so an earlier message doesn't flash up.
    m_leftInfo->setStringValue(text);
    m_moreMenuActions->showTipPage("left", kTipStripSeconds);
}
