#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/VMUserHelper.h"
#include "SimulatedMeeting.h"

namespace {

// A meeting of `users` simulated participants of mixed roles, reached as the
// module reaches it: through its sink's conference interface.
class BenchMeeting : public SimulatedMeeting {
public:
    explicit BenchMeeting(int64_t users)
    {
        for (int64_t i = 0; i < users; ++i) {
            auto& info = layer().confApp().addUser(static_cast<uint32_t>(i + 1)).info();
            info.host = i == 0;
            info.coHost = i % 10 == 1;
            info.silentModeState = i % 7 == 3 ? 1 : 0;
            info.viewOnlyAttendee = i % 5 == 4;
            info.tempTalkAllowed = i % 15 == 4;
            info.inBreakoutRoom = i % 11 == 5;
        }
    }
};

int64_t countRoles()
{
    int32_t host = 0, coHost = 0, waiting = 0, tempTalk = 0;
    return VMUserHelper::sharedHelper()->getAllUserCount(&host, &coHost, &waiting, &tempTalk);
}

// One role count over the whole meeting. Reported: the time per call and the
// business-layer calls it makes per participant; both should stay flat per
// user as the meeting grows, i.e. the walk is linear.
void BM_GetAllUserCountWithRoles(benchmark::State& state)
{
    const int64_t users = state.range(0);
    BenchMeeting meeting(users);
    measurePerUser(state, meeting, users, countRoles);
}
BENCHMARK(BM_GetAllUserCountWithRoles)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
