/*
 * Checks that a class registered under a name can be looked up, can make an object, and that the
 * object answers messages by selector string. A factory goes in through `registerClass`,
 * `classNamed` gives back the class or null, and `makeInstance` runs the factory. The registry is
 * reached through static calls and shared by the tests, so each one has to leave the name "Adder"
 * free for the next.
 */
#include "base/NamedClass.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

// An object answering one selector, which adds its two arguments.
class NamedClassAdder final : public MessageObject {
public:
    bool respondsToSelector(std::string_view selector) const override { return selector == "add:to:"; }
    intptr_t performSelector(std::string_view selector, std::span<const intptr_t> arguments) override
    {
        // An unknown selector or a wrong number of arguments gives 0 before the span is indexed,
        // so a short argument list is never read past its end.
        if (!respondsToSelector(selector) || arguments.size() != 2)
            return 0;
        return arguments[0] + arguments[1];
    }
};

class NamedClassTest : public test::PlatformTest {
protected:
    void TearDown() override
    {
        // Runs after a failed assertion too, so an early return from a test cannot leave the class
        // registered.
        NamedClass::unregisterClass("Adder");
        PlatformTest::TearDown();
    }
};

TEST_F(NamedClassTest, ARegisteredClassIsFoundByNameAndMakesObjectsThatAnswerTheirSelectors)
{
    // Shows that the later lookup succeeds because of the registration below and not because of
    // something already there.
    EXPECT_EQ(NamedClass::classNamed("Adder"), nullptr);
    NamedClass::registerClass("Adder", [] { return std::make_shared<NamedClassAdder>(); });
    auto adderClass = NamedClass::classNamed("Adder");
    ASSERT_NE(adderClass, nullptr);
    EXPECT_EQ(adderClass->name(), "Adder");
    auto adder = adderClass->makeInstance();
    ASSERT_NE(adder, nullptr);
    const std::vector<intptr_t> arguments { 2, 40 };
    EXPECT_TRUE(adder->respondsToSelector("add:to:"));
    EXPECT_EQ(adder->performSelector("add:to:", arguments), 42);
    EXPECT_FALSE(adder->respondsToSelector("subtract:from:"));
    EXPECT_EQ(adder->performSelector("subtract:from:", arguments), 0);
}

TEST_F(NamedClassTest, AWithdrawnClassIsNoLongerFoundAndEmptyRegistrationsAreRefused)
{
    NamedClass::registerClass("Adder", [] { return std::make_shared<NamedClassAdder>(); });
    NamedClass::unregisterClass("Adder");
    EXPECT_EQ(NamedClass::classNamed("Adder"), nullptr);
    // An empty name and a null factory are refused separately. "Adder" was withdrawn above, so
    // finding it again could only come from the null registration.
    NamedClass::registerClass("", [] { return std::make_shared<NamedClassAdder>(); });
    NamedClass::registerClass("Adder", nullptr);
    EXPECT_EQ(NamedClass::classNamed(""), nullptr);
    EXPECT_EQ(NamedClass::classNamed("Adder"), nullptr);
}

} // namespace
} // namespace base
