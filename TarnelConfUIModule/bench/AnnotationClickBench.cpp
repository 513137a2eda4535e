// Clicks anywhere on the screen while a share is sent: every mouse event
// reaches the three annotation managers, whose panels are all on screen.
// The event path must not allocate.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "BenchModule.h"
#include "annotation/VMAnnotationMgr.h"
#include "annotation/panels/VMAnnoShapePanel.h"
#include "annotation/panels/VMAnnoSpotlightPanel.h"
#include "annotation/panels/VMColorPanel.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "ui/Application.h"
#include "ui/Event.h"

namespace {

// Every allocation of the process while a measurement counts them.
std::atomic<bool> g_countingAllocations { false };
std::atomic<uint64_t> g_allocations { 0 };

} // namespace

// Counted by replacing the global allocation functions, which only the plain
// build can do: under AddressSanitizer the shared libraries keep the
// sanitizer's own, and a replacement would free what they allocate.
#if !defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = true;
void* operator new(std::size_t size)
{
    if (g_countingAllocations.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The library's temporary buffers ask for memory without exceptions and give it back through the sized
// delete below, so those forms must come from the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
// Not inlined: GCC would otherwise see free() meet a pointer from operator
// new at every delete and warn of a mismatch the replacement makes sound.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#else
constexpr bool kCountsAllocations = false;
#endif

namespace {

constexpr int kAnnotationClickEvents = 100'000;
constexpr int32_t kAnnotationBenchSending = 2;

// Down and up of each button, moves and drags, none of them inside a panel.
constexpr std::array<ui::EventType, 8> kAnnotationClickTypes { ui::EventType::LeftMouseDown,  ui::EventType::LeftMouseUp,
                                                     ui::EventType::RightMouseDown, ui::EventType::RightMouseUp,
                                                     ui::EventType::MouseMoved,     ui::EventType::OtherMouseDown,
                                                     ui::EventType::OtherMouseUp,   ui::EventType::LeftMouseDragged };

// The panels are put back on screen after each event, so that every click
// finds all three to check.
void showAnnotationPanels(const VMAnnotationMgr& manager)
{
    manager.colorPanel()->orderFront();
    manager.shapePanel()->orderFront();
    manager.spotlightPanel()->orderFront();
}

void BM_AnnotationClickFanOut(benchmark::State& state)
{
    BenchModule module;
    confui::test::makeLocalUser(module.layer().confApp());
    confui::test::useTwoScreensForASecondWindow(module.layer().confApp());
    if (!confui::test::makeMeetingReady(module.layer())) {
        state.SkipWithError("the meeting did not get ready");
        return;
    }
    auto uiMgr = managers::uiMgr();
    const auto managers = uiMgr ? uiMgr->annotationMgrArray() : std::vector<std::shared_ptr<VMAnnotationMgr>> {};
    if (managers.empty()) {
        state.SkipWithError("the meeting has no annotation managers");
        return;
    }
    for (const auto& manager : managers) {
        manager->colorPanel()->setFrame(ui::Rect(600, 600, 120, 220), false);
        manager->shapePanel()->setFrame(ui::Rect(800, 600, 210, 130), false);
        manager->spotlightPanel()->setFrame(ui::Rect(1100, 600, 90, 50), false);
        showAnnotationPanels(*manager);
    }
    // The pointer stands outside every panel.
    ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::mouseEvent(ui::EventType::MouseMoved, ui::Point { 20, 20 }));
    module.layer().confApp().share().setShareStatus(kAnnotationBenchSending);
    std::vector<ui::EventRef> events;
    for (size_t i = 0; i < kAnnotationClickTypes.size(); ++i)
        events.push_back(ui::Event::mouseEvent(kAnnotationClickTypes[i], ui::Point { 10.0 + static_cast<double>(i), 10 }));

    double nanoseconds = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        for (int i = 0; i < kAnnotationClickEvents; ++i) {
            const ui::Event& event = *events[static_cast<size_t>(i) % events.size()];
            g_allocations = 0;
            g_countingAllocations = true;
            const auto start = std::chrono::steady_clock::now();
            for (const auto& manager : managers)
                manager->receiveCGEvent(event);
            nanoseconds += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
            g_countingAllocations = false;
            allocations += g_allocations;
            for (const auto& manager : managers)
                showAnnotationPanels(*manager);
        }
    }
    module.layer().confApp().share().setShareStatus(0);
    state.counters["managers"] = static_cast<double>(managers.size());
    state.counters["ns_per_event"] = nanoseconds / kAnnotationClickEvents;
    // -1: not counted in this build.
    state.counters["allocations_per_event"] = kCountsAllocations ? static_cast<double>(allocations) / kAnnotationClickEvents : -1;
}
BENCHMARK(BM_AnnotationClickFanOut)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
