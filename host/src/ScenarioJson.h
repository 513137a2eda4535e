#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

// The pieces the scenario reader checks its JSON with. A fault ends the
// reading: it throws a ScenarioError with its message, which readText catches.
namespace host::scenario_json {

struct ScenarioError {
    std::string message;
};

[[noreturn]] void fail(std::string message);
void requireKnownKeys(const base::Dictionary& object, std::initializer_list<std::string_view> known,
                      const std::string& where);
// JSON null reads as the null object; a member given as null counts as left out.
const base::Value* member(const base::Dictionary& object, std::string_view key);
const std::string* textMember(const base::Dictionary& object, std::string_view key);
// The text of a member that must be there.
std::string requiredText(const base::Dictionary& object, std::string_view key, const std::string& where);
std::optional<std::string> optionalText(const base::Dictionary& object, std::string_view key, const std::string& where);
std::optional<bool> optionalFlag(const base::Dictionary& object, std::string_view key, const std::string& where);
// A number of points (coordinates and sizes), finite and within a screen's reach.
double requiredPoints(const base::Dictionary& object, std::string_view key, const std::string& where);
double readTime(const base::Value& value, const std::string& where, const char* key);

} // namespace host::scenario_json
