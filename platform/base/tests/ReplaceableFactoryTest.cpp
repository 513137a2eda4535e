/*
 * Checks a factory whose maker can be swapped: without one it makes null, with one it makes a new
 * object per call, and a registry reset removes the maker.
 */
#include "base/ReplaceableFactory.h"

#include <memory>

#include <gtest/gtest.h>

namespace base {
namespace {

struct Made {
    int serial { 0 };
};

TEST(ReplaceableFactoryTest, MakesNothingUntilAMakerIsSetAndForgetsItOnReset)
{
    // Static, as the registry keeps its reset for the process's life.
    static ReplaceableFactory<Made> factory;
    factory.setForTesting(nullptr);
    EXPECT_EQ(factory.make(), nullptr);

    int serial = 0;
    // The maker refers to a local while the factory is static; the reset below drops it before
    // that local goes away.
    factory.setForTesting([&serial] { return std::make_shared<Made>(Made { ++serial }); });
    auto first = factory.make();
    auto second = factory.make();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "each call makes a new object";
    EXPECT_EQ(second->serial, 2);

    SingletonRegistry::resetAll();
    EXPECT_EQ(factory.make(), nullptr);
}

} // namespace
} // namespace base
