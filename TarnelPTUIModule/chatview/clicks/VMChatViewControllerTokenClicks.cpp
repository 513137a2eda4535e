// The click table's rows for mentions, emoji and sender headers.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMPTIMHeaderCell.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "base/NotificationCenter.h"
#include "chatview/clicks/ClickSupport.h"
#include "chatwindows/VMChatInputTextView.h"
#include "messaging/VMPTRequestViewController.h"
#include "ui/AttributedString.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

// Someone else's mention in the live list goes to the end of the input box.
bool VMChatViewController::clickMention(const chat_clicks::CellClick& click)
{
    auto mention = click.as<VMPTAtUserCell>();
    if (!mention || click.inHistory)
        return false;
    // A mention of the user's own JID adds nothing to the input box, yet the click still counts as
    // handled.
    if (mention->jid() == getMyJID())
        return true;
    // The input box gets a cell of its own with the same name and JID, so the list and the box do
    // not share one cell.
    auto copy = VMPTAtUserCell::create();
    copy->setName(mention->name());
    copy->setJid(mention->jid());
    appendToInputBox(copy);
    auto host = fatherWindow();
    if (ui::WindowRef window = host ? host->window() : nullptr)
        window->makeFirstResponder(m_inputTextView);
    return true;
}

// An emoji of the live list is copied to the end of the input box; unlike a mention, it does not
// move the keyboard focus there.
bool VMChatViewController::clickEmoji(const chat_clicks::CellClick& click)
{
    auto emoji = click.as<VMPTEmojiCell>();
    if (!emoji || click.inHistory)
        return false;
    auto copy = VMPTEmojiCell::createImageCell(emoji->image());
    copy->setName(emoji->name());
    copy->setIndex(emoji->index());
    copy->setEmojiCode(emoji->emojiCode());
    copy->setAddByPanel(true);
    appendToInputBox(copy);
    return true;
}

// The cell goes after the last character whatever the caret or selection, and is dropped when
// there is no input box.
void VMChatViewController::appendToInputBox(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell)
{
    if (m_inputTextView)
        m_inputTextView->textStorage()->appendAttributedString(cell->attachmentString());
}

// A group sender's name opens the chat with that sender.
bool VMChatViewController::clickSenderHeader(const chat_clicks::CellClick& click)
{
    auto header = click.as<VMPTNewIMHeaderCell>();
    if (!header || !isGroupChat())
        return false;
    const std::string jid = header->JID().value_or("");
    // The user's own header, an empty JID or a click beside the name opens nothing, but the click
    // is still taken.
    if (!header->isMe() && !jid.empty() && click.isInCellRegion(header->getNameRect()))
        postFriendDoubleClick(jid);
    return true;
}

// Opens nothing itself: it posts a notification with this pane as its object and the sender under
// the key "JID", and observers act on it.
void VMChatViewController::postFriendDoubleClick(const std::string& jid)
{
    base::NotificationCenter::defaultCenter()->post(
        VMPTRequestViewController::kFriendDoubleClickNotification,
        base::Value(std::static_pointer_cast<base::Object>(self<VMChatViewController>())),
        base::Dictionary { { "JID", base::Value(jid) } });
}
