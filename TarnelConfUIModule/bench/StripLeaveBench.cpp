#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "SimulatedMeeting.h"
#include "base/Clock.h"
#include "base/RunLoop.h"
#include "core/VPConfHelper.h"
#include "sim/SimConfApp.h"
#include "video/VPUserListVideosMgr.h"

namespace {

// A meeting of `users` participants who all send video, the strip's videos
// manager over it, and a selected user.
class StripBenchMeeting : public SimulatedMeeting {
public:
    explicit StripBenchMeeting(int64_t users)
    {
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        for (int64_t i = 0; i < users; ++i)
            layer().confApp().addUser(static_cast<uint32_t>(i + 1)).info().videoStatus.isSending = 1;
        layer().confApp().setMyUserId(1);
        strip = VPUserListVideosMgr::create();
        strip->updateVideoUsers();
        strip->setSelectedByID(static_cast<uint32_t>(users / 2), true);
        calls().setListener([this](const sim::CallRecord& record) {
            if (record.operation == "IsSameUser")
                ++sameUserCalls;
        });
    }
    ~StripBenchMeeting()
    {
        calls().setListener(nullptr);
        strip->cleanUp();
        VPConfHelper::setSharedInstance(nullptr);
    }

    std::shared_ptr<VPUserListVideosMgr> strip;
    int64_t sameUserCalls { 0 };
};

// One departure as the strip sees it (the list rebuilt, the mark and the
// selection checked). Reported: the time per event and the same-user
// queries each event sends to the business layer.
void BM_StripOnConfUserLeft(benchmark::State& state)
{
    const int64_t users = state.range(0);
    StripBenchMeeting meeting(users);
    int64_t events = 0;
    for (auto _ : state) {
        meeting.strip->onConfUserLeft();
        ++events;
        state.PauseTiming();
        meeting.calls().clear();
        state.ResumeTiming();
    }
    state.counters["same_user_calls_per_event"] = static_cast<double>(meeting.sameUserCalls) / static_cast<double>(events);
    state.counters["selected_kept"] = meeting.strip->getSelectedUserID() != 0 ? 1 : 0;
    state.SetComplexityN(users);
}
BENCHMARK(BM_StripOnConfUserLeft)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
