/*
 * Maps presence values to localized words and conversation rows to icon names. Both functions are
 * plain lookups without state, and both have an answer for values they do not know: an empty text
 * or a null name. The icon lookup tests group type, then the blocked flag, then presence, and the
 * first that applies decides.
 */
#include "chatlists/rows/PresenceTexts.h"

#include "VCommonUI/VPBundleHelper.h"
#include "messaging/VPFriend.h"

namespace chatlists {

std::string presenceText(int64_t presence, int64_t customPresence)
{
    switch (presence) {
    case kPresenceOffline:
        return VPBundleHelper::localizedString("LN_Offline_19901");
    case kPresenceAway:
        return VPBundleHelper::localizedString("Away");
    case kPresenceInMeeting:
        // The custom presence matters only here; it tells a meeting of this product from any
        // other.
        return VPBundleHelper::localizedString(customPresence == kCustomPresenceOwnMeeting
                                                   ? "LN_In_Vela_Meeting_Label_19901"
                                                   : "LN_In_Meeting_Label_19901");
    case kPresenceAvailable:
        return VPBundleHelper::localizedString("Available");
    case kPresenceDoNotDisturb:
        return VPBundleHelper::localizedString("LN_Do_Not_Disturb_19901");
    default:
        return {};
    }
}

const char* tabIconName(uint64_t groupType, bool blocked, const VPFriend* person, bool selected)
{
    // Types 1 to 3 return at once, so a blocked flag or a contact passed along with them has no
    // effect.
    switch (groupType) {
    case 1:
        return selected ? "tab_grouponlight" : "tab_group";
    case 2:
        return selected ? "tab_chatsonlight" : "tab_chats";
    case 3:
        return selected ? "tab_e2eicononlight" : "tab_e2eicon";
    default:
        break;
    }
    if (blocked)
        return selected ? "Blocked" : "Blocked_onlight";
    // This comes after the blocked check, so a blocked row needs no contact to get its mark.
    if (!person)
        return nullptr;
    switch (person->presence()) {
    case kPresenceAvailable:
        // Only an available contact has a separate mobile icon; the other presences look the same
        // on every device.
        if (!person->isDesktopOnline())
            return selected ? "tab_mobileOnDark" : "tab_mobileOnLight";
        return selected ? "tab_availableOnDark" : "tab_availableOnLight";
    case kPresenceDoNotDisturb:
    case kPresenceInMeeting:
        return selected ? "tab_busyOnDark" : "tab_busyOnLight";
    case kPresenceOffline:
        return selected ? "tab_offlineOnDark" : "tab_offlineOnLight";
    case kPresenceAway:
        // Away uses one image for both the selected and the normal form.
        return "presence_away";
    default:
        return nullptr;
    }
}

} // namespace chatlists
