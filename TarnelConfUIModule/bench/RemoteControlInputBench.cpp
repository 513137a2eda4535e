// A received 1920 x 1080 share in the real meeting window, controlled by the
// user: 10,000 mouse-moved events over its document view, each handed to the
// share interface (which keeps what reaches the sharer). Reported: the time
// per event and the events that reached the sharer per event (must be 1).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchModule.h"
#include "business/IQorShareAPI.h"
#include "business/IQorShareEventSink.h"
#include "core/MeetingManagers.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/viewing/VPConfSharingContent.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "sim/SimUser.h"
#include "ui/Event.h"

namespace {

constexpr uint32_t kRemoteBenchMyUserId = 16778240;
constexpr uint32_t kRemoteBenchSharer = 7;
constexpr uint32_t kRemoteBenchConfReady = 8;
constexpr int kRemoteBenchMoves = 10000;

// Holds a meeting whose local user controls a received share, together with the ready-made mouse
// events. After construction ready() must be checked: moveAll() and deliveredPerEvent() use the
// content view without testing it.
class ControlledShareMeeting {
public:
    ControlledShareMeeting()
    {
        sim::SimMeetingRoster::joinMeeting(layer(), kRemoteBenchMyUserId, 3);
        layer().raiseConfStatus(kRemoteBenchConfReady, 0);
        BenchModule::advance(1.0);
        auto& share = layer().confApp().share();
        layer().confApp().addUser(kRemoteBenchSharer).info().shareStatus.isSharing = 1;
        // The source, its size and the control answers are all in place before the view starts, so
        // whatever it asks while starting already sees a received, controllable share.
        share.addReceivedSource(kRemoteBenchSharer).answers().set(&IQorShareSource::IsReceivingFromSource, true);
        share.setContentSize(kRemoteBenchSharer, 1920, 1080);
        share.answers().set(&IQorShareAPI::HasRemoteControlPrivilege, true);
        share.answers().set(&IQorShareAPI::IsUserControlling, true);
        m_controller = managers::sharingViewController();
        // Returning here leaves the content view null, which ready() reports as not ready.
        if (!m_controller)
            return;
        m_controller->startSharingViewWithUserId(kRemoteBenchSharer);
        layer().raise(&IQorShareEventSink::OnEnterRemoteControllingStatus, int32_t(kRemoteBenchSharer));
        m_content = m_controller->contentView();
        // The events are built once, so the timed pass only delivers them. Event 1234 lies at
        // (234, 34); two neighbouring events never share a position, so every one is a real move.
        for (int i = 0; i < kRemoteBenchMoves; ++i)
            m_moves[i] = ui::Event::mouseEvent(ui::EventType::MouseMoved, { double(i % 1000), double(i % 600) });
    }

    sim::SimShare& share() { return layer().confApp().share(); }
    bool ready() const { return m_content != nullptr; }
    void moveAll()
    {
        for (const auto& move : m_moves)
            m_content->mouseMoved(*move);
    }
    // What reached the sharer per event over one pass.
    double deliveredPerEvent()
    {
        // Input left from earlier passes would raise the ratio, so it is dropped first. The size
        // is read before the second clear; 10,000 delivered events give 1.
        share().clearDeliveredRemoteControlInput();
        moveAll();
        const double delivered = static_cast<double>(share().deliveredRemoteControlInput().size());
        share().clearDeliveredRemoteControlInput();
        return delivered / kRemoteBenchMoves;
    }

private:
    sim::SimBusinessLayer& layer() { return m_module.layer(); }

    // Declared first, so it is destroyed last, after the controller and content view that came
    // from its meeting are released.
    BenchModule m_module;
    std::shared_ptr<VPConfSharingMainViewController> m_controller;
    std::shared_ptr<VPConfSharingContent> m_content;
    ui::EventRef m_moves[kRemoteBenchMoves];
};

void BM_RemoteControlMouseMoves(benchmark::State& state)
{
    // The object contains an array of 10,000 event references, so it is made on the heap rather
    // than the stack.
    auto meeting = std::make_unique<ControlledShareMeeting>();
    if (!meeting->ready()) {
        state.SkipWithError("the meeting window made no received-share view");
        return;
    }
    uint64_t moves = 0;
    for (auto _ : state) {
        meeting->moveAll();
        moves += kRemoteBenchMoves;
        // Emptied after each pass so that delivered input does not pile up over the iterations,
        // and with the timer paused so that the clearing is not counted.
        state.PauseTiming();
        meeting->share().clearDeliveredRemoteControlInput();
        state.ResumeTiming();
    }
    // The inverted rate is elapsed time divided by moves: 10 ms for a pass of 10,000 moves shows
    // as 1 microsecond.
    state.counters["time_per_event"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Makes one more pass of its own, after the timed loop has ended.
    state.counters["delivered_per_event"] = meeting->deliveredPerEvent();
}
BENCHMARK(BM_RemoteControlMouseMoves)->Unit(benchmark::kMillisecond);

} // namespace
