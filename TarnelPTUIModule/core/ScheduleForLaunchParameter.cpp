/*
 * Cuts the launch text at the first separator, parses what follows as JSON and picks out one
 * string, with every failure ending in an empty result.
 */
#include "core/ScheduleForLaunchParameter.h"

#include <exception>
#include <memory>

#include <json/json.h>

std::string schedule_for_from_launch_parameter(std::string_view parameter)
{
    const size_t separator = parameter.find(kScheduleParameterSeparator);
    if (separator == std::string_view::npos)
        return {};
    // The first match counts: with 14 semicolons the JSON text would start with ";" and fail to
    // parse.
    const std::string_view text = parameter.substr(separator + kScheduleParameterSeparator.size());
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr))
            return {};
    } catch (const std::exception&) {
        // Too deep a nesting: the reader refuses by throwing.
        return {};
    }
    // These type checks must come first, because jsoncpp throws when a non-object is indexed by
    // name, and this code is outside the try.
    if (!root.isObject() || !root.isMember("setting") || !root["setting"].isObject())
        return {};
    const Json::Value& scheduleFor = root["setting"]["scheduleFor"];
    return scheduleFor.isString() ? scheduleFor.asString() : std::string();
}
