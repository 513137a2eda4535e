// The history pages: the session's stored messages, 50 a page, newest page
// first, with four page buttons and a page label; closing the history area.
#include "chatview/VMChatViewController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "VCommonUI/VMChatPaneControls.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatwindows/VMChatInputTextView.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/BindAction.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"

namespace {

// Pages of the history for that many messages: at least one.
int64_t historyPageCount(size_t messages)
{
    const auto size = static_cast<size_t>(VMChatViewController::kHistoryPageSize);
    return std::max<int64_t>(1, static_cast<int64_t>((messages + size - 1) / size));
}

} // namespace

void VMChatViewController::bindHistoryButtons()
{
    auto owner = self<VMChatViewController>();
    ui::bindAction(m_topButton, owner, &VMChatViewController::onTopPage, "onTopPage:");
    ui::bindAction(m_previewButton, owner, &VMChatViewController::onPreviewPage, "onPreviewPage:");
    ui::bindAction(m_nextButton, owner, &VMChatViewController::onNextPage, "onNextPage:");
    ui::bindAction(m_endButton, owner, &VMChatViewController::onEndPage, "onEndPage:");
    ui::bindAction(m_closeButton, owner, &VMChatViewController::onCloseHistory, "onCloseHistory:");
    ui::bindAction(m_cleanHistoryButton, owner, &VMChatViewController::onClearHistory, "onClearHistory:");
}

void VMChatViewController::loadHistory()
{
    auto messenger = ptmanagers::messengerAdapter();
    auto session = getChatSession();
    if (!messenger || !session)
        return;
    m_historyMessages.clear();
    if (messenger->isLocalStorageEnabled())
        m_historyMessages.push_back(makeTimedChatSeparator());
    std::optional<int64_t> dirtyTime;
    if (auto stored = session->getMessagesFrom(0, kHistoryLoadCount, dirtyTime))
        m_historyMessages.insert(m_historyMessages.end(), stored->begin(), stored->end());
    if (m_cleanHistoryButton)
        m_cleanHistoryButton->setEnabled(!m_historyMessages.empty());
    m_pageCount = historyPageCount(m_historyMessages.size());
    m_currentpage = 1;
    updatePageButton();
    showHistoryAtPage(1);
    if (m_historyTextView)
        m_historyTextView->scrollToEndOfDocument();
}

// Page p (1 the newest) holds the messages from max(0, end - 50) to end - 1,
// end being the count less the newer pages' messages; oldest first.
void VMChatViewController::showHistoryAtPage(int64_t page)
{
    if (!m_historyTextView)
        return;
    m_historyTextView->textStorage()->setAttributedString({});
    m_isFirstHistoryMessage = true;
    m_historyTextView->setLastMessage(nullptr);
    const auto count = static_cast<int64_t>(m_historyMessages.size());
    const int64_t end = count - (page - 1) * kHistoryPageSize;
    if (page < 1 || end <= 0)
        return;
    for (int64_t index = std::max<int64_t>(0, end - kHistoryPageSize); index < end; ++index)
        addMessageToHistory(m_historyMessages[static_cast<size_t>(index)]);
}

void VMChatViewController::addMessageToHistory(const MessageRef& message)
{
    if (!message || message->m_msgType == kHiddenHistoryType || !m_historyTextView)
        return;
    m_historyTextView->addMessage(message);
    m_isFirstHistoryMessage = false;
}

void VMChatViewController::updatePageButton()
{
    const bool olderExists = m_pageCount >= 2 && m_currentpage != m_pageCount;
    const bool newerExists = m_currentpage != 1;
    m_topButton->setEnabled(olderExists);
    m_previewButton->setEnabled(olderExists);
    m_nextButton->setEnabled(newerExists);
    m_endButton->setEnabled(newerExists);
    // The oldest page reads "1 / N", the newest "N / N".
    m_pageInfo->setStringValue(std::to_string(m_pageCount - m_currentpage + 1) + " / " + std::to_string(m_pageCount));
}

// ---- The page buttons ----

// The page is kept between the newest and the oldest: a press that reaches
// past either end (the button is disabled there) stays on the last page.
void VMChatViewController::turnToHistoryPage(int64_t page, bool toEnd)
{
    m_currentpage = std::clamp<int64_t>(page, 1, std::max<int64_t>(1, m_pageCount));
    updatePageButton();
    showHistoryAtPage(m_currentpage);
    if (!m_historyTextView)
        return;
    if (toEnd)
        m_historyTextView->scrollToEndOfDocument();
    else
        m_historyTextView->scrollToBeginningOfDocument();
}

void VMChatViewController::onTopPage() { turnToHistoryPage(m_pageCount, true); }

void VMChatViewController::onPreviewPage() { turnToHistoryPage(m_currentpage + 1, true); }

void VMChatViewController::onNextPage() { turnToHistoryPage(m_currentpage - 1, false); }

void VMChatViewController::onEndPage() { turnToHistoryPage(1, false); }

// ---- Closing ----

void VMChatViewController::onCloseHistory()
{
    if (m_showMessageType == kShowJumpTo)
        closeJumpView();
    if (m_historyTextView)
        m_historyTextView->textStorage()->setAttributedString({});
    m_showMessageType = kShowConversation;
    m_historyMessages.clear();
    if (m_mainTabView)
        m_mainTabView->selectTabViewItemAtIndex(0);
    checkCurrentVisibleView();
    if (m_closeButton)
        m_closeButton->setHovered(false);
    makeInputBoxFirstResponder();
}
