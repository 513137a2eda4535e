/*
 * Writes Value trees as JSON text and reads them back, in a plain style and in a tagged style that
 * keeps what JSON lacks. encode runs a JsonWriter down the tree; decode first checks the text, has
 * JsonCpp parse it and then runs a JsonReader over the result. Tagged text marks null objects,
 * bytes and non-finite doubles by an object with one key that starts with '$', and the writer
 * wraps a real dictionary of that shape so that the reader can tell them apart. Both sides count
 * depth alike, from 0 at the root, and stop at kMaxDepth. The first failure ends the work and its
 * reason reaches the caller through the optional error string.
 */
#include "base/ValueJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <json/json.h>

#include "base/Strings.h"

namespace base {

namespace {

using Style = ValueJson::Style;

constexpr std::string_view kTagNull = "$null";
constexpr std::string_view kTagBytes = "$bytes";
constexpr std::string_view kTagDouble = "$double";
constexpr std::string_view kTagDictionary = "$dict";

bool looksLikeTag(std::string_view key) { return !key.empty() && key.front() == '$'; }

// Valid UTF-8 is copied as it is; every invalid byte becomes U+FFFD.
void appendWithReplacementCharacters(std::string& out, std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        Utf8Char character = decodeUtf8(text, i);
        appendUtf8(out, character.codePoint);
        // Moves on by at least one byte, so that the loop ends even if a size of 0 is reported.
        i += std::max<size_t>(character.size, 1);
    }
}

// Always false, so that a bool function can report and return in one statement. A null error means
// that the caller does not want the reason.
bool setError(std::string* error, std::string reason)
{
    if (error)
        *error = std::move(reason);
    return false;
}

// ---- Writing ----

class JsonWriter {
public:
    JsonWriter(Style style, bool pretty)
        : m_style(style)
        , m_pretty(pretty)
    {
    }

    // The depth counts the containers around the value. After a false result m_text holds a broken
    // piece of text, which encode throws away.
    bool write(const Value& value, int depth);
    std::string takeText() { return std::move(m_text); }
    const std::string& error() const { return m_error; }

private:
    bool fail(std::string reason)
    {
        m_error = std::move(reason);
        return false;
    }
    bool tagged() const { return m_style == Style::Tagged; }
    void newline(int depth);
    void openTag(std::string_view tag);
    void writeString(std::string_view text);
    bool writeDouble(double number);
    bool writeBytes(const Bytes& bytes);
    bool writeArray(const Array& array, int depth);
    bool writeDictionary(const Dictionary& dictionary, int depth);
    static bool keysStayDistinct(const Dictionary& dictionary);
    template <class WriteItem>
    bool writeSequence(char open, char close, size_t count, int depth, WriteItem writeItem);

    Style m_style;
    bool m_pretty;
    std::string m_text;
    std::string m_error;
};

bool JsonWriter::write(const Value& value, int depth)
{
    using T = Value::Type;
    switch (value.type()) {
    case T::Null:
        m_text += "null";
        return true;
    case T::NullObject:
        // Plain text has one null for both kinds of null, and the reader turns it into the null
        // object; only tagged text tells them apart.
        if (!tagged()) {
            m_text += "null";
            return true;
        }
        openTag(kTagNull);
        m_text += "true}";
        return true;
    case T::Bool:
        m_text += value.boolValue() ? "true" : "false";
        return true;
    case T::Int32:
    case T::UInt32:
    case T::Int64:
        // The width is not kept in the text: an Int32 7 is read back as a 64-bit integer.
        m_text += std::to_string(value.longLongValue());
        return true;
    case T::UInt64:
        m_text += std::to_string(value.unsignedLongLongValue());
        return true;
    case T::Double:
        return writeDouble(value.doubleValue());
    case T::String:
        writeString(*value.string());
        return true;
    case T::Bytes:
        return writeBytes(*value.bytes());
    case T::Array:
        return writeArray(*value.array(), depth);
    case T::Dictionary:
        return writeDictionary(*value.dictionary(), depth);
    case T::Object:
        return fail("an object reference has no JSON form");
    case T::Pointer:
        return fail("a raw pointer has no JSON form");
    }
    return fail("unknown value type");
}

void JsonWriter::newline(int depth)
{
    if (!m_pretty)
        return;
    m_text += '\n';
    // Two spaces for each level: depth 3 indents by six.
    m_text.append(static_cast<size_t>(depth) * 2, ' ');
}

// Tags stay on one line even in pretty output: {"$bytes": "..."}.
void JsonWriter::openTag(std::string_view tag)
{
    m_text += '{';
    writeString(tag);
    m_text += m_pretty ? ": " : ":";
}

void JsonWriter::writeString(std::string_view text)
{
    m_text += '"';
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // A run of non-ASCII bytes is handed over whole, so that a character of several bytes is
        // not split. Such a character holds no byte below 0x80, so the run cannot end inside a
        // valid one.
        if (byte >= 0x80) {
            size_t run = i;
            while (run < text.size() && static_cast<unsigned char>(text[run]) >= 0x80)
                ++run;
            appendWithReplacementCharacters(m_text, text.substr(i, run - i));
            i = run;
            continue;
        }
        ++i;
        switch (byte) {
        case '"': m_text += "\\\""; break;
        case '\\': m_text += "\\\\"; break;
        case '\n': m_text += "\\n"; break;
        case '\r': m_text += "\\r"; break;
        case '\t': m_text += "\\t"; break;
        case '\b': m_text += "\\b"; break;
        case '\f': m_text += "\\f"; break;
        default:
            if (byte < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", byte);
                m_text += escape;
            } else {
                m_text += static_cast<char>(byte);
            }
        }
    }
    m_text += '"';
}

bool JsonWriter::writeDouble(double number)
{
    if (!std::isfinite(number)) {
        if (!tagged())
            return fail("NaN and infinities have no plain JSON form");
        openTag(kTagDouble);
        // These three words are the only ones that readTag accepts in return.
        writeString(std::isnan(number) ? "nan" : number > 0 ? "inf" : "-inf");
        m_text += '}';
        return true;
    }
    char buffer[64];
    // The shortest text that reads back as the same double. It may lack a point: 1.0 comes out as
    // "1" and gets ".0" below, while 1e+30 stays as it is.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    std::string_view digits(buffer, static_cast<size_t>(result.ptr - buffer));
    m_text += digits;
    // Always a fraction or an exponent, so that 1.0 reads back as a double.
    if (digits.find_first_of(".e") == std::string_view::npos)
        m_text += ".0";
    return true;
}

bool JsonWriter::writeBytes(const Bytes& bytes)
{
    if (!tagged())
        return fail("bytes have no plain JSON form");
    openTag(kTagBytes);
    writeString(base64EncodedString(std::span<const uint8_t>(bytes)));
    m_text += '}';
    return true;
}

// The common frame of arrays and dictionaries, and so the one place where the writer checks the
// depth. Empty containers stay on one line; otherwise, in pretty output, each item stands one
// level deeper and the closing bracket returns to the level of the container.
template <class WriteItem>
bool JsonWriter::writeSequence(char open, char close, size_t count, int depth, WriteItem writeItem)
{
    if (depth >= ValueJson::kMaxDepth)
        return fail("nested deeper than " + std::to_string(ValueJson::kMaxDepth) + " levels");
    m_text += open;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            m_text += ',';
        newline(depth + 1);
        if (!writeItem(i))
            return false;
    }
    if (count > 0)
        newline(depth);
    m_text += close;
    return true;
}

bool JsonWriter::writeArray(const Array& array, int depth)
{
    return writeSequence('[', ']', array.size(), depth, [&](size_t i) { return write(array[i], depth + 1); });
}

// Keys are written like any text, so two keys that differ only in invalid
// bytes would be written as one key twice: text that no reader accepts.
bool JsonWriter::keysStayDistinct(const Dictionary& dictionary)
{
    const auto& entries = dictionary.entries();
    // The usual case: the keys of a Dictionary are unique, and valid ones are written unchanged.
    if (std::all_of(entries.begin(), entries.end(), [](const auto& entry) { return isValidUtf8(entry.first); }))
        return true;
    // Compares the keys as they will be written: the one-byte keys 0xFE and 0xFF both become
    // U+FFFD, so the second insert fails.
    std::unordered_set<std::string> written;
    for (const auto& [key, value] : entries) {
        std::string text;
        appendWithReplacementCharacters(text, key);
        if (!written.insert(std::move(text)).second)
            return false;
    }
    return true;
}

bool JsonWriter::writeDictionary(const Dictionary& dictionary, int depth)
{
    if (!keysStayDistinct(dictionary))
        return fail("two keys are the same text once their invalid UTF-8 is replaced");
    // A dictionary with one key that starts with '$' would be taken for a tag. {"$null": 5} is
    // therefore written as {"$dict": {"$null": 5}}. With two or more keys there is no doubt, since
    // tags have exactly one.
    bool wrap = tagged() && dictionary.size() == 1 && looksLikeTag(dictionary.begin()->first);
    if (wrap)
        openTag(kTagDictionary);
    const auto& entries = dictionary.entries();
    // Uses the same depth with or without the wrapper, which does not count as a level; the reader
    // does the same.
    bool written = writeSequence('{', '}', entries.size(), depth, [&](size_t i) {
        writeString(entries[i].first);
        m_text += m_pretty ? ": " : ":";
        return write(entries[i].second, depth + 1);
    });
    if (wrap)
        m_text += '}';
    return written;
}

// ---- Reading ----

class JsonReader {
public:
    explicit JsonReader(Style style)
        : m_style(style)
    {
    }

    // `depth` counts the containers around the value, as the writer counts
    // them, so that nothing is read that could not be written back.
    std::optional<Value> read(const Json::Value& json, int depth);
    const std::string& error() const { return m_error; }

private:
    std::optional<Value> fail(std::string reason)
    {
        m_error = std::move(reason);
        return std::nullopt;
    }
    std::optional<Value> readNumber(const Json::Value& json);
    std::optional<Value> readArray(const Json::Value& json, int depth);
    std::optional<Value> readObject(const Json::Value& json, int depth);
    std::optional<Value> readDictionary(const Json::Value& json, int depth);
    std::optional<Value> readTag(std::string_view tag, const Json::Value& payload, int depth);
    bool tooDeep(int depth);

    Style m_style;
    std::string m_error;
};

// Turns one parsed node into a Value, calling itself for the members of containers. An empty
// result means failure, with the reason in m_error; a JSON null is a value and not a failure.
std::optional<Value> JsonReader::read(const Json::Value& json, int depth)
{
    switch (json.type()) {
    case Json::nullValue: return m_style == Style::Plain ? Value::nullObject() : Value();
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: return readNumber(json);
    case Json::stringValue: return Value(json.asString());
    case Json::booleanValue: return Value(json.asBool());
    case Json::arrayValue: return readArray(json, depth);
    case Json::objectValue: return readObject(json, depth);
    }
    return fail("unknown JSON type");
}

std::optional<Value> JsonReader::readNumber(const Json::Value& json)
{
    if (json.type() == Json::intValue)
        return Value(static_cast<int64_t>(json.asInt64()));
    if (json.type() == Json::uintValue)
        return Value(static_cast<uint64_t>(json.asUInt64()));
    // Some versions of the parser read a number past the double range as an
    // infinity, which plain JSON cannot write back.
    if (!std::isfinite(json.asDouble()))
        return fail("a number too large for a double");
    return Value(json.asDouble());
}

// The same bound as in writeSequence: a container with kMaxDepth others around it is refused.
// Numbers, strings and tags such as $bytes are not containers and are not checked.
bool JsonReader::tooDeep(int depth)
{
    if (depth < ValueJson::kMaxDepth)
        return false;
    m_error = "nested deeper than " + std::to_string(ValueJson::kMaxDepth) + " levels";
    return true;
}

std::optional<Value> JsonReader::readArray(const Json::Value& json, int depth)
{
    if (tooDeep(depth))
        return std::nullopt;
    Array array;
    array.reserve(json.size());
    for (const auto& item : json) {
        auto value = read(item, depth + 1);
        if (!value)
            return std::nullopt;
        array.push_back(std::move(*value));
    }
    return Value(std::move(array));
}

std::optional<Value> JsonReader::readObject(const Json::Value& json, int depth)
{
    if (m_style == Style::Tagged && json.size() == 1) {
        // Kept in a local string because readTag only gets a view of it.
        std::string name = json.begin().name();
        if (looksLikeTag(name))
            return readTag(name, *json.begin(), depth);
    }
    return readDictionary(json, depth);
}

// The parser's objects are sorted by key; the members are put back in the
// order of the text by where each member's value starts.
std::optional<Value> JsonReader::readDictionary(const Json::Value& json, int depth)
{
    if (tooDeep(depth))
        return std::nullopt;
    // Pointers into the parsed tree, which decode keeps until the reading is done; only the
    // pointers are sorted, not the values.
    std::vector<std::pair<std::string, const Json::Value*>> members;
    members.reserve(json.size());
    for (auto it = json.begin(); it != json.end(); ++it)
        members.emplace_back(it.name(), &*it);
    std::sort(members.begin(), members.end(),
              [](const auto& a, const auto& b) { return a.second->getOffsetStart() < b.second->getOffsetStart(); });
    Dictionary dictionary;
    for (const auto& [key, member] : members) {
        auto value = read(*member, depth + 1);
        if (!value)
            return std::nullopt;
        // Dictionary keeps the order of insertion, so adding the members in sorted order restores
        // the order of the text.
        dictionary.set(key, std::move(*value));
    }
    return Value(std::move(dictionary));
}

std::optional<Value> JsonReader::readTag(std::string_view tag, const Json::Value& payload, int depth)
{
    if (tag == kTagNull) {
        // Only true is accepted, the one payload the writer gives this tag.
        if (!payload.isBool() || !payload.asBool())
            return fail("malformed $null tag");
        return Value::nullObject();
    }
    if (tag == kTagBytes) {
        auto bytes = payload.isString() ? dataWithBase64EncodedString(payload.asString()) : std::nullopt;
        if (!bytes)
            return fail("malformed Base64 in a $bytes tag");
        return Value(std::move(*bytes));
    }
    if (tag == kTagDouble) {
        std::string text = payload.isString() ? payload.asString() : std::string();
        if (text == "nan")
            return Value(std::nan(""));
        if (text == "inf" || text == "-inf")
            return Value(text == "inf" ? HUGE_VAL : -HUGE_VAL);
        // Finite numbers are written as plain JSON numbers, so {"$double": "1.5"} is refused.
        return fail("malformed $double tag");
    }
    if (tag == kTagDictionary) {
        if (!payload.isObject())
            return fail("malformed $dict tag");
        // Goes straight to readDictionary: through readObject, the inner {"$null": 5} would be
        // taken for a tag after all. The depth stays the same, as the wrapper is not a level.
        return readDictionary(payload, depth);
    }
    // Not one of ours: an ordinary dictionary with one key.
    if (tooDeep(depth))
        return std::nullopt;
    // {"$ref": 1} becomes a dictionary with the key "$ref". Written again in tagged style it gets
    // the $dict wrapper and still reads as the same dictionary.
    Dictionary dictionary;
    auto value = read(payload, depth + 1);
    if (!value)
        return std::nullopt;
    dictionary.set(std::string(tag), std::move(*value));
    return Value(std::move(dictionary));
}

// The parser's messages come one part per line; the log wants one line.
std::string oneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    size_t first = text.find_first_not_of(" *");
    size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting this bit turns 'A' to 'F' into lower case, so one range covers both; no other
    // character lands in it.
    c = static_cast<char>(c | 0x20);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The UTF-16 unit of the \uXXXX escape at text[at]; nullopt when there is none.
std::optional<char16_t> escapedUnit(std::string_view text, size_t at)
{
    // The length is tested first, so a position too near the end, or past it, simply gives
    // nullopt. checkText relies on this when it looks for the second half of a pair.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
        return std::nullopt;
    int unit = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        int digit = hexValue(text[i]);
        if (digit < 0)
            return std::nullopt;
        unit = unit * 16 + digit;
    }
    return static_cast<char16_t>(unit);
}

// UTF-16 writes a code point above U+FFFF as a high unit followed by a low one; neither stands for
// a character alone.
bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The one rule for text entering as JSON: it is valid UTF-8, and every \u
// escape of a surrogate is half of a pair. Anything else is refused whole
// rather than mended, so that what is accepted is written back as the same
// text and no two keys of the input can become one. (Backslashes stand only in
// strings: anywhere else the parser refuses the text anyway.)
bool checkText(std::string_view text, std::string* error)
{
    if (!isValidUtf8(text))
        return setError(error, "the text is not valid UTF-8");
    for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
        auto unit = escapedUnit(text, at);
        if (!unit) {
            at += 2; // any other escape, the parser judges it
            continue;
        }
        // The low half of a proper pair is skipped together with its high half, so a low one met
        // here has no partner.
        if (isLowSurrogate(*unit))
            return setError(error, "a \\u escape holds a lone surrogate");
        if (isHighSurrogate(*unit)) {
            auto next = escapedUnit(text, at + 6);
            if (!next || !isLowSurrogate(*next))
                return setError(error, "a \\u escape holds a lone surrogate");
            at += 6;
        }
        at += 6;
    }
    return true;
}

std::optional<Json::Value> parse(std::string_view text, std::string* error)
{
    if (text.empty()) {
        setError(error, "empty text");
        return std::nullopt;
    }
    // Comes before the parser, so the tree is built only from text that has passed this rule.
    if (!checkText(text, error))
        return std::nullopt;
    Json::CharReaderBuilder builder;
    // Strict mode refuses comments, repeated keys and anything after the root. It also sets
    // strictRoot and stackLimit, so the two changes below have to follow it.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // Lets a bare value such as 5 or "a" be the whole text, since encode writes those too.
    builder["strictRoot"] = false;
    // In tagged text each level can take two objects, the $dict wrapper and the dictionary in it,
    // and the innermost value can be a tag object with its payload: hence twice the depth plus 2.
    // The exact limit is then applied by tooDeep, which does not count wrappers.
    builder["stackLimit"] = 2 * ValueJson::kMaxDepth + 2;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
            setError(error, oneLine(errors));
            return std::nullopt;
        }
    } catch (const std::exception& exception) {
        // The parser throws when nesting exceeds the stack limit.
        setError(error, exception.what());
        return std::nullopt;
    }
    return root;
}

} // namespace

// On failure the text written so far is dropped, so the caller gets a complete document or none.
// On success the error string is left untouched.
std::optional<std::string> ValueJson::encode(const Value& value, Style style, bool pretty, std::string* error)
{
    JsonWriter writer(style, pretty);
    if (!writer.write(value, 0)) {
        setError(error, writer.error());
        return std::nullopt;
    }
    return writer.takeText();
}

// Fails either in parse, which sets the error itself, or in the reader, whose reason is copied
// here.
std::optional<Value> ValueJson::decode(std::string_view text, Style style, std::string* error)
{
    auto root = parse(text, error);
    if (!root)
        return std::nullopt;
    JsonReader reader(style);
    auto value = reader.read(*root, 0);
    if (!value)
        setError(error, reader.error());
    return value;
}

// Does the full encoding and throws the text away, so it costs as much as encode; a caller that
// needs the text does better to call encode and test the result.
bool ValueJson::canEncode(const Value& value, Style style) { return encode(value, style).has_value(); }

} // namespace base
