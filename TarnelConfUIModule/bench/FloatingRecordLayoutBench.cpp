#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

#include "SimulatedMeeting.h"
#include "audio/VMRecordMgr.h"
#include "base/Clock.h"
#include "base/RunLoop.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "sim/SimConfApp.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace {

constexpr uint32_t kFloatingBenchUsers = 100;

// The recording manager only counts the requests to read the layout again.
struct FloatingBenchRecordMgr final : VMRecordMgr {
    int64_t requests { 0 };
    void setRecordContent(int32_t content) override { requests += content == 0 ? 1 : 0; }
};

// The local user's share, which the script starts and stops.
struct FloatingBenchHelper final : VPConfHelper {
    bool sending { false };
    bool isSendingSharing() const override { return sending; }
};

// A meeting of 100 participants who all send video, with the strip and its
// floating video manager made as the strip's controller makes them.
class FloatingBenchMeeting : public SimulatedMeeting {
public:
    FloatingBenchMeeting()
    {
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        for (uint32_t id = 1; id <= kFloatingBenchUsers; ++id)
            layer().confApp().addUser(id).info().videoStatus.isSending = 1;
        layer().confApp().setMyUserId(1);
        layer().confApp().confStatus().setMyUserId(1);
        VPConfHelper::setSharedInstance(helper);
        // The meeting's managers: the strip's controller over the real strip
        // manager, the real pin manager, the counting recording manager; the
        // meeting answers its events and shows videos.
        uiMgr = confui::test::UIMgrStandIn::install();
        uiMgr->createLayoutMgr();
        uiMgr->swap(&VPConfUIMgr::recordMgr, record);
        uiMgr->swap(&VPConfUIMgr::pinVideoMgr, pins);
        uiMgr->answer(&VPConfUIMgr::respondsMeetingUIEvents, true);
        uiMgr->answer(&VPConfUIMgr::isAble2ShowVideosInMeeting, true);
        strip = VPUserListVideosMgr::create();
        uiMgr->swap(&VPConfUIMgr::thumbnailController, VPConfVideoThumbnailViewBarController::create(strip));
        strip->createVideos();
        strip->updateVideoUsers();
    }
    ~FloatingBenchMeeting()
    {
        strip->cleanUp();
        confui::test::UIMgrStandIn::uninstall();
        VPConfHelper::setSharedInstance(nullptr);
    }

    // The script's steps, in order; each answers the requests it caused.
    int64_t shareStart()
    {
        return counted([this] {
            helper->sending = true;
            strip->switch2Sharing(true, 1);
        });
    }
    int64_t dock() { return counted([this] { strip->dockUserListWindow(ui::Rect(0, 200, 244, 602)); }); }
    int64_t pageFlip()
    {
        return counted([this] {
            if (auto floating = strip->floatingVideoMgr())
                floating->onFloatingToggleRight();
        });
    }
    int64_t pin() { return counted([this] { pins->pinToFocusWnd(kFloatingBenchUsers / 2); }); }
    int64_t shareStop()
    {
        return counted([this] {
            helper->sending = false;
            strip->onSharingStopped(true);
        });
    }

    std::shared_ptr<FloatingBenchHelper> helper = std::make_shared<FloatingBenchHelper>();
    std::shared_ptr<FloatingBenchRecordMgr> record = std::make_shared<FloatingBenchRecordMgr>();
    std::shared_ptr<VMPinVideoMgr> pins = VMPinVideoMgr::create();
    std::shared_ptr<confui::test::UIMgrStandIn> uiMgr;
    std::shared_ptr<VPUserListVideosMgr> strip;

private:
    template <class Step>
    int64_t counted(Step step)
    {
        const int64_t before = record->requests;
        step();
        return record->requests - before;
    }
};

// One scripted share: start, a dock of the strip window, a page flip, a pin
// and the stop. Reported: the time per script and the requests to read the
// recording layout again per step, so that coalescing them can be judged.
void BM_FloatingRecordLayoutRequests(benchmark::State& state)
{
    FloatingBenchMeeting meeting;
    std::array<int64_t, 5> perStep {};
    int64_t scripts = 0;
    int32_t typeWhileSharing = 0;
    for (auto _ : state) {
        perStep[0] += meeting.shareStart();
        if (auto floating = meeting.strip->floatingVideoMgr())
            typeWhileSharing = floating->displayingVideoType();
        perStep[1] += meeting.dock();
        perStep[2] += meeting.pageFlip();
        perStep[3] += meeting.pin();
        perStep[4] += meeting.shareStop();
        ++scripts;
        state.PauseTiming();
        meeting.calls().clear();
        state.ResumeTiming();
    }
    const char* names[] = { "share_start", "dock", "page_flip", "pin", "share_stop" };
    int64_t total = 0;
    for (size_t i = 0; i < perStep.size(); ++i) {
        state.counters[names[i]] = static_cast<double>(perStep[i]) / static_cast<double>(scripts);
        total += perStep[i];
    }
    state.counters["per_script"] = static_cast<double>(total) / static_cast<double>(scripts);
    state.counters["users"] = kFloatingBenchUsers;
    state.counters["floating_type"] = typeWhileSharing;
}
BENCHMARK(BM_FloatingRecordLayoutRequests)->Unit(benchmark::kMillisecond);

} // namespace
