// Chat messages of a busy meeting: each arrives through the in-meeting
// sink's chat event and goes through the chat manager (kept, counted,
// tipped by the toolbar, spoken) into the chat window's message list.
// Reported: the median and 99th-percentile time from the sink event to the
// list's append while the list already holds 100, 1,000 and 5,000 messages,
// and the time to load a history of 5,000 messages into an empty list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "BenchModule.h"
#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMSpeecher.h"
#include "business/IQorConfUIAPI.h"
#include "chat/VPConfChatMgr.h"
#include "chat/window/VPChatInMeetingWindowCtrl.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "qorlib/QorString.h"
#include "sim/SimChatStore.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"

namespace {

constexpr uint32_t kChatBenchSender = 17;

// The ready meeting and a conference chat of `count` messages from one
// participant, one every 30 seconds, so that headers come and go as they do.
class ChatBenchMeeting {
public:
    ChatBenchMeeting()
    {
        confui::test::makeLocalUser(layer().confApp());
        layer().confApp().addUser(kChatBenchSender).info().screenName = "Ann";
        m_ready = confui::test::makeMeetingReady(layer());
    }
    bool ready() const { return m_ready && managers::chatMgr(); }
    std::string add()
    {
        const std::string id = "bench-" + std::to_string(m_added);
        auto& contents = layer().confApp().chat().addMessage(id).contents();
        contents.senderId = kChatBenchSender;
        contents.senderName = "Ann";
        contents.content = Qor::CStringT<char>(("message number " + std::to_string(m_added) + " see https://example.com/x").c_str());
        contents.sendTime = 1700000000 + 30 * static_cast<int64_t>(m_added);
        ++m_added;
        return id;
    }
    void arrive(const std::string& id)
    {
        layer().raise(&IQorConfUIAPI::OnChatMessage, Qor::CStringT<char>(id.c_str()));
    }
    void forget()
    {
        layer().calls().clear();
        VMSpeecher::clearSpokenStrings();
    }

private:
    sim::SimBusinessLayer& layer() { return m_module.layer(); }

    BenchModule m_module;
    bool m_ready { false };
    size_t m_added { 0 };
};

double percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, static_cast<size_t>(fraction * static_cast<double>(samples.size())))];
}

void BM_ChatMessageToTheList(benchmark::State& state)
{
    const auto listSize = static_cast<size_t>(state.range(0));
    ChatBenchMeeting meeting;
    if (!meeting.ready()) {
        state.SkipWithError("the meeting did not get ready");
        return;
    }
    for (size_t i = 0; i < listSize; ++i)
        meeting.add();
    meeting.arrive(meeting.add());
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        const auto id = meeting.add();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        meeting.arrive(id);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        meeting.forget();
        state.ResumeTiming();
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
}
BENCHMARK(BM_ChatMessageToTheList)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_ChatHistoryReload(benchmark::State& state)
{
    const auto count = static_cast<size_t>(state.range(0));
    ChatBenchMeeting meeting;
    if (!meeting.ready()) {
        state.SkipWithError("the meeting did not get ready");
        return;
    }
    for (size_t i = 0; i < count; ++i)
        meeting.add();
    auto manager = managers::chatMgr();
    for (auto _ : state) {
        state.PauseTiming();
        auto controller = VPChatInMeetingWindowCtrl::initWithManager(manager);
        state.ResumeTiming();
        controller->reloadMessages();
        state.PauseTiming();
        if (controller->textView()->string().empty())
            state.SkipWithError("the history did not load");
        controller->cleanUp();
        meeting.forget();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChatHistoryReload)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
