// Encrypted messages in the list: which of them are in view, the redraw of a
// run while it decrypts and after, and the real run of a decrypted attachment.
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "chatview/list/RunKeys.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "ui/TextStorage.h"

using namespace chat_runs;

namespace {

// A redraw of an encrypted run asks for the notice check this long after the last one.
constexpr double kE2EBarCheckDelay = 0.3;

// The waiting states the list marks on an encrypted run ("E2EValue").
constexpr int64_t kWaitingForKey = 11;
constexpr int64_t kWaitingForPeer = 13;
constexpr int32_t kCannotDecrypt = 8;

// The types accepted here must match the cases of updateFileE2EMessageAfterDecode: a type added
// only here would reach its default branch and keep its old run, though the update reports true.
bool isDecryptedAttachment(const VMMessageAdapter& message)
{
    switch (message.m_msgType) {
    case 1: case 5: case 6: case 2: case 10: case 13:
        return message.isE2EMessageDecoded();
    default:
        return false;
    }
}

} // namespace

// Walks the stretches of equal message ID in the visible text and collects the IDs of those that
// wait. With includeDecoding, runs being decrypted join the list as well, but they leave e2eType
// as it is.
VMChatMessagesTextView::VisibleUndecoded VMChatMessagesTextView::getVisableUndecodedMessagesIncludeDecoding(
    bool includeDecoding)
{
    VisibleUndecoded found;
    const auto& storage = textStorage();
    const base::Range visible = currentVisibleCharRange();
    // A visible range reaching past the stored text yields an empty result, since attributes
    // cannot be read there.
    if (!visible.found() || visible.max() > storage->length())
        return found;
    storage->enumerateAttribute(
        kMessageID, visible, ui::TextStorage::Direction::Forwards, [&](const ui::TextAttributes& only, base::Range at) {
            const base::Value id = only.customValue(kMessageID);
            if (!id.isString() || id.stringValue().empty())
                return true;
            // The marks are read at the first character of the stretch, which suffices because
            // e2eTextRun puts them on the whole run.
            const int64_t state = storage->valueOfAttribute(kE2EValue, at.location).intValue();
            const bool waiting = state == kWaitingForKey || state == kWaitingForPeer;
            if (!waiting && !(includeDecoding && storage->valueOfAttribute(kIsDecoding, at.location).boolValue()))
                return true;
            found.array.push_back(id.stringValue());
            // State 11 wins over 13 whatever their order in the text: 13 then 11 ends as eleven,
            // and 11 then 13 stays eleven because the second branch needs kNoneInView.
            if (state == kWaitingForKey)
                found.e2eType = VisibleUndecoded::kStateElevenInView;
            else if (state == kWaitingForPeer && found.e2eType == VisibleUndecoded::kNoneInView)
                found.e2eType = VisibleUndecoded::kStateThirteenInView;
            return true;
        });
    return found;
}

// False means that the list has no usable run for the ID, or the session no message with a body.
// True does not promise a redraw: it is also returned without a session and for a message that is
// not encrypted.
bool VMChatMessagesTextView::updateE2EMessageWithID(const Text& messageID, bool isDecoding)
{
    if (!messageID)
        return false;
    const base::Range range = findMessageRangeWithMessageID(*messageID);
    if (!range.found() || range.max() > textStorage()->length())
        return false;
    auto session = getChatSession();
    if (!session)
        return true;
    MessageRef message = session->getMessageByID(*messageID);
    if (!message || !message->m_msgBody)
        return false;
    // Decrypted attachments are handled before the text path and leave here, so they neither go
    // through e2eTextRun nor arm the delayed bar check.
    if (isDecryptedAttachment(*message)) {
        updateFileE2EMessageAfterDecode(message, range);
        return true;
    }
    if (!message->isE2EMessage)
        return true;
    if (auto delegate = listDelegate())
        delegate->resetE2EBarCheckValue();
    // The new run must be built before the replacement, because it takes its paragraph style from
    // the old text at this location.
    const Run run = e2eTextRun(message, isDecoding, range.location);
    textStorage()->replaceCharactersInRange(range, run);
    // Each redraw drops the pending check and starts the delay anew, so a burst ends in a single
    // check: redraws at 0, 0.1 and 0.2 seconds lead to one at 0.5.
    m_e2eBarCheck.cancelAll();
    m_e2eBarCheck.afterDelay(kE2EBarCheckDelay, [this] { updateViewE2EPromotedBar(); });
    return true;
}

// Builds the text run for an encrypted message. While it is decrypting, cannot be decrypted or is
// not yet decoded, the placeholder is written into the message object itself, replacing the body
// it held; otherwise the body is shown as it stands.
VMChatMessagesTextView::Run VMChatMessagesTextView::e2eTextRun(const MessageRef& message, bool isDecoding,
                                                               uint64_t location)
{
    const int32_t state = message->m_msgState;
    // The order matters: decrypting hides any earlier state, and the failure state is tested
    // before the decoded flag.
    if (isDecoding)
        message->m_msgBody = VPBundleHelper::localizedString("Decrypting\u2026");
    else if (state == kCannotDecrypt)
        message->m_msgBody = VPBundleHelper::localizedString("[Cannot decrypt message]");
    else if (!message->isE2EMessageDecoded())
        message->m_msgBody = VPBundleHelper::localizedString("[This is an encrypted message]");
    Run run(oneParagraph(message->m_msgBody.value_or("")), textAttribute());
    auto delegate = listDelegate();
    if (delegate && !isDecoding)
        delegate->checkAtListAndEmojisForMessage(*message, run);
    if (delegate)
        delegate->changeEmojiStringFont(run);
    applyTextColours(message, run, isDecoding);
    const base::Range whole { 0, run.length() };
    run.addAttribute(kMessageID, *message->m_msgID, whole);
    // At most one of the two marks is set, and getVisableUndecodedMessagesIncludeDecoding reads
    // them back. A run that is decrypting therefore carries no waiting state and is found only
    // when decoding runs are asked for.
    if (isDecoding)
        run.addAttribute(kIsDecoding, true, whole);
    else if (state == kWaitingForKey || state == kWaitingForPeer)
        run.addAttribute(kE2EValue, state, whole);
    VMUtil::parseURLs(run);
    // Only the paragraph style is carried over from the run being replaced, so the message keeps
    // its paragraph layout while its other attributes come from the new run.
    ui::TextAttributes kept;
    kept.paragraphStyle = textStorage()->attributesAtIndex(location).paragraphStyle;
    run.addAttributes(kept, whole);
    run.addAttribute(kUIType, int32_t(kText), whole);
    run.addAttribute(kIsFirstMessage, 0, whole);
    return run;
}

// Swaps the placeholder text of a decrypted attachment for the run its type normally gets, built
// by the same functions the list has for such messages.
void VMChatMessagesTextView::updateFileE2EMessageAfterDecode(const MessageRef& message, base::Range range)
{
    Run run;
    switch (message->m_msgType) {
    case 1: case 5: case 6: case 2:
        run = contentStringFromImageOrAudioMessage(message);
        break;
    case 10:
        run = contentStringFromFileMessage(message);
        break;
    case 13:
        run = contentStringFromCodeSnippetMessage(message);
        break;
    default:
        return;
    }
    // Without a new run the old one stays, so the message does not vanish from the list.
    if (run.empty())
        return;
    // The style is adjusted on the detached run, with the location it is about to take, before it
    // enters the storage.
    updateParagraphStyleForContent(run, int64_t(range.location));
    textStorage()->replaceCharactersInRange(range, run);
    removeStringWithRange({ range.location + 2, 0 });
}

// Called when the delay armed by updateE2EMessageWithID runs out; the delegate is fetched at that
// moment, and without one nothing is checked.
void VMChatMessagesTextView::updateViewE2EPromotedBar()
{
    if (auto delegate = listDelegate())
        delegate->checkE2EPromotedBar();
}
