// The message menu's mark-unread, edit and delete items: each is added when
// its rule holds for the selected message and removed when it does not.
#include "chatview/VMChatViewController.h"

#include "chatview/menus/MenuItems.h"
#include "chatview/pane/PaneText.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "emoji/VMCodeEditMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"

using namespace chat_menus;

namespace {

// Message types the rules tell apart.
constexpr int32_t kMenuTextType = 0;
constexpr int32_t kMenuVoiceType = 2;
constexpr int32_t kMenuSnippetType = 13;
// Sending (1) and failed (4) messages offer none of the message's own items.
bool isSendingOrFailed(const VMMessageAdapter& message) { return message.m_msgState == 1 || message.m_msgState == 4; }
// The end-to-end option under which code snippets cannot be edited.
constexpr int64_t kE2EOptionNoSnippetEdits = 2;

} // namespace

// Admin rights count only in a group that is a room; a missing session or group and a group that
// is not a room all give false.
bool VMChatViewController::amIAdmin()
{
    auto session = getChatSession();
    auto group = session ? session->getSessionGroup() : nullptr;
    return group && group->isRoom() && group->amIAdmin();
}

// Takes text messages only, and an end-to-end one only once it has been decoded.
bool VMChatViewController::isSupportMarkUnread(const MessageRef& message)
{
    if (!message)
        return false;
    const bool undecrypted = message->isE2EMessage && !message->isE2EMessageDecoded();
    return !undecrypted && message->m_msgType == kMenuTextType;
}

bool VMChatViewController::shouldAddEditMenu()
{
    if (!isConnectionGood())
        return false;
    auto message = getSelectMessage();
    if (!message || !message->m_isSupportedMessage)
        return false;
    // Snippets have a stricter rule than text: besides being my own and outside any encryption,
    // they need a server time, the code editor, an allowed end-to-end option and asynchronous
    // messaging. An empty own ID is refused so that it cannot match an empty sender.
    if (message->m_msgType == kMenuSnippetType) {
        auto adapter = ptmanagers::messengerAdapter();
        const std::string myJID = adapter->getMySelfJID();
        return adapter->getMyE2EOption() != kE2EOptionNoSnippetEdits && VMCodeEditMgr::isCodeEditorEnabled()
            && message->svrSideTime != 0 && !m_isEncrypted && !message->isE2EMessage && !myJID.empty()
            && message->m_senderID == myJID && isAsyncAvailable();
    }
    return message->m_msgType == kMenuTextType && !message->isE2EMessage && !m_isEncrypted && !isSendingOrFailed(*message)
        && message->m_senderID == getMyJID();
}

// Can be called repeatedly: the tag lookup keeps a second Edit item out, which matters because one
// rebuild may run this twice.
void VMChatViewController::updateEditMenu()
{
    if (!m_chatMenu)
        return;
    if (!shouldAddEditMenu()) {
        removeItemWithTag(*m_chatMenu, kEditTag);
        return;
    }
    // Inserting before the last item keeps Copy at the bottom: [Mark, Copy] becomes [Mark, Edit,
    // Copy].
    if (!m_chatMenu->itemWithTag(kEditTag))
        insertBeforeLast(*m_chatMenu,
                         messageMenuItem("Edit", kEditTag, &VMChatViewController::onMenuEditMessage, "onMenuEditMessage:"));
}

void VMChatViewController::updateDeleteMenu()
{
    if (!m_chatMenu)
        return;
    auto message = getSelectMessage();
    bool due = false;
    // Only state 1 is excluded here, so a failed message (4) can still be deleted, although it
    // gets no edit or mark-unread item.
    if (isConnectionGood() && message && message->m_msgState != 1 && !message->isSystemMessage()) {
        const bool async = isAsyncAvailable();
        const bool mine = message->m_senderID == getMyJID();
        const int32_t type = message->m_msgType;
        // Three cases allow it: my own message with asynchronous messaging, my own text without
        // it, or a room admin acting on an unencrypted message that is neither text nor voice.
        // Another member's snippet (13) therefore passes for an admin, while my own snippet fails
        // when asynchronous messaging is unavailable.
        due = (async && mine) || (!async && mine && type == kMenuTextType)
            || (!message->isE2EMessage && async && type != kMenuTextType && type != kMenuVoiceType && amIAdmin());
    }
    if (!due) {
        removeItemWithTag(*m_chatMenu, kDeleteTag);
        return;
    }
    if (!m_chatMenu->itemWithTag(kDeleteTag))
        insertBeforeLast(*m_chatMenu, messageMenuItem("Delete", kDeleteTag, &VMChatViewController::onMenuDelete, "onMenuDelete:"));
}

void VMChatViewController::updateMarkUnreadMenu()
{
    if (!m_chatMenu)
        return;
    auto message = getSelectMessage();
    const bool due = isConnectionGood() && message && !isSendingOrFailed(*message) && isSupportMarkUnread(message);
    if (!due) {
        removeItemWithTag(*m_chatMenu, kMarkUnreadTag);
        return;
    }
    // An item already there keeps its title; the title is chosen afresh only after a rebuild has
    // removed the item.
    if (m_chatMenu->itemWithTag(kMarkUnreadTag))
        return;
    auto session = getChatSession();
    // Both titles share one tag and one action, so removal and lookup work the same whichever is
    // shown.
    const bool marked = session && session->isMessageMarkUnread(message->m_XMPPGuid);
    insertBeforeLast(*m_chatMenu, messageMenuItem(marked ? "LN_Mark_As_Read_14489" : "LN_Mark_Unread_14489", kMarkUnreadTag,
                                                  &VMChatViewController::onMenuMarkUnread, "onMenuMarkUnread:"));
}
