// Receiving messages and history paging are built with the arriving messages
// and older history; until then the pane takes none of them.
#include "chatview/VMChatViewController.h"

void VMChatViewController::receiveMessage(const MessageRef& /*message*/, bool /*shouldScrollToEnd*/, bool /*isUnread*/) { }
void VMChatViewController::messageSendFailed(const MessageRef& /*message*/) { }
void VMChatViewController::onMessageRevoked(const base::Notification& /*notification*/) { }
void VMChatViewController::cleanUpUnreadMessages() { }
void VMChatViewController::updateUnreadMessages(int64_t /*count*/) { }
void VMChatViewController::tryToCloseSynErrorNotification() { }
void VMChatViewController::onSyncMessagesBack(const base::Notification& /*notification*/) { }
void VMChatViewController::offline() { }
bool VMChatViewController::reqestNewPageAfterOnlineAgain() { return false; }
