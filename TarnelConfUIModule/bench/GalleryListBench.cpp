#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "SimulatedMeeting.h"
#include "base/Clock.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "sim/SimConfApp.h"
#include "video/VMConfWallViewController.h"

namespace {

constexpr int kDepartures = 50;
constexpr double kBurstSpan = 0.01;

// Counts the gallery's rebuilds.
struct ListBenchGallery final : VMConfWallViewController {
    static std::shared_ptr<ListBenchGallery> make()
    {
        std::shared_ptr<ListBenchGallery> gallery(new ListBenchGallery());
        gallery->initWithParentView(nullptr);
        return gallery;
    }
    int rebuilds { 0 };
    void updateWallViewList() override
    {
        ++rebuilds;
        VMConfWallViewController::updateWallViewList();
    }
};

// A meeting of `users` participants in mixed states: every third sends
// video, every seventh is telephone-only, every eleventh waits, every
// thirteenth has no audio; the gallery's controller over it.
class ListBenchMeeting : public SimulatedMeeting {
public:
    explicit ListBenchMeeting(int64_t users)
    {
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        for (int64_t i = 0; i < users; ++i) {
            auto& info = layer().confApp().addUser(static_cast<uint32_t>(i + 1)).info();
            info.videoStatus.isSending = i % 3 == 0 ? 1 : 0;
            info.silentModeState = i % 11 == 5 ? 1 : 0;
            info.audioStatus.audioType = i % 13 == 6 ? 2 : 0;
            if (i % 7 == 2)
                layer().confApp().user(static_cast<uint32_t>(i + 1))->setPureCallInUser(true);
        }
        layer().confApp().setMyUserId(1);
        gallery = ListBenchGallery::make();
    }
    ~ListBenchMeeting()
    {
        gallery->cleanUp();
        VPConfHelper::setSharedInstance(nullptr);
    }

    std::shared_ptr<ListBenchGallery> gallery;
};

// One rebuild of the gallery's list. Reported: the time per rebuild, the
// business-layer calls per participant, and the rebuilds a burst of
// departures within 10 ms causes (it must be one).
void BM_UpdateWallViewList(benchmark::State& state)
{
    const int64_t users = state.range(0);
    ListBenchMeeting meeting(users);
    meeting.calls().clear();
    meeting.gallery->updateWallViewList();
    const double callsPerUser = static_cast<double>(meeting.calls().size()) / static_cast<double>(users);
    for (auto _ : state) {
        meeting.gallery->updateWallViewList();
        state.PauseTiming();
        meeting.calls().clear();
        state.ResumeTiming();
    }
    const int before = meeting.gallery->rebuilds;
    for (int i = 0; i < kDepartures; ++i) {
        base::NotificationCenter::defaultCenter()->post("Noti_User_Left");
        base::RunLoop::main()->advance(kBurstSpan / kDepartures / 2);
    }
    base::RunLoop::main()->advance(0.02);
    const int burstRebuilds = meeting.gallery->rebuilds - before;
    if (burstRebuilds != 1)
        state.SkipWithError("a burst of departures must rebuild the gallery once");
    state.counters["business_calls_per_user"] = callsPerUser;
    state.counters["burst_rebuilds"] = burstRebuilds;
    state.counters["listed"] = static_cast<double>(meeting.gallery->getTotalUsersCount());
    state.SetComplexityN(users);
}
BENCHMARK(BM_UpdateWallViewList)->Arg(25)->Arg(100)->Arg(500)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
