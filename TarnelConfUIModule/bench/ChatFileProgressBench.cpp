// File transfers in a busy meeting chat: 50 files in flight among a message
// list of 1,000 or 5,000 messages, and 20,000 progress events spread over
// them, each from the in-meeting sink through the chat manager to the file
// line's cell. Reported: the median and 99th-percentile time per event; it
// should not grow with the list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "BenchModule.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMSpeecher.h"
#include "business/IQorChatMessageItem.h"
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

// The simulated chat is filled first and the window's controller loads it in one reload, so the
// list has its full size before anything is measured. Progress events then go round the file ids
// in turn, each timed on its own into a sample vector. The percentiles are taken from those
// samples after the loop, and running the same events over two list sizes shows whether the cost
// depends on the length.
constexpr uint32_t kFileBenchSender = 17;
constexpr size_t kFileBenchTransfers = 50;
constexpr size_t kFileBenchEvents = 20000;

// Takes the samples by value because it sorts them. The index is the fraction times the count, cut
// to a whole number: 20,000 samples at 0.99 give index 19,800. The cap keeps a fraction of 1
// inside the vector.
double fileBenchPercentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, static_cast<size_t>(fraction * static_cast<double>(samples.size())))];
}

// `messages` texts with the 50 files spread evenly among them, all in the
// list before the events start.
bool fileBenchFillList(sim::SimBusinessLayer& layer, size_t messages, std::vector<std::string>& files)
{
    auto& chat = layer.confApp().chat();
    // With 1,000 messages a file comes every 20, at 19, 39 and so on up to 999. The lower bound of
    // 1 avoids a modulo by zero when there are fewer messages than files.
    const size_t every = std::max<size_t>(1, messages / kFileBenchTransfers);
    for (size_t i = 0; i < messages; ++i) {
        const bool isFile = files.size() < kFileBenchTransfers && i % every == every - 1;
        const std::string id = (isFile ? "file-" : "text-") + std::to_string(i);
        auto& contents = chat.addMessage(id).contents();
        contents.senderId = kFileBenchSender;
        contents.senderName = "Ann";
        contents.sendTime = 1700000000 + 30 * static_cast<int64_t>(i);
        if (isFile) {
            contents.isFile = true;
            contents.fileName = Qor::CStringT<char>(("report-" + std::to_string(i) + ".pdf").c_str());
            contents.fileSize = 1 << 20;
            contents.transfer = QorChatFileTransferInfo_s { .state = 2, .transferredSize = 10 };
            files.push_back(id);
        } else {
            contents.content = Qor::CStringT<char>(("message number " + std::to_string(i)).c_str());
        }
    }
    auto controller = managers::chatMgr()->chatInMeetingWindowController();
    controller->reloadMessages();
    // Finding the cell of the last file confirms that the reload built the lines that the events
    // will address.
    return files.size() == kFileBenchTransfers && controller->findCellWithMessageID(files.back());
}

void BM_ChatFileProgress(benchmark::State& state)
{
    const auto messages = static_cast<size_t>(state.range(0));
    BenchModule module([](sim::SimBusinessLayer& layer) {
        confui::test::makeLocalUser(layer.confApp());
        layer.confApp().addUser(kFileBenchSender).info().screenName = "Ann";
    });
    std::vector<std::string> files;
    // The order matters: the fill uses the chat manager, so it runs only once the meeting is ready
    // and the manager exists.
    if (!confui::test::makeMeetingReady(module.layer()) || !managers::chatMgr()
        || !fileBenchFillList(module.layer(), messages, files)) {
        state.SkipWithError("the meeting or its file lines did not get ready");
        return;
    }
    // Converted once up front, so that building the id strings is not part of an event's time.
    std::vector<Qor::CStringT<char>> ids(files.begin(), files.end());
    std::vector<double> micros;
    // Room for every sample of the single iteration, so the vector does not reallocate between
    // events.
    micros.reserve(kFileBenchEvents);
    for (auto _ : state) {
        for (size_t event = 0; event < kFileBenchEvents; ++event) {
            // The ratio runs from 0 to 99 while the files repeat every 50 events, so a file
            // alternates between two values: file 7 gets 7, then 57. Successive events for one
            // file therefore always bring a changed ratio.
            const auto ratio = static_cast<uint32_t>(event % 100);
            const auto start = std::chrono::steady_clock::now();
            module.layer().raise(&IQorConfUIAPI::OnChatFileProgress, ids[event % ids.size()], ratio, ratio * 1000u, 64000u);
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        // The call log and the spoken strings are emptied outside the benchmark's own timing.
        module.layer().calls().clear();
        VMSpeecher::clearSpokenStrings();
        state.ResumeTiming();
    }
    state.counters["event_median_us"] = fileBenchPercentile(micros, 0.5);
    state.counters["event_p99_us"] = fileBenchPercentile(micros, 0.99);
}
// One iteration is enough, as it already yields 20,000 samples for each list size.
BENCHMARK(BM_ChatFileProgress)->Arg(1000)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
