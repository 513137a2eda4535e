#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "qorlib/QorGUID.h"

namespace Qor {
namespace {

// The text form: upper-case 8-4-4-4-12, version 4, RFC 4122 variant; one
// object keeps its identifier, every new object draws another.
TEST(QorGUIDTest, EachObjectIsANewVersionFourIdentifier)
{
    const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const QorGUID guid;
        const std::string text = guid.GetStr().str();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        EXPECT_EQ(guid.GetStr().str(), text);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

} // namespace
} // namespace Qor
