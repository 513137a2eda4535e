// Converting a 60-second recording against copying its bytes with cp: the
// stand-in bundle only remuxes, so it should stay within a small factor of
// a plain copy.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <benchmark/benchmark.h>

#include "base/CodeBundle.h"
#include "base/Log.h"
#include "transcode/TranscodeMgr.h"
#include "transcode/testing/SampleRecording.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// One 60-second sample recording in a temporary folder, made once.
class Sample {
public:
    static Sample& shared()
    {
        static Sample sample;
        return sample;
    }

    const fs::path& folder() const { return m_folder; }
    fs::path recording() const { return m_folder / "meeting.vela"; }
    fs::path converted() const { return m_folder / "meeting.mp4"; }
    uint64_t bytes() const { return fs::file_size(recording()); }

    ~Sample()
    {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

private:
    Sample()
    {
        std::string pattern = (fs::temp_directory_path() / "transcode-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        m_root = pattern;
        m_folder = m_root / "Rec";
        fs::create_directories(m_folder);
        transcode::testing::SampleOptions options;
        options.seconds = 60;
        options.width = 640;
        options.height = 360;
        options.videoBitRate = 2'000'000;
        std::string error;
        if (!transcode::testing::writeSampleRecording(recording(), options, &error))
            throw std::runtime_error(error);
    }

    fs::path m_root;
    fs::path m_folder;
};

class FinishWatcher : public TranscodeMgrOwner {
public:
    void updateTranscodingFileWithName(const std::string&, int) override { }
    void finishTranscoding(const std::string&) override { done = true; }
    void transcodingFailedWithFile(const std::string&, int reason) override
    {
        failure = reason;
        done = true;
    }
    bool done { false };
    int failure { 0 };
};

void BM_ConvertSixtySecondRecording(benchmark::State& state)
{
    base::Log::setMinimumLevel(base::LogLevel::Warning);
    auto& sample = Sample::shared();
    base::CodeBundle::setMainBundlePath(TRANSCODE_TEST_MAIN_BUNDLE);
    TranscodeMgr mgr;
    mgr.LoadBundle();
    if (!mgr.director()) {
        state.SkipWithError("the media bundle did not load");
        return;
    }
    std::string path = sample.folder().string() + "/";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(sample.converted());
        FinishWatcher watcher;
        mgr.setOwner(&watcher);
        state.ResumeTiming();
        mgr.StartTranscoding(path.c_str(), static_cast<int>(path.size() + 1));
        // The heartbeat as fast as it can go, so that only the conversion is timed.
        while (!watcher.done) {
            mgr.HeartBeat();
            std::this_thread::yield();
        }
        if (watcher.failure) {
            state.SkipWithError("the conversion failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes()));
    base::CodeBundle::resetMainBundlePath();
}
BENCHMARK(BM_ConvertSixtySecondRecording)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopySixtySecondRecordingWithCp(benchmark::State& state)
{
    auto& sample = Sample::shared();
    std::string source = sample.recording().string();
    std::string target = (sample.folder() / "copy.vela").string();
    for (auto _ : state) {
        char* argv[] = { const_cast<char*>("cp"), source.data(), target.data(), nullptr };
        pid_t child = 0;
        int status = 0;
        if (posix_spawnp(&child, "cp", nullptr, nullptr, argv, environ) != 0 || waitpid(child, &status, 0) < 0 || status != 0) {
            state.SkipWithError("cp failed");
            break;
        }
        state.PauseTiming();
        fs::remove(target);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes()));
}
BENCHMARK(BM_CopySixtySecondRecordingWithCp)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
