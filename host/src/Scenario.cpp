#include "host/Scenario.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "DefaultScenarioText.h"
#include "base/Log.h"
#include "base/ValueJson.h"
#include "ScenarioJson.h"
#include "ScenarioStepReader.h"
#include "host/ScenarioLimits.h"
#include "host/SinkEventCatalog.h"

namespace host {

double stepTime(const ScenarioStep& step)
{
    return std::visit([](const auto& taken) { return taken.time; }, step);
}

std::optional<SinkTarget> sinkTargetNamed(std::string_view word)
{
    if (word == "pt")
        return SinkTarget::PreMeeting;
    if (word == "conf")
        return SinkTarget::InMeeting;
    return std::nullopt;
}

const char* sinkTargetName(SinkTarget target) { return target == SinkTarget::PreMeeting ? "pt" : "conf"; }

using namespace scenario_json;

namespace {

// How much of the JSON reader's own message, and of a file's path, an error line keeps.
constexpr size_t kLongestErrorDetail = 200;
constexpr size_t kLongestPath = 4096;
// A scenario file is read in pieces of this size.
constexpr size_t kReadChunkBytes = 64 * 1024;

// The whole number a JSON number stands for (1 and 1.0 alike), when it lies in
// [low, high]; any other value, however large, gives nothing.
std::optional<int64_t> wholeNumber(const base::Value& value, int64_t low, int64_t high)
{
    using Type = base::Value::Type;
    switch (value.type()) {
    case Type::Int32:
    case Type::Int64:
    case Type::UInt32: {
        const int64_t number = value.longLongValue();
        return number >= low && number <= high ? std::optional(number) : std::nullopt;
    }
    case Type::Double: {
        const double number = value.doubleValue();
        const bool whole = std::isfinite(number) && std::floor(number) == number;
        return whole && number >= double(low) && number <= double(high) ? std::optional(int64_t(number)) : std::nullopt;
    }
    default: return std::nullopt; // UInt64 holds only values past the signed range
    }
}

base::Value readArgument(const base::Value& value, const SinkEventParameter& parameter, const std::string& where)
{
    using Type = SinkEventParameter::Type;
    const std::string what = where + "argument \"" + std::string(parameter.name) + "\" ";
    switch (parameter.type) {
    case Type::UInt32: {
        const auto number = wholeNumber(value, 0, std::numeric_limits<uint32_t>::max());
        if (!number)
            fail(what + "must be a whole number from 0 to 4294967295");
        return static_cast<uint32_t>(*number);
    }
    case Type::Int32: {
        const auto number = wholeNumber(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        if (!number)
            fail(what + "must be a whole number from -2147483648 to 2147483647");
        return static_cast<int32_t>(*number);
    }
    case Type::Bool:
        if (value.type() != base::Value::Type::Bool)
            fail(what + "must be true or false");
        return value.boolValue();
    case Type::Text:
        if (!value.isString())
            fail(what + "must be text");
        return *value.string();
    case Type::Object:
        if (!value.isDictionary())
            fail(what + "must be an object of named fields");
        return value;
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
    case Type::Object: return base::Value();
    }
    return {};
}

base::Array readArguments(const base::Value* args, const SinkEventKind& kind, const std::string& where)
{
    if (args && !args->isDictionary())
        fail(where + "\"args\" must be an object of named arguments");
    static const base::Dictionary none;
    const base::Dictionary& given = args ? *args->dictionary() : none;
    for (const auto& key : given.keys()) {
        const bool known = std::any_of(kind.parameters.begin(), kind.parameters.end(),
                                       [&](const auto& parameter) { return parameter.name == key; });
        if (!known)
            fail(where + "event \"" + std::string(kind.name) + "\" has no argument " + quotedText(key));
    }
    base::Array arguments;
    for (const auto& parameter : kind.parameters) {
        const base::Value* argument = member(given, parameter.name);
        arguments.push_back(argument ? readArgument(*argument, parameter, where) : defaultArgument(parameter));
    }
    return arguments;
}

// Numbers a meeting cannot have (see ScenarioLimits) end the reading here,
// before a module is asked to build them. An argument left out keeps its 0.
void checkLimits(const SinkEventKind& kind, const base::Array& arguments, const base::Value* given, const std::string& where)
{
    const base::Dictionary* named = given ? given->dictionary() : nullptr;
    for (size_t i = 0; i < kind.parameters.size() && i < arguments.size(); ++i) {
        const auto range = ScenarioLimits::rangeOf(kind.parameters[i].name);
        if (!range || kind.parameters[i].type != SinkEventParameter::Type::UInt32 || !named
            || !member(*named, kind.parameters[i].name))
            continue;
        const uint32_t number = arguments[i].unsignedIntValue();
        if (number < range->low || number > range->high)
            fail(where + "argument \"" + std::string(kind.parameters[i].name) + "\" is " + std::to_string(number)
                 + ": it must be from " + std::to_string(range->low) + " to " + std::to_string(range->high));
    }
    // The participants of a meeting get the ids after the user's own.
    if (kind.name == "meetingJoined" && arguments.size() >= 2
        && uint64_t { arguments[0].unsignedIntValue() } + arguments[1].unsignedIntValue() > ScenarioLimits::kMaxUserId)
        fail(where + "the participants' user ids would pass " + std::to_string(ScenarioLimits::kMaxUserId));
}

ScenarioEvent readSinkEvent(const base::Dictionary& json, const std::string& where)
{
    requireKnownKeys(json, { "time", "target", "event", "args" }, where);
    ScenarioEvent event;
    const std::string* targetWord = textMember(json, "target");
    const auto target = targetWord ? sinkTargetNamed(*targetWord) : std::nullopt;
    if (!target)
        fail(where + "\"target\" must be \"pt\" or \"conf\"");
    event.target = *target;
    const std::string* kindName = textMember(json, "event");
    event.kind = kindName ? *kindName : std::string();
    const SinkEventKind* kind = SinkEventCatalog::find(event.target, event.kind);
    if (!kind)
        fail(where + "unknown event " + quotedText(event.kind) + " for target " + sinkTargetName(event.target)
             + " (known: " + SinkEventCatalog::describeKinds(event.target) + ")");
    event.arguments = readArguments(member(json, "args"), *kind, where);
    checkLimits(*kind, event.arguments, member(json, "args"), where);
    if (kind->check)
        if (std::string fault = kind->check(event.arguments); !fault.empty())
            fail(where + fault);
    return event;
}

// A step is a user action when it says what to "do", a check when it says
// what to "expect", a stage's beginning when it names a "stage", else a sink
// event.
ScenarioStep readStep(const base::Value& value, size_t index)
{
    const std::string where = "event " + std::to_string(index + 1) + ": ";
    const base::Dictionary* json = value.dictionary();
    if (!json)
        fail(where + "must be an object");
    const base::Value* time = member(*json, "time");
    if (!time)
        fail(where + "has no \"time\"");
    const double seconds = readTime(*time, where, "time");
    if (member(*json, "do")) {
        UserAction action = readUserAction(*json, where);
        action.time = seconds;
        return action;
    }
    if (member(*json, "expect")) {
        Expectation expectation = readExpectation(*json, where);
        expectation.time = seconds;
        return expectation;
    }
    if (member(*json, "stage")) {
        requireKnownKeys(*json, { "time", "stage" }, where);
        const std::string* title = textMember(*json, "stage");
        if (!title || title->empty())
            fail(where + "\"stage\" must be a title that is not empty");
        return StageMark { seconds, *title };
    }
    ScenarioEvent event = readSinkEvent(*json, where);
    event.time = seconds;
    return event;
}

Scenario readScenario(const base::Value& value)
{
    const base::Dictionary* root = value.dictionary();
    if (!root)
        fail("the scenario must be a JSON object");
    requireKnownKeys(*root, { "name", "end", "events" }, "");
    Scenario scenario;
    const std::string* name = textMember(*root, "name");
    scenario.name = name ? *name : std::string("unnamed");
    const base::Value* events = member(*root, "events");
    if (!events || !events->array())
        fail("the scenario has no \"events\" list");
    for (size_t i = 0; i < events->array()->size(); ++i)
        scenario.steps.push_back(readStep((*events->array())[i], i));
    std::stable_sort(scenario.steps.begin(), scenario.steps.end(),
                     [](const auto& a, const auto& b) { return stepTime(a) < stepTime(b); });
    const double last = scenario.steps.empty() ? 0 : stepTime(scenario.steps.back());
    const base::Value* end = member(*root, "end");
    scenario.endTime = end ? readTime(*end, "", "end") : last + ScenarioReader::kDefaultTail;
    if (scenario.endTime < last)
        fail("\"end\" comes before the last event");
    return scenario;
}

} // namespace

// The text is read by the platform's JSON reader, which refuses what the
// scenario must not hold (duplicate keys, text that is not UTF-8, nesting deeper
// than it allows) with an error instead of an exception, and reads every number
// (however large) as a value that the checks above can range-check.
ScenarioReadResult ScenarioReader::readText(std::string_view text)
{
    std::string parseError;
    const auto root = base::ValueJson::decode(text, base::ValueJson::Style::Plain, &parseError);
    if (!root)
        return { std::nullopt, "the scenario is not valid JSON: " + printable(parseError, kLongestErrorDetail) };
    try {
        return { readScenario(*root), {} };
    } catch (const ScenarioError& error) {
        return { std::nullopt, error.message };
    }
}

ScenarioReadResult ScenarioReader::readFile(const std::string& path)
{
    const std::string shown = printable(path, kLongestPath);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return { std::nullopt, "cannot read scenario file " + shown + ": " + std::strerror(errno) };
    // Read no further than the limit: a larger file is refused unread. The
    // text grows as it is read, so that a small file costs its own size
    // rather than a limit's worth of zeroed memory.
    std::string text;
    std::vector<char> chunk(kReadChunkBytes);
    while (file && text.size() <= ScenarioLimits::kMaxFileBytes) {
        const size_t wanted = std::min(chunk.size(), ScenarioLimits::kMaxFileBytes + 1 - text.size());
        file.read(chunk.data(), static_cast<std::streamsize>(wanted));
        text.append(chunk.data(), static_cast<size_t>(file.gcount()));
    }
    if (text.size() > ScenarioLimits::kMaxFileBytes)
        return { std::nullopt, shown + ": the scenario file is larger than " + std::to_string(ScenarioLimits::kMaxFileBytes)
                                   + " bytes" };
    auto result = readText(text);
    if (!result.scenario)
        result.error = shown + ": " + result.error;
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
