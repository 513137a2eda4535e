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
    const auto& storage = textStorage();
    storage->enumerateAttribute(ui::TextAttribute::Attachment, { 0, storage->length() },
                                ui::AttributedString::Direction::Forwards,
                                [&](const ui::TextAttributes& attributes, base::Range range) {
                                    auto card = attributes.attachment
                                        ? std::dynamic_pointer_cast<VMPTAppIntegrationCell>(attributes.attachment->cell)
                                        : nullptr;
                                    if (card && card->imageURL() == url) {
                                        card->setImage(image);
                                        layoutManager()->invalidateDisplayForCharacterRange(range);
                                    }
                                    return true;
                                });
}
