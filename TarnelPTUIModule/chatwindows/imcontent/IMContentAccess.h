#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Subscriptions.h"
#include "base/Timer.h"

class VMMessengerAdapter;

namespace imcontent {

// The messenger adapter when the business layer has a messenger; null otherwise.
VMMessengerAdapter* messenger();
// Asks the IM sink bridge to rebuild the chat-session list now.
void refreshSessionList();
// Cancels the pending request in `slot` and requests `action` after `delay`.
void rearm(base::Subscriptions& owner, std::shared_ptr<base::Timer>& slot, double delay, std::function<void()> action);
// The user default, read as a BOOL; NO when the key is absent.
bool storedFlag(const char* key);
void storeFlag(const char* key, bool value);

} // namespace imcontent
