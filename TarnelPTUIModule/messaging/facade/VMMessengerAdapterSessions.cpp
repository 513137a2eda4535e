// Sessions, unread state, the message-notification switch and the messaging
// options of the messenger facade.
#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/facade/MessengerText.h"
#include "qorlib/Time.h"
#include "VCommonUI/VPBundleHelper.h"

using messenger_text::fromQorList;
using messenger_text::isEmpty;
using messenger_text::QorText;
using messenger_text::toQor;
using messenger_text::toQorList;

namespace {

constexpr int32_t kUnknownSessionState = 4;
constexpr size_t kMostSessionsReopened = 30;
constexpr int32_t kBlockNotifications = 2;
constexpr int32_t kAllowNotifications = 1;
constexpr int32_t kOptionOn = 1;

VMMessengerAdapter::SessionRef wrapSession(IVelaChatSession* session)
{
    return session ? VMMessageSessionAdapter::initWithMessageSession(session) : nullptr;
}

// A localized text for one unit, or its format filled with the number.
std::string retentionText(int64_t amount, std::string_view oneKey, std::string_view manyKey)
{
    if (amount == 1)
        return VPBundleHelper::localizedString(oneKey);
    std::string text = VPBundleHelper::localizedString(manyKey);
    const size_t at = text.find("%ld");
    if (at != std::string::npos)
        text.replace(at, 3, std::to_string(amount));
    return text;
}

} // namespace

// ---- Sessions ----

uint32_t VMMessengerAdapter::getMessageSessionCount()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? messenger->GetSessionCount() : 0;
}

VMMessengerAdapter::SessionRef VMMessengerAdapter::getSessionAt(uint32_t index)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? wrapSession(messenger->GetSessionAt(index)) : nullptr;
}

VMMessengerAdapter::SessionRef VMMessengerAdapter::getSessionByID(const Text& sessionID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && sessionID ? wrapSession(messenger->GetSessionByID(toQor(sessionID))) : nullptr;
}

std::shared_ptr<VMMessageSessionAdapter> VMMessengerAdapter::findSessionByID(const Text& sessionID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && sessionID ? wrapSession(messenger->FindSessionByID(toQor(sessionID))) : nullptr;
}

VMMessengerAdapter::BuddyRef VMMessengerAdapter::getSessionBuddyByID(const Text& sessionID)
{
    IVelaMessenger* messenger = getMessenger();
    IVelaChatSession* session = messenger && sessionID ? messenger->GetSessionByID(toQor(sessionID)) : nullptr;
    IVelaBuddy* buddy = session ? session->GetSessionBuddy() : nullptr;
    return buddy ? VMBuddyAdapter::initWithVelaBuddy(buddy) : nullptr;
}

std::optional<std::vector<VMMessengerAdapter::SessionRef>> VMMessengerAdapter::getChatSessions()
{
    IVelaMessenger* messenger = getMessenger();
    const int64_t count = messenger ? static_cast<int32_t>(messenger->GetSessionCount()) : 0;
    std::vector<SessionRef> sessions;
    for (int64_t index = 0; index < count; ++index) {
        if (SessionRef session = wrapSession(messenger->GetSessionAt(static_cast<uint32_t>(index))))
            sessions.push_back(std::move(session));
    }
    if (sessions.empty())
        return std::nullopt;
    return sessions;
}

bool VMMessengerAdapter::deleteSession(const Text& sessionID, bool withDeleteDBCache)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && sessionID && messenger->DeleteSession(toQor(sessionID), withDeleteDBCache);
}

VMMessengerAdapter::Text VMMessengerAdapter::getSessionDataFolder(const Text& sessionID)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || !sessionID)
        return std::nullopt;
    return stringOrNilFromQorText(messenger->GetSessionDataFolder(toQor(sessionID)));
}

bool VMMessengerAdapter::clearAllMessages()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->ClearAllMessages();
}

int32_t VMMessengerAdapter::querySessionState(const Text& sessionID)
{
    IVelaMessenger* messenger = getMessenger();
    int32_t state = kUnknownSessionState;
    if (messenger && !isEmpty(sessionID))
        messenger->GetSessionState(toQor(sessionID), state);
    return state;
}

bool VMMessengerAdapter::blackListIsSessionBlocked(std::string_view sessionID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->IsSessionBlocked(qorTextFromString(sessionID));
}

bool VMMessengerAdapter::blackListSetSessionBlocked(std::string_view sessionID, bool blocked)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->BlockSession(qorTextFromString(sessionID), blocked);
}

// The messenger is given the IDs last first.
std::optional<VMMessengerAdapter::JIDs> VMMessengerAdapter::sortSessionByIDs(const JIDs& sessionIDs)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return std::nullopt;
    const JIDs backwards(sessionIDs.rbegin(), sessionIDs.rend());
    IVelaMessenger::JIDList sorted;
    bool sortedFlag = false;
    messenger->SortSessionIDs(toQorList(backwards), sorted, sortedFlag);
    if (!sortedFlag)
        return std::nullopt;
    return fromQorList(sorted);
}

// The place counted from the end of the messenger's order; without an order,
// the end of the list.
int64_t VMMessengerAdapter::getInsertIndexForSessionID(const Text& sessionID, const JIDs& sessions)
{
    IVelaMessenger* messenger = getMessenger();
    if (isEmpty(sessionID) || sessions.empty() || !messenger)
        return 0;
    JIDs ids { *sessionID };
    ids.insert(ids.end(), sessions.begin(), sessions.end());
    IVelaMessenger::JIDList sorted;
    bool sortedFlag = false;
    messenger->SortSessionIDs(toQorList(ids), sorted, sortedFlag);
    if (!sortedFlag)
        return static_cast<int64_t>(ids.size()) - 1;
    for (size_t n = 0; n < sorted.size(); ++n) {
        if (sorted[n].str() == *sessionID)
            return static_cast<int64_t>(sorted.size() - 1 - n);
    }
    return 0;
}

std::optional<VMMessengerAdapter::JIDs> VMMessengerAdapter::getLastOpenedSessionsID()
{
    IVelaMessenger* messenger = getMessenger();
    IVelaMessenger::JIDList stored;
    if (!messenger || !messenger->GetLastOpenedSessions(stored) || stored.empty())
        return std::nullopt;
    IVelaMessenger::JIDList ordered;
    int32_t ignored = 0;
    messenger->OrderLastOpenedSessions(stored, ordered, ignored);
    JIDs reopened;
    for (const std::string& id : fromQorList(ordered)) {
        if (reopened.size() == kMostSessionsReopened)
            setLastOpenedSession(id, false);
        else
            reopened.push_back(id);
    }
    return reopened;
}

bool VMMessengerAdapter::cleanupAllLastOpendSessions()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->ClearLastOpenedSessions();
}

bool VMMessengerAdapter::setLastOpenedSession(const Text& sessionID, bool isOpen)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && !isEmpty(sessionID) && messenger->SetLastOpenedSession(toQor(sessionID), isOpen);
}

// ---- Unread state ----

uint64_t VMMessengerAdapter::getTotalUnreadMessageCount()
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return 0;
    return static_cast<uint64_t>(messenger->GetUnreadMessageCount()) + messenger->GetMarkedUnreadMessageCount();
}

uint64_t VMMessengerAdapter::getTotalMarkedUnreadMsgCount()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? messenger->GetMarkedUnreadMessageCount() : 0;
}

// A session counts with unread messages or with messages marked unread.
std::optional<VMMessengerAdapter::JIDs> VMMessengerAdapter::getAllUnreadSessionsID()
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return std::nullopt;
    JIDs ids;
    const uint32_t count = messenger->GetSessionCount();
    for (uint32_t index = 0; index < count; ++index) {
        IVelaChatSession* session = messenger->GetSessionAt(index);
        if (!session)
            continue;
        std::vector<int64_t> marked;
        const bool unread = session->GetUnreadMessageCount() > 0
                            || (session->GetMarkedUnreadMessages(marked) && !marked.empty());
        const std::string id = session->GetSessionID().str();
        if (unread && !id.empty())
            ids.push_back(id);
    }
    return ids;
}

// ---- Notifications and options ----

bool VMMessengerAdapter::blockAllMessageNotifications(bool block)
{
    IVelaMessenger* messenger = getMessenger();
    int32_t mode = block ? kBlockNotifications : kAllowNotifications;
    return messenger && messenger->SetMessageNotificationMode(mode);
}

bool VMMessengerAdapter::isBlockingAllMessageNotifications()
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return true;
    int32_t mode = 0;
    messenger->GetMessageNotificationMode(mode);
    return mode == kBlockNotifications;
}

bool VMMessengerAdapter::isIMChatDisabled()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->GetChatOption() != kOptionOn;
}

bool VMMessengerAdapter::isScreenCaptureEnabled()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->GetScreenCaptureOption() == kOptionOn;
}

bool VMMessengerAdapter::isCanEditIMSettingOption()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->GetIMSettingsEditableOption() == kOptionOn;
}

bool VMMessengerAdapter::isLocalStorageEnabled() { return localStorageTimeOutYear(nullptr, nullptr, nullptr); }

bool VMMessengerAdapter::localStorageTimeOutYear(int64_t* years, int64_t* months, int64_t* days)
{
    IVelaMessenger* messenger = getMessenger();
    int64_t y = 0;
    int64_t m = 0;
    int64_t d = 0;
    if (!messenger || messenger->GetLocalStorageRetention(y, m, d) != 1)
        return false;
    if (years)
        *years = y;
    if (months)
        *months = m;
    if (days)
        *days = d;
    return true;
}

// The largest unit that is set; one day reads as 24 hours.
std::string VMMessengerAdapter::localStorageTimeString()
{
    int64_t years = 0;
    int64_t months = 0;
    int64_t days = 0;
    if (!localStorageTimeOutYear(&years, &months, &days))
        return "";
    if (years != 0)
        return retentionText(years, "LN_1_Year_33477", "LN_%ld_Years_33477");
    if (months != 0)
        return retentionText(months, "LN_1_Month_33477", "LN_%ld_Months_33477");
    if (days == 0)
        return "";
    return retentionText(days, "LN_24_Hours_33477", "LN_%ld_Days_33477");
}

int64_t VMMessengerAdapter::serverTimeInterval() { return Qor::Time::Now().ToSeconds(); }
