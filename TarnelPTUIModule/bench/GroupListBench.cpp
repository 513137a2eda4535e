// What the list of group chats costs: getAllGroups over 500 group chats of
// 1 to 200 members each (100.5 on average), every one a room the user is in.
// Each group is read into a full group snapshot, members included, before it
// is kept or left out; the figure also says how many business calls one
// group costs.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BoundSink.h"

#include "base/Singleton.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaGroup.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/SimBusinessLayer.h"

namespace {

using GroupText = Qor::CStringT<char>;
constexpr int kGroupChats = 500;
constexpr int kMostMembers = 200;

class BoundGroupChats {
public:
    BoundGroupChats()
    {
        auto& messenger = m_bound.layer().ptApp().messenger();
        std::vector<IVelaBuddy*> people;
        for (int i = 0; i < kMostMembers; ++i) {
            auto& buddy = messenger.addBuddy(GroupText(("member" + std::to_string(i) + "@x").c_str()));
            buddy.setAnswer(&IVelaBuddy::GetScreenName, GroupText(("Member " + std::to_string(i)).c_str()));
            people.push_back(&buddy);
        }
        for (int g = 0; g < kGroupChats; ++g) {
            const std::string id = "group" + std::to_string(g) + "@conference.x";
            auto& group = messenger.addGroup(GroupText(id.c_str()), GroupText(("Group " + std::to_string(g * 7919 % kGroupChats)).c_str()));
            group.setAnswer(&IVelaGroup::IsRoom, true);
            group.setAnswer(&IVelaGroup::AmIInGroup, true);
            group.setMembers({ people.begin(), people.begin() + (g % kMostMembers) + 1 });
        }
        m_bound.layer().calls().setCountOnly(true);
    }

    sim::SimBusinessLayer& layer() { return m_bound.layer(); }
    VMMessengerAdapter& facade() { return *ptmanagers::messengerAdapter(); }

private:
    BoundSink m_bound;
};

void BM_AllGroupChats(benchmark::State& state)
{
    BoundGroupChats bound;
    bound.layer().calls().clear();
    size_t listed = 0;
    for (auto _ : state) {
        auto groups = bound.facade().getAllGroups();
        listed = groups.size();
        benchmark::DoNotOptimize(groups.data());
    }
    state.counters["groups_listed"] = static_cast<double>(listed);
    state.counters["calls_per_group"]
        = static_cast<double>(bound.layer().calls().total()) / static_cast<double>(state.iterations()) / kGroupChats;
}
BENCHMARK(BM_AllGroupChats)->Unit(benchmark::kMillisecond);

} // namespace
