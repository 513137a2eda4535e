#include "sim/SimHostControls.h"

#include <any>
#include <memory>

#include "base/Dispatch.h"
#include "business/IQorConfMgrAPI.h"
#include "sim/CallLog.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimUser.h"

namespace sim {

namespace {

// The roster event of joins, leaves and updates, and its update code.
constexpr uint32_t kHostRosterEvent = 2;
constexpr uint32_t kHostUpdated = 4;
// A user's silent-mode state while waiting for the host.
constexpr int32_t kHostSilentWaiting = 1;
// The user events of a raised and a lowered hand, with the user's id.
constexpr uint32_t kHandRaisedEvent = 35;
constexpr uint32_t kHandLoweredEvent = 36;

SimUser* hostControlledUser(SimBusinessLayer& business, uint32_t userId)
{
    SimConfApp& conf = business.confApp();
    return conf.user(userId ? userId : conf.confStatus().myUserId());
}

} // namespace

bool SimHostControls::participantWaits(SimBusinessLayer& business, uint32_t userId, const std::string& name, bool video,
                                       bool muted)
{
    // Listed as waiting before the join is told, so the module files the
    // arrival in the waiting room.
    business.confApp().addUser(userId).info().silentModeState = kHostSilentWaiting;
    return SimMeetingRoster::participantJoins(business, userId, name, video, muted);
}

bool SimHostControls::waitingRoomChanged(SimBusinessLayer& business, uint32_t userId, bool waiting)
{
    SimUser* user = business.confApp().user(userId);
    if (!user)
        return false;
    user->info().silentModeState = waiting ? kHostSilentWaiting : 0;
    return business.raiseRosterEvent(kHostRosterEvent, { { userId, kHostUpdated } });
}

bool SimHostControls::handChanged(SimBusinessLayer& business, uint32_t userId, bool raised)
{
    SimUser* user = hostControlledUser(business, userId);
    if (!user)
        return false;
    user->info().handRaised = raised;
    return business.raiseUserEvent(raised ? kHandRaisedEvent : kHandLoweredEvent, user->userId());
}

bool SimHostControls::answerCommand(SimBusinessLayer& business, int32_t cmd, uint32_t userId)
{
    switch (cmd) {
    case kRaiseHand:
    case kLowerHand:
        return handChanged(business, userId, cmd == kRaiseHand);
    case kPutInWaitingRoom:
    case kAdmit:
        return waitingRoomChanged(business, userId, cmd == kPutInWaitingRoom);
    case kMuteUser:
        return business.confApp().user(userId) && SimMeetingRoster::participantAudio(business, userId, true);
    default:
        return false;
    }
}

// The conference hears the commands as the call log gets them: the log's
// listener is the layer's one place where every call is seen as it is made.
void SimHostControls::answerCommands(SimBusinessLayer& business)
{
    // The answers live with the log; a change still due when it goes is dropped.
    auto alive = std::make_shared<bool>(true);
    business.calls().addListener([&business, alive](const CallRecord& call) {
        if (call.key != operationKey(&IQorConfMgrAPI::HandleUserCmd))
            return;
        const auto* values = std::any_cast<ArgumentsOf<decltype(&IQorConfMgrAPI::HandleUserCmd)>>(&call.values);
        if (!values)
            return;
        const auto [cmd, userId] = *values;
        // Copied by name: Clang 14 cannot capture a structured binding.
        base::dispatch::mainAfter(SimConfApp::kReportDelay,
                                  [&business, weak = std::weak_ptr<bool>(alive), cmd = cmd, userId = userId] {
            if (!weak.expired())
                answerCommand(business, cmd, userId);
        });
    });
}

} // namespace sim
