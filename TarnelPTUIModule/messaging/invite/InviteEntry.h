#pragma once

#include <memory>
#include <string>

#include "base/Value.h"

class VMBuddyAdapter;

// What the invite view reads of an entry: the messenger's buddy it holds.
namespace invite_entry {

std::shared_ptr<VMBuddyAdapter> buddyOf(const base::Value& entry);
// The key that ties a card to its token (the buddy's JID); "" for anything else.
std::string identifierOf(const base::Value& entry);

} // namespace invite_entry
