#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace sim {

// One local recording the simulated recording service made: the folder it
// records into and when it ran. Times are the main run loop clock's seconds
// since 1970.
struct SimLocalRecording {
    // The meeting being recorded, which names the folder.
    struct Meeting {
        int64_t number { 0 };
        std::string topic;
    };

    Meeting meeting;
    // "<record path>/<YYYY-MM-DD HH.MM.SS> <topic> <number>", made at the start.
    std::filesystem::path folder;
    double startedAt { 0 };
    // 0 while it runs.
    double stoppedAt { 0 };
    // The paused stretches (start, end); a pause still open at the stop ends there.
    std::vector<std::pair<double, double>> pauses;

    // Seconds recorded: from start to stop less the pauses.
    double recordedSeconds() const;
    // The folder's name for a recording of the meeting started at `startedAt`
    // (local time).
    static std::string folderName(const Meeting& meeting, double startedAt);
};

} // namespace sim
