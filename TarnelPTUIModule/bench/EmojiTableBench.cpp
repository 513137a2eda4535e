// What building the emoji picker's built-in table costs with the real font
// service: every base emoji of People to Flags passes the glyph test and the
// width test of Debian's colour emoji font (about 1,300 of each).

#include <stdexcept>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "emoji/unicode/VMEmojiUnicodeData.h"
#include "ui/FontManager.h"
#include "ui/TextMeasurer.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;

void BM_EmojiTableBuild(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
        ui::FontManager::sharedFontManager()->registerColorEmojiFont(VMEmojiUnicodeData::kEmojiFontName,
                                                                     "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
        const auto began = Clock::now();
        auto table = VMEmojiUnicodeData::create();
        const double built = microsecondsSince(began);
        size_t kept = 0;
        for (const auto& category : table->categoryArray())
            kept += table->getEmojiArrayByCategory(category)->entries.size();
        if (kept < 1'000)
            throw std::logic_error("the emoji font drew fewer than 1,000 emoji");
        state.counters["ms_table_build"] = built / 1000;
        state.counters["entries_kept"] = double(kept);
        table->cleanUp();
    }
}

} // namespace

BENCHMARK(BM_EmojiTableBuild)->Iterations(1)->Unit(benchmark::kMillisecond);
