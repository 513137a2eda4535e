#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/VPConfHelper.h"
#include "SimulatedMeeting.h"

namespace {

// A meeting of `users` simulated participants, the local user first; every
// third sends no video, every ninth waits, every thirteenth has a high order
// level. Reached as the module reaches it: through its sink.
class TileBenchMeeting : public SimulatedMeeting {
public:
    explicit TileBenchMeeting(int64_t users)
    {
        layer().confApp().setMyUserId(1);
        layer().confApp().confStatus().setMyUserId(1);
        for (int64_t i = 1; i < users; ++i) {
            auto& user = layer().confApp().addUser(static_cast<uint32_t>(i + 1));
            user.info().videoStatus.isSending = i % 3 == 0 ? 0 : 1;
            user.info().silentModeState = i % 9 == 4 ? 1 : 0;
            user.answers().set(&IQorUser::GetVideoOrderLevel, i % 13 == 6 ? 9u : 0u);
        }
    }
};

// Runs `list` over a meeting of state.range(0) users; reports the time per
// call and the business-layer calls per participant: the time should grow
// linearly with the meeting, the calls per participant stay flat.
template <class List>
void runTileList(benchmark::State& state, List list)
{
    const int64_t users = state.range(0);
    TileBenchMeeting meeting(users);
    measurePerUser(state, meeting, users, [&list] { return list(*VPConfHelper::sharedConfHelper()); });
}

void BM_ThumbnailTilesWithActiveId(benchmark::State& state)
{
    runTileList(state, [](VPConfHelper& helper) { return helper.getVideoUserListWithActiveId(3, false, true); });
}
BENCHMARK(BM_ThumbnailTilesWithActiveId)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_GalleryTiles(benchmark::State& state)
{
    runTileList(state, [](VPConfHelper& helper) { return helper.getWallViewUserListShowPureCallInUser(true, false, true); });
}
BENCHMARK(BM_GalleryTiles)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
