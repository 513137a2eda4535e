// What building the emoji picker's built-in table costs with the real font
// service: every base emoji of People to Flags passes the glyph test and the
// width test of Debian's colour emoji font (about 1,300 of each); and what a
// search of the system emoji page costs over the table built that way.

#include <stdexcept>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "emoji/VMSysEmojiMgr.h"
#include "emoji/unicode/VMEmojiUnicodeData.h"
#include "ui/FontManager.h"
#include "ui/TextMeasurer.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;

void useEmojiTableBenchFont()
{
    ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
    ui::FontManager::sharedFontManager()->registerColorEmojiFont(VMEmojiUnicodeData::kEmojiFontName,
                                                                 "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
}

void BM_EmojiTableBuild(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        useEmojiTableBenchFont();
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

// 100 searches of the page: names, the tone names and single emoji.
void BM_EmojiPanelSearch(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        useEmojiTableBenchFont();
        const auto began = Clock::now();
        auto manager = VMSysEmojiMgr::create();
        const double built = microsecondsSince(began);
        const char* const texts[] = { "heart", "tone3", "\U0001F603", "\U0001F44D", "flag_", "cat", "\u2764", "smile", "zz", "\U0001F1EF" };
        size_t found = 0;
        const auto searched = Clock::now();
        for (int round = 0; round < 10; ++round)
            for (const char* text : texts) {
                manager->onSearch(text);
                found += manager->searchResults()->entries.size();
            }
        const double searching = microsecondsSince(searched);
        if (found == 0)
            throw std::logic_error("the searches found nothing");
        state.counters["ms_table_build"] = built / 1000;
        state.counters["us_per_search"] = searching / 100;
        manager->cleanUp();
    }
}

} // namespace

BENCHMARK(BM_EmojiTableBuild)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmojiPanelSearch)->Iterations(1)->Unit(benchmark::kMillisecond);
