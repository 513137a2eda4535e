/*
 * Shared helpers that reach the messenger and the session list, restart delayed requests and read
 * or write stored flags.
 */
#include "chatwindows/imcontent/IMContentAccess.h"

#include "base/UserDefaults.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/PTManagers.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"

namespace imcontent {

// The pointer does not own the adapter, so fetch it again for each use and check it for null
// instead of keeping it.
VMMessengerAdapter* messenger()
{
    auto adapter = ptmanagers::messengerAdapter();
    return adapter && adapter->getMessenger() ? adapter.get() : nullptr;
}

void refreshSessionList()
{
    auto helper = ptmanagers::imMessageHelper();
    if (auto bridge = helper ? helper->imSinkWrapper() : nullptr)
        bridge->onChatSessionListUpdated();
}

void rearm(base::Subscriptions& owner, std::shared_ptr<base::Timer>& slot, double delay, std::function<void()> action)
{
    // The old timer is stopped before the slot is overwritten, since afterwards nothing here could
    // reach it to cancel its action.
    if (slot)
        slot->invalidate();
    slot = owner.timer(delay, false, [action = std::move(action)](base::Timer&) { action(); });
}

bool storedFlag(const char* key)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    return !defaults->objectForKey(key).isNull() && defaults->boolForKey(key);
}

void storeFlag(const char* key, bool value)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setBool(value, key);
    defaults->synchronize();
}

} // namespace imcontent
