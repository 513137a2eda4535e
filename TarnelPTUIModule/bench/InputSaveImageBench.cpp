// What keeping a pasted picture of a draft costs the main thread: the input
// box's saveImage of a 4000 x 3000 picture, lowering the JPEG factor until
// it fits 1,000,000 bytes. Noise never fits (ten encodings); a photograph-like
// picture fits after a few.

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "chatwindows/VMChatInputTextView.h"
#include "ui/BitmapImageRep.h"
#include "ui/Image.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;

// Pixels around a left-to-right gradient; `spread` 255 is pure noise.
ui::ImageRef saveImageBenchPicture(int spread)
{
    constexpr int kWide = 4000, kHigh = 3000;
    std::mt19937 random(7);
    std::vector<uint8_t> rgba(size_t(kWide) * kHigh * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const size_t x = (i / 4) % kWide, y = (i / 4) / kWide;
        const int level = 60 + int(x * 120 / kWide) + int(y * 40 / kHigh);
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] = uint8_t(std::clamp(level + int(c) * 10 + int(random() % (spread + 1)) - spread / 2, 0, 255));
        rgba[i + 3] = 255;
    }
    return ui::Image::imageWithBitmap(ui::BitmapImageRep::imageRepWithPixels(kWide, kHigh, std::move(rgba)));
}

void runSaveImageBench(benchmark::State& state, int spread)
{
    const ui::ImageRef picture = saveImageBenchPicture(spread);
    for (auto _ : state) {
        PreMeetingBenchModule module;
        auto box = VMChatInputTextView::create(ui::Rect(0, 0, 400, 60));
        int encodings = 0;
        const auto began = Clock::now();
        const auto path = box->saveImage(picture, &encodings);
        const double spent = microsecondsSince(began);
        if (!path)
            throw std::logic_error("the picture was not saved");
        state.counters["encodings"] = encodings;
        state.counters["ms_main_thread"] = spent / 1000;
        state.counters["bytes_written"] = double(std::filesystem::file_size(*path));
    }
}

void BM_SaveImageNoise(benchmark::State& state) { runSaveImageBench(state, 255); }
void BM_SaveImagePhotoLike(benchmark::State& state) { runSaveImageBench(state, 24); }

} // namespace

BENCHMARK(BM_SaveImageNoise)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveImagePhotoLike)->Iterations(1)->Unit(benchmark::kMillisecond);
