#include <benchmark/benchmark.h>

#include <cstdint>

#include "BenchModule.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace {

// Mouse moves over the video area of the ready meeting's window as the
// session's event monitor hands them on: each goes through the routing table
// to the meeting's own toolbar controller, which restarts its ticker.
// Reported: the time per event, the tickers made per event, and what is left
// pending at the end (the ticker only).
void BM_MouseMovesThroughTheRouting(benchmark::State& state)
{
    BenchModule module;
    confui::test::makeLocalUser(module.layer().confApp());
    const auto ready = confui::test::makeMeetingReady(module.layer());
    auto controller = managers::toolbarController();
    auto window = managers::confWindow();
    if (!ready || !controller || !window) {
        state.SkipWithError("the meeting did not get ready with its toolbar and window");
        return;
    }
    // Ready, the toolbar listens to the session's events on the systems that
    // need it; the monitor is installed the same way here on every system.
    controller->addEventMonitor();
    auto* app = ui::Application::sharedApplication();
    const auto move = ui::Event::mouseEvent(ui::EventType::MouseMoved, window->convertPointToScreen(ui::Point { 400, 300 }));
    int64_t events = 0;
    int64_t tickers = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10'000; ++i) {
            app->receiveEventForOtherApplication(move);
            tickers += controller->isTickerRunning() ? 1 : 0;
        }
        events += 10'000;
    }
    state.counters["tickers_per_event"] = static_cast<double>(tickers) / static_cast<double>(events);
    state.counters["ticker_left"] = controller->isTickerRunning() ? 1 : 0;
    state.counters["fade_left"] = controller->isFading() ? 1 : 0;
    state.SetItemsProcessed(events);
}
BENCHMARK(BM_MouseMovesThroughTheRouting)->Unit(benchmark::kMillisecond);

} // namespace
