// The content run of a message: which builder a message goes to, text and
// system messages, the sender header, the resend run and the line that
// tells that older messages were removed.
#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VMPTIMHeaderCell.h"
#include "VCommonUI/VMPTIMNoticeCells.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/ChatPaneColours.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "chatview/list/RunKeys.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMChatXMLMessageBody.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Color.h"
#include "ui/Font.h"

using namespace chat_runs;

namespace {

using MessageRef = VMChatMessagesTextView::MessageRef;
using chat_pane::calibrated;

// An encrypted message counts as undecrypted until it is decoded, whether decoding is pending or
// has failed. The message state tells these cases apart.
bool isUndecrypted(const VMMessageAdapter& message) { return message.isE2EMessage && !message.isE2EMessageDecoded(); }

} // namespace

VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromMessage(const MessageRef& message)
{
    if (!message)
        return {};
    // This comes before the type switch on purpose of order: an undecrypted or unsupported picture
    // or file must not reach a builder that would read its media fields, so it is shown as text
    // whatever its type.
    if (!message->m_isSupportedMessage || isUndecrypted(*message))
        return contentStringFromTextMessage(message);
    switch (message->m_msgType) {
    case 1: case 5: case 6: case 2:
        return contentStringFromImageOrAudioMessage(message);
    case 10:
        return contentStringFromFileMessage(message);
    case 13:
        return contentStringFromCodeSnippetMessage(message);
    case 12:
        return contentStringFromGiphyMessage(message);
    case 50: case 51: case 52: case 53:
        return contentStringFromCallMessage(message);
    // Types 11, 14, 70 and 71 arrive here as well; the text builder sorts them out itself.
    default:
        return contentStringFromTextMessage(message);
    }
}

// The body to show, after the invitation and encryption rules.
VMChatMessagesTextView::Text VMChatMessagesTextView::prepareTextBody(const MessageRef& message, bool& decrypting)
{
    // The chosen text is written back into the message, not just returned, so later readers of
    // m_msgBody, such as addFailedMessage, see the replaced body.
    const std::string sender = message->m_senderName.value_or("");
    if (message->m_msgType == 70)
        message->m_msgBody =
            base::stringWithFormat(VPBundleHelper::localizedString("%@ is inviting you to chat."), { sender });
    else if (message->m_msgType == 71)
        message->m_msgBody =
            base::stringWithFormat(VPBundleHelper::localizedString("%@ accepted your chat invitation."), { sender });
    // The encryption texts come last and therefore win over an invitation text. State 8 means
    // decryption failed and state 11 shows a fixed notice; every other state counts as still
    // decrypting.
    if (isUndecrypted(*message)) {
        if (message->m_msgState == 8) {
            message->m_msgBody = VPBundleHelper::localizedString("[Cannot decrypt message]");
        } else if (message->m_msgState == 11) {
            message->m_msgBody = VPBundleHelper::localizedString("[This is an encrypted message]");
        } else {
            message->m_msgBody = VPBundleHelper::localizedString("Decrypting\u2026");
            // The flag is only ever raised here, so the caller has to pass it in as false.
            decrypting = true;
        }
    }
    return message->m_msgBody;
}

VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromTextMessage(const MessageRef& message)
{
    if (!message)
        return {};
    // A message without a time, or with time 0, stands for the removed-messages line. The test
    // comes before the body check, so such a message needs no body.
    if (!message->m_timeStamp || message->m_timeStamp->timeIntervalSince1970() == 0)
        return contentStringFromTimedChatMessage(message);
    if (!message->m_msgBody || message->m_msgBody->empty())
        return {};
    if (message->m_msgType == 14)
        return contentStringFromCommonAppMessage(message);
    if (message->m_msgType == 11) {
        auto xml = VMChatXMLMessageBody::initWithXMLString(*message->m_msgBody);
        // Three outcomes: readable XML with more than a message goes to the web hook builder, XML
        // holding just a message goes on with that text as its body, and XML that fails to parse
        // goes on unchanged.
        if (!xml->failed() && !xml->isOnlyMessage())
            return contentStringFromWebHookMessage(message);
        // A bare text in XML shows as that text; unreadable XML shows as it came.
        if (!xml->failed())
            message->m_msgBody = xml->message();
    }
    bool decrypting = false;
    const Text body = prepareTextBody(message, decrypting);
    if (!body || body->empty())
        return {};
    // The body has to form a single paragraph, because updateContentParagraphStyleFromIndex later
    // restyles just the paragraph at one index.
    Run run(oneParagraph(*body), textAttribute());
    auto delegate = listDelegate();
    if (delegate && message->m_isSupportedMessage)
        delegate->checkAtListAndEmojisForMessage(*message, run);
    if (delegate)
        delegate->changeEmojiStringFont(run);
    // The range is measured only now because the delegate calls above take the run by reference
    // and may change its length.
    const base::Range whole { 0, run.length() };
    const bool system = message->isSystemMessage();
    if (system) {
        run.addAttribute(kStatusMessage, true, whole);
        ui::TextAttributes look;
        look.foregroundColor = calibrated(145, 145, 145);
        look.font = ui::Font::systemFontOfSize(11);
        // System text gets its small grey look here and skips applyTextColours, so it has no
        // bubble colour either. In history mode ordinary text is not coloured at all.
        run.addAttributes(look, whole);
    } else if (!isHistoryMode()) {
        applyTextColours(message, run, decrypting);
        // Messages that may still be decrypted are remembered by ID; state 8 is left out because
        // decryption has already failed. The list is created on first use, and takePage later
        // joins a page's list to this one.
        if (isUndecrypted(*message) && message->m_msgState != 8 && message->m_msgID) {
            if (!m_undecodedMessages)
                m_undecodedMessages.emplace();
            m_undecodedMessages->push_back(*message->m_msgID);
        }
    }
    if (message->isE2EMessage && (message->m_msgState == 11 || message->m_msgState == 13))
        run.addAttribute(kE2EValue, message->m_msgState, whole);
    if (decrypting)
        run.addAttribute(kIsDecoding, true, whole);
    // Links are parsed after the colours are set; the other way round, applyTextColours would
    // overwrite any text colour given to a link.
    VMUtil::parseURLs(run);
    markRun(run, message->m_msgID, system ? kSystem : kText);
    return run;
}

void VMChatMessagesTextView::applyTextColours(const MessageRef& message, Run& run, bool decrypting)
{
    const base::Range whole { 0, run.length() };
    ui::TextAttributes look;
    // Grey marks text still being decrypted, red a failed decryption (state 8), and dark grey
    // everything else. A state 11 notice is neither decrypting nor failed, so it gets the dark
    // grey.
    if (decrypting)
        look.foregroundColor = ui::Color::colorWithDeviceWhite(0.5, 1);
    else if (isUndecrypted(*message) && message->m_msgState == 8)
        look.foregroundColor = calibrated(230, 0, 0);
    else
        look.foregroundColor = calibrated(58, 60, 62);
    run.addAttributes(look, whole);
    // Own messages are told by comparing the sender's ID with the user's own; a message without a
    // sender ID gets the colour of other people's messages.
    const bool mine = message->m_senderID && *message->m_senderID == getMyJID();
    run.addAttribute(kBackColor, mine ? calibrated(224, 237, 246) : calibrated(235, 235, 235), whole);
}

VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromTimedChatMessage(const MessageRef& message)
{
    auto messenger = ptmanagers::messengerAdapter();
    const std::string time = messenger ? messenger->localStorageTimeString() : std::string();
    // Without a messenger, or without a storage time to name, there is nothing to tell, and no
    // line is made.
    if (time.empty())
        return {};
    auto cell = VMPTTimedChatSperatorCell::create();
    cell->updateIconTitle(
        base::stringWithFormat(VPBundleHelper::localizedString("LN_Older_%@_Msg_Removed_33477"), { time }));
    Run run = attachmentRun(cell);
    markRun(run, message ? message->m_msgID : std::nullopt, kTimedChat);
    return run;
}

VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromHeaderMessage(const MessageRef& message)
{
    if (!message)
        return {};
    Text name = message->m_senderName;
    // The name falls back in steps: the sender name in the message, then the screen name of the
    // buddy with that ID, then no name.
    if (!name || name->empty()) {
        auto messenger = ptmanagers::messengerAdapter();
        auto buddy = messenger ? messenger->getBuddyByJID(message->m_senderID) : nullptr;
        name = buddy ? buddy->getScreenName() : std::nullopt;
    }
    std::shared_ptr<VMPTIMHeaderCell> cell;
    if (isHistoryMode()) {
        cell = VMPTIMHeaderCell::create();
    } else {
        auto live = VMPTNewIMHeaderCell::create();
        // The ID and the time stored in the cell are read back by shouldAddHeaderForType when it
        // decides whether the next message can go under this header.
        live->setJID(message->m_senderID);
        auto session = getChatSession();
        live->setIsMarkUnread(session && session->isMessageMarkUnread(message->m_msgID));
        if (auto delegate = listDelegate(); delegate && message->m_senderID)
            if (auto avatar = delegate->getImageByFriendID(*message->m_senderID))
                live->setAvatar(*avatar);
        cell = live;
    }
    cell->setName(name);
    cell->setTime(message->m_timeStamp);
    if (message->editTime)
        cell->setEditTime(message->editTime);
    cell->setIsMe(isOutgoingForMessage(message));
    Run run = attachmentRun(cell);
    // The header is marked without a message ID; only the content run below it carries the ID.
    markRun(run, std::nullopt, kHeader);
    // The tooltip is read after both times are set on the cell, and is put on the run only for an
    // edited message that also has its original time.
    if (message->editTime && message->m_timeStamp && !cell->tooltip().empty()) {
        ui::TextAttributes tip;
        tip.toolTip = cell->tooltip();
        run.addAttributes(tip, { 0, run.length() });
    }
    return run;
}

uint64_t VMChatMessagesTextView::addFailedMessage(const MessageRef& message)
{
    // Returns the length added, or 0 when nothing was. A message that already has a resend cell
    // gets no second one, and the message itself must already be in the list, since the new run is
    // placed behind it.
    if (!message || !message->m_msgID || getRecsendCellByID(*message->m_msgID, false)
        || textStorage()->length() <= 1)
        return 0;
    const base::Range range = findMessageRangeWithMessageID(*message->m_msgID);
    if (!range.found())
        return 0;
    auto cell = VMPTIMResendCell::create();
    cell->setType(2);
    cell->setMessageID(message->m_msgID);
    const int32_t type = message->m_msgType;
    if (type == 1 || type == 5 || type == 6) {
        cell->setContentString("image");
        cell->setMessageType(1);
    } else if (type == 2) {
        cell->setContentString("audio message");
        cell->setMessageType(2);
    } else {
        const std::u16string body = base::utf8ToUtf16(message->m_msgBody.value_or(""));
        // The length is counted in UTF-16 units: a body of 50 is shown whole, while one of 51 is
        // cut to its first 50 followed by "...".
        cell->setContentString(body.size() < 51 ? base::utf16ToUtf8(body)
                                                : base::stringWithFormat("%@...", { base::utf16ToUtf8(body.substr(0, 50)) }));
        cell->setMessageType(3);
    }
    Run run = attachmentRun(cell);
    markRun(run, std::nullopt, kFailed);
    // The style is worked out before the insertion, from the run that ends at this position, which
    // is the failed message itself.
    updateParagraphStyleForContent(run, int64_t(range.max()));
    insertRun(run, range.max());
    return run.length();
}
