#include <benchmark/benchmark.h>

#include <memory>

#include "SimulatedMeeting.h"
#include "base/Clock.h"
#include "base/RunLoop.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

// Mouse moves over the video area as the session's event monitor hands them
// on: each goes through the routing table to the toolbar controller, which
// restarts its ticker. Reported: the time per event, the tickers made per
// event, and what is left pending at the end (the ticker only).
void BM_MouseMovesThroughTheRouting(benchmark::State& state)
{
    base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
    // The toolbar lives in a meeting: it asks the meeting's sink as it is
    // made and as it goes.
    SimulatedMeeting meeting;
    // The meeting window manager hands out the toolbar controller measured.
    auto uiMgr = confui::test::UIMgrStandIn::install();
    auto main = confui::test::MainUIMgrStandIn::create();
    uiMgr->swap(&VPConfUIMgr::mainUIMgr, main);
    auto controller = VPConfToolbarController::create();
    main->swap(&VMMainUIMgr::toolbarController, controller);
    auto window = ui::Window::create(ui::Rect(100, 100, 800, 600), 0);
    window->contentView()->addSubview(controller->view());
    controller->view()->setFrame(ui::Rect(0, 0, 800, 40));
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
    controller->cleanUp();
    confui::test::UIMgrStandIn::uninstall();
}
BENCHMARK(BM_MouseMovesThroughTheRouting)->Unit(benchmark::kMillisecond);

} // namespace
