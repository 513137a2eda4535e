#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// What a scenario may ask for: numbers beyond these are no meeting a person
// could be in and are refused with the step at fault, before anything runs
// (the README lists them).
struct ScenarioLimits {
    // People in one meeting: a meetingJoined's "participants".
    static constexpr uint32_t kMaxParticipants = 10'000;
    // A user id ("userId", "myUserId"): the ids the conference hands out.
    static constexpr uint32_t kMinUserId = 1;
    static constexpr uint32_t kMaxUserId = 2'147'483'647;
    // A scenario file, in bytes.
    static constexpr size_t kMaxFileBytes = 32u * 1024 * 1024;

    struct Range {
        uint32_t low;
        uint32_t high;
    };
    // The range of an argument named `name`, when it has one beyond its type's.
    static std::optional<Range> rangeOf(std::string_view name);
};

} // namespace host
