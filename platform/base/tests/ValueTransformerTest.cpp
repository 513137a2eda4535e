/*
 * Checks value transformers from two sides: what one does to a value, and how one is registered
 * and found by name. Two small subclasses serve as subjects, one that overrides both directions
 * and one that overrides nothing and so shows the base class's own answers. The registry is
 * reached through static functions and shared by the whole process, so the tests of it rely on
 * starting with no names registered.
 */
#include "base/ValueTransformer.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "base/test/PlatformTest.h"

namespace base {
namespace {

// Doubles numbers and halves them back; anything else gives nil.
class DoublingTransformer final : public ValueTransformer {
public:
    // The constructor is private and std::make_shared could not call it, so the new stands here
    // inside a member.
    static std::shared_ptr<DoublingTransformer> create() { return std::shared_ptr<DoublingTransformer>(new DoublingTransformer()); }
    Value transformedValue(const Value& value) const override
    {
        return value.isNumber() ? Value(value.longLongValue() * 2) : Value::null();
    }
    bool allowsReverseTransformation() const override { return true; }
    Value reverseTransformedValue(const Value& value) const override
    {
        // Whole-number division drops the remainder: 42 gives 21, but 43 gives 21 too, and
        // doubling that makes 42.
        return value.isNumber() ? Value(value.longLongValue() / 2) : Value::null();
    }

private:
    DoublingTransformer() = default;
};

// The base class as it stands: nothing overridden.
class PlainTransformer final : public ValueTransformer {
public:
    static std::shared_ptr<PlainTransformer> create() { return std::shared_ptr<PlainTransformer>(new PlainTransformer()); }

private:
    PlainTransformer() = default;
};

class ValueTransformerTest : public test::PlatformTest { };

TEST_F(ValueTransformerTest, TheBaseGivesTheValueBackAndRefusesTheReverseWay)
{
    auto plain = PlainTransformer::create();
    // An unset value, a number, a text and the null object, so that passing through is shown for
    // more than numbers.
    const Value cases[] = { Value(), Value(int64_t { 7 }), Value(std::string("text")), Value::nullObject() };
    for (const Value& value : cases) {
        EXPECT_EQ(plain->transformedValue(value), value);
        EXPECT_TRUE(plain->reverseTransformedValue(value).isNull());
    }
    EXPECT_FALSE(plain->allowsReverseTransformation());
}

TEST_F(ValueTransformerTest, ASubclassTransformsBothWays)
{
    auto doubling = DoublingTransformer::create();
    EXPECT_EQ(doubling->transformedValue(Value(int64_t { 21 })).longLongValue(), 42);
    EXPECT_EQ(doubling->reverseTransformedValue(Value(int64_t { 42 })).longLongValue(), 21);
    EXPECT_TRUE(doubling->transformedValue(Value(std::string("x"))).isNull());
}

TEST_F(ValueTransformerTest, TransformersAreFoundByTheNameTheyWereRegisteredUnder)
{
    auto doubling = DoublingTransformer::create();
    auto plain = PlainTransformer::create();
    ValueTransformer::setValueTransformer(doubling, "Doubling");
    ValueTransformer::setValueTransformer(plain, "Plain");
    EXPECT_EQ(ValueTransformer::valueTransformerForName("Doubling"), doubling);
    EXPECT_EQ(ValueTransformer::valueTransformerForName("Plain"), plain);
    EXPECT_EQ(ValueTransformer::valueTransformerForName("doubling"), nullptr) << "names are exact";
    // The comparison takes in the whole list and its order, so a name left over from another test
    // would fail it.
    EXPECT_EQ(ValueTransformer::valueTransformerNames(), (std::vector<std::string> { "Doubling", "Plain" }));

    ValueTransformer::setValueTransformer(plain, "Doubling");
    EXPECT_EQ(ValueTransformer::valueTransformerForName("Doubling"), plain) << "a new one replaces the old";
    ValueTransformer::setValueTransformer(nullptr, "Doubling");
    EXPECT_EQ(ValueTransformer::valueTransformerForName("Doubling"), nullptr);
}

TEST_F(ValueTransformerTest, AnEmptyNameRegistersNothingAndAResetEmptiesTheRegistry)
{
    ValueTransformer::setValueTransformer(PlainTransformer::create(), "");
    EXPECT_TRUE(ValueTransformer::valueTransformerNames().empty());
    EXPECT_EQ(ValueTransformer::valueTransformerForName(""), nullptr);

    // Registered first so that the reset has an entry to drop.
    ValueTransformer::setValueTransformer(PlainTransformer::create(), "Kept");
    SingletonRegistry::resetAll();
    EXPECT_EQ(ValueTransformer::valueTransformerForName("Kept"), nullptr);
}

} // namespace
} // namespace base
