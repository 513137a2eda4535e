/*
 * Turns the JSON-like arguments of a simulated instant messaging event into the number or object
 * address that the event carries, and raises it. The event number alone decides the kind of
 * payload; check() turns a mismatch into a readable message, and raise() repeats that check before
 * it builds anything. Buddies, messages and subscriptions are made through the simulated helpers
 * and passed by pointer, while reminders and invitations are local records that last for the
 * duration of the raise call. The field tables, the slot numbers and the build functions have to
 * agree on names and positions.
 */
#include "sim/SimIMEventItems.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "business/InvitationItem.h"
#include "business/PTAppSinkRecords.h"
#include "sim/SimBuddyHelper.h"
#include "sim/SimContactItems.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimIMHelper.h"
#include "sim/SimIMItems.h"

namespace sim {

namespace {

using QorString = Qor::CStringT<char>;

// The kinds of value a field accepts; fits() tests them and typeWord() words them for the fault
// message.
enum class Field { Text, Number, Flag };

struct ItemField {
    std::string_view name;
    Field type;
};

// Positions in the arguments array: the event number, the plain value, then one fixed place per
// kind of item. Because each kind has its own place, check() can tell which wrong item was given.
constexpr size_t kEvent = 0, kValue = 1, kBuddy = 2, kInvitation = 3, kMessage = 4, kSubscription = 5, kReminder = 6;
constexpr size_t kItemSlots[] = { kBuddy, kInvitation, kMessage, kSubscription, kReminder };

// The keys here are the same ones the build functions read. A key added only here would pass the
// check and be ignored, and one added only to a build function would be refused by checkFields().
// The lists are namespace constants, so their elements live as long as the program and fieldsOf()
// can return references.
const std::initializer_list<ItemField> kBuddyFields = {
    { "jid", Field::Text }, { "screenName", Field::Text }, { "nickName", Field::Text },
    { "userID", Field::Text }, { "presence", Field::Number }, { "online", Field::Flag },
};
const std::initializer_list<ItemField> kInvitationFields = {
    { "senderJID", Field::Text }, { "receiverJID", Field::Text }, { "meetingID", Field::Text },
    { "password", Field::Text }, { "senderUserName", Field::Text }, { "meetingNumber", Field::Number },
    { "meetingOption", Field::Number }, { "callFlags", Field::Number },
};
const std::initializer_list<ItemField> kMessageFields = {
    { "from", Field::Text }, { "to", Field::Text }, { "text", Field::Text },
    { "time", Field::Number }, { "type", Field::Number },
};

const std::initializer_list<ItemField> kSubscriptionFields = {
    { "jid", Field::Text }, { "screenName", Field::Text }, { "type", Field::Number },
};
const std::initializer_list<ItemField> kReminderFields = {
    { "reminderID", Field::Text }, { "reminderType", Field::Number }, { "meetingLocation", Field::Text },
    { "meetingNumber", Field::Text }, { "meetingTitle", Field::Text }, { "reminderTime", Field::Number },
    { "reminderActionType", Field::Number },
};

// Takes item slots only: any slot without its own case, kValue included, would be called a
// reminder.
const char* itemName(size_t slot)
{
    switch (slot) {
    case kBuddy: return "buddy";
    case kInvitation: return "invitation";
    case kMessage: return "message";
    case kSubscription: return "subscription";
    default: return "reminder";
    }
}
std::string anItem(size_t slot) { return (slot == kInvitation ? "an " : "a ") + std::string(itemName(slot)); }

// A plain number maps to kValue, which is not among kItemSlots, so check() and raise() can use one
// slot number for both sorts of event.
size_t slotOf(SimIMEventItems::Carries carries)
{
    switch (carries) {
    case SimIMEventItems::Carries::Buddy: return kBuddy;
    case SimIMEventItems::Carries::Invitation: return kInvitation;
    case SimIMEventItems::Carries::Message: return kMessage;
    case SimIMEventItems::Carries::Subscription: return kSubscription;
    case SimIMEventItems::Carries::Reminder: return kReminder;
    default: return kValue;
    }
}

const std::initializer_list<ItemField>& fieldsOf(size_t slot)
{
    switch (slot) {
    case kBuddy: return kBuddyFields;
    case kInvitation: return kInvitationFields;
    case kMessage: return kMessageFields;
    case kSubscription: return kSubscriptionFields;
    default: return kReminderFields;
    }
}

// A whole number a 64-bit field can hold exactly (JSON numbers arrive as doubles too).
bool isWholeNumber(const base::Value& value)
{
    if (!value.isNumber())
        return false;
    const double number = value.doubleValue();
    // 3 and 3.0 pass and 3.5 fails. The limit is 2 to the power 53, up to which a double
    // represents every integer, so the later cast to int64_t loses nothing.
    return std::isfinite(number) && std::floor(number) == number && std::abs(number) <= 9007199254740992.0;
}

bool fits(const base::Value& value, Field type)
{
    switch (type) {
    case Field::Text: return value.isString();
    case Field::Number: return isWholeNumber(value);
    case Field::Flag: return value.type() == base::Value::Type::Bool;
    }
    return false;
}

const char* typeWord(Field type) { return type == Field::Text ? "text" : type == Field::Number ? "a whole number" : "true or false"; }

// Returns the first fault found, or an empty string. Only the keys present are looked at, so a
// missing field is no fault; text() and number() supply its default when the item is built.
std::string checkFields(const base::Dictionary& item, size_t slot)
{
    for (const auto& key : item.keys()) {
        const auto& fields = fieldsOf(slot);
        const auto known = std::ranges::find(fields, std::string_view(key), &ItemField::name);
        if (known == fields.end())
            return std::string("the ") + itemName(slot) + " has no field \"" + key + "\"";
        if (!fits(*item.find(key), known->type))
            return std::string("the ") + itemName(slot) + "'s \"" + key + "\" must be " + typeWord(known->type);
    }
    return {};
}

// A short array means that the items after its end were not given, so null here stands for "no
// item" and not for an error.
const base::Dictionary* itemAt(const base::Array& arguments, size_t slot)
{
    return slot < arguments.size() ? arguments[slot].dictionary() : nullptr;
}

// A missing field reads as empty text, which is how an item can be described by just the fields
// that matter.
QorString text(const base::Dictionary& item, std::string_view key)
{
    const base::Value* value = item.find(key);
    return QorString(value && value->isString() ? value->string()->c_str() : "");
}

// A missing field reads as 0. The cast would cut off a fraction, but checkFields() has by then
// refused numbers that are not whole.
int64_t number(const base::Dictionary& item, std::string_view key)
{
    const base::Value* value = item.find(key);
    return value && value->isNumber() ? static_cast<int64_t>(value->doubleValue()) : 0;
}

ITTNBuddyItem* buildBuddy(SimBusinessLayer& business, const base::Dictionary& fields)
{
    // The jid is used twice, to add the item to the buddy helper and as the item's own answer. The
    // other answers are set even when their field is missing, to empty text, 0 or false.
    SimBuddyItem& buddy = business.ptApp().buddyHelper().addBuddyItem(text(fields, "jid"));
    buddy.setAnswer(&ITTNBuddyItem::GetJid, text(fields, "jid"));
    buddy.setAnswer(&ITTNBuddyItem::GetScreenName, text(fields, "screenName"));
    buddy.setAnswer(&ITTNBuddyItem::GetNickName, text(fields, "nickName"));
    buddy.setAnswer(&ITTNBuddyItem::GetUserID, text(fields, "userID"));
    buddy.setAnswer(&ITTNBuddyItem::GetPresence, static_cast<int32_t>(number(fields, "presence")));
    const base::Value* online = fields.find("online");
    buddy.setAnswer(&ITTNBuddyItem::IsOnline, online && online->boolValue());
    return &buddy;
}

ITTNIMMessage* buildMessage(SimBusinessLayer& business, const base::Dictionary& fields)
{
    // The message is filed in a session named after its sender, and that session owns it, so the
    // pointer remains usable after the event for as long as the session is kept.
    SimIMMessage& message = business.ptApp().imHelper().addSession(text(fields, "from")).addMessage();
    message.SetFromScreenName(text(fields, "from"));
    message.SetToScreenName(text(fields, "to"));
    message.SetMessage(text(fields, "text"));
    message.SetMessageTime(number(fields, "time"));
    message.SetMessageType(static_cast<int32_t>(number(fields, "type")));
    return &message;
}

ITNIMSubscription* buildSubscription(SimBusinessLayer& business, const base::Dictionary& fields)
{
    // The helper keeps the subscription, so the pointer outlives this call without the caller
    // owning it.
    SimIMSubscription* subscription = business.ptApp().imHelper().makeSubscription();
    subscription->setAnswer(&ITNIMSubscription::GetJID, text(fields, "jid"));
    subscription->setAnswer(&ITNIMSubscription::GetBuddyScreenName, text(fields, "screenName"));
    subscription->setAnswer(&ITNIMSubscription::GetSubscriptionType, static_cast<int32_t>(number(fields, "type")));
    return subscription;
}

// Returned by value: raise() must hold the record in a local variable while its address is in use.
UpcomingMeetingReminder_s buildReminder(const base::Dictionary& fields)
{
    UpcomingMeetingReminder_s reminder;
    reminder.reminderID = text(fields, "reminderID");
    reminder.reminderType = static_cast<int32_t>(number(fields, "reminderType"));
    reminder.meetingLocation = text(fields, "meetingLocation");
    reminder.meetingNumStr = text(fields, "meetingNumber");
    reminder.meetingTitle = text(fields, "meetingTitle");
    reminder.reminderTime = static_cast<int32_t>(number(fields, "reminderTime"));
    reminder.reminderActionType = static_cast<int32_t>(number(fields, "reminderActionType"));
    return reminder;
}

InvitationItem buildInvitation(const base::Dictionary& fields)
{
    InvitationItem invitation;
    invitation.senderJID = text(fields, "senderJID");
    invitation.receiverJID = text(fields, "receiverJID");
    invitation.meetingID = text(fields, "meetingID");
    invitation.password = text(fields, "password");
    invitation.senderUserName = text(fields, "senderUserName");
    invitation.meetingNumber = number(fields, "meetingNumber");
    invitation.meetingOption = number(fields, "meetingOption");
    invitation.callFlags = number(fields, "callFlags");
    return invitation;
}

} // namespace

// Both check() and raise() ask this function, so they cannot disagree on the payload. An event not
// listed, such as 5, carries a plain number. A new case also needs its slot, its field list and
// its branch in raise().
SimIMEventItems::Carries SimIMEventItems::carriedBy(uint32_t event)
{
    switch (event) {
    case 0: case 1: case 2: case 3: case 7: case 22: return Carries::Buddy;
    case 9: case 10: case 11: return Carries::Invitation;
    case 4: return Carries::Message;
    case 21: return Carries::Subscription;
    case 24: return Carries::Reminder;
    default: return Carries::Number;
    }
}

// Returns an empty string when the arguments fit, otherwise the first fault as a sentence. For
// event 9 with a buddy, carriedBy() gives Invitation, the wanted slot is 3, the buddy is found in
// slot 2, and the text is "imEvent 9 carries an invitation, not a buddy".
std::string SimIMEventItems::check(const base::Array& arguments)
{
    const uint32_t event = arguments.empty() ? 0 : arguments[kEvent].unsignedIntValue();
    const Carries carries = carriedBy(event);
    const std::string what = "imEvent " + std::to_string(event);
    // A value of 0 counts as not given, so filling the place with 0 to reach a later item slot is
    // accepted.
    const bool hasValue = arguments.size() > kValue && arguments[kValue].unsignedIntValue() != 0;
    const size_t wanted = slotOf(carries);
    if (wanted != kValue && hasValue)
        return what + " carries " + anItem(wanted) + ", not a number: give it as \"" + itemName(wanted)
            + "\": { ... } instead of \"value\"";
    // The slots are visited in rising order, so a stray item in a lower slot is reported before a
    // bad field of the wanted item.
    for (size_t slot : kItemSlots) {
        const base::Dictionary* item = itemAt(arguments, slot);
        if (item && slot != wanted)
            return what + (wanted == kValue ? std::string(" carries a number (\"value\")") : " carries " + anItem(wanted))
                + ", not " + anItem(slot);
        if (item)
            if (std::string fault = checkFields(*item, slot); !fault.empty())
                return what + ": " + fault;
    }
    return {};
}

bool SimIMEventItems::raise(SimBusinessLayer& business, const base::Array& arguments)
{
    // The same faults that check() describes stop the event here, before a build function has
    // added anything to the helpers.
    if (!check(arguments).empty())
        return false;
    const uint32_t event = arguments[kEvent].unsignedIntValue();
    const Carries carries = carriedBy(event);
    if (carries == Carries::Number)
        return business.raiseIMEvent(event, arguments.size() > kValue ? arguments[kValue].unsignedIntValue() : 0);
    // An event given without its item carries none (a null address).
    const base::Dictionary* fields = itemAt(arguments, slotOf(carries));
    if (!fields)
        return business.raiseIMEvent(event, 0);
    // The event takes its item as a bare number, so the type is lost here. The receiver can only
    // go by the event number, which is why each branch must build exactly the type that
    // carriedBy() stands for.
    if (carries == Carries::Buddy)
        return business.raiseIMEvent(event, reinterpret_cast<uintptr_t>(buildBuddy(business, *fields)));
    if (carries == Carries::Message)
        return business.raiseIMEvent(event, reinterpret_cast<uintptr_t>(buildMessage(business, *fields)));
    if (carries == Carries::Subscription)
        return business.raiseIMEvent(event, reinterpret_cast<uintptr_t>(buildSubscription(business, *fields)));
    if (carries == Carries::Reminder) {
        // The module reads the record while the event runs.
        const UpcomingMeetingReminder_s reminder = buildReminder(*fields);
        return business.raiseIMEvent(event, reinterpret_cast<uintptr_t>(&reminder));
    }
    // The sink copies the record; it lives until the event has run.
    const InvitationItem invitation = buildInvitation(*fields);
    return business.raiseIMEvent(event, reinterpret_cast<uintptr_t>(&invitation));
}

} // namespace sim
