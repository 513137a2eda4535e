/*
 * Gives the one-to-one header its shared service objects and turns presence numbers into a
 * localisation key with a colour. The three accessors return bare pointers taken from ptmanagers,
 * so the header code asks for them again in each method and tests for null. The words are keys,
 * not display text: showPresence passes them through chat_pane::text before they reach the status
 * line.
 */
#include "chatview/header/HeaderSupport.h"

#include "chatview/ChatPaneColours.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"

namespace chat_header {

namespace {

using chat_pane::calibrated;
using chat_pane::sRGB;

constexpr int64_t kOffline = 0;
constexpr int64_t kAway = 1;
constexpr int64_t kInMeeting = 2;
constexpr int64_t kAvailable = 3;
constexpr int64_t kDoNotDisturb = 4;
// The presence status of a contact in a meeting of this service.
constexpr int32_t kInVelaMeeting = 1;

} // namespace

VMMessengerAdapter* messenger() { return ptmanagers::messengerAdapter().get(); }

VMSIPCallHelper* phone() { return ptmanagers::sipCallHelper().get(); }

VPMainWindowController* mainWindow() { return ptmanagers::mainWindowController().get(); }

std::optional<PresenceWord> presenceWord(int64_t presence, int32_t presenceStatus)
{
    switch (presence) {
    case kOffline:
        return PresenceWord { "LN_Offline_19901", calibrated(178, 180, 182) };
    case kAway:
        return PresenceWord { "Away", calibrated(178, 180, 182) };
    case kInMeeting:
        // Presence 2 with status 1 picks the Vela key; presence 2 with another status picks the
        // general meeting key. The colour is the same for both.
        return PresenceWord { presenceStatus == kInVelaMeeting ? "LN_In_Vela_Meeting_Label_19901"
                                                               : "LN_In_Meeting_Label_19901",
                              sRGB(235, 90, 90) };
    case kAvailable:
        return PresenceWord { "Available", calibrated(60, 195, 0) };
    case kDoNotDisturb:
        return PresenceWord { "LN_Do_Not_Disturb_19901", sRGB(235, 90, 90) };
    // An unlisted number gives no word, and showPresence then empties the status text instead of
    // leaving the previous word standing.
    default:
        return std::nullopt;
    }
}

PresenceWord blockedWord() { return { "Blocked", calibrated(223, 0.1, 0) }; }

} // namespace chat_header
