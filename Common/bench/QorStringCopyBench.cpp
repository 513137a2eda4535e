// What a copy of the library's string costs, set against the work that
// surrounds a copy where the modules pass texts around: a buffer shared by
// reference counting would make the copy itself cheaper, so these figures say
// whether copies are worth sharing at all.
//
// Sizes: a user id (16 bytes), a message name (48), a chat message (256), a
// profile in JSON (4 KiB) and the largest distributed notification (64 KiB).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "AssistantSIPMessages.h"
#include "QorMessageDefine.h"
#include "QorString.h"
#include "base/NotificationCenter.h"

namespace {

using QorString = Qor::CStringT<char>;

std::string sampleText(size_t length)
{
    const std::string pattern = "Vela meeting text \xc3\xa9\xe4\xbc\x9a ";
    std::string text;
    while (text.size() < length)
        text += pattern;
    text.resize(length);
    return text;
}

void textSizes(benchmark::internal::Benchmark* bench)
{
    for (int size : { 16, 48, 256, 4096, 65536 })
        bench->Arg(size);
}

// The copy as the library makes it today: a deep copy of the bytes.
void BM_CopyQorString(benchmark::State& state)
{
    const QorString text(sampleText(static_cast<size_t>(state.range(0))).c_str());
    for (auto _ : state) {
        QorString copy(text);
        benchmark::DoNotOptimize(copy.c_str());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyQorString)->Apply(textSizes);

// The copy as a shared buffer would make it: one reference taken and dropped
// (atomically, as copies may cross threads).
void BM_CopySharedBuffer(benchmark::State& state)
{
    const auto text = std::make_shared<const std::string>(sampleText(static_cast<size_t>(state.range(0))));
    for (auto _ : state) {
        auto copy = text;
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_CopySharedBuffer)->Apply(textSizes);

// A sink event turned into a notification: the text goes into the userInfo
// (as the platform's own string) and reaches one observer.
void BM_PostTextNotification(benchmark::State& state)
{
    const QorString text(sampleText(static_cast<size_t>(state.range(0))).c_str());
    base::NotificationCenter center;
    int observer = 0;
    size_t delivered = 0;
    center.addObserver(&observer, "BenchText", nullptr, [&](const base::Notification&) { ++delivered; });
    for (auto _ : state)
        center.post("BenchText", {}, base::Dictionary { { "text", text.str() } });
    benchmark::DoNotOptimize(delivered);
}
BENCHMARK(BM_PostTextNotification)->Apply(textSizes);

// The texts of one assistant request on their way out and back in: ten
// fields set, flattened into a queue message and parsed on the other side.
void BM_BuildAndParseRegistrationRequest(benchmark::State& state)
{
    using Message = CTNMBMessage_Assistant_SIP_RegistratRequest;
    Qor::Archive::EnsureMessageDefine<Message>();
    const QorString field(sampleText(static_cast<size_t>(state.range(0))).c_str());
    for (auto _ : state) {
        Message request;
        request.VisitFields([&](const QorString&, auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QorString>)
                value = field;
        });
        auto queued = request.BuildMsg();
        Message received;
        benchmark::DoNotOptimize(received.ParseMsg(queued.get()));
    }
}
BENCHMARK(BM_BuildAndParseRegistrationRequest)->Arg(16)->Arg(48)->Arg(256);

} // namespace
