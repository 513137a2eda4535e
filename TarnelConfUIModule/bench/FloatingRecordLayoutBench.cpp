#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

#include "BenchModule.h"
#include "business/IQorRecordAPI.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "sim/Operation.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace {

constexpr uint32_t kFloatingBenchUsers = 100;
// The conference's share status while the local user's share is sent.
constexpr int32_t kFloatingBenchSending = 2;

// The ready meeting the module brought up, 100 others in it who all send
// video, with the meeting's own strip, floating video manager, pin manager
// and recording manager. The requests to read the recording layout again
// are the business layer's layout updates, so the log keeps its calls.
class FloatingBenchMeeting {
    // First made, last gone: the meeting's managers live inside it.
    BenchModule m_module;

public:
    FloatingBenchMeeting()
    {
        auto& layer = m_module.layer();
        bool joined = true;
        for (uint32_t index = 0; index < kFloatingBenchUsers; ++index)
            joined = sim::SimMeetingRoster::participantJoins(layer, confui::test::kLocalUserId + 1 + index,
                                                             sim::SimMeetingRoster::participantName(index), true, false)
                && joined;
        m_ready = joined && confui::test::makeMeetingReady(layer);
        layer.calls().setCountOnly(false);
        auto controller = managers::thumbnailController();
        strip = controller ? controller->videosMgr() : nullptr;
        pins = managers::pinVideoMgr();
    }

    // Why the meeting cannot be measured; none when it can.
    const char* whyNot() const
    {
        if (!m_ready)
            return "the meeting did not get ready";
        if (!strip || !pins)
            return "the meeting has no strip or no pin manager";
        return nullptr;
    }

    // The script's steps, in order; each answers the requests it caused.
    int64_t shareStart()
    {
        return counted([this] {
            share().setShareStatus(kFloatingBenchSending);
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
    int64_t pin() { return counted([this] { pins->pinToFocusWnd(confui::test::kLocalUserId + kFloatingBenchUsers / 2); }); }
    int64_t shareStop()
    {
        return counted([this] {
            share().setShareStatus(0);
            strip->onSharingStopped(true);
        });
    }
    void forget() { m_module.layer().calls().clear(); }

    std::shared_ptr<VPUserListVideosMgr> strip;
    std::shared_ptr<VMPinVideoMgr> pins;

private:
    sim::SimShare& share() { return m_module.layer().confApp().share(); }
    int64_t layoutRequests()
    {
        return static_cast<int64_t>(m_module.layer().calls().calls(sim::operationKey(&IQorRecordAPI::UpdateRecordLayout)).size());
    }
    template <class Step>
    int64_t counted(Step step)
    {
        const int64_t before = layoutRequests();
        step();
        return layoutRequests() - before;
    }

    bool m_ready { false };
};

// One scripted share: start, a dock of the strip window, a page flip, a pin
// and the stop. Reported: the time per script and the requests to read the
// recording layout again per step, so that coalescing them can be judged.
void BM_FloatingRecordLayoutRequests(benchmark::State& state)
{
    FloatingBenchMeeting meeting;
    if (const char* why = meeting.whyNot()) {
        state.SkipWithError(why);
        return;
    }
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
        meeting.forget();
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
