// A press on an encrypted message that still waits asks the messenger to
// decrypt it; the run shows "Decrypting..." until the messenger reports.
#include "chatview/VMChatViewController.h"

#include "chatview/VMChatMessagesTextView.h"
#include "chatview/list/RunKeys.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"

// An ID comes back from `encryptedMessageIDUnderMouse` only when `m_textView` is set, which is why
// the list is used below without another check.
void VMChatViewController::checkE2EDecode()
{
    const std::optional<std::string> messageID = encryptedMessageIDUnderMouse();
    if (!messageID)
        return;
    auto messenger = ptmanagers::messengerAdapter();
    const bool taken = messenger && messenger->tryDecodeMessage(*messageID, m_sessionId);
    // A refusal and a messenger that is not there count alike: both pass true, which keeps the run
    // waiting, while a YES passes false.
    m_textView->updateE2EMessageWithID(messageID, !taken);
}

std::optional<std::string> VMChatViewController::encryptedMessageIDUnderMouse()
{
    if (!m_textView)
        return std::nullopt;
    VMChatMessagesTextView& list = *m_textView;
    const ui::Point point = list.mouseLocationInTextContiner();
    const ui::TextContainerRef& container = list.textContainer();
    ui::LayoutManagerRef layout = list.layoutManager();
    // Points outside the container are turned away here and just below, before the layout is asked
    // which character lies there.
    if (!container || !layout || point.x < 0 || point.y < 0)
        return std::nullopt;
    const ui::Size size = container->containerSize();
    if (point.x > size.width || point.y > size.height)
        return std::nullopt;
    const auto& storage = list.textStorage();
    const uint64_t index = layout->characterIndexForPoint(point, container.get());
    // The attributes are read at this index, so it has to lie inside the text; with an empty text
    // the length is 0 and every index is refused.
    if (index >= storage->length())
        return std::nullopt;
    const base::Value id = storage->valueOfAttribute(chat_runs::kMessageID, index);
    // A run counts as a waiting encrypted message when its `kE2EValue` is not zero and its message
    // ID is a string; both are read at the same character.
    if (storage->valueOfAttribute(chat_runs::kE2EValue, index).intValue() == 0 || !id.isString())
        return std::nullopt;
    return id.stringValue();
}
