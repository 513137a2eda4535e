// The virtual-background tab's two costly steps: loading a list of 500
// images (a thumbnail each and the grid), and applying a 4000 x 3000 picture,
// which redraws it into a fresh 32-bit bitmap every time (five applies,
// with the bytes allocated per apply).

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "base/OperationQueue.h"
#include "base/RunLoop.h"
#include "business/ITTNPTUserProfile.h"
#include "settings/VMSettingWindowController.h"
#include "settings/video/SettingsVirtualBackgroundTab.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimConfApp.h"
#include "ui/BitmapImageRep.h"

namespace {

// On only around the applies, so that set-up does not count. Both globals are atomic because any
// thread may allocate; relaxed order is enough for a plain sum.
std::atomic<bool> g_countingBytes { false };
std::atomic<uint64_t> g_bytes { 0 };

} // namespace

// Counts the bytes asked of the heap while an apply runs.
void* operator new(std::size_t size)
{
    // Adds the size asked for, not what malloc really reserves. Nothing here may allocate with
    // new, or the operator would call itself.
    if (g_countingBytes.load(std::memory_order_relaxed))
        g_bytes.fetch_add(size, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory, while new must give a
    // distinct pointer even for size 0.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array's bytes are counted once.
void* operator new[](std::size_t size) { return operator new(size); }
// The library's temporary buffers ask for memory without exceptions and give it back through the sized
// delete below, so those forms must come from the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The throwing form does the counting. Its exception must be caught here, since leaving a
    // noexcept function would end the program.
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every form of delete ends in free, to match the malloc above; replacing only some of them could
// pair memory with the wrong heap.
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;

// A picture file of a gradient, written once per size.
std::string vbBenchPicture(const std::filesystem::path& folder, const std::string& name, int wide, int high)
{
    const auto path = folder / (name + ".png");
    // An existing file is reused by its name alone, so a changed size or gradient needs a new name
    // or an emptied folder.
    if (std::filesystem::exists(path))
        return path.string();
    // Four bytes per pixel: 4000 x 3000 takes 48,000,000 bytes.
    std::vector<uint8_t> rgba(size_t(wide) * size_t(high) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // The pixel's index modulo the width is its column. In a picture 320 wide, column 160 gets
        // red 127 and blue 128.
        const size_t x = (i / 4) % size_t(wide);
        rgba[i] = uint8_t(x * 255 / size_t(wide));
        rgba[i + 1] = 180;
        rgba[i + 2] = uint8_t(255 - rgba[i]);
        rgba[i + 3] = 255;
    }
    const auto bitmap = ui::BitmapImageRep::imageRepWithPixels(wide, high, std::move(rgba));
    const auto data = *bitmap->representationUsingType(ui::BitmapImageRep::FileType::PNG);
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the path is handed out.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    return path.string();
}

// Nothing here deletes the folder, so later runs can reuse its pictures.
std::filesystem::path vbBenchFolder() { return std::filesystem::temp_directory_path() / "vela-vb-bench"; }

void drainMainQueue()
{
    // Runs the main loop in steps of 0.001 until no operation is left. There is no limit on the
    // steps, so the queued work must be able to finish.
    while (base::OperationQueue::mainQueue()->operationCount() > 0)
        base::RunLoop::main()->advance(0.001);
}

SettingsVirtualBackgroundTab& openVirtualBackground(PreMeetingBenchModule& module)
{
    // The answers are set before the window opens, so that they are in place when it is built.
    module.layer().ptApp().userProfile().setAnswer(&ITTNPTUserProfile::IsVideoVBEnable, true);
    module.layer().confApp().video().setPerformance(sim::SimVideo::Performance { 1, 1, 1 });
    ptmanagers::loginController()->openSettingWindow(7);
    // Waiting here puts the work queued by the opening inside the time that the load benchmark
    // takes.
    drainMainQueue();
    SettingsVirtualBackgroundTab* tab = ptmanagers::settingWindowController()->virtualBackgroundTab();
    // The function returns a reference, so a missing tab has to stop the run here.
    if (!tab)
        throw std::logic_error("no virtual background tab");
    return *tab;
}

void BM_VirtualBackgroundLoad500(benchmark::State& state)
{
    // The pictures are made before the loop; encoding them is not part of the load.
    std::vector<std::string> paths;
    for (int i = 0; i < 500; ++i)
        paths.push_back(vbBenchPicture(vbBenchFolder(), "list-" + std::to_string(i), 320, 180));
    for (auto _ : state) {
        PreMeetingBenchModule module;
        for (const std::string& path : paths)
            module.layer().confApp().video().imageMgr().addImage(path, 1);
        // The library's own time also covers building the module and adding the images, so the
        // load is timed separately and reported as ms_per_load.
        const auto began = Clock::now();
        SettingsVirtualBackgroundTab& tab = openVirtualBackground(module);
        const double spent = microsecondsSince(began);
        // The grid has one button more than the list has images, 501 for 500. A partly filled grid
        // throws instead of passing for a fast load.
        if (tab.imageButtons().size() != 501)
            throw std::logic_error("the list is not complete");
        state.counters["ms_per_load"] = spent / 1000;
        ptmanagers::loginController()->destroySettingWindow();
    }
}

void BM_VirtualBackgroundApply4000x3000(benchmark::State& state)
{
    const std::string path = vbBenchPicture(vbBenchFolder(), "large", 4000, 3000);
    for (auto _ : state) {
        PreMeetingBenchModule module;
        module.layer().confApp().video().imageMgr().addImage(path, 1);
        SettingsVirtualBackgroundTab& tab = openVirtualBackground(module);
        // Selecting comes before the counter is reset, so whatever it allocates is left out.
        tab.selectVideoVBImageWithPath(path);
        constexpr int kApplies = 5;
        g_bytes = 0;
        // The clock is read before counting starts and again after it stops, so only the applies
        // add bytes.
        const auto began = Clock::now();
        g_countingBytes = true;
        for (int i = 0; i < kApplies; ++i)
            tab.resetVideoVBData();
        g_countingBytes = false;
        const double spent = microsecondsSince(began);
        if (module.layer().confApp().video().virtualBkgndSetting().imagePath.str() != path)
            throw std::logic_error("the picture was not applied");
        // Microseconds become milliseconds, then a share per apply: 250,000 in all would give 250
        // / 5 = 50.
        state.counters["ms_per_apply"] = spent / 1000 / kApplies;
        state.counters["bytes_per_apply"] = double(g_bytes.load()) / kApplies;
        ptmanagers::loginController()->destroySettingWindow();
    }
}

} // namespace

// One iteration, as each pass builds a whole module. The counters are assigned, not summed, so
// with more passes the last would win.
BENCHMARK(BM_VirtualBackgroundLoad500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirtualBackgroundApply4000x3000)->Iterations(1)->Unit(benchmark::kMillisecond);
