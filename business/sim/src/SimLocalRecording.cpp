#include "sim/SimLocalRecording.h"

#include <time.h>

#include <array>

namespace sim {

double SimLocalRecording::recordedSeconds() const
{
    double paused = 0;
    for (const auto& [from, to] : pauses)
        paused += to - from;
    return stoppedAt > startedAt ? stoppedAt - startedAt - paused : 0;
}

std::string SimLocalRecording::folderName(const Meeting& meeting, double startedAt)
{
    const auto seconds = static_cast<time_t>(startedAt);
    tm local {};
    localtime_r(&seconds, &local);
    std::array<char, 32> date {};
    strftime(date.data(), date.size(), "%Y-%m-%d %H.%M.%S", &local);
    // A topic is the host's free text: it names one folder, never a path.
    std::string topic = meeting.topic;
    for (char& c : topic)
        if (c == '/')
            c = '_';
    return std::string(date.data()) + " " + topic + " " + std::to_string(meeting.number);
}

} // namespace sim
