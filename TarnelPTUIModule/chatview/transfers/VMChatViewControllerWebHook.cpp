// A webhook card's picture arrives after its message is shown: every card
// of that picture's address, in the live list and in the history list while
// it shows, takes it.

#include <memory>
#include <string>

#include "VCommonUI/VMPTAppIntegrationCell.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

void VMChatViewController::updateWebHookMessageForURL(const std::string& url, const ui::ImageRef& image)
{
    if (!image || url.empty())
        return;
    if (m_textView)
        m_textView->updateWebHookMessageForURL(url, image);
    if (m_showMessageType != kShowConversation && m_historyTextView)
        m_historyTextView->updateWebHookMessageForURL(url, image);
}

void VMChatMessagesTextView::updateWebHookMessageForURL(const std::string& url, const ui::ImageRef& image)
{
    enumerateCellsOfKind<VMPTAppIntegrationCell>(
        { 0, textStorage()->length() },
        [&](const std::shared_ptr<VMPTAppIntegrationCell>& card, base::Range range) {
            if (card->imageURL() == url) {
                card->setImage(image);
                layoutManager()->invalidateDisplayForCharacterRange(range);
            }
            return true;
        });
}
