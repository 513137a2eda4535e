// The IM and favourite events of the pre-meeting sink: buddy, message,
// invitation and contact-search results posted with their items wrapped in
// adapters.
#include <optional>
#include <string>

#include "TNPTUI/CTNPTUI.h"
#include "business/PTAppSinkRecords.h"
#include "core/AdapterText.h"
#include "core/VPIMMessageAdapter.h"
#include "core/VPInvitationItemAdapter.h"
#include "core/VPPTAppSinkWrapper.h"
#include "core/VPPTBuddyItemAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "messaging/VMContact.h"
#include "messaging/VPIMSubscriptionAdapter.h"

namespace {

// Maps numeric IM and favourite event codes to named notifications. OnIMEvent receives one integer
// that is either a plain value or a pointer, and postIMEvent settles which by trying a table of
// value events, then a table of item events, then a switch for those that need a call of their
// own. itemOf turns the integer back into a pointer, so it may be used only for events that carry
// one. The favourite entry points share one wrapper check and post through the asyn calls of
// VPPTSinkEventHandler.
template <class Item>
Item* itemOf(uintptr_t itemOrValue)
{
    return reinterpret_cast<Item*>(itemOrValue);
}

base::Value buddyOf(uintptr_t item) { return VPPTBuddyItemAdapter::initWithBuddyItem(itemOf<ITTNBuddyItem>(item)); }
base::Value invitationOf(uintptr_t item)
{
    return VPInvitationItemAdapter::initWithInvitationItem(itemOf<const InvitationItem>(item));
}

// The key is left out when the text converts to nothing, so receivers must cope with its absence.
void putText(base::Dictionary& info, const char* key, const Qor::CStringT<char>& text)
{
    if (std::optional<std::string> value = stringOrNilFromQorText(text))
        info.set(key, *value);
}

void postMeetingReminder(const UpcomingMeetingReminder_s* reminder)
{
    if (!reminder)
        return;
    // These three keys are in every reminder, unlike the texts added below them.
    base::Dictionary info {
        { "reminderType", reminder->reminderType },
        { "reminderActionType", reminder->reminderActionType },
        { "reminderTime", reminder->reminderTime },
    };
    putText(info, "reminderID", reminder->reminderID);
    putText(info, "meetingLocation", reminder->meetingLocation);
    putText(info, "meetingNumStr", reminder->meetingNumStr);
    putText(info, "meetingTitle", reminder->meetingTitle);
    VPPTSinkEventHandler::notifyInfo("kNoti_UpcomingMeetingReminder", info);
}

// The IM events whose userInfo is the event's value under "wparam".
const char* imValueEventName(uint32_t event)
{
    switch (event) {
    case 12: return "Noti_IMCmd_Hangup";
    case 13: return "Noti_ShareCall_Invitation";
    case 18: return "Noti_IMLogin_Connecting";
    case 19: return "Noti_IMLogin_Authenticating";
    case 20: return "Noti_IMLogin_Negotiating";
    // A null name tells postIMEvent that the event carries no plain value, and it goes on to the
    // item table.
    default: return nullptr;
    }
}

// The IM events that post a buddy or invitation adapter under "param".
const char* imItemEventName(uint32_t event)
{
    switch (event) {
    case 1: return "Noti_Buddy_Add";
    case 2: return "Noti_Buddy_Remove";
    case 3: return "Noti_Buddy_Name";
    case 22: return "Noti_Buddy_Update";
    case 9: return "Noti_IMCmd_Invitation";
    case 10: return "Noti_IMCmd_Accept";
    case 11: return "Noti_IMCmd_Decline";
    default: return nullptr;
    }
}

// Chooses the adapter for the names in imItemEventName and must be kept in step with them: 9, 10
// and 11 are cast to an invitation, while an item event outside that range, such as 22, is cast to
// a buddy.
bool isInvitationEvent(uint32_t event) { return event >= 9 && event <= 11; }

// The two tables and the switch share no event number, so the order of the lookups does not affect
// the result. A number added to a table would hide a case of the same number in the switch.
void postIMEvent(uint32_t event, uintptr_t item)
{
    // The integer is the payload itself here, cut to 32 bits: event 18 with 3 posts
    // "Noti_IMLogin_Connecting" with 3 and 0.
    if (const char* name = imValueEventName(event))
        return VPPTSinkEventHandler::notifyWparamLparam(name, static_cast<int32_t>(item), 0);
    if (const char* name = imItemEventName(event))
        return VPPTSinkEventHandler::notifyObject(name, isInvitationEvent(event) ? invitationOf(item) : buddyOf(item));
    switch (event) {
    case 0:
        // A presence event without an item posts nothing.
        if (item)
            VPPTSinkEventHandler::notifyObject("Noti_Buddy_Presence", buddyOf(item));
        return;
    case 4:
        return VPPTSinkEventHandler::notifyObjectLparam(
            "Noti_IM_Received", VPIMMessageAdapter::initWithIMMessage(itemOf<ITTNIMMessage>(item)), 0);
    case 7:
        return VPPTSinkEventHandler::notifyObjectLparam("Noti_Buddy_Pic", buddyOf(item), 0);
    case 8:
        return VPPTSinkEventHandler::notifyWparamLparam("Noti_Buddy_Sort", 0, 0);
    case 21:
        return VPPTSinkEventHandler::notifyObjectLparam(
            "Noti_IM_SubscriptionRequest",
            VPIMSubscriptionAdapter::initWithIMSubscription(itemOf<ITNIMSubscription>(item)), 0);
    case 23:
        // The empty value tells receivers only that something changed, not what.
        return VPPTSinkEventHandler::notifyObject("Noti_IM_SubscriptionUpdate", base::Value());
    case 24:
        return postMeetingReminder(itemOf<const UpcomingMeetingReminder_s>(item));
    default:
        return;
    }
}

// Looks the wrapper up afresh on each call and keeps no pointer to it between events.
bool hasFavoriteWrapper()
{
    VPPTAppSinkWrapper* wrapper = get_pt_app_sink_wrapper();
    return wrapper && wrapper->favoriteEventWrapper();
}

// Sets only the fields that hold text; the others stay as VMContact::init left them.
std::shared_ptr<VMContact> contactOf(const DomainUserSearchEntry_s& entry)
{
    std::shared_ptr<VMContact> contact = VMContact::init();
    if (auto text = stringOrNilFromQorText(entry.userID))
        contact->setUserID(text);
    if (auto text = stringOrNilFromQorText(entry.email))
        contact->setEmail(text);
    if (auto text = stringOrNilFromQorText(entry.firstName))
        contact->setFirstName(text);
    if (auto text = stringOrNilFromQorText(entry.lastName))
        contact->setLastName(text);
    if (auto text = stringOrNilFromQorText(entry.picURL))
        contact->setPicURL(text);
    return contact;
}

} // namespace

// The second argument is ignored; whatever an event carries arrives in itemOrValue.
void CTNPTUI::OnIMEvent(uint32_t event, uint32_t, uintptr_t itemOrValue)
{
    VPPTAppSinkWrapper* wrapper = get_pt_app_sink_wrapper();
    if (!wrapper || !wrapper->imEventWrapper())
        return;
    postIMEvent(event, itemOrValue);
}

void CTNPTUI::OnFavoriteEvent(int32_t kind, uint32_t result)
{
    if (!hasFavoriteWrapper())
        return;
    // The unsigned result is posted as a signed 32-bit number, so 0xFFFFFFFF arrives as -1.
    const base::Value number(static_cast<int32_t>(result));
    // Kinds other than 0 and 2 post nothing.
    if (kind == 0)
        VPPTSinkEventHandler::asynNotifyObject("Noti_FavoriteRefreshDomain", number);
    else if (kind == 2)
        VPPTSinkEventHandler::asynNotifyObject("Noti_FavoriteRefreshFavorite", number);
}

// Uses only the result and the list. A null list still posts an empty array with the result, so a
// search that found nothing is reported too.
void CTNPTUI::OnDomainUserSearchResult(uint32_t, uint32_t result, uint32_t, const DomainUserList* entries)
{
    if (!hasFavoriteWrapper())
        return;
    base::Array contacts;
    if (entries) {
        for (const DomainUserSearchEntry_s& entry : *entries)
            contacts.emplace_back(contactOf(entry));
    }
    // The array is moved into the dictionary, so contacts must not be read after this statement.
    base::Dictionary info {
        { "Param_Favorite_Result", static_cast<int32_t>(result) },
        { "Param_SearchDomainUser_Array", std::move(contacts) },
    };
    VPPTSinkEventHandler::asynNotifyDict("Noti_FavoriteSearchDomainUser", info);
}

void CTNPTUI::OnFavoriteAvatarReady(const QorString& userID)
{
    if (!hasFavoriteWrapper())
        return;
    // A user ID without text is still announced, with an empty value in place of the string.
    std::optional<std::string> text = stringOrNilFromQorText(userID);
    VPPTSinkEventHandler::asynNotifyObject("Noti_FavoriteAvatarReady", text ? base::Value(*text) : base::Value());
}
