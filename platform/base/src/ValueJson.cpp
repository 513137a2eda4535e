#include "base/ValueJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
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
        if (byte >= 0x80) {
            // Re-encoding each decoded character copies valid UTF-8 as it is
            // and turns every invalid byte into U+FFFD.
            Utf8Char character = decodeUtf8(text, i);
            appendUtf8(m_text, character.codePoint);
            i += std::max<size_t>(character.size, 1);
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
        writeString(std::isnan(number) ? "nan" : number > 0 ? "inf" : "-inf");
        m_text += '}';
        return true;
    }
    char buffer[64];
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

bool JsonWriter::writeDictionary(const Dictionary& dictionary, int depth)
{
    bool wrap = tagged() && dictionary.size() == 1 && looksLikeTag(dictionary.begin()->first);
    if (wrap)
        openTag(kTagDictionary);
    const auto& entries = dictionary.entries();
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

    std::optional<Value> read(const Json::Value& json);
    const std::string& error() const { return m_error; }

private:
    std::optional<Value> fail(std::string reason)
    {
        m_error = std::move(reason);
        return std::nullopt;
    }
    std::optional<Value> readArray(const Json::Value& json);
    std::optional<Value> readObject(const Json::Value& json);
    std::optional<Value> readDictionary(const Json::Value& json);
    std::optional<Value> readTag(std::string_view tag, const Json::Value& payload);

    Style m_style;
    std::string m_error;
};

std::optional<Value> JsonReader::read(const Json::Value& json)
{
    switch (json.type()) {
    case Json::nullValue: return m_style == Style::Plain ? Value::nullObject() : Value();
    case Json::intValue: return Value(static_cast<int64_t>(json.asInt64()));
    case Json::uintValue: return Value(static_cast<uint64_t>(json.asUInt64()));
    case Json::realValue: return Value(json.asDouble());
    case Json::stringValue: return Value(json.asString());
    case Json::booleanValue: return Value(json.asBool());
    case Json::arrayValue: return readArray(json);
    case Json::objectValue: return readObject(json);
    }
    return fail("unknown JSON type");
}

std::optional<Value> JsonReader::readArray(const Json::Value& json)
{
    Array array;
    array.reserve(json.size());
    for (const auto& item : json) {
        auto value = read(item);
        if (!value)
            return std::nullopt;
        array.push_back(std::move(*value));
    }
    return Value(std::move(array));
}

std::optional<Value> JsonReader::readObject(const Json::Value& json)
{
    if (m_style == Style::Tagged && json.size() == 1) {
        std::string name = json.begin().name();
        if (looksLikeTag(name))
            return readTag(name, *json.begin());
    }
    return readDictionary(json);
}

// The parser's objects are sorted by key; the members are put back in the
// order of the text by where each member's value starts.
std::optional<Value> JsonReader::readDictionary(const Json::Value& json)
{
    std::vector<std::pair<std::string, const Json::Value*>> members;
    members.reserve(json.size());
    for (auto it = json.begin(); it != json.end(); ++it)
        members.emplace_back(it.name(), &*it);
    std::sort(members.begin(), members.end(),
              [](const auto& a, const auto& b) { return a.second->getOffsetStart() < b.second->getOffsetStart(); });
    Dictionary dictionary;
    for (const auto& [key, member] : members) {
        auto value = read(*member);
        if (!value)
            return std::nullopt;
        dictionary.set(key, std::move(*value));
    }
    return Value(std::move(dictionary));
}

std::optional<Value> JsonReader::readTag(std::string_view tag, const Json::Value& payload)
{
    if (tag == kTagNull) {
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
        return fail("malformed $double tag");
    }
    if (tag == kTagDictionary) {
        if (!payload.isObject())
            return fail("malformed $dict tag");
        return readDictionary(payload);
    }
    // Not one of ours: an ordinary dictionary with one key.
    Dictionary dictionary;
    auto value = read(payload);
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

std::optional<Json::Value> parse(std::string_view text, std::string* error)
{
    if (text.empty()) {
        setError(error, "empty text");
        return std::nullopt;
    }
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["strictRoot"] = false;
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

std::optional<std::string> ValueJson::encode(const Value& value, Style style, bool pretty, std::string* error)
{
    JsonWriter writer(style, pretty);
    if (!writer.write(value, 0)) {
        setError(error, writer.error());
        return std::nullopt;
    }
    return writer.takeText();
}

std::optional<Value> ValueJson::decode(std::string_view text, Style style, std::string* error)
{
    auto root = parse(text, error);
    if (!root)
        return std::nullopt;
    JsonReader reader(style);
    auto value = reader.read(*root);
    if (!value)
        setError(error, reader.error());
    return value;
}

bool ValueJson::canEncode(const Value& value, Style style) { return encode(value, style).has_value(); }

} // namespace base
