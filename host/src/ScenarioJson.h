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
// Outside text as an error line shows it: in double quotes, with quotes,
// backslashes and control characters escaped, and cut after kQuotedBytes
// bytes (at a character boundary) with "..." and the full length.
inline constexpr size_t kQuotedBytes = 64;
std::string quotedText(std::string_view text);
// A whole error line made safe the same way, cut after `limit` bytes.
std::string printable(std::string_view text, size_t limit);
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
