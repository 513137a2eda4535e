/*
 * Implements the dynamically typed Value, the Dictionary it can hold, and the lenient text
 * scanners behind its conversions. A Dictionary keeps its entries in insertion order in m_entries
 * and finds them through m_index, which maps each key to its position; the two must change
 * together. The conversions of Value do not fail: text goes through the scanners, doubles are
 * clamped to the target's range, and types without a sensible number or text give zero or an empty
 * string. Comparison treats numbers of different types as equal when their values are.
 */
#include "base/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace base {

// ---- Dictionary ----

Dictionary::Dictionary(std::initializer_list<Entry> entries)
{
    for (const auto& [key, value] : entries)
        set(key, value);
}

// The pointer leads into m_entries, so adding or removing an entry may leave it dangling.
const Value* Dictionary::find(std::string_view key) const
{
    auto it = m_index.find(std::string(key));
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
}

Value* Dictionary::find(std::string_view key)
{
    auto it = m_index.find(std::string(key));
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
}

const Value& Dictionary::operator[](std::string_view key) const
{
    // One shared default value stands for every missing key, so a lookup never inserts and always
    // has something to refer to.
    static const Value absent;
    const Value* value = find(key);
    return value ? *value : absent;
}

void Dictionary::set(std::string key, Value value)
{
    // An existing key keeps its position: setting "a" again in {a, b} leaves the order a, b.
    if (Value* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    // The index comes first because it copies the key and needs the size before the entry is
    // added; the next step moves the key away.
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(std::move(key), std::move(value));
}

bool Dictionary::remove(std::string_view key)
{
    auto it = m_index.find(std::string(key));
    if (it == m_index.end())
        return false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Each entry behind the erased one has moved down a place: after removing position 1 of 4, the
    // old positions 2 and 3 are 1 and 2. The whole index is rebuilt, so a removal takes time in
    // proportion to the size.
    reindex();
    return true;
}

void Dictionary::clear()
{
    m_entries.clear();
    m_index.clear();
}

std::vector<std::string> Dictionary::keys() const
{
    std::vector<std::string> result;
    result.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        result.push_back(entry.first);
    return result;
}

// Order does not count. Keys are unique, so with equal sizes it is enough that each key here is
// found there with an equal value.
bool Dictionary::operator==(const Dictionary& other) const
{
    if (size() != other.size())
        return false;
    for (const auto& [key, value] : m_entries) {
        const Value* theirs = other.find(key);
        if (!theirs || !(*theirs == value))
            return false;
    }
    return true;
}

void Dictionary::reindex()
{
    m_index.clear();
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_index.emplace(m_entries[i].first, i);
}

// ---- Text scanners, as the platform's string conversions ----

namespace {

bool isScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view skipSpace(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && isScanSpace(text[i]))
        ++i;
    return text.substr(i);
}

// Sign and magnitude of the leading decimal integer; the magnitude saturates.
struct ScannedInteger {
    bool negative { false };
    unsigned __int128 magnitude { 0 };
};

// Reads leading white space, one optional sign and digits, and ignores the rest: "  -42abc" gives
// 42 with negative set. Without digits the magnitude is 0.
ScannedInteger scanInteger(std::string_view text)
{
    ScannedInteger result;
    text = skipSpace(text);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        result.negative = text[i++] == '-';
    // The cap is 2^64, above the limits of both result types, so a capped value still saturates.
    // It also keeps the next step, at most ten times the cap plus 9, well within 128 bits.
    constexpr unsigned __int128 cap = static_cast<unsigned __int128>(std::numeric_limits<uint64_t>::max()) + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        result.magnitude = result.magnitude * 10 + static_cast<unsigned>(text[i] - '0');
        if (result.magnitude > cap)
            result.magnitude = cap;
    }
    return result;
}

template <class T>
T saturate(const ScannedInteger& scanned)
{
    using Limits = std::numeric_limits<T>;
    if (scanned.negative) {
        // The limit is negated in 128 bits because the smallest value of a signed type has no
        // positive counterpart in that type. For int32_t it is 2147483648, so "-3000000000" gives
        // -2147483648.
        auto limit = static_cast<unsigned __int128>(-(static_cast<__int128>(Limits::min())));
        return scanned.magnitude >= limit ? Limits::min() : static_cast<T>(-static_cast<__int128>(scanned.magnitude));
    }
    return scanned.magnitude >= static_cast<unsigned __int128>(Limits::max()) ? Limits::max() : static_cast<T>(scanned.magnitude);
}

// Truncates toward zero, so -2.7 gives -2. NaN and values out of range are dealt with first,
// because casting them to an integer is undefined.
template <class T>
T integerFromDouble(double d)
{
    using Limits = std::numeric_limits<T>;
    if (std::isnan(d))
        return 0;
    if (d <= static_cast<double>(Limits::min()))
        return Limits::min();
    // For 64-bit types the largest value rounds up as a double, to 2^63 for int64_t. The test must
    // therefore include equality, or 2^63 itself would reach the cast.
    if (d >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<T>(d);
}

// std::to_chars without a precision gives the shortest text that reads back as the same double:
// 0.1 gives "0.1" and 1.0 gives "1".
std::string formatDouble(double d)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, result.ptr);
}

} // namespace

int32_t scanInt(std::string_view text) { return saturate<int32_t>(scanInteger(text)); }
int64_t scanLongLong(std::string_view text) { return saturate<int64_t>(scanInteger(text)); }

// The prefix is cut out by hand because strtod alone would also take hexadecimal numbers, "inf"
// and "nan". ".5" gives 0.5, and "." or "abc" gives 0.
double scanDouble(std::string_view text)
{
    text = skipSpace(text);
    // Take the longest prefix of the form [sign]digits[.digits][e[sign]digits].
    size_t i = 0;
    auto digits = [&] { size_t start = i; while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i; return i > start; };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        // digits() must be the first operand, since it moves i past the fraction. The other way
        // round, "12.5" would skip the call and be cut to "12.".
        mantissa = digits() || mantissa;
    }
    if (!mantissa)
        return 0;
    // The exponent counts only when it has digits: "1.5e+" ends after "1.5".
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits())
            end = i;
    }
    // Copied because strtod needs a terminated string, which a string_view does not promise.
    std::string prefix(text.substr(0, end));
    return std::strtod(prefix.c_str(), nullptr);
}

// After white space, a sign and zeros, the next character decides: Y, y, T, t or a digit from 1 to
// 9 means true. So "yes" and "007" are true, while "no", "000" and "0.5" are false.
bool scanBool(std::string_view text)
{
    text = skipSpace(text);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    while (i < text.size() && text[i] == '0')
        ++i;
    if (i >= text.size())
        return false;
    char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// ---- Value ----

Value::Value(const char* s)
{
    // A null pointer leaves the default value; building a std::string from it would be undefined.
    if (s)
        m_data = std::string(s);
}

Value::Value(ObjectRef o)
{
    if (o)
        m_data = std::move(o);
}

// Bool counts as a number, so true compares equal to 1.
bool Value::isNumber() const
{
    switch (type()) {
    case Type::Bool:
    case Type::Int32:
    case Type::UInt32:
    case Type::Int64:
    case Type::UInt64:
    case Type::Double:
        return true;
    default:
        return false;
    }
}

const Array* Value::array() const
{
    auto p = std::get_if<std::shared_ptr<Array>>(&m_data);
    return p ? p->get() : nullptr;
}

const Dictionary* Value::dictionary() const
{
    auto p = std::get_if<std::shared_ptr<Dictionary>>(&m_data);
    return p ? p->get() : nullptr;
}

ObjectRef Value::object() const
{
    auto p = std::get_if<ObjectRef>(&m_data);
    return p ? *p : nullptr;
}

void* Value::rawPointer() const
{
    auto p = std::get_if<RawPointer>(&m_data);
    return p ? p->pointer : nullptr;
}

// The address of an object or raw pointer; for the other types rawPointer gives null.
const void* Value::identity() const
{
    if (auto p = std::get_if<ObjectRef>(&m_data))
        return p->get();
    return rawPointer();
}

int64_t Value::longLongValue() const
{
    switch (type()) {
    case Type::Bool: return std::get<bool>(m_data) ? 1 : 0;
    case Type::Int32: return std::get<int32_t>(m_data);
    case Type::UInt32: return std::get<uint32_t>(m_data);
    case Type::Int64: return std::get<int64_t>(m_data);
    // Values above the signed range wrap: 18446744073709551615 becomes -1.
    case Type::UInt64: return static_cast<int64_t>(std::get<uint64_t>(m_data));
    case Type::Double: return integerFromDouble<int64_t>(std::get<double>(m_data));
    case Type::String: return scanLongLong(std::get<std::string>(m_data));
    default: return 0;
    }
}

uint64_t Value::unsignedLongLongValue() const
{
    if (type() == Type::UInt64)
        return std::get<uint64_t>(m_data);
    if (type() == Type::Double) {
        double d = std::get<double>(m_data);
        // A negative double goes through the signed type, so that -1.0 gives the same bits as the
        // integer -1 instead of being clamped to 0.
        return d < 0 ? static_cast<uint64_t>(integerFromDouble<int64_t>(d)) : integerFromDouble<uint64_t>(d);
    }
    return static_cast<uint64_t>(longLongValue());
}

// Narrowing keeps the low bits, as a cast between integer widths does on the
// platform: an unsigned 0xFFFFFFFF read as int is -1.
int32_t Value::intValue() const
{
    switch (type()) {
    // Doubles and text are clamped where integers wrap: 4294967295.0 gives 2147483647, the UInt32
    // 4294967295 gives -1.
    case Type::Double: return integerFromDouble<int32_t>(std::get<double>(m_data));
    case Type::String: return scanInt(std::get<std::string>(m_data));
    default: return static_cast<int32_t>(unsignedLongLongValue());
    }
}

uint32_t Value::unsignedIntValue() const { return static_cast<uint32_t>(intValue()); }

double Value::doubleValue() const
{
    switch (type()) {
    case Type::Double: return std::get<double>(m_data);
    // Has its own case because longLongValue would turn the upper half of the range negative.
    case Type::UInt64: return static_cast<double>(std::get<uint64_t>(m_data));
    case Type::String: return scanDouble(std::get<std::string>(m_data));
    default: return static_cast<double>(longLongValue());
    }
}

bool Value::boolValue() const
{
    switch (type()) {
    // Tested as a double, since 0.5 would be cut to 0 by longLongValue.
    case Type::Double: return std::get<double>(m_data) != 0.0;
    case Type::String: return scanBool(std::get<std::string>(m_data));
    case Type::UInt64: return std::get<uint64_t>(m_data) != 0;
    default: return longLongValue() != 0;
    }
}

std::string Value::stringValue() const
{
    switch (type()) {
    case Type::String: return std::get<std::string>(m_data);
    case Type::Bool: return std::get<bool>(m_data) ? "1" : "0";
    case Type::UInt64: return std::to_string(std::get<uint64_t>(m_data));
    case Type::Double: return formatDouble(std::get<double>(m_data));
    case Type::Int32:
    case Type::UInt32:
    case Type::Int64: return std::to_string(longLongValue());
    default: return {};
    }
}

namespace {
bool numbersEqual(const Value& a, const Value& b)
{
    using T = Value::Type;
    if (a.type() == T::Double || b.type() == T::Double)
        return a.doubleValue() == b.doubleValue();
    // An unsigned value above the int64_t range equals only another such value. Without this test
    // 18446744073709551615 would wrap to -1 and equal the Int64 -1.
    bool aHuge = a.type() == T::UInt64 && a.unsignedLongLongValue() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    bool bHuge = b.type() == T::UInt64 && b.unsignedLongLongValue() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (aHuge || bHuge)
        return aHuge && bHuge && a.unsignedLongLongValue() == b.unsignedLongLongValue();
    return a.longLongValue() == b.longLongValue();
}
} // namespace

bool Value::operator==(const Value& other) const
{
    if (isNumber() && other.isNumber())
        return numbersEqual(*this, other);
    if (type() != other.type())
        return false;
    // Arrays and dictionaries are held by shared pointers, so comparing m_data would compare
    // addresses; here their contents are compared.
    switch (type()) {
    case Type::Array: return *array() == *other.array();
    case Type::Dictionary: return *dictionary() == *other.dictionary();
    default: return m_data == other.m_data;
    }
}

// Text for people to read, not to parse: quotes inside strings are not escaped. A dictionary
// gives, for instance, {a: 1, b: "x"}.
std::string Value::description() const
{
    switch (type()) {
    case Type::Null: return "nil";
    case Type::NullObject: return "<null>";
    case Type::Bool: return std::get<bool>(m_data) ? "YES" : "NO";
    case Type::String: return "\"" + std::get<std::string>(m_data) + "\"";
    case Type::Bytes: {
        std::string out = "<";
        char hex[3];
        for (uint8_t byte : std::get<Bytes>(m_data)) {
            std::snprintf(hex, sizeof hex, "%02x", byte);
            out += hex;
        }
        return out + ">";
    }
    case Type::Array: {
        std::string out = "[";
        // The text holds just the opening bracket before the first item, so a size above 1 means
        // that a comma is due.
        for (const auto& item : *array())
            out += (out.size() > 1 ? ", " : "") + item.description();
        return out + "]";
    }
    case Type::Dictionary: {
        std::string out = "{";
        for (const auto& [key, value] : *dictionary())
            out += (out.size() > 1 ? ", " : "") + key + ": " + value.description();
        return out + "}";
    }
    case Type::Object:
    case Type::Pointer: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%p", const_cast<void*>(identity()));
        return std::string(type() == Type::Object ? "<object " : "<pointer ") + buffer + ">";
    }
    default: return stringValue();
    }
}

} // namespace base
