/*
 * Passes what the message lists ask or report on to the chat pane that owns them. The delegate
 * holds the pane weakly and locks it for the length of each call, so a call that arrives after the
 * pane is gone does nothing or returns no value. The pane creates one delegate and gives it to
 * both its conversation and its history list; keeping a strong reference to it makes no ownership
 * cycle, because the way back is weak.
 */
#include "chatview/pane/PaneListDelegate.h"

#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"

void PaneListDelegate::checkAtListAndEmojisForMessage(const VMMessageAdapter& message, ui::AttributedString& run)
{
    if (auto pane = m_pane.lock())
        pane->checkAtListAndEmojisForMessage(message, run);
}

// No value means the pane is gone, which a caller must keep apart from false, the pane's own
// answer that sharing is not disabled.
std::optional<bool> PaneListDelegate::isDisableShare()
{
    if (auto pane = m_pane.lock())
        return pane->isDisableShare();
    return std::nullopt;
}

void PaneListDelegate::showTextMoreMenuInfo(VMChatMessagesTextView& list)
{
    if (auto pane = m_pane.lock())
        pane->showTextMoreMenuInfo(list);
}

void PaneListDelegate::showImageMoreMenuInfo(VMChatMessagesTextView& list)
{
    if (auto pane = m_pane.lock())
        pane->showImageMoreMenuInfo(list);
}

void PaneListDelegate::shareFileWithMessageID(const std::string& messageID)
{
    if (auto pane = m_pane.lock())
        pane->shareFileWithMessageID(messageID);
}

void PaneListDelegate::updateCurrentVoiceCell(const std::shared_ptr<VMPTIMVoiceCell>& cell)
{
    if (auto pane = m_pane.lock())
        pane->updateCurrentVoiceCell(cell);
}

void PaneListDelegate::updateGiphyCellContent(const std::shared_ptr<VMPTGiphyData>& data)
{
    if (auto pane = m_pane.lock())
        pane->updateGiphyCellContent(data);
}

void PaneListDelegate::addAnimatedCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell)
{
    if (auto pane = m_pane.lock())
        pane->addAnimatedCell(cell);
}

void PaneListDelegate::removeAniatedCellByID(const std::string& messageID)
{
    if (auto pane = m_pane.lock())
        pane->removeAniatedCellByID(messageID);
}

void PaneListDelegate::textViewMouseDown(VMChatMessagesTextView& list)
{
    if (auto pane = m_pane.lock())
        pane->textViewMouseDown(list);
}

void PaneListDelegate::schedule2OpenUserProfileWnd()
{
    if (auto pane = m_pane.lock())
        pane->schedule2OpenUserProfileWnd();
}

void VMChatViewController::attachListDelegate()
{
    // The delegate is made once and reused, so attaching again, for instance after a list was
    // created later, gives both lists the same object.
    if (!m_listDelegate)
        m_listDelegate = std::make_shared<PaneListDelegate>(self<VMChatViewController>());
    for (const auto& list : { m_textView, m_historyTextView })
        if (list)
            list->setListDelegate(m_listDelegate);
}

std::optional<ui::ImageRef> PaneListDelegate::getImageByFriendID(const std::string& jid)
{
    // An empty optional means there is no pane to ask; an optional holding a null image would be
    // the pane's own answer.
    auto pane = m_pane.lock();
    return pane ? std::optional<ui::ImageRef>(pane->getImageByFriendID(jid)) : std::nullopt;
}

void PaneListDelegate::changeEmojiStringFont(ui::AttributedString& run)
{
    if (auto pane = m_pane.lock())
        pane->changeEmojiStringFont(run);
}
