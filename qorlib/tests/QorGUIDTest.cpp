#include <set>
#include <string>

#include <gtest/gtest.h>

#include "qorlib/QorGUID.h"

TEST(QorGUIDTest, EachIdentifierIsNewAndWrittenInTheUsualGroups)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = Qor::QorGUID().GetStr().str();
        ASSERT_EQ(text.size(), 36u);
        for (size_t at : { 8u, 13u, 18u, 23u })
            EXPECT_EQ(text[at], '-') << text;
        EXPECT_EQ(text[14], '4') << "version 4: " << text;
        EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF-"), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}
