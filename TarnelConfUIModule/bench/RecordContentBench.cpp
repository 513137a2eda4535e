#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "SimulatedMeeting.h"
#include "audio/VMRecordBlockInfo.h"
#include "audio/VMRecordMgr.h"
#include "base/Clock.h"
#include "base/RunLoop.h"
#include "business/IQorShareAPI.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VPConfUIMgr.h"
#include "sim/SimConfApp.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace {

constexpr int32_t kRecordBenchThumbnails = 49;

// The strip answers its 49 video positions, as after a move of the floating window.
struct RecordBenchStrip final : VPUserListVideosMgr {
    std::vector<VMRecordBlockInfo> blocks;
    std::vector<VMRecordBlockInfo> getVideosArrayForRecording() const override { return blocks; }
};

// A received share with 49 thumbnails beside it and the real recording
// manager, which rebuilds the layout and sends it on every call.
class RecordContentBenchMeeting : public SimulatedMeeting {
public:
    RecordContentBenchMeeting()
    {
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        for (uint32_t id = 1; id <= kRecordBenchThumbnails + 1; ++id)
            layer().confApp().addUser(id);
        layer().confApp().setMyUserId(1);
        layer().confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, 1);
        layer().calls().setCountOnly(true);
        for (int32_t i = 0; i < kRecordBenchThumbnails; ++i)
            strip->blocks.push_back({ ui::Rect(i * 10.5, 0, 160, 90), i + 2 });
        uiMgr = confui::test::UIMgrStandIn::install();
        uiMgr->swap(&VPConfUIMgr::recordMgr, record);
        uiMgr->swap(&VPConfUIMgr::thumbnailController, VPConfVideoThumbnailViewBarController::create(strip));
    }
    ~RecordContentBenchMeeting()
    {
        record->cleanUp();
        confui::test::UIMgrStandIn::uninstall();
    }

    std::shared_ptr<VMRecordMgr> record = VMRecordMgr::create();
    std::shared_ptr<RecordBenchStrip> strip = std::make_shared<RecordBenchStrip>();
    std::shared_ptr<confui::test::UIMgrStandIn> uiMgr;
};

// One layout update per floating-window move: the time of one call (10,000
// calls) and the business calls it makes.
void BM_RecordContentUpdate(benchmark::State& state)
{
    RecordContentBenchMeeting meeting;
    const size_t before = meeting.calls().total();
    for (auto _ : state)
        meeting.record->setRecordContent(0);
    state.counters["business_calls_per_update"] =
        static_cast<double>(meeting.calls().total() - before) / static_cast<double>(state.iterations());
    state.counters["thumbnails"] = kRecordBenchThumbnails;
}
BENCHMARK(BM_RecordContentUpdate)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace
