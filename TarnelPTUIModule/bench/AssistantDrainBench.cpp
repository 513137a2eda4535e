// The assistant channel's queue under load: a channel thread enqueues 10,000
// incoming-call notices while the main thread's drain delivers them through
// the SIP call service. Reports messages per second and the longest time the channel
// thread spent in one enqueue (waiting for the queue's lock), which must stay
// far below the drain's own work: the channel thread never waits on the main
// thread beyond that lock.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "AssistantSIPMessages.h"
#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"
#include "base/CodeBundle.h"
#include "base/StandardPaths.h"
#include "base/test/FakeChildProcesses.h"
#include "phone/VMAssistantProcessHelper.h"
#include "phone/assistant/VelaAssistantAppMgr.h"
#include "phone/assistant/VelaAssistantIPCServer.h"
#include "phone/sipcall/ISIPCallAPI.h"

namespace {

// A second thread plays the channel and hands ready-made messages to the server, while the
// benchmark thread drains the queue until that thread is done and nothing is left. A listener at
// the far end counts what arrives. Child processes are faked and the channel maker returns null,
// so the bench calls the server's receive method directly. The link is started before the server
// is fetched and taken down after the last pass.
constexpr int kMessages = 10000;

// The SIP call helper's place: counts the incoming calls the SIP call
// service passes on.
class CountingEvents final : public ISIPCallEventListener {
public:
    void OnCallIncoming(const Qor::CStringT<char>&, const Qor::CStringT<char>&, const Qor::CStringT<char>&, const Qor::CStringT<char>&,
                        int) override
    {
        ++delivered;
    }
    void OnSIPCallServiceStarted() override { }
    void OnSIPCallServiceStopped(bool) override { }
    void OnRegister(int, int, const Qor::CStringT<char>&) override { }
    void OnCallStatusUpdate(const Qor::CStringT<char>&, int, const Qor::CStringT<char>&, const Qor::CStringT<char>&,
                            const Qor::CStringT<char>&, int) override { }
    void OnCallTerminated(const Qor::CStringT<char>&, const Qor::CStringT<char>&, const Qor::CStringT<char>&, const Qor::CStringT<char>&,
                          int, int) override { }
    void OnSIPServiceStatusChanged(int) override { }
    void OnCallPeer(int) override { }
    void OnMuteCall(int) override { }
    void OnEnableAudio(int) override { }
    void OnUnloadSIPService(int) override { }

    // Needs no atomic: the drain on the benchmark thread raises it, and the same thread resets and
    // checks it.
    int delivered { 0 };
};

std::vector<uint8_t> incomingCallBytes()
{
    Qor::Archive::EnsureMessageDefine<CTNMBMessage_Assistant_SIP_OnCallIncomingNotification>();
    CTNMBMessage_Assistant_SIP_OnCallIncomingNotification message;
    message.Value<1>() = Qor::CStringT<char>("call-1");
    message.Value<2>() = Qor::CStringT<char>("sip:ann@example.org");
    message.Value<3>() = Qor::CStringT<char>("+15550100");
    message.Value<4>() = Qor::CStringT<char>("Ann Lee");
    message.Value<5>() = 1;
    auto msg = message.BuildMsg();
    return { msg->GetData(), msg->GetData() + msg->GetDataLength() };
}

void BM_AssistantQueueTenThousandMessages(benchmark::State& state)
{
    PreMeetingBenchModule module;
    auto processes = base::test::FakeChildProcesses::install();
    const auto bundle = base::StandardPaths::dataHome() / "Host.app";
    base::CodeBundle::setMainBundlePath(bundle);
    const auto program = base::CodeBundle::privateFrameworksPath(bundle) / "VelaAssistant";
    std::filesystem::create_directories(program.parent_path());
    std::ofstream(program) << "assistant";
    VelaAssistantIPCServer::setChannelMakerForTesting([](const Qor::CStringT<char>&, ttn_ipc::Channel::Listener*) { return nullptr; });
    VelaAssistantAppMgr* manager = VelaAssistantAppMgr::sharedManager();
    CountingEvents listener;
    if (!manager->InitSIPCallDelegate(&listener)) {
        state.SkipWithError("the link did not start");
        return;
    }
    manager->OnAssistantAppStarted();
    VelaAssistantIPCServer* server = manager->GetServer();
    const std::vector<uint8_t> bytes = incomingCallBytes();
    const int32_t type = CTNMBMessage_Assistant_SIP_OnCallIncomingNotification::kTypeCode;

    // Kept over all passes, so the slowest enqueue of the whole run is reported. Only the channel
    // thread writes it, and the join makes its value visible here.
    double longestEnqueue = 0;
    for (auto _ : state) {
        listener.delivered = 0;
        std::atomic<bool> done { false };
        std::thread channelThread([&] {
            for (int i = 0; i < kMessages; ++i) {
                // Built before the clock starts, so allocation and copying do not count as enqueue
                // time. The server takes ownership, so each send needs a new message.
                auto msg = std::make_unique<Qor::QorMQ_Msg>(type, bytes);
                const auto start = bench_timing::Clock::now();
                server->OnMessageReceived(std::move(msg), type);
                longestEnqueue = std::max(longestEnqueue, bench_timing::microsecondsSince(start));
            }
            done = true;
        });
        // The order of the two tests matters: once done reads true, every message is already in.
        // The other way round, the queue could look empty after 9,999 messages, the last one and
        // done could follow, and the loop would leave one undelivered.
        while (!done || server->HasQueuedMessage())
            VMAssistantProcessHelper::sharedInstance()->energizeIdleProcess();
        channelThread.join();
        // A lost notice gives fewer than 10,000 and a doubled one more.
        if (listener.delivered != kMessages)
            state.SkipWithError("not every message was delivered");
    }
    // Three passes in 0.1 s would give 30,000 / 0.1 = 300,000 per second. UseRealTime makes that
    // wall-clock time, which includes waiting for the channel thread.
    state.counters["messages_per_second"] =
        benchmark::Counter(double(kMessages) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["longest_enqueue_us"] = longestEnqueue;
    // Runs while listener still exists, since the manager was given its address.
    manager->DestroySIPCallDelegate();
    base::CodeBundle::resetMainBundlePath();
}
BENCHMARK(BM_AssistantQueueTenThousandMessages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
