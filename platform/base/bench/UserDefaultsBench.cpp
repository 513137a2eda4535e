#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/Clock.h"
#include "base/RunLoop.h"
#include "base/UserDefaults.h"

namespace {

// A private folder that goes with the benchmark.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vela-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A window that saves its frame on every move: 1,000 sets of one key within
// one run-loop pass, then the pass ends. writes_per_pass counts the times the
// file reached the disk.
void BM_Set1000TimesInOnePass(benchmark::State& state)
{
    TemporaryFolder folder;
    base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
    auto* loop = base::RunLoop::main();
    auto store = base::UserDefaults::create(folder.path() / "defaults.json");
    for (int i = 0; i < 50; ++i)
        store->setInteger(i, "other key " + std::to_string(i));
    loop->runPending();
    const uint64_t writesBefore = store->writeStatistics().writes;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            store->setString("{{" + std::to_string(i) + ", 20}, {640, 480}}", "window frame");
        loop->runPending();
    }
    const double writes = static_cast<double>(store->writeStatistics().writes - writesBefore);
    state.counters["writes_per_pass"] = benchmark::Counter(writes / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Set1000TimesInOnePass)->Unit(benchmark::kMillisecond);

} // namespace
