#pragma once

#include <string>
#include <string_view>

// The launch parameter of a web start that schedules a meeting: free text,
// 13 semicolons, then a JSON object whose "setting" may name in
// "scheduleFor" the e-mail address of the host the meeting is for.
inline constexpr std::string_view kScheduleParameterSeparator = ";;;;;;;;;;;;;";

// The "scheduleFor" address, or "" when the parameter has no separator, the
// JSON does not parse or is not an object, or holds no such string. Never
// throws, whatever the text.
std::string schedule_for_from_launch_parameter(std::string_view parameter);
