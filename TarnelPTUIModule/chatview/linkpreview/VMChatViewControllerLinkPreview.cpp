// Link previews as the pane sees them: the chat manager hands it the
// crawler's reports for its chat, and its paging tidies the live list's
// link owners.
#include "base/Notification.h"
#include "base/UserDefaults.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/list/LinkPreviewInfo.h"

void VMChatViewController::onCrawlURLsBack(const base::Notification& notification)
{
    const base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    const auto& info = notification.userInfo();
    if (!m_textView || !info || !defaults || !defaults->boolForKey(link_preview::kVPSettingShowLinkPreview))
        return;
    const base::Value* links = info->find("array");
    const base::Value* messageID = info->find("msgID");
    if (!links || !links->array() || links->array()->empty() || !messageID || !messageID->isString()
        || messageID->stringValue().empty())
        return;
    m_textView->reloadLinkPreviewForMessageID(messageID->stringValue());
}

void VMChatViewController::removeUnusedLink2MSGItems()
{
    if (m_textView)
        m_textView->removeUnusedLink2MSGItems();
}
