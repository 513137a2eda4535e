// What a bulk presence update costs the messaging sink: two lists of 2,500
// JIDs each, every JID handed to the bridge as a presence change. The bridge
// here only counts; the figure is the sink's own work per JID.

#include <cstddef>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/Singleton.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/sink/VMIMMessageSink.h"

namespace {

using PresenceText = Qor::CStringT<char>;
constexpr size_t kJIDsPerList = 2'500;

class CountingBridge final : public VMIMMsgSinkWrapper {
public:
    void onBuddyInfoUpdated(const std::string& jid, bool presenceOnly) override
    {
        updates += presenceOnly ? 1 : 0;
        benchmark::DoNotOptimize(jid.data());
    }
    size_t updates { 0 };
};

std::vector<PresenceText> jids(const char* prefix)
{
    std::vector<PresenceText> list;
    for (size_t i = 0; i < kJIDsPerList; ++i)
        list.emplace_back((prefix + std::to_string(i) + "@xmpp.example.com").c_str());
    return list;
}

void BM_BulkPresenceUpdate(benchmark::State& state)
{
    auto bridge = std::make_shared<CountingBridge>();
    {
        VMIMMessageSink sink(bridge);
        const auto first = jids("contact");
        const auto second = jids("other");
        for (auto _ : state)
            sink.OnBuddiesPresenceUpdated(first, second);
    }
    const double perCall = 2.0 * kJIDsPerList;
    state.counters["jids_per_call"] = perCall;
    state.counters["bridge_calls_per_jid"] = static_cast<double>(bridge->updates) / static_cast<double>(state.iterations()) / perCall;
    state.counters["time_per_jid"] = benchmark::Counter(static_cast<double>(state.iterations()) * perCall,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    base::SingletonRegistry::resetAll();
}
BENCHMARK(BM_BulkPresenceUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
