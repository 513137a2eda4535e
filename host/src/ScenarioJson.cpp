/*
 * Takes single members out of a JSON object with their type and range checked, and makes outside
 * text fit for an error line. A fault goes to fail, which throws, so a caller either gets a usable
 * value or does not go on; `where` stands before the message to tell the place. The readers build
 * on member, which treats an absent key and a null alike. quotedText and printable share the same
 * cutting and escaping and differ in their quotes and their limit.
 */
#include "ScenarioJson.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace host::scenario_json {

namespace {

// No scenario of a demo or a test runs for a day; a larger time is a typo.
constexpr double kLongestTime = 24 * 60 * 60;
// No screen reaches further; a larger coordinate or size is a typo.
constexpr double kFarthestPoint = 100000;

// The stream's default format drops trailing zeros: -0.5 reads "-0.5", where std::to_string would
// give "-0.500000".
std::string numberText(double number)
{
    std::ostringstream text;
    text << number;
    return text.str();
}

} // namespace

void fail(std::string message) { throw ScenarioError { std::move(message) }; }

namespace {

// Where to cut `text` at most `limit` bytes in without splitting a character.
size_t cutPoint(std::string_view text, size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    size_t cut = limit;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to that
    // character's first byte. With a limit of 64 and a two-byte character at 63 and 64, the cut
    // becomes 63 and the character is left out whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

void appendEscaped(std::string& out, std::string_view text, bool inQuotes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (char c : text) {
        // A plain char may be signed; bytes from 0x80 up would then be negative and be taken for
        // control characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (byte < 0x20 || byte == 0x7F) {
            // The two halves of the byte become two hex digits: 0x1B gives "\x1b".
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else if (inQuotes && (c == '"' || c == '\\')) {
            // Outside quotes these two stay as they are, so a message that already holds the
            // result of quotedText is not escaped a second time by printable.
            out += '\\';
            out += c;
        } else
            out += c;
    }
}

std::string cutNote(std::string_view text, size_t cut)
{
    // The length is that of the whole text before escaping: 100 bytes cut at 64 get "... (100
    // bytes)".
    return cut < text.size() ? "... (" + std::to_string(text.size()) + " bytes)" : std::string();
}

} // namespace

std::string quotedText(std::string_view text)
{
    // The cut is made before the escaping, so it cannot split an escape, and the result may be
    // longer than the limit.
    const size_t cut = cutPoint(text, kQuotedBytes);
    std::string out = "\"";
    appendEscaped(out, text.substr(0, cut), true);
    out += "\"";
    return out + cutNote(text, cut);
}

std::string printable(std::string_view text, size_t limit)
{
    const size_t cut = cutPoint(text, limit);
    std::string out;
    appendEscaped(out, text.substr(0, cut), false);
    return out + cutNote(text, cut);
}

void requireKnownKeys(const base::Dictionary& object, std::initializer_list<std::string_view> known,
                      const std::string& where)
{
    for (const auto& [key, value] : object)
        if (std::find(known.begin(), known.end(), key) == known.end())
            fail(where + "unknown key " + quotedText(key));
}

const base::Value* member(const base::Dictionary& object, std::string_view key)
{
    const base::Value* value = object.find(key);
    return value && !value->isNullObject() ? value : nullptr;
}

// A member of another type gives null just like an absent one, so a caller that must tell them
// apart needs optionalText.
const std::string* textMember(const base::Dictionary& object, std::string_view key)
{
    const base::Value* value = member(object, key);
    return value ? value->string() : nullptr;
}

std::optional<std::string> optionalText(const base::Dictionary& object, std::string_view key, const std::string& where)
{
    const base::Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isString())
        fail(where + "\"" + std::string(key) + "\" must be text");
    return *value->string();
}

std::string requiredText(const base::Dictionary& object, std::string_view key, const std::string& where)
{
    auto text = optionalText(object, key, where);
    // An empty text counts as missing here.
    if (!text || text->empty())
        fail(where + "has no \"" + std::string(key) + "\"");
    return *text;
}

std::optional<bool> optionalFlag(const base::Dictionary& object, std::string_view key, const std::string& where)
{
    const base::Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (value->type() != base::Value::Type::Bool)
        fail(where + "\"" + std::string(key) + "\" must be true or false");
    return value->boolValue();
}

double requiredPoints(const base::Dictionary& object, std::string_view key, const std::string& where)
{
    const base::Value* value = member(object, key);
    if (!value)
        fail(where + "has no \"" + std::string(key) + "\"");
    // The finite test is needed beside the limit: a NaN compares false with any number and would
    // pass the limit alone. Negative values are accepted, as a position may have them.
    if (!value->isNumber() || !std::isfinite(value->doubleValue()) || std::abs(value->doubleValue()) > kFarthestPoint)
        fail(where + "\"" + std::string(key) + "\" must be a number of points within 100000");
    return value->doubleValue();
}

double readTime(const base::Value& value, const std::string& where, const char* key)
{
    if (!value.isNumber())
        fail(where + "\"" + key + "\" must be a number of seconds");
    const double seconds = value.doubleValue();
    if (seconds < 0)
        fail(where + "\"" + key + "\" is negative (" + numberText(seconds) + ")");
    // Zero and exactly one day are accepted. A NaN gets past both comparisons, so only the finite
    // test stops it.
    if (!std::isfinite(seconds) || seconds > kLongestTime)
        fail(where + "\"" + key + "\" is more than a day");
    return seconds;
}

} // namespace host::scenario_json
