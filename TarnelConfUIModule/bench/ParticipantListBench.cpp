// The participants panel rebuilding its lists (updateAllUsersData: YES) in a
// meeting of 1,000 and 5,000 simulated users of random roles, audio and
// hands, brought up as the host brings it up and made ready. Reported per
// rebuild: the time and the business-layer calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "BenchModule.h"
#include "core/MeetingManagers.h"
#include "participants/VPHCWindowController.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"

namespace {

// Kept below the ids of the other users, which start at 1001, so the local user never shares an id
// with one of them.
constexpr uint32_t kListMyUserId = 16;
constexpr uint32_t kListConfReady = 8;

// Seeds the generator with the user count, so each size gets the same roster on every run and
// results can be compared. The draws come from one sequence: adding, removing or moving a draw
// changes the values of all later fields and users.
void addRandomUsers(sim::SimBusinessLayer& layer, uint32_t users)
{
    std::mt19937 random(users);
    auto& conf = layer.confApp();
    conf.setMyUserId(kListMyUserId);
    conf.confStatus().setMyUserId(kListMyUserId);
    for (uint32_t index = 0; index < users; ++index) {
        // Index 0 is the local user and index 1 (id 1001) the only host; with 5,000 users the last
        // id is 5999.
        const uint32_t id = index == 0 ? kListMyUserId : 1000 + index;
        auto& info = conf.addUser(id).info();
        info.screenName = Qor::CStringT<char>(("User " + std::to_string(random() % 100000)).c_str());
        info.host = index == 1;
        // One draw in 20 gives a co-host, so about 50 in 1,000 users; the odds below work the same
        // way.
        info.coHost = random() % 20 == 0;
        info.handRaised = random() % 10 == 0;
        info.raiseHandOrder = static_cast<uint32_t>(random() % 1000);
        info.sharingComputerAudio = random() % 200 == 0;
        info.audioStatus.audioType = static_cast<int32_t>(random() % 3);
        info.audioStatus.isMuted = random() % 2 == 0;
        info.audioStatus.isTalking = random() % 8 == 0;
        info.audioStatus.talkOrder = static_cast<int64_t>(random() % 100000);
        info.silentModeState = random() % 25 == 0 ? 1 : 0;
    }
}

void BM_UpdateAllUsersData(benchmark::State& state)
{
    const auto users = static_cast<uint32_t>(state.range(0));
    BenchModule module([users](sim::SimBusinessLayer& layer) { addRandomUsers(layer, users); });
    module.layer().raiseConfStatus(kListConfReady, 0);
    BenchModule::advance(1.0);
    auto panel = managers::plistMgr();
    if (!panel) {
        state.SkipWithError("no participants panel");
        return;
    }
    uint64_t calls = 0;
    uint64_t rebuilds = 0;
    for (auto _ : state) {
        // Taking the difference around the call leaves out the calls made while the meeting was
        // brought up.
        const uint64_t before = module.calls();
        panel->updateAllUsersData(true);
        calls += module.calls() - before;
        ++rebuilds;
    }
    state.counters["business_calls_per_rebuild"] = static_cast<double>(calls) / static_cast<double>(rebuilds);
    state.counters["listed"] = static_cast<double>(panel->usersArray().size());
}
BENCHMARK(BM_UpdateAllUsersData)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
