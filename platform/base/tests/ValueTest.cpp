/*
 * Fixes how Value converts, compares and describes what it holds, and how Dictionary keeps its
 * order. The conversion tests are tables that read one value through several accessors, since the
 * results differ by width: a number may wrap, clamp or lose its fraction depending on who asks.
 * The remaining tests cover deep equality, object identity and ownership, and the text forms.
 */
#include "base/Value.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(ValueTest, IntegerWidthsConvertAsThePlatform)
{
    struct Case {
        Value value;
        int32_t asInt;
        int64_t asLongLong;
        uint32_t asUnsigned;
    };
    // Integers wrap to the width asked for: 0x100000005 keeps its low 32 bits, 5. Doubles drop the
    // fraction toward zero and clamp, so 1e300 gives the int32 maximum, and its unsigned reading
    // is that same 0x7FFFFFFF and not all ones.
    const Case cases[] = {
        { Value(uint32_t { 0xFFFFFFFFu }), -1, 4294967295LL, 0xFFFFFFFFu },
        { Value(int32_t { -1 }), -1, -1, 0xFFFFFFFFu },
        { Value(int64_t { 0x100000005LL }), 5, 0x100000005LL, 5u },
        { Value(true), 1, 1, 1u },
        { Value(3.9), 3, 3, 3u },
        { Value(-3.9), -3, -3, 0xFFFFFFFDu },
        { Value(1e300), std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max(), 0x7FFFFFFFu },
        { Value(), 0, 0, 0u },
        { Value::nullObject(), 0, 0, 0u },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.description());
        EXPECT_EQ(c.value.intValue(), c.asInt);
        EXPECT_EQ(c.value.longLongValue(), c.asLongLong);
        EXPECT_EQ(c.value.unsignedIntValue(), c.asUnsigned);
    }
}

TEST(ValueTest, TextsScanLikeThePlatformStrings)
{
    struct Case {
        const char* text;
        int32_t asInt;
        int64_t asLongLong;
        double asDouble;
        bool asBool;
    };
    // Numbers are read from the front and stop at the first character that does not fit, so
    // "3.75e2x" is 3 as an integer but 375 as a double. The truth value is a separate scan and
    // does not follow from the number: "YES" is true with the value 0, and ".5" is false although
    // its double is 0.5.
    const Case cases[] = {
        { "1", 1, 1, 1.0, true },
        { "YES", 0, 0, 0.0, true },
        { "yes", 0, 0, 0.0, true },
        { "true", 0, 0, 0.0, true },
        { "0", 0, 0, 0.0, false },
        { "NO", 0, 0, 0.0, false },
        { "false", 0, 0, 0.0, false },
        { "", 0, 0, 0.0, false },
        { "  -12abc", -12, -12, -12.0, true },
        { "+0007", 7, 7, 7.0, true },
        { "00", 0, 0, 0.0, false },
        { "3.75e2x", 3, 3, 375.0, true },
        { ".5", 0, 0, 0.5, false },
        { "99999999999", std::numeric_limits<int32_t>::max(), 99999999999LL, 99999999999.0, true },
        { "-99999999999999999999999", std::numeric_limits<int32_t>::min(), std::numeric_limits<int64_t>::min(), -1e23, true },
        { "abc", 0, 0, 0.0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Value v(c.text);
        EXPECT_EQ(v.intValue(), c.asInt);
        EXPECT_EQ(v.longLongValue(), c.asLongLong);
        EXPECT_DOUBLE_EQ(v.doubleValue(), c.asDouble);
        EXPECT_EQ(v.boolValue(), c.asBool);
    }
}

TEST(ValueTest, StringValueOfNumbersAndOthers)
{
    EXPECT_EQ(Value(int32_t { -5 }).stringValue(), "-5");
    EXPECT_EQ(Value(uint64_t { 18446744073709551615ULL }).stringValue(), "18446744073709551615");
    EXPECT_EQ(Value(0.1).stringValue(), "0.1");
    EXPECT_EQ(Value(true).stringValue(), "1");
    EXPECT_EQ(Value("x").stringValue(), "x");
    EXPECT_EQ(Value(Array { 1 }).stringValue(), "");
    // A null C string becomes a null value, not an empty string.
    EXPECT_EQ(Value(static_cast<const char*>(nullptr)).type(), Value::Type::Null);
}

TEST(ValueTest, EqualityIsDeepAndNumbersCompareByValue)
{
    EXPECT_EQ(Value(int32_t { 5 }), Value(uint64_t { 5 }));
    EXPECT_EQ(Value(5.0), Value(int64_t { 5 }));
    // Both hold the same 64 bits, so comparing after a cast would wrongly call them equal.
    EXPECT_FALSE(Value(uint64_t { 18446744073709551615ULL }) == Value(int32_t { -1 }));
    EXPECT_FALSE(Value("5") == Value(5));
    EXPECT_FALSE(Value() == Value::nullObject());
    Dictionary a { { "k", Array { 1, "two" } }, { "n", Value() } };
    // The same entries in another order: a dictionary's order is kept but plays no part in
    // equality.
    Dictionary b { { "n", Value() }, { "k", Array { 1, "two" } } };
    EXPECT_EQ(Value(a), Value(b));
    b.set("k", Array { 1, "three" });
    EXPECT_FALSE(Value(a) == Value(b));
}

class Thing : public Object {
public:
    // Uses new because the constructor is private and std::make_shared could not reach it.
    static std::shared_ptr<Thing> create() { return std::shared_ptr<Thing>(new Thing); }

private:
    Thing() = default;
};

TEST(ValueTest, ObjectsAndPointersKeepIdentity)
{
    auto thing = Thing::create();
    Value v(thing);
    EXPECT_EQ(v.identity(), thing.get());
    EXPECT_EQ(v.objectAs<Thing>(), thing);
    // One count is the local pointer and the other the value; the pointer returned by objectAs in
    // the line above is gone by now.
    EXPECT_EQ(thing.use_count(), 2) << "a value retains its object";
    EXPECT_EQ(Value(std::shared_ptr<Thing>()).type(), Value::Type::Null);
    int x = 0;
    EXPECT_EQ(Value::pointer(&x).identity(), &x);
    EXPECT_EQ(Value::pointer(&x).rawPointer(), &x);
    EXPECT_EQ(Value(5).identity(), nullptr);
}

TEST(DictionaryTest, KeepsInsertionOrderThroughReplaceAndRemove)
{
    Dictionary d;
    d.set("b", 1);
    d.set("a", 2);
    d.set("c", 3);
    // Setting an existing key changes its value but not its place, so b stays first.
    d.set("b", 4);
    EXPECT_EQ(d.keys(), (std::vector<std::string> { "b", "a", "c" }));
    EXPECT_TRUE(d.remove("a"));
    EXPECT_FALSE(d.remove("a"));
    EXPECT_EQ(d.keys(), (std::vector<std::string> { "b", "c" }));
    // Reading c after a was removed from before it shows that lookups still land on the right
    // entry.
    EXPECT_EQ(d["c"].intValue(), 3);
    EXPECT_EQ(d["b"].intValue(), 4);
    // The two ways to look up differ for a missing key: the subscript yields a null value, while
    // find returns a null pointer and so can tell a missing key from a stored null.
    EXPECT_TRUE(d["missing"].isNull());
    EXPECT_EQ(d.find("missing"), nullptr);
}

TEST(ValueTest, DescriptionIsReadable)
{
    Dictionary d { { "param", 5 }, { "name", "x" }, { "list", Array { true, Value::nullObject() } } };
    // A bool reads YES here although its stringValue is "1", and the null object's <null> stays
    // distinct from the nil of an empty value.
    EXPECT_EQ(Value(d).description(), "{param: 5, name: \"x\", list: [YES, <null>]}");
    EXPECT_EQ(Value(Bytes { 0x0a, 0xff }).description(), "<0aff>");
    EXPECT_EQ(Value().description(), "nil");
}

} // namespace
} // namespace base
