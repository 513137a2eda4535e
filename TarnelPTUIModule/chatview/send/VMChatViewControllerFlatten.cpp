// Flatten and send: the rich text of a send or an edit becomes the body, the
// mention list and the emoji style list the messenger takes; URLs in it ask
// for link previews.
#include "VCommonUI/VMUtil.h"
#include "base/RunLoop.h"
#include "base/Value.h"
#include "business/IVelaMessenger.h"
#include "chatview/VMChatViewController.h"
#include "chatview/pane/PaneText.h"
#include "chatview/pane/VMChatFrequentErrorView.h"
#include "chatview/send/TextFlattening.h"
#include "chatwindows/VMChatInputTextView.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Window.h"

namespace {

constexpr int32_t kSentTooQuickly = 18;
constexpr double kFrequentErrorSeconds = 5.0;
constexpr size_t kMostPreviewedURLs = 4;

base::Value arrayOf(const std::vector<std::string>& texts)
{
    base::Array array;
    for (const std::string& text : texts)
        array.push_back(base::Value(text));
    return base::Value(std::move(array));
}

} // namespace

// Returns the message ID only for a send the messenger took. An edit, an empty text and a refused
// send all give nil, so nil alone doesn't tell a caller that something failed.
std::optional<std::string> VMChatViewController::EditOrSendTextMessageWithInfo(VMChatSendInfo& info)
{
    makeInputBoxFirstResponder();
    std::optional<std::string> body = info.body;
    // A reference into the caller's info, so the trimming below also reaches keepRefusedText,
    // which puts back the trimmed text.
    std::optional<ui::AttributedString>& attr = info.attrString;
    // Taken before the trim: a rich text of blanks alone still goes through flatten and comes out
    // empty, instead of falling back to the plain body.
    const bool hasAttr = attr && !attr->empty();
    if (hasAttr)
        chat_send::trimInPlace(*attr);
    // A plain body, when given, is the one searched for URLs, even if the rich text supplies what
    // is sent. With neither, the body is an empty string, which makes the dereference below valid.
    if (chat_pane::isEmpty(body))
        body = attr ? attr->string() : std::string();
    const std::vector<std::string> urls = VMUtil::parseHTTPURLs(*body);
    chat_send::FlattenedText flat = hasAttr ? chat_send::flatten(*attr) : chat_send::FlattenedText { *body, {}, {} };
    // The plain body has not been trimmed until now. What is empty after this is neither sent nor
    // saved.
    flat.body = base::stringByTrimmingCharactersInSet(flat.body, base::CharacterSet::whitespaceAndNewlineCharacterSet());
    if (flat.body.empty())
        return std::nullopt;
    if (info.isEdit) {
        saveEdit(info, flat, urls);
        return std::nullopt;
    }
    return sendFlattenedText(info, flat, urls);
}

// Hands the edit over as a dictionary in which guid, atList and emojiInfo are set only when there
// is something to put in them. Without a session nothing is saved.
void VMChatViewController::saveEdit(const VMChatSendInfo& info, const chat_send::FlattenedText& flat,
                                    const std::vector<std::string>& urls)
{
    auto session = getChatSession();
    if (!session)
        return;
    base::Dictionary edit;
    edit.set("body", base::Value(flat.body));
    // Stays null when the info has no guid; requestLinkPreviews then returns at once, while the
    // edit itself still goes to the session.
    MessageRef message;
    if (!chat_pane::isEmpty(info.guid)) {
        edit.set("guid", base::Value(*info.guid));
        message = session->getMessageByXMPPGuid(info.guid);
    }
    if (!flat.atList.empty())
        edit.set("atList", arrayOf(flat.atList));
    if (MessageExtension_s* styles = makeStyleList(flat))
        edit.set("emojiInfo", base::Value::pointer(styles));
    session->editMessage(edit);
    requestLinkPreviews(message, urls);
}

std::optional<std::string> VMChatViewController::sendFlattenedText(const VMChatSendInfo& info,
                                                                   const chat_send::FlattenedText& flat,
                                                                   const std::vector<std::string>& urls)
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return std::nullopt;
    int32_t error = 0;
    const std::optional<std::string> messageID = adapter->sendText(m_sessionId, m_sessionId, flat.body, flat.atList,
                                                                   makeStyleList(flat), isE2ESend(), &error);
    // A missing or empty ID is what marks a refusal; the error code only decides whether the
    // banner is shown as well.
    if (chat_pane::isEmpty(messageID)) {
        if (error == kSentTooQuickly)
            showFrequentErrorView();
        keepRefusedText(info);
        return std::nullopt;
    }
    auto session = getChatSession();
    // The message is looked up only after the send, since its ID comes from there. If it can't be
    // found, the previews are skipped but the ID is still returned.
    requestLinkPreviews(session ? session->getMessageByID(messageID) : nullptr, urls);
    return messageID;
}

// One style list per message with emoji, made by the messenger; null without emoji.
MessageExtension_s* VMChatViewController::makeStyleList(const chat_send::FlattenedText& flat)
{
    // Null also when there is no messenger. The text can go out all the same, because flatten has
    // already put the emoji codes into the body.
    auto adapter = ptmanagers::messengerAdapter();
    IVelaMessenger* messenger = adapter ? adapter->getIMMessager() : nullptr;
    if (flat.emojiItems.empty() || !messenger)
        return nullptr;
    MessageExtension_s* list = messenger->CreateMessageStyleList();
    for (const MessageStyleItem_s& item : flat.emojiItems)
        messenger->AppendMessageStyleItem(list, item);
    return list;
}

// One to four URLs of a plain message get their previews; five or more none.
void VMChatViewController::requestLinkPreviews(const MessageRef& message, std::vector<std::string> urls)
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter || !message || m_isEncrypted || message->isE2EMessage || urls.empty()
        || urls.size() > kMostPreviewedURLs)
        return;
    // The call gets the address of this method's own copy of the list, so the caller's list stays
    // as it was and the crawl below takes the URLs as this call leaves them.
    adapter->sendLinkMetaInfoWithSessionID(m_sessionId, message->m_XMPPGuid, &urls);
    base::Dictionary crawl;
    crawl.set("messageID", base::Value(message->m_XMPPGuid.value_or("")));
    crawl.set("sessionID", base::Value(sessionId()));
    crawl.set("urlsArray", arrayOf(urls));
    adapter->crawlLinkMetaInfoWithInfo(crawl);
}

// Each refusal hides the banner 5 s later; a later refusal does not move an
// earlier hide.
void VMChatViewController::showFrequentErrorView()
{
    if (!m_frequentErrorView)
        return;
    m_frequentErrorView->setHidden(false);
    // The owner is weak and the callback holds a bare pointer, so a waiting hide does not by
    // itself keep the controller alive.
    std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(self<VMChatViewController>());
    base::RunLoop::main()->performAfterDelay(owner, "hideFrequentErrorView", base::Value(), kFrequentErrorSeconds,
                                             [this] { hideFrequentErrorView(); });
}

// The send action empties the box before the messenger answers: a text it
// refuses would be lost. It goes back into the box while the box is empty.
void VMChatViewController::keepRefusedText(const VMChatSendInfo& info)
{
    // The flag is raised by sendTextSegment around its send, so a refusal on another road does not
    // touch the box. Text already in the box is never overwritten.
    if (!m_keepRefusedText || !m_inputTextView || m_inputTextView->textStorage()->length() > 0)
        return;
    if (info.attrString && !info.attrString->empty())
        setInputContent(*info.attrString);
    else if (!chat_pane::isEmpty(info.body))
        setInputContent(ui::AttributedString(*info.body));
}

void VMChatViewController::makeInputBoxFirstResponder()
{
    const ui::WindowRef window = m_inputTextView ? m_inputTextView->window() : nullptr;
    // Focus is set only when the box doesn't have it yet, which spares a needless change of first
    // responder on each send.
    if (window && window->firstResponder() != m_inputTextView)
        window->makeFirstResponder(m_inputTextView);
}
