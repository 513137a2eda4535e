/*
 * Tests the conversion between Value and JSON text in both styles: Tagged, which marks what JSON
 * cannot express with one-member objects such as $bytes, and Plain, which is ordinary JSON. Most
 * checks encode a value, decode the text and compare, while others pin the exact text or the
 * reason for a refusal. Behind many cases stands one rule: what decode accepts, encode must be
 * able to write again, so limits on depth, number range and text apply on the way in as well.
 */
#include "base/ValueJson.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/test/OutsideInput.h"

using base::Array;
using base::Bytes;
using base::Dictionary;
using base::Value;
using base::ValueJson;
using Style = base::ValueJson::Style;
using Type = base::Value::Type;

namespace {

// Uses expectations, not assertions, because a function that returns a value cannot use the fatal
// kind. If a step fails, the error is reported and the caller goes on with an empty text or a null
// value.
Value roundTrip(const Value& value, Style style, bool pretty)
{
    std::string error;
    auto text = ValueJson::encode(value, style, pretty, &error);
    EXPECT_TRUE(text) << error;
    auto decoded = ValueJson::decode(text.value_or(""), style, &error);
    EXPECT_TRUE(decoded) << error << " in " << text.value_or("");
    return decoded.value_or(Value());
}

// Wraps the leaf in the given number of dictionaries, so nested(2, 1) is {"$k": {"$k": 1}}. The
// dollar key is the awkward choice: the Tagged style has to wrap such a dictionary in $dict, which
// makes the text nest deeper than the value does.
Value nested(int levels, Value leaf)
{
    for (int i = 0; i < levels; ++i)
        leaf = Value(Dictionary { { "$k", leaf } });
    return leaf;
}

} // namespace

// The type is checked apart from equality because numbers compare by value: 1.0 coming back as the
// integer 1 would still be equal. Integers return as Int64 whatever their first width, and as
// UInt64 when they are too large for that, as with the uint64 maximum.
TEST(ValueJsonTest, TaggedStyleKeepsEveryValueAndItsKindOfNumber)
{
    struct Case {
        const char* name;
        Value value;
        Type decodedType;
    };
    const double tiny = std::numeric_limits<double>::denorm_min();
    // The NUL in the text case is appended as a string of its own, since a literal converted from
    // a plain pointer would end there. The two dictionaries that look like tags must come back as
    // dictionaries and not as bytes or a null object.
    const Case cases[] = {
        { "nil", Value(), Type::Null },
        { "null object", Value::nullObject(), Type::NullObject },
        { "bool", Value(true), Type::Bool },
        { "int32", Value(int32_t(-5)), Type::Int64 },
        { "uint32", Value(uint32_t(0xFFFFFFFF)), Type::Int64 },
        { "int64 min", Value(std::numeric_limits<int64_t>::min()), Type::Int64 },
        { "uint64 max", Value(std::numeric_limits<uint64_t>::max()), Type::UInt64 },
        { "integral double", Value(1.0), Type::Double },
        { "large integral double", Value(1e21), Type::Double },
        { "fraction", Value(0.1), Type::Double },
        { "huge double", Value(1.7976931348623157e308), Type::Double },
        { "denormal", Value(tiny), Type::Double },
        { "infinity", Value(HUGE_VAL), Type::Double },
        { "minus infinity", Value(-HUGE_VAL), Type::Double },
        { "text", Value("quote \" backslash \\ tab \t newline \n bell \a nul " + std::string(1, '\0') + " é 日本 😀"), Type::String },
        { "bytes", Value(Bytes { 0, 1, 0x7f, 0x80, 0xff }), Type::Bytes },
        { "empty bytes", Value(Bytes {}), Type::Bytes },
        { "empty array", Value(Array {}), Type::Array },
        { "empty dictionary", Value(Dictionary {}), Type::Dictionary },
        { "nested", Value(Array { 1, "a", Array { 2.0, Dictionary { { "z", 1 }, { "a", Bytes { 9 } } } } }), Type::Array },
        { "dictionary shaped like a tag", Value(Dictionary { { "$bytes", "AQID" } }), Type::Dictionary },
        { "dictionary holding tag names", Value(Dictionary { { "$null", true }, { "$dict", 1 } }), Type::Dictionary },
        { "deepest allowed", nested(ValueJson::kMaxDepth, Bytes { 1 }), Type::Dictionary },
    };
    for (const auto& c : cases) {
        for (bool pretty : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (pretty ? " pretty" : " compact"));
            Value decoded = roundTrip(c.value, Style::Tagged, pretty);
            EXPECT_EQ(decoded.type(), c.decodedType);
            EXPECT_TRUE(decoded == c.value) << decoded.description() << " != " << c.value.description();
        }
    }
}

// These two cannot go in the table above, where equality decides: NaN is not equal to itself, and
// -0.0 equals 0.0, so a lost sign would go unnoticed.
TEST(ValueJsonTest, TaggedStyleKeepsNanAndNegativeZero)
{
    Value nan = roundTrip(Value(std::nan("")), Style::Tagged, false);
    ASSERT_EQ(nan.type(), Type::Double);
    EXPECT_TRUE(std::isnan(nan.doubleValue()));

    Value zero = roundTrip(Value(-0.0), Style::Tagged, false);
    ASSERT_EQ(zero.type(), Type::Double);
    EXPECT_TRUE(std::signbit(zero.doubleValue()));
}

TEST(ValueJsonTest, WritesTheDocumentedFormInInsertionOrder)
{
    Value value(Dictionary {
        { "z", 1 },
        { "d", 1.0 },
        { "b", Bytes { 1, 2, 3 } },
        { "n", Value::nullObject() },
        { "x", Value() },
        { "w", Dictionary { { "$only", 2 } } },
        { "f", HUGE_VAL },
    });
    // The double keeps its .0 so that it reads back as a double, and the bytes 1, 2, 3 are AQID in
    // base64. A nil is a bare null while the null object needs a tag, and the dictionary under w
    // is wrapped so that its dollar key is not taken for a tag.
    EXPECT_EQ(ValueJson::encode(value, Style::Tagged),
              R"({"z":1,"d":1.0,"b":{"$bytes":"AQID"},"n":{"$null":true},"x":null,"w":{"$dict":{"$only":2}},"f":{"$double":"inf"}})");
    // Pretty text indents by two spaces a level, but an empty array stays on one line.
    EXPECT_EQ(ValueJson::encode(Value(Dictionary { { "a", Array { 1, 2 } }, { "e", Array {} } }), Style::Tagged, true),
              "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"e\": []\n}");
}

TEST(ValueJsonTest, ReadsMembersInTheOrderOfTheText)
{
    auto value = ValueJson::decode(R"({"zeta": 1, "alpha": {"y": 1, "b": [true], "m": null}, "mid": "x"})", Style::Tagged);
    ASSERT_TRUE(value && value->isDictionary());
    // The keys are in neither alphabetical order nor its reverse, so a sorted container anywhere
    // on the way would show, in the inner object too.
    EXPECT_EQ(value->dictionary()->keys(), (std::vector<std::string> { "zeta", "alpha", "mid" }));
    EXPECT_EQ((*value->dictionary())["alpha"].dictionary()->keys(), (std::vector<std::string> { "y", "b", "m" }));
}

TEST(ValueJsonTest, PlainStyleIsOrdinaryJson)
{
    // The same text gives different values. Tagged has $null for the null object and can keep a
    // bare null for nil; Plain has only the one form and reads it as the null object.
    EXPECT_EQ(ValueJson::decode("null", Style::Plain)->type(), Type::NullObject);
    EXPECT_EQ(ValueJson::decode("null", Style::Tagged)->type(), Type::Null);
    // A tag means nothing in plain JSON.
    auto tagLike = ValueJson::decode(R"({"$bytes": "AQID"})", Style::Plain);
    ASSERT_TRUE(tagLike && tagLike->isDictionary());
    EXPECT_EQ((*tagLike->dictionary())["$bytes"], Value("AQID"));
    EXPECT_EQ(ValueJson::encode(Value(Dictionary { { "$k", Value::nullObject() } }), Style::Plain), R"({"$k":null})");
}

TEST(ValueJsonTest, ValuesWithoutJsonFormFailWithAReason)
{
    // Only its address is used, to make a value that holds a raw pointer.
    int target = 0;
    struct Case {
        const char* name;
        Value value;
        Style style;
        const char* reason;
    };
    // The reason is a fragment to look for in the message. Infinity shares its message with NaN,
    // and the pointer inside an array and a dictionary shows that the whole tree is examined.
    const Case cases[] = {
        { "raw pointer", Value::pointer(&target), Style::Tagged, "raw pointer" },
        { "pointer deep inside", Value(Array { 1, Dictionary { { "p", Value::pointer(&target) } } }), Style::Tagged, "raw pointer" },
        { "too deep", nested(ValueJson::kMaxDepth + 1, 1), Style::Tagged, "nested deeper" },
        { "plain bytes", Value(Bytes { 1 }), Style::Plain, "bytes" },
        { "plain NaN", Value(std::nan("")), Style::Plain, "NaN" },
        { "plain infinity", Value(Array { HUGE_VAL }), Style::Plain, "NaN" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ValueJson::encode(c.value, c.style, false, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The yes or no question must agree with the real attempt, or a caller that asks first
        // would still see encode fail.
        EXPECT_FALSE(ValueJson::canEncode(c.value, c.style));
    }
}

TEST(ValueJsonTest, BadTextFailsWithAReasonAndNeverCrashes)
{
    // Well formed but 100000 levels deep. A parser that calls itself once per bracket without a
    // limit could run out of stack here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Besides broken syntax and a repeated key, this covers known tags with a wrong payload, such
    // as $bytes holding 12. Those are errors and are not read as ordinary dictionaries.
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "[1,]",
        R"({"a": 1} trailing)",
        R"({"a": 1, "a": 2})",
        "// comment\n1",
        "{'a': 1}",
        "NaN",
        "\x89PNG\r\n\x1a\n",
        R"({"k": {"$bytes": "@@@@"}})",
        R"({"k": {"$bytes": 12}})",
        R"({"k": {"$null": false}})",
        R"({"k": {"$double": "huge"}})",
        R"({"k": {"$dict": [1]}})",
        deep,
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(ValueJson::decode(text, Style::Tagged, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(ValueJsonTest, UnknownTagsAndInvalidUtf8)
{
    auto unknown = ValueJson::decode(R"({"$other": [1]})", Style::Tagged);
    ASSERT_TRUE(unknown && unknown->isDictionary());
    EXPECT_EQ((*unknown->dictionary())["$other"], Value(Array { 1 }));

    // Encoding, unlike decoding, mends bad text: the stray bytes FF and C3 each become U+FFFD,
    // which is EF BF BD in UTF-8. The literals are split because a b right after \xff would be
    // read as another hex digit.
    EXPECT_EQ(roundTrip(Value("a\xff" "b\xc3"), Style::Tagged, false), Value("a\xEF\xBF\xBD" "b\xEF\xBF\xBD"));
}

// One rule for text entering as JSON: valid UTF-8 and paired surrogate escapes
// only. Accepting and mending them would let two keys of the input become one.
TEST(ValueJsonTest, TextThatIsNotUtf8OrEscapesALoneSurrogateIsRefused)
{
    struct Case {
        std::string text;
        const char* error; // nullptr: accepted
    };
    const Case cases[] = {
        { "{\"\xff\":1,\"\xfe\":1}", "not valid UTF-8" },
        { "[\"a\xc3\"]", "not valid UTF-8" },
        { "[\"\xed\xa0\x80\"]", "not valid UTF-8" }, // a surrogate written out in UTF-8
        { R"({"\udc00":1,"\udc01":2})", "lone surrogate" },
        { R"(["\ud800"])", "lone surrogate" },
        { R"(["\ud800\u0041"])", "lone surrogate" },
        { R"(["x\uD800)", "lone surrogate" },
        { R"(["\ud83d\ude00 \u00e9 \\udc00"])", nullptr }, // a pair, a letter, and an escaped backslash
        { "[\"\xf0\x9f\x98\x80\"]", nullptr },
    };
    for (const auto& c : cases) {
        for (Style style : { Style::Plain, Style::Tagged }) {
            SCOPED_TRACE(c.text);
            std::string error;
            auto value = ValueJson::decode(c.text, style, &error);
            if (!c.error) {
                ASSERT_TRUE(value) << error;
                // Acceptance alone is not enough: the decoded value must also survive being
                // written and read in the same style.
                EXPECT_EQ(roundTrip(*value, style, false), *value);
                continue;
            }
            EXPECT_FALSE(value);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(ValueJsonTest, InputsThatOnceDecodedButCouldNotBeReadBackAreRefused)
{
    for (const char* name : { "valuejson-dupkey-invalid-utf8.bin", "valuejson-dupkey-lone-surrogate.bin" }) {
        SCOPED_TRACE(name);
        const std::string bytes = base::test::fileContents(base::test::fuzzCasesDir() / name);
        // The first byte is read and cut off below, so an empty file has to stop the test here.
        ASSERT_FALSE(bytes.empty());
        // The first byte chose the style for the fuzzer that found it.
        const Style style = (bytes[0] & 1) ? Style::Tagged : Style::Plain;
        std::string error;
        EXPECT_FALSE(ValueJson::decode(std::string_view(bytes).substr(1), style, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(ValueJsonTest, KeysThatWouldBeWrittenAsOneFailToEncode)
{
    std::string error;
    // Neither byte is valid UTF-8, so both keys would be written as U+FFFD. The object would then
    // hold one key twice, which decode refuses.
    EXPECT_FALSE(ValueJson::encode(Dictionary { { "\xff", 1 }, { "\xfe", 2 } }, Style::Tagged, false, &error));
    EXPECT_NE(error.find("same text"), std::string::npos) << error;
    // Nested too, and already replaced text meeting a byte that becomes it.
    EXPECT_FALSE(ValueJson::encode(Array { Dictionary { { "a\xff", 1 }, { "a\xEF\xBF\xBD", 2 } } }, Style::Plain));

    // One such key is written with U+FFFD and reads back as that text.
    auto one = roundTrip(Dictionary { { "k\xff", 1 }, { "other", 2 } }, Style::Plain, false);
    EXPECT_EQ(one, Value(Dictionary { { "k\xEF\xBF\xBD", 1 }, { "other", 2 } }));
}

// Whatever decodes must encode: numbers past the double range and values
// nested past the encoder's depth are refused when decoding.
TEST(ValueJsonTest, DecodesOnlyWhatItCanEncodeAgain)
{
    std::string error;
    // A double ends near 1.8e308, so 1e400 would turn into infinity, which Plain cannot write. The
    // largest finite double, tested below, is still accepted.
    EXPECT_FALSE(ValueJson::decode("[1e400]", Style::Plain, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ValueJson::decode("-1e999", Style::Tagged));
    EXPECT_TRUE(ValueJson::decode("[1.7976931348623157e308]", Style::Plain));

    // Builds nested empty arrays, so brackets(3) is [[[]]]. One call makes the deepest accepted
    // text and the next goes one level past it, which fixes the limit exactly.
    auto brackets = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    auto deepest = ValueJson::decode(brackets(ValueJson::kMaxDepth), Style::Plain);
    ASSERT_TRUE(deepest);
    EXPECT_TRUE(ValueJson::encode(*deepest, Style::Plain));
    EXPECT_FALSE(ValueJson::decode(brackets(ValueJson::kMaxDepth + 1), Style::Plain, &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
}
