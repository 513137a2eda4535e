/*
 * Takes messenger and notification events about the connection, the user's own record and single
 * contacts, and passes results to the content panel, main window and other windows. The messenger
 * adapter and the windows are looked up at each use instead of being stored, and a missing one
 * ends or skips the step. Status changes arrive through the subscriptions made in init and end in
 * onUserStatus. List refreshes go through schedule, which delays them on the main run loop and
 * collects bursts. The queries near the end read the adapter and change nothing, while the last
 * method writes a flag to it.
 */
#include "messaging/VMIMUserListEvents.h"

#include <unordered_set>

#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMPTAlertMgr.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/events/ContactEventsAccess.h"
#include "core/VMMessageSessionAdapter.h"
#include "settings/VMNotificationSettingHelper.h"
#include "signin/VPLoginWindowController.h"

using namespace contact_events;

std::shared_ptr<VMIMUserListEvents> VMIMUserListEvents::create()
{
    // The object is owned by a shared_ptr from the start, because schedule later takes a weak_ptr
    // to it.
    std::shared_ptr<VMIMUserListEvents> events(new VMIMUserListEvents());
    events->init();
    return events;
}

void VMIMUserListEvents::init()
{
    for (const char* name : { kUserStatusChangedNotification, kUserStatusMessageChangedNotification }) {
        // One handler serves both notifications, so the name is captured as well: onUserStatus
        // reacts to a failure, and to certain status values, differently for each.
        m_subscriptions.observe(name, nullptr, [this, name](const base::Notification& notification) {
            const auto& info = notification.userInfo();
            const base::Value status = info ? (*info)[kUserStatusKey] : base::Value();
            onUserStatus(name, static_cast<int32_t>(status.longLongValue()));
        });
    }
}

VMIMUserListEvents::~VMIMUserListEvents()
{
    // Drops the requests under every key at once. A closure that still ran would find its weak
    // pointer expired and do nothing.
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
}

VMPTIMContentViewController* VMIMUserListEvents::getIMViewController() { return panel(); }
VPMainWindowController* VMIMUserListEvents::getMainWindowController() { return ptmanagers::mainWindowController().get(); }

// Cancels a pending request for the work and asks for it again, so that a
// burst of calls leads to one run after the last of them.
void VMIMUserListEvents::schedule(const char* key, void (VMIMUserListEvents::*work)())
{
    base::RunLoop* loop = base::RunLoop::main();
    if (!loop)
        return;
    // The key keeps different kinds of work apart: a new "updateBuddyList" request does not cancel
    // a waiting "updateChatSessionList". Each call restarts the full delay, so calls at 0 and at
    // half the delay give one run at one and a half delays, and calls that keep coming faster than
    // the delay keep putting the run off.
    loop->cancelPerforms(this, key, base::Value());
    std::weak_ptr<VMIMUserListEvents> weak = weakSelf<VMIMUserListEvents>();
    // The work holds only a weak pointer, so a waiting refresh does not keep this object alive.
    loop->performAfterDelay(std::weak_ptr<const void>(weak), key, base::Value(), kRefreshDelay, [weak, work] {
        if (auto self = weak.lock())
            ((*self).*work)();
    });
}

// ---- Connection, the own record and single contacts ----

void VMIMUserListEvents::onConnectRetrurn(uint32_t code)
{
    if (auto* content = panel())
        content->connectReturn(code);
}

void VMIMUserListEvents::loginFinished(bool flag)
{
    if (auto main = ptmanagers::mainWindowController())
        main->adjustViewByLoginMode(flag);
}

void VMIMUserListEvents::onBuddyInfoUpdated(const std::string& jid, bool isOnlyPreseceChanged)
{
    auto adapter = ptmanagers::messengerAdapter();
    auto buddy = adapter ? adapter->getBuddyByJID(jid) : nullptr;
    // A JID the messenger does not know is ignored, so the panel gets updates only for buddies
    // that can be looked up.
    if (!buddy)
        return;
    if (auto* content = panel())
        content->updateFriend(VPFriend::initWithBuddy(buddy), isOnlyPreseceChanged);
}

void VMIMUserListEvents::updateMyInfo()
{
    auto adapter = ptmanagers::messengerAdapter();
    auto me = adapter ? adapter->getMyselfInfo() : nullptr;
    if (!me)
        return;
    if (auto main = ptmanagers::mainWindowController())
        main->updateHeader(me);
}

void VMIMUserListEvents::onUpdateSearchResult()
{
    if (auto* content = panel())
        content->updateSearchResult();
}

void VMIMUserListEvents::onSearchBuddy(const std::string& key, uint32_t /*result*/)
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return;
    IDs jids;
    for (const auto& buddy : adapter->getBuddySearchData().value_or(BuddyList {})) {
        if (buddy && buddy->m_jID && !buddy->m_jID->empty())
            jids.push_back(*buddy->m_jID);
    }
    // The list is handed over even when it is empty, so the panel also hears of a search without
    // hits.
    if (auto* content = panel())
        content->onSearchBuddyBack(key, jids);
}

void VMIMUserListEvents::onSearchResultReturn(const std::string& key, uint32_t /*result*/)
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return;
    const BuddyList found = adapter->getBuddySearchData().value_or(BuddyList {});
    FriendList rows;
    IDs jids;
    for (const auto& buddy : found) {
        if (!buddy)
            continue;
        if (buddy->m_jID && !buddy->m_jID->empty())
            jids.push_back(*buddy->m_jID);
        // The user's own JID is already in jids at this point but gets no row. For a result of me,
        // A and B, presence is requested for three JIDs and two rows are shown.
        if (adapter->isMyJID(buddy->m_jID))
            continue;
        adapter->refreshBuddyVCard(buddy->m_jID, true);
        rows.push_back(VPFriend::initWithBuddy(buddy));
    }
    adapter->getBuddiesPresence(jids, false);
    adapter->subscribeContactsPresence_v2(jids, 1);
    if (auto* content = panel())
        content->addSearchResultFromWeb(rows, key);
    if (auto* files = VMFileSharingWindowController::defaultWindowController())
        files->addSearchResultFromWeb(rows, key);
    auto login = ptmanagers::loginController();
    if (auto* invite = login ? login->hangoutWindow2Controller() : nullptr)
        invite->onWebSearchDoneWithKey(key);
    // The row list is copied here because the panel and the file window received the same rows
    // above. The copy is then moved into the dictionary for observers of the notification.
    base::Array rowValues(rows.begin(), rows.end());
    base::NotificationCenter::defaultCenter()->post(
        kSearchBuddyByKeyNotification, base::Value(),
        base::Dictionary { { "search_key", base::Value(key) }, { "search_result", base::Value(std::move(rowValues)) } });
}

void VMIMUserListEvents::notifySubscribeRequest(const std::string& jid, const std::string& message)
{
    if (auto* content = panel())
        content->notifySubscribeRequest(jid, message);
}

void VMIMUserListEvents::notifySubscriptionAccepted(const std::string& jid)
{
    if (auto* content = panel())
        content->notifySubscriptionAccepted(jid);
}

void VMIMUserListEvents::notifySubscriptionDenied(const std::string& jid)
{
    if (auto* content = panel())
        content->notifySubscriptionDenied(jid);
}

void VMIMUserListEvents::notifySubscribeRequestUpdated(const std::string& jid)
{
    // The chat list is rebuilt at once, not through schedule, so this happens before the panel
    // handles the updated request.
    updateChatSessionList();
    if (auto* content = panel())
        content->notifySubscribeRequestUpdated(jid);
}

// ---- The user's own status ----

void VMIMUserListEvents::onUserStatus(const std::string& name, int32_t status)
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return;
    // The status is sent for both notifications, but the outcome matters only for the message one:
    // its failure shows an alert and stops here. After a failed plain status change the steps
    // below still run.
    const bool set = adapter->setPresenct(status);
    if (name == kUserStatusMessageChangedNotification && !set) {
        if (auto alerts = ptmanagers::alertMgr())
            alerts->showAlertWithInfo("Set your custom message failed.");
        return;
    }
    // The record is read after the status was set, and the same record feeds the header and names
    // the user to the chat windows.
    if (auto me = adapter->getMyselfInfo()) {
        if (auto main = ptmanagers::mainWindowController())
            main->updateHeader(me);
        if (auto chat = ptmanagers::chatMgr())
            chat->updateUserInfoById(me->JID().value_or(""), false);
    }
    // Only a plain status change to 1 or 3 ends a snooze or schedule. A custom message change
    // carrying status 1 does not.
    if (name == kUserStatusChangedNotification && (status == 1 || status == 3)) {
        auto chat = ptmanagers::chatMgr();
        if (auto helper = chat ? chat->notifySettingHelper() : nullptr)
            helper->turnOffSnoozeOrSchedule();
    }
}

// ---- Queries ----

VMIMUserListEvents::FriendRef VMIMUserListEvents::getMyInfo()
{
    auto adapter = ptmanagers::messengerAdapter();
    return adapter ? adapter->getMyselfInfo() : nullptr;
}

VMIMUserListEvents::FriendRef VMIMUserListEvents::getUserByJID(const std::string& jid)
{
    auto adapter = ptmanagers::messengerAdapter();
    return adapter ? VPFriend::initWithBuddy(adapter->getBuddyByJID(jid)) : nullptr;
}

bool VMIMUserListEvents::isUserInArray(const std::optional<FriendList>& array, const std::string& userJID)
{
    if (!array)
        return false;
    for (const auto& row : *array) {
        // JID() is optional, and a row without one never equals a string, so such rows are passed
        // over like null ones.
        if (row && row->JID() == userJID)
            return true;
    }
    return false;
}

std::optional<VMIMUserListEvents::FriendList> VMIMUserListEvents::getAllUsersArray()
{
    auto adapter = ptmanagers::messengerAdapter();
    const uint64_t count = adapter ? adapter->getBuddyCount() : 0;
    // No value means no messenger or no buddies at all. If there are buddies but none passes the
    // filters below, the caller gets an empty list instead, so the two cases can be told apart.
    if (count < 1)
        return std::nullopt;
    FriendList rows;
    // The JIDs already listed, as isUserInArray would find them in the rows,
    // without a walk of the rows for each contact.
    std::unordered_set<std::string> listed;
    for (uint64_t i = 0; i < count; ++i) {
        auto buddy = adapter->getBuddyAt(static_cast<uint32_t>(i));
        if (!buddy || adapter->isMyJID(buddy->m_jID) || !adapter->isMyContact(buddy->m_jID))
            continue;
        // insert reports false for a JID seen before, so the first entry wins: A, B, A gives rows
        // for A and B. A buddy without a JID skips this test.
        if (buddy->m_jID && !listed.insert(*buddy->m_jID).second)
            continue;
        rows.push_back(VPFriend::initWithBuddy(buddy));
    }
    return rows;
}

std::optional<VMIMUserListEvents::IDs> VMIMUserListEvents::getGroupUserIDsArray(const std::string& sessionID)
{
    auto adapter = ptmanagers::messengerAdapter();
    auto session = adapter ? adapter->getSessionByID(sessionID) : nullptr;
    // An unknown session and a one-to-one chat both give no value, as does a group without buddies
    // below. A caller cannot tell these apart.
    if (!session || !session->isGroup())
        return std::nullopt;
    auto group = session->getSessionGroup();
    if (!group || group->getBuddyCount() < 1)
        return std::nullopt;
    return group->getBuddyIDs();
}

void VMIMUserListEvents::setSavedToContactFlagForGroupOwner(const std::string& sessionID, bool asSaved)
{
    auto adapter = ptmanagers::messengerAdapter();
    // The flag is changed only while connected and only for a group the user owns. Otherwise the
    // call does nothing and reports nothing.
    if (adapter && adapter->isConnectionGood() && adapter->amIGroupOwner(sessionID))
        adapter->setSaveGroupToContactsFlagWithId(sessionID, asSaved);
}
