#include "messaging/invite/InviteEntry.h"

#include "core/VMBuddyAdapter.h"

namespace invite_entry {

std::shared_ptr<VMBuddyAdapter> buddyOf(const base::Value& entry) { return entry.objectAs<VMBuddyAdapter>(); }

std::string identifierOf(const base::Value& entry)
{
    auto buddy = buddyOf(entry);
    return buddy ? buddy->identifier() : std::string();
}

} // namespace invite_entry
