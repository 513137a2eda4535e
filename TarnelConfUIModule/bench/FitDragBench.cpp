// The floating pair of a share being sent, dragged 10,000 steps over three
// screens of unequal size (each step recomputes the pair's rectangle, the
// screens' bounding box and their union, and may dock or float the pair),
// then pulled up to the top of the screens. Reported: the time per step and
// whether the pair ended docked (must be 1).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchModule.h"
#include "core/MeetingManagers.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace {

constexpr uint32_t kFitDragBenchMyUserId = 16778240;
constexpr uint32_t kFitDragBenchConfReady = 8;
constexpr int kFitDragBenchSteps = 10000;

void moveMouse(ui::Point to) { ui::Application::sharedApplication()->sendEvent(ui::Event::mouseEvent(ui::EventType::MouseMoved, to, 0)); }

class FitDragMeeting {
public:
    FitDragMeeting()
        : m_module([](sim::SimBusinessLayer&) {
            ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), 22 }, { ui::Rect(1440, 0, 1920, 1080), 0 }, { ui::Rect(-1280, 100, 1280, 720), 0 } });
        })
    {
        ui::Application::sharedApplication()->setMainMenu(ui::Menu::create("Main"));
        sim::SimMeetingRoster::joinMeeting(m_module.layer(), kFitDragBenchMyUserId, 3);
        m_module.layer().raiseConfStatus(kFitDragBenchConfReady, 0);
        BenchModule::advance(1.0);
        m_module.layer().confApp().share().setShareStatus(2);
        if (auto hub = managers::shareMgr()) {
            hub->startSendingShare();
            m_fit = hub->getFitMgr();
        }
    }

    bool ready() const { return m_fit && m_fit->fitStatusWindow() && m_fit->fitStatusWindow()->isVisible(); }
    void press(ui::Point at)
    {
        moveMouse(at);
        m_fit->windowWillStartDrag();
    }
    // One drag step along a path that sweeps the three screens up and down.
    void step(int i)
    {
        const double x = -1200 + (i * 53) % 4500;
        const double y = 100 + (i * 29) % 900;
        moveMouse(ui::Point { x, y });
        m_fit->windowIsDraging();
    }
    // The last step pulls the pair far up: its top meets the top of the screens.
    bool pullUpAndRelease()
    {
        const ui::Point now = ui::Event::mouseLocation();
        moveMouse(ui::Point { now.x, now.y + 5000 });
        m_fit->windowIsDraging();
        m_fit->windowDidEndDagged();
        return m_fit->isDocked();
    }

private:
    BenchModule m_module;
    std::shared_ptr<VMFitMgr> m_fit;
};

void BM_FitDragSteps(benchmark::State& state)
{
    FitDragMeeting meeting;
    if (!meeting.ready()) {
        state.SkipWithError("sending a share showed no floating pair");
        return;
    }
    uint64_t steps = 0;
    for (auto _ : state) {
        meeting.press(ui::Point { 700, 500 });
        for (int i = 0; i < kFitDragBenchSteps; ++i)
            meeting.step(i);
        steps += kFitDragBenchSteps;
    }
    const bool docked = meeting.pullUpAndRelease();
    state.counters["time_per_step"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["docked_at_end"] = docked ? 1 : 0;
    if (!docked)
        state.SkipWithError("the pair pulled to the top did not dock");
}
BENCHMARK(BM_FitDragSteps)->Unit(benchmark::kMillisecond);

} // namespace
