// The message list: messages grouped under headers, links, the history,
// the new-message reminder and clicks on names in headers.
#include "chat/window/VPChatInMeetingWindowCtrl.h"

#include <algorithm>
#include <cctype>

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMNewMessageReceivedView.h"
#include "base/TextLinkDetector.h"
#include "base/Strings.h"
#include "chat/VPChatInMeeting.h"
#include "chat/VPChatInMeetingTextView.h"
#include "chat/VPChatMessageHelper.h"
#include "chat/VPConfChatMgr.h"
#include "chat/recipients/VMChatListUserInfo.h"
#include "chat/window/files/VPChatFileTransfer.h"
#include "core/VPConfHelper.h"
#include "VCommonUI/VMCustomMenu.h"
#include "VCommonUI/VMUILibPopupDlg.h"
#include "ui/ClipView.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/ScrollView.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "VCommonUI/VPUserListVideoUserInfo.h"

namespace {

// Turns chat messages into attributed text at the end of m_textView and handles clicks on what is
// shown there. Messages come through receiveMessage or, while the view is empty, from the helper's
// history through reloadMessages; both lead to addTextMessage or addFileMessage. Grouping relies
// on m_lastMessage, m_lastDate and m_totleLength, carried from one message to the next, so
// messages have to be added in order. The unread reminder follows the scroll position, and a click
// on a name in a header leads to the choice of a recipient.
constexpr const char* kLineSeparator = "\u2028";
constexpr const char* kParagraphSeparator = "\u2029";
// The system version from which the platform's link detector is used.
constexpr int kFirstDetectorSystemVersion = 7;

// The schemes that become links in what participants type: web pages and
// mail; anything else (an application's own scheme, files) stays text.
bool isLinkableScheme(const std::string& scheme)
{
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// The range counts UTF-16 units, like the text's length, not bytes. Attributes are added to those
// already there, so font and paragraph style survive.
void addLink(ui::AttributedString& text, base::Range range, const std::string& url)
{
    ui::TextAttributes link;
    link.link = url;
    link.foregroundColor = ui::Color::systemBlueColor();
    text.addAttributes(link, range);
}

// The first "http://" or "https://" at or after `from`, without regard to case.
size_t findWebAddress(const std::string& lowered, size_t from)
{
    const size_t http = lowered.find("http://", from);
    const size_t https = lowered.find("https://", from);
    // npos is the largest size_t, so the minimum picks the scheme that was found and is npos when
    // neither was.
    return std::min(http, https);
}

size_t findSpace(const std::string& text, size_t from)
{
    return text.find_first_of(" \t\n\r\f\v", from);
}

int systemMinorVersion()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without a helper the 0 lies below kFirstDetectorSystemVersion, so parseURLs falls back to
    // its own scan.
    return helper ? helper->getSystemVersion() : 0;
}

std::shared_ptr<VPChatMessageHelper> helperOf(const std::weak_ptr<VPConfChatMgr>& manager)
{
    // An expired manager and a manager without a helper both give null, so callers need one test.
    auto owner = manager.lock();
    return owner ? owner->chatMessageHelper() : nullptr;
}

} // namespace

void VPChatInMeetingWindowCtrl::receiveMessage(const std::shared_ptr<VPChatInMeeting>& message)
{
    if (!message)
        return;
    auto* confHelper = VPConfHelper::sharedConfHelper();
    if (confHelper && confHelper->canSaveChat() && m_saveMenuItem && !m_saveMenuItem->isEnabled())
        m_saveMenuItem->setEnabled(true);
    // Read before anything is appended, because new text moves the end and the view would no
    // longer count as being there.
    const bool followedEnd = m_textView->shouldAutoScroll();
    if (!m_textView->string().empty()) {
        if (message->isFile())
            addFileMessage(message);
        else
            addTextMessage(message);
    } else {
        // An empty view is filled from the helper's history instead of from this message alone, so
        // the message shows up here by being in that history.
        if (auto helper = helperOf(m_manager))
            helper->updateChattedAttendees();
        reloadMessages();
    }
    showReminderFor(followedEnd, *message);
    const bool popupShown = m_userlistPopupDlg && m_userlistPopupDlg->isVisible();
    // A private message makes its sender the recipient, but not when someone other than everyone
    // is chosen, text has been typed or the pop-up is open; otherwise a half-written message could
    // change its addressee.
    if (message->messageType() == VPChatInMeeting::kPrivately && m_selectID == VPChatInMeeting::kToEveryone
        && m_inputTextView->string().empty() && !popupShown)
        selectFriendById(message->sendID(), std::nullopt, true);
}

void VPChatInMeetingWindowCtrl::showReminderFor(bool followedEnd, const VPChatInMeeting& message)
{
    auto& reminder = *m_newMessageRemindView;
    // One's own message scrolls to the end even when the reader had scrolled up; other messages
    // then only raise the count.
    if (followedEnd || message.isSelfSend()) {
        m_textView->scrollToEndOfDocument();
        reminder.setUnreadMessage(0);
        reminder.setHidden(true);
        return;
    }
    reminder.setUnreadMessage(reminder.unreadMessage() + 1);
    auto frame = reminder.frame();
    const double width = reminder.getStringWidth();
    // The width is measured after the new count is set, and the right edge stays in place: x 300
    // and width 80 with a new width of 100 give x 280, still ending at 380.
    frame.origin.x += frame.size.width - width;
    frame.size.width = width;
    reminder.setFrame(frame);
    reminder.setHidden(false);
    reminder.setNeedsDisplay(true);
}

void VPChatInMeetingWindowCtrl::reloadMessages()
{
    auto helper = helperOf(m_manager);
    // Filling is limited to an empty view, so a repeated call cannot show the history twice.
    if (!m_textView->string().empty() || !helper)
        return;
    const int32_t count = helper->getMessageCount();
    if (count <= 0)
        return;
    auto* confHelper = VPConfHelper::sharedConfHelper();
    auto me = confHelper ? confHelper->getMyUserInfo() : nullptr;
    for (int32_t index = 0; index < count; ++index) {
        bool isNotification = false;
        const auto messageId = helper->getMessageIDByIndex(static_cast<uint32_t>(index), &isNotification);
        // Entries without an id or a message are skipped, and the rest of the history still loads.
        if (!messageId || messageId->empty())
            continue;
        auto message = helper->getMessageByID(*messageId);
        if (!message)
            continue;
        // A non-null me implies a non-null confHelper. The JID comparison needs a JID of one's
        // own, so two missing JIDs don't count as a match. The mark must be set before the message
        // is added, because the header copies it.
        if (me && ((confHelper->isSameUser(static_cast<uint32_t>(message->receiveID()), me->userID()))
                   || (me->JID() && me->JID() == message->receiveJID())))
            message->setIsSendToMe(true);
        if (message->isFile())
            addFileMessage(message);
        else
            addTextMessage(message);
    }
}

// A text line: joins the group of the last message (same sender, type and
// receiver, within 300 seconds of the group's header and 256 characters of
// text), or starts a new group under a header of its own.
void VPChatInMeetingWindowCtrl::addTextMessage(const std::shared_ptr<VPChatInMeeting>& message)
{
    if (!message || !message->messageContent())
        return;
    const std::string& content = *message->messageContent();
    const std::string trimmed = base::stringByTrimmingCharactersInSet(content, base::CharacterSet::whitespaceAndNewlineCharacterSet());
    // Inner line breaks become line separators, which keeps the whole message in one paragraph;
    // the paragraph separator closes it, so paragraph spacing applies between messages and not
    // between their lines.
    ui::AttributedString text(base::stringByReplacingOccurrencesOfString(trimmed, "\n", kLineSeparator) + kParagraphSeparator,
                              m_textAttribute);
    const auto contentLength = static_cast<int32_t>(base::utf16Length(content));
    const bool sameGroup = m_lastMessage && m_lastMessage->sendID() == message->sendID()
        && m_lastMessage->messageType() == message->messageType() && m_lastMessage->receiveID() == message->receiveID();
    bool needsHeader = true;
    if (sameGroup) {
        // Lengths are those of the untrimmed content in UTF-16 units. Messages of 100, 120 and 50
        // add up to 100, 220 and 270; the third passes 256, gets a header and restarts the sum at
        // 50.
        m_totleLength += contentLength;
        // m_lastDate belongs to the group's header, not to the previous message: with messages at
        // 0, 200 and 310 seconds the third starts a new group although it follows the second by
        // 110. A missing date on either side also brings a header.
        const bool withinTime = m_lastDate && message->date() && message->date()->timeIntervalSinceDate(*m_lastDate) <= kGroupSeconds;
        needsHeader = !(withinTime && m_totleLength <= kGroupMaxLength);
    }
    if (needsHeader) {
        m_totleLength = contentLength;
        addHeaderFrom(message);
    }
    ui::TextAttributes style;
    style.paragraphStyle = contentParagraphStyle();
    text.addAttributes(style, base::Range { 0, text.length() });
    // Links come after the paragraph style and the colour of m_textAttribute, so their blue is the
    // one that shows.
    parseURLs(text);
    m_lastMessage = message;
    m_textView->appendAttributedString(text);
}

void VPChatInMeetingWindowCtrl::addHeaderFrom(const std::shared_ptr<VPChatInMeeting>& message)
{
    if (!message)
        return;
    // Set before the check for content, so the time of the group restarts even when no header is
    // drawn. A file message gets its header without having text.
    m_lastDate = message->date();
    if ((!message->messageContent() || message->messageContent()->empty()) && !message->isFile())
        return;
    VMPTIMInMeetingHeaderCell::Values values;
    values.isWebinar = m_isWebinar;
    values.isAttendee = m_isAttendee;
    values.sendName = message->sendName().value_or("");
    values.receiveName = message->receiveName().value_or("");
    values.sendID = message->sendID();
    values.receiveID = message->receiveID();
    values.date = message->date();
    values.isSelfSend = message->isSelfSend();
    values.style = message->messageType();
    values.sendJID = message->sendJID();
    values.receiveJID = message->receiveJID();
    values.isSendToMe = message->isSendToMe();
    ui::TextAttachment attachment;
    // The whole header is one attachment in the text. Its cell carries the names, ids and JIDs
    // that clickedOnCell later reads to find out who was clicked.
    attachment.cell = VMPTIMInMeetingHeaderCell::create(std::move(values), self<VPChatInMeetingWindowCtrl>());
    auto header = ui::AttributedString::withAttachment(attachment);
    header.append(kParagraphSeparator, m_textAttribute);
    ui::ParagraphStyle style = ui::ParagraphStyle::defaultParagraphStyle();
    style.setLineSpacing(0);
    style.setParagraphSpacing(0);
    style.setParagraphSpacingBefore(12);
    ui::TextAttributes paragraph;
    paragraph.paragraphStyle = style;
    header.addAttributes(paragraph, base::Range { 0, header.length() });
    m_textView->appendAttributedString(header);
}

// Web and mail addresses become links. From system version 7 the
// platform's detector finds them; before, a scan for "http://" and
// "https://" that stops at white space.
void VPChatInMeetingWindowCtrl::parseURLs(ui::AttributedString& text) const
{
    const std::string& string = text.string();
    if (systemMinorVersion() >= kFirstDetectorSystemVersion) {
        for (const auto& match : base::TextLinkDetector::matchesInString(string))
            if (isLinkableScheme(match.scheme))
                addLink(text, match.range, match.url);
        return;
    }
    const uint64_t length = text.length();
    // One unit is just the closing paragraph separator, so there is nothing to scan.
    if (length <= 1)
        return;
    // Leaves out the closing separator, which findSpace doesn't stop at and which would otherwise
    // end up in a link at the end of the message. The length is in UTF-16 units and substr counts
    // bytes, hence the conversion.
    const std::string scanned = string.substr(0, base::utf8OffsetFromUtf16(string, length - 1));
    std::string lowered = scanned;
    // Lowering byte by byte keeps the length, so a position found in the lowered copy is valid in
    // the original, from which the address is cut with its case intact.
    for (auto& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t position = 0;
    while (position < scanned.size()) {
        const size_t start = findWebAddress(lowered, position);
        if (start == std::string::npos)
            return;
        const size_t space = findSpace(scanned, start);
        const size_t end = space == std::string::npos ? scanned.size() : space;
        const std::string address = scanned.substr(start, end - start);
        if (address.size() > address.find("://") + 3) {
            const uint64_t from = base::utf16OffsetFromUtf8(scanned, start);
            addLink(text, base::Range { from, base::utf16OffsetFromUtf8(scanned, end) - from }, address);
        }
        // The end lies beyond the start just found, so the loop moves on even when no link was
        // added.
        position = end;
    }
}

void VPChatInMeetingWindowCtrl::boundsDidChange()
{
    if (!m_newMessageRemindView || m_newMessageRemindView->isHidden())
        return;
    const auto visible = m_textScrollView->documentVisibleRect();
    // Coming within kReminderEndDistance of the end counts as having read the messages, so the
    // unread count starts over.
    if (visible.origin.y + visible.size.height >= m_textView->frame().size.height - kReminderEndDistance) {
        m_newMessageRemindView->setUnreadMessage(0);
        m_newMessageRemindView->setHidden(true);
    }
    m_newMessageRemindView->setNeedsDisplay(true);
}

void VPChatInMeetingWindowCtrl::newMessageReceivedViewClicked(VMNewMessageReceivedView&)
{
    // Scrolls without touching the count; boundsDidChange clears it when the visible part reaches
    // the end.
    m_textView->scrollToEndOfDocument();
}

bool VPChatInMeetingWindowCtrl::hitNameArea(const VMPTIMInMeetingHeaderCell::NameArea& area, ui::Point point,
                                            const ui::Rect& cellFrame) const
{
    // The name limits the hit sideways, the cell gives it its height: a cell at x 10 with an area
    // at 40, 60 wide, reacts from 50 to 110 over the full height of the header.
    const ui::Rect hit(cellFrame.origin.x + area.rect.origin.x, cellFrame.origin.y, area.rect.size.width, cellFrame.size.height);
    return ui::rectContainsPoint(hit, point);
}

void VPChatInMeetingWindowCtrl::chooseFromHeader(const VMPTIMInMeetingHeaderCell::NameArea& area, bool withJid)
{
    // Remembered before the permission check, so the name is stored even when that person can't be
    // chosen.
    m_lastUserName = area.name;
    const auto jid = withJid ? area.jid : std::nullopt;
    if (!canSendToUser(area.userId, jid))
        return;
    // Set ahead of the selection so that the flag is already in place while selectFriendById runs.
    m_shouldMakeselfFirstResponder = true;
    selectFriendById(area.userId, jid, false);
}

// A click on a name in a header of the list chooses that person.
void VPChatInMeetingWindowCtrl::clickedOnCell(ui::TextView& textView, const std::shared_ptr<ui::TextAttachmentCell>& cell,
                                              const ui::Rect& cellFrame, uint64_t)
{
    auto header = std::dynamic_pointer_cast<VMPTIMInMeetingHeaderCell>(cell);
    auto window = textView.window();
    if (&textView != m_textView.get() || !window)
        return;
    const ui::Point inWindow = window->convertPointFromScreen(ui::Event::mouseLocation());
    // The mouse position goes from screen to window to text view, because cellFrame is compared
    // with it in the text view's coordinates.
    const ui::Point point = m_textView->convertPointFromView(inWindow, nullptr);
    if (!header) {
        // Cells that are no header go to the file collaborator, with the point already converted.
        m_fileTransfer->clickedOnCell(cell, cellFrame, point);
        return;
    }
    if (hitNameArea(header->firstArea(), point, cellFrame))
        return chooseFromHeader(header->firstArea(), true);
    // A negative user id marks an unused area and ends the search, so the third area is looked at
    // only when the second is in use.
    if (header->secondArea().userId < 0)
        return;
    if (hitNameArea(header->secondArea(), point, cellFrame))
        return chooseFromHeader(header->secondArea(), true);
    if (header->thirdArea().userId < 0)
        return;
    // The third area is chosen by user id alone; its JID is dropped.
    if (hitNameArea(header->thirdArea(), point, cellFrame))
        chooseFromHeader(header->thirdArea(), false);
}
