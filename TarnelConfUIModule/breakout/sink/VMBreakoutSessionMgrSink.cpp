/*
 * Hands breakout events to whichever breakout manager exists when the event arrives. Each handler
 * wraps its arguments in a lambda for one shared helper, which looks the manager up and runs the
 * lambda on the spot or drops the event. Nothing is queued, so an event that finds no manager is
 * not delivered later.
 */
#include "breakout/sink/VMBreakoutSessionMgrSink.h"

#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"

namespace {

// The call runs before this returns and is not stored, which is why the handlers may capture their
// parameters by reference.
template <class Call>
void forward(Call call)
{
    // Lookup and test share one variable, so the manager that is tested is also the one called.
    if (auto manager = managers::BOMgr())
        call(*manager);
}

} // namespace

void VMBreakoutSessionMgrSink::OnBOUserListUpdated(std::vector<tagQorBOUserUpdateInfo>& rooms)
{
    // The lambda passes on the caller's own non-const vector, not a copy made here.
    forward([&](VMBreakoutSessionMgr& m) { m.OnBOUserListUpdated(rooms); });
}

void VMBreakoutSessionMgrSink::OnMasterConfUserListUpdated(const std::vector<QorString>& added, const std::vector<QorString>& removed,
                                                           const std::vector<QorString>& updated)
{
    forward([&](VMBreakoutSessionMgr& m) { m.OnMasterConfUserListUpdated(added, removed, updated); });
}

void VMBreakoutSessionMgrSink::OnMasterConfHostChanged(const QorString& unused, bool isHost)
{
    forward([&](VMBreakoutSessionMgr& m) { m.OnMasterConfHostChanged(unused, isHost); });
}

void VMBreakoutSessionMgrSink::OnBOControlStatusChanged(int32_t status)
{
    forward([&](VMBreakoutSessionMgr& m) { m.OnBOControlStatusChanged(status); });
}

void VMBreakoutSessionMgrSink::OnBOControllerJoinedThisBO()
{
    // Joining and leaving share one manager method: true here, false when the controller leaves.
    forward([](VMBreakoutSessionMgr& m) { m.OnBOControllerJoinedThisBOMeeting(true); });
}

void VMBreakoutSessionMgrSink::OnBOControllerLeftThisBO()
{
    forward([](VMBreakoutSessionMgr& m) { m.OnBOControllerJoinedThisBOMeeting(false); });
}

void VMBreakoutSessionMgrSink::OnBOStoppingTick(int32_t secondsLeft)
{
    forward([&](VMBreakoutSessionMgr& m) { m.OnBOStoppingTick(secondsLeft); });
}

void VMBreakoutSessionMgrSink::OnHelpRequestReceived(const QorString& guid)
{
    forward([&](VMBreakoutSessionMgr& m) { m.OnHelpRequestReceived(guid); });
}

void VMBreakoutSessionMgrSink::OnBOStartRequestReceived(IQorBOObject* room)
{
    forward([&](VMBreakoutSessionMgr& m) { m.OnBOStartRequestReceived(room); });
}

void VMBreakoutSessionMgrSink::OnBOStopRequestReceived(int32_t seconds)
{
    forward([&](VMBreakoutSessionMgr& m) { m.OnBOStopRequestReceived(seconds); });
}

void VMBreakoutSessionMgrSink::OnHelpRequestHandleResultReceived(int32_t result)
{
    forward([&](VMBreakoutSessionMgr& m) { m.OnHelpRequestHandleResultReceived(result); });
}

void VMBreakoutSessionMgrSink::OnNewBroadcastMessageReceived(const QorString& text, uint32_t senderId)
{
    forward([&](VMBreakoutSessionMgr& m) { m.OnNewBroadcastMessageReceived(text, senderId); });
}

void VMBreakoutSessionMgrSink::OnBOSwitchRequestReceived(IQorBOObject* room)
{
    forward([&](VMBreakoutSessionMgr& m) { m.OnBOSwitchRequestReceived(room); });
}
