#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "base/Object.h"

namespace base {

class Value;

// A dictionary with string keys that keeps the order in which keys were first
// inserted (userInfo dictionaries, defaults, settings).
class Dictionary {
public:
    using Entry = std::pair<std::string, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries);

    // Defined below Value: the entries' type is complete only there.
    size_t size() const;
    bool empty() const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // Null when the key is absent.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    // The value, or a null Value when absent.
    const Value& operator[](std::string_view key) const;

    void set(std::string key, Value value);
    bool remove(std::string_view key);
    void clear();

    std::vector<std::string> keys() const;
    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

    bool operator==(const Dictionary& other) const;

private:
    void reindex();

    std::vector<Entry> m_entries;
    std::unordered_map<std::string, size_t> m_index;
};

using Array = std::vector<Value>;
using Bytes = std::vector<uint8_t>;

// The platform's distinct null object, a value in collections that cannot hold nil.
struct NullObject {
    bool operator==(const NullObject&) const { return true; }
};

// An opaque raw pointer carried through a dictionary without ownership.
struct RawPointer {
    void* pointer { nullptr };
    bool operator==(const RawPointer&) const = default;
};

// A value as the platform's object graph holds it: absent (nil), the null
// object, a number of a given width, text, bytes, an array, a dictionary, a
// reference to an object or a raw pointer. Numbers convert between widths as
// the platform does (an unsigned 32-bit 0xFFFFFFFF read as a signed int is -1).
class Value {
public:
    enum class Type { Null, NullObject, Bool, Int32, UInt32, Int64, UInt64, Double, String, Bytes, Array, Dictionary, Object, Pointer };

    Value() = default;
    Value(std::nullptr_t) { }
    Value(NullObject n) : m_data(n) { }
    Value(bool b) : m_data(b) { }
    Value(int32_t v) : m_data(v) { }
    Value(uint32_t v) : m_data(v) { }
    Value(int64_t v) : m_data(v) { }
    Value(uint64_t v) : m_data(v) { }
    Value(long long v) : m_data(static_cast<int64_t>(v)) { }
    Value(unsigned long long v) : m_data(static_cast<uint64_t>(v)) { }
    Value(double v) : m_data(v) { }
    Value(float v) : m_data(static_cast<double>(v)) { }
    Value(std::string s) : m_data(std::move(s)) { }
    Value(std::string_view s) : m_data(std::string(s)) { }
    Value(const char* s);
    Value(Bytes b) : m_data(std::move(b)) { }
    Value(Array a) : m_data(std::make_shared<Array>(std::move(a))) { }
    Value(Dictionary d) : m_data(std::make_shared<Dictionary>(std::move(d))) { }
    Value(ObjectRef o);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> o) : Value(std::static_pointer_cast<Object>(std::move(o))) { }
    Value(RawPointer p) : m_data(p) { }

    static Value null() { return Value(); }
    static Value nullObject() { return Value(NullObject {}); }
    static Value pointer(void* p) { return Value(RawPointer { p }); }

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNullObject() const { return type() == Type::NullObject; }
    bool isNumber() const;
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isDictionary() const { return type() == Type::Dictionary; }
    bool isObject() const { return type() == Type::Object; }

    // Number conversions. Texts convert as the platform's string scanners do:
    // intValue of "  -12abc" is -12; boolValue is YES for a leading Y, y, T, t or
    // a non-zero digit ("1", "YES", "true"). Anything else gives 0 / NO.
    bool boolValue() const;
    int32_t intValue() const;
    uint32_t unsignedIntValue() const;
    int64_t longLongValue() const;
    uint64_t unsignedLongLongValue() const;
    double doubleValue() const;

    // The text of a string value, the decimal text of a number, else empty.
    std::string stringValue() const;

    // Typed access; null when the value is of another type.
    const std::string* string() const { return std::get_if<std::string>(&m_data); }
    const Bytes* bytes() const { return std::get_if<Bytes>(&m_data); }
    const Array* array() const;
    const Dictionary* dictionary() const;
    ObjectRef object() const;
    template <class T>
    std::shared_ptr<T> objectAs() const { return std::dynamic_pointer_cast<T>(object()); }
    void* rawPointer() const;

    // The identity of an object or raw pointer value (for matching a sender), else null.
    const void* identity() const;

    // Deep equality; numbers compare by value across widths.
    bool operator==(const Value& other) const;

    // A short readable form for logs and transcripts.
    std::string description() const;

private:
    using Data = std::variant<std::monostate, NullObject, bool, int32_t, uint32_t, int64_t, uint64_t, double,
                              std::string, Bytes, std::shared_ptr<Array>, std::shared_ptr<Dictionary>, ObjectRef, RawPointer>;
    Data m_data;
};

inline size_t Dictionary::size() const { return m_entries.size(); }
inline bool Dictionary::empty() const { return m_entries.empty(); }
inline std::vector<Dictionary::Entry>::const_iterator Dictionary::begin() const { return m_entries.begin(); }
inline std::vector<Dictionary::Entry>::const_iterator Dictionary::end() const { return m_entries.end(); }

// Platform text scanners, shared with the conversions above.
int32_t scanInt(std::string_view text);
int64_t scanLongLong(std::string_view text);
double scanDouble(std::string_view text);
bool scanBool(std::string_view text);

} // namespace base
