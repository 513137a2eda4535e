#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"

#include <algorithm>
#include <unordered_set>

#include "base/Dispatch.h"
#include "chatlists/VMIMMessageHelper.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VMPNetworkConnectionHelper.h"
#include "core/VPLoader.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/chatmgr/ChatMgrSupport.h"

// The messaging connection changed: a failure while online goes offline
// first; a success brings the windows up to date.
void VMChatMgr::onConnectedReturn(uint32_t code)
{
    if (code != 0 && m_isOnline)
        offline();
    m_isOnline = code == 0;
    updateUserList();
}

void VMChatMgr::offline()
{
    m_isOnline = false;
    if (m_chatWindowController)
        m_chatWindowController->setOnline(false);
    forEachSingleChatViewController([](VMChatViewController& controller) { controller.offline(); });
}

void VMChatMgr::updateUserList()
{
    if (!m_isOnline)
        return;
    if (m_chatWindowController) {
        m_chatWindowController->setOnline(true);
        m_chatWindowController->updateUI();
    }
    forEachSingleChatViewController([](VMChatViewController& controller) {
        controller.updateUI();
        controller.tryToUpdateVisableBuddiesVCard();
    });
}

void VMChatMgr::updateSearchResult()
{
    if (m_chatWindowController)
        m_chatWindowController->updateSearchResult();
}

// The Internet in general is reachable without first setting up a connection.
bool VMChatMgr::existsAvailableInternetConnection() { return VMPNetworkConnectionHelper::existsAvailableInternetConnection(); }

void VMChatMgr::refreshSessionListThroughBridge()
{
    auto helper = ptmanagers::imMessageHelper();
    if (auto bridge = helper ? helper->imSinkWrapper() : nullptr)
        bridge->onChatSessionListUpdated();
}

// The notice may come from the messenger's thread: the work is handed to
// the main queue, where the windows and the facade live.
void VMChatMgr::onSubscribedPresenceExpired(const base::Notification& notification)
{
    const base::Value* type = chat_mgr::value(notification, "type");
    const base::Value* array = chat_mgr::value(notification, "array");
    IDs expired;
    if (const base::Array* list = array ? array->array() : nullptr) {
        for (const base::Value& jid : *list)
            expired.push_back(jid.stringValue());
    }
    base::dispatch::mainAsync([weak = weakSelf<VMChatMgr>(), kind = type ? type->longLongValue() : 0,
                               expired = std::move(expired)]() mutable {
        if (auto manager = weak.lock())
            manager->renewExpiredPresence(kind, std::move(expired));
    });
}

// Type 6 asks for the one-to-one chats' presence again; any other type
// subscribes them again and lets go of the expired contacts no chat, list
// or window shows any more.
void VMChatMgr::renewExpiredPresence(int64_t type, IDs expired)
{
    auto facade = ptmanagers::messengerAdapter();
    if (!facade)
        return;
    IDs chats;
    for (const auto& session : facade->getChatSessions().value_or(std::vector<std::shared_ptr<VMMessageSessionAdapter>> {})) {
        if (session && !session->isGroup() && session->getSessionID())
            chats.push_back(*session->getSessionID());
    }
    if (chats.empty())
        return;
    if (type == 6) {
        facade->getBuddiesPresence(chats, true);
        return;
    }
    facade->subscribeContactsPresence_v2(chats, 3);
    const std::unordered_set<std::string> inChats(chats.begin(), chats.end());
    std::erase_if(expired, [&](const std::string& jid) { return inChats.contains(jid); });
    if (expired.empty())
        return;
    removeVisibleJIDs(expired);
    facade->unsubscribeContactsPresence(expired);
}

void VMChatMgr::removeVisibleJIDs(IDs& expired)
{
    std::unordered_set<std::string> visible;
    auto add = [&](const std::optional<IDs>& jids) {
        if (jids)
            visible.insert(jids->begin(), jids->end());
    };
    if (VMPTIMContentViewController* panel = getIMViewController())
        add(panel->visableUserJids());
    if (m_chatWindowController)
        add(m_chatWindowController->visableUserJids());
    forEachSingleChatViewController([&](VMChatViewController& controller) { add(controller.visableUserJids()); });
    std::erase_if(expired, [&](const std::string& jid) { return visible.contains(jid); });
}

void VMChatMgr::onWillSleepNotification(const base::Notification&)
{
    if (auto facade = ptmanagers::messengerAdapter())
        facade->goToOffline();
}

// A burst of wake notices gives one resume, a second after the last.
void VMChatMgr::onDidWakeNotification(const base::Notification&)
{
    if (m_resumeTimer)
        m_resumeTimer->invalidate();
    m_resumeTimer = m_subscriptions.timer(1.0, false, [](base::Timer&) {
        if (auto facade = ptmanagers::messengerAdapter())
            facade->resumeFromOffline();
    });
}
