// Converting recordings against the plain ways of moving their bytes: a stream
// copy with libavformat (what a command-line `-c copy` remux does) and cp. The
// stand-in media bundle only remuxes, so the converter, program and all,
// should stay within a small factor of the stream copy.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/CodeBundle.h"
#include "base/Log.h"
#include "transcode/TranscodeMgr.h"
#include "transcode/testing/SampleRecording.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A sample recording in a temporary folder of its own, made once per length:
// 640 x 360 video at the bit rate given, with audio.
class Sample {
public:
    static Sample& ofSeconds(int seconds, int videoBitRate)
    {
        static std::map<int, std::unique_ptr<Sample>> samples;
        auto& sample = samples[seconds];
        if (!sample)
            sample.reset(new Sample(seconds, videoBitRate));
        return *sample;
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
    Sample(int seconds, int videoBitRate)
    {
        std::string pattern = (fs::temp_directory_path() / "transcode-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        m_root = pattern;
        m_folder = m_root / "Rec";
        fs::create_directories(m_folder);
        transcode::testing::SampleOptions options;
        options.seconds = seconds;
        options.width = 640;
        options.height = 360;
        options.videoBitRate = videoBitRate;
        std::string error;
        if (!transcode::testing::writeSampleRecording(recording(), options, &error))
            throw std::runtime_error(error);
    }

    fs::path m_root;
    fs::path m_folder;
};

Sample& sixtySeconds() { return Sample::ofSeconds(60, 2'000'000); }
// About the size of a five-minute meeting recording: 96 MB.
Sample& fiveMinutes() { return Sample::ofSeconds(300, 2'500'000); }

// Runs a program to its end; false when it cannot be started or fails.
bool runToEnd(std::vector<std::string> arguments, bool quiet)
{
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = 0;
    const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started && waitpid(child, &status, 0) >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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

// The conversion alone, in this process, through the converter's manager and
// the media bundle, with the heartbeat as fast as it can go.
void BM_ConvertSixtySecondRecording(benchmark::State& state)
{
    base::Log::setMinimumLevel(base::LogLevel::Warning);
    auto& sample = sixtySeconds();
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

// The converter program as the pre-meeting module starts it on a five-minute
// recording, from its start to its end: loading, the heartbeat, the conversion
// and quitting.
void BM_ConvertFiveMinuteRecordingWithTheProgram(benchmark::State& state)
{
    auto& sample = fiveMinutes();
    setenv("VELA_HEADLESS", "1", 1);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(sample.converted());
        state.ResumeTiming();
        if (!runToEnd({ TRANSCODE_BENCH_PROGRAM, "1", "0", "0", "0", "0", sample.folder().string() + "/" }, true)
            || !fs::exists(sample.converted())) {
            state.SkipWithError("the converter failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes()));
}
BENCHMARK(BM_ConvertFiveMinuteRecordingWithTheProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: the same recording's packets copied into an MP4 by a
// program that does only that with libavformat.
void BM_CopyFiveMinuteRecordingStreamsWithAProgram(benchmark::State& state)
{
    auto& sample = fiveMinutes();
    const fs::path target = sample.folder() / "copy.mp4";
    for (auto _ : state) {
        if (!runToEnd({ TRANSCODE_BENCH_STREAM_COPY, sample.recording().string(), target.string() }, false)) {
            state.SkipWithError("the stream copy failed");
            break;
        }
        state.PauseTiming();
        fs::remove(target);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes()));
}
BENCHMARK(BM_CopyFiveMinuteRecordingStreamsWithAProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyFiveMinuteRecordingWithCp(benchmark::State& state)
{
    auto& sample = fiveMinutes();
    const std::string target = (sample.folder() / "copy.vela").string();
    for (auto _ : state) {
        if (!runToEnd({ "cp", sample.recording().string(), target }, false)) {
            state.SkipWithError("cp failed");
            break;
        }
        state.PauseTiming();
        fs::remove(target);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes()));
}
BENCHMARK(BM_CopyFiveMinuteRecordingWithCp)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
