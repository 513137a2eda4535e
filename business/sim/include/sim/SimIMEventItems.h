#pragma once

#include <cstdint>
#include <string>

#include "base/Value.h"

namespace sim {

class SimBusinessLayer;

// The pre-meeting sink's IM events as a scenario raises them by name. Most
// of them carry an item (a buddy, an invitation, a message, a contact
// request's subscription, a meeting reminder), passed to the sink as an
// address: a scenario gives that item as named fields, and the layer builds
// the real item from them (a buddy in its buddy list, a message in an IM
// session, a subscription kept by the IM helper, an invitation or reminder
// record alive while the event runs); given
// without it, the event carries none (a null address, which the module reads
// as no item). Only the events that carry a number take `value`; a number is
// never taken for an item's address.
//
// The arguments, in order: event, value, buddy, invitation, message,
// subscription, reminder (each item a dictionary of fields, or null when not
// given).
class SimIMEventItems {
public:
    enum class Carries { Number, Buddy, Invitation, Message, Subscription, Reminder };

    static Carries carriedBy(uint32_t event);
    // Empty when the arguments fit the event; else what is wrong with them.
    static std::string check(const base::Array& arguments);
    // Builds the event's item and raises the event; false when the module
    // registered no sink. The arguments must have passed check().
    static bool raise(SimBusinessLayer& business, const base::Array& arguments);
};

} // namespace sim
