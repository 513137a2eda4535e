#include "host/Scenario.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include <json/json.h>

#include "DefaultScenarioText.h"
#include "base/Log.h"
#include "host/SinkEventCatalog.h"

namespace host {

std::optional<SinkTarget> sinkTargetNamed(std::string_view word)
{
    if (word == "pt")
        return SinkTarget::PreMeeting;
    if (word == "conf")
        return SinkTarget::InMeeting;
    return std::nullopt;
}

const char* sinkTargetName(SinkTarget target) { return target == SinkTarget::PreMeeting ? "pt" : "conf"; }

namespace {

// No scenario of a demo or a test runs for a day; a larger time is a typo.
constexpr double kLongestTime = 24 * 60 * 60;

// Thrown inside the reader only, caught by readText, so that every check can
// stop the reading with its own message.
struct ScenarioError {
    std::string message;
};

[[noreturn]] void fail(std::string message) { throw ScenarioError { std::move(message) }; }

void requireKnownKeys(const Json::Value& object, std::initializer_list<std::string_view> known, const std::string& where)
{
    for (const auto& key : object.getMemberNames())
        if (std::find(known.begin(), known.end(), key) == known.end())
            fail(where + "unknown key \"" + key + "\"");
}

double readTime(const Json::Value& value, const std::string& where, const char* key)
{
    if (!value.isNumeric())
        fail(where + "\"" + key + "\" must be a number of seconds");
    const double seconds = value.asDouble();
    if (seconds < 0) {
        std::ostringstream number;
        number << seconds;
        fail(where + "\"" + key + "\" is negative (" + number.str() + ")");
    }
    if (!std::isfinite(seconds) || seconds > kLongestTime)
        fail(where + "\"" + key + "\" is more than a day");
    return seconds;
}

base::Value readArgument(const Json::Value& value, const SinkEventParameter& parameter, const std::string& where)
{
    using Type = SinkEventParameter::Type;
    const std::string what = where + "argument \"" + std::string(parameter.name) + "\" ";
    switch (parameter.type) {
    case Type::UInt32:
        if (!value.isIntegral() || value.asLargestInt() < 0 || value.asLargestInt() > std::numeric_limits<uint32_t>::max())
            fail(what + "must be a whole number from 0 to 4294967295");
        return static_cast<uint32_t>(value.asLargestInt());
    case Type::Int32:
        if (!value.isInt())
            fail(what + "must be a whole number from -2147483648 to 2147483647");
        return static_cast<int32_t>(value.asInt());
    case Type::Bool:
        if (!value.isBool())
            fail(what + "must be true or false");
        return value.asBool();
    case Type::Text:
        if (!value.isString())
            fail(what + "must be text");
        return value.asString();
    }
    fail(what + "has an unknown type");
}

base::Value defaultArgument(const SinkEventParameter& parameter)
{
    using Type = SinkEventParameter::Type;
    switch (parameter.type) {
    case Type::UInt32: return uint32_t { 0 };
    case Type::Int32: return int32_t { 0 };
    case Type::Bool: return false;
    case Type::Text: return std::string();
    }
    return {};
}

base::Array readArguments(const Json::Value& args, const SinkEventKind& kind, const std::string& where)
{
    if (!args.isNull() && !args.isObject())
        fail(where + "\"args\" must be an object of named arguments");
    for (const auto& key : args.isObject() ? args.getMemberNames() : std::vector<std::string> {}) {
        const bool known = std::any_of(kind.parameters.begin(), kind.parameters.end(),
                                       [&](const auto& parameter) { return parameter.name == key; });
        if (!known)
            fail(where + "event \"" + std::string(kind.name) + "\" has no argument \"" + key + "\"");
    }
    base::Array arguments;
    for (const auto& parameter : kind.parameters) {
        const std::string name(parameter.name);
        const bool given = args.isObject() && args.isMember(name);
        arguments.push_back(given ? readArgument(args[name], parameter, where) : defaultArgument(parameter));
    }
    return arguments;
}

ScenarioEvent readEvent(const Json::Value& json, Json::ArrayIndex index)
{
    const std::string where = "event " + std::to_string(index + 1) + ": ";
    if (!json.isObject())
        fail(where + "must be an object");
    requireKnownKeys(json, { "time", "target", "event", "args" }, where);
    if (!json.isMember("time"))
        fail(where + "has no \"time\"");
    ScenarioEvent event;
    event.time = readTime(json["time"], where, "time");
    const auto target = json["target"].isString() ? sinkTargetNamed(json["target"].asString()) : std::nullopt;
    if (!target)
        fail(where + "\"target\" must be \"pt\" or \"conf\"");
    event.target = *target;
    event.kind = json["event"].isString() ? json["event"].asString() : std::string();
    const SinkEventKind* kind = SinkEventCatalog::find(event.target, event.kind);
    if (!kind)
        fail(where + "unknown event \"" + event.kind + "\" for target " + sinkTargetName(event.target)
             + " (known: " + SinkEventCatalog::describeKinds(event.target) + ")");
    event.arguments = readArguments(json["args"], *kind, where);
    return event;
}

Scenario readScenario(const Json::Value& root)
{
    if (!root.isObject())
        fail("the scenario must be a JSON object");
    requireKnownKeys(root, { "name", "end", "events" }, "");
    Scenario scenario;
    scenario.name = root["name"].isString() ? root["name"].asString() : std::string("unnamed");
    const Json::Value& events = root["events"];
    if (!events.isArray())
        fail("the scenario has no \"events\" list");
    for (Json::ArrayIndex i = 0; i < events.size(); ++i)
        scenario.events.push_back(readEvent(events[i], i));
    std::stable_sort(scenario.events.begin(), scenario.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    const double last = scenario.events.empty() ? 0 : scenario.events.back().time;
    scenario.endTime = root.isMember("end") ? readTime(root["end"], "", "end") : last + ScenarioReader::kDefaultTail;
    if (scenario.endTime < last)
        fail("\"end\" comes before the last event");
    return scenario;
}

} // namespace

ScenarioReadResult ScenarioReader::readText(std::string_view text)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string parseErrors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &parseErrors))
        return { std::nullopt, "the scenario is not valid JSON: " + parseErrors.substr(0, parseErrors.find_last_not_of('\n') + 1) };
    try {
        return { readScenario(root), {} };
    } catch (const ScenarioError& error) {
        return { std::nullopt, error.message };
    }
}

ScenarioReadResult ScenarioReader::readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return { std::nullopt, "cannot read scenario file " + path + ": " + std::strerror(errno) };
    std::ostringstream text;
    text << file.rdbuf();
    auto result = readText(text.str());
    if (!result.scenario)
        result.error = path + ": " + result.error;
    return result;
}

Scenario ScenarioReader::builtInDefault()
{
    auto result = readText(kDefaultScenarioJson);
    if (!result.scenario) {
        // The build checks the file; this only guards against a broken build.
        base::Log::error("host", "the built-in scenario is broken: " + result.error);
        return { "empty", {}, 0 };
    }
    return *result.scenario;
}

} // namespace host
