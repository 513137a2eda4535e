/*
 * Looks up folders by kind and domain mask and compares them with paths under the test's temporary
 * folder. When several domains are asked for, the user's folder comes first, and a kind without a
 * folder in the domain gives an empty list. The last argument decides whether the home folder is
 * written out or left as a tilde.
 */
#include "base/SearchPaths.h"

#include <gtest/gtest.h>

#include "base/StandardPaths.h"
#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"

namespace base {
namespace {

class SearchPathsTest : public test::PlatformTest { };

TEST_F(SearchPathsTest, UserFoldersFollowTheBaseDirectoryRules)
{
    const auto support = searchPathForDirectoriesInDomains(SearchPathDirectory::ApplicationSupport, UserDomainMask, true);
    ASSERT_EQ(support.size(), 1u);
    EXPECT_EQ(support[0], tempDir() / "data");

    const auto both = searchPathForDirectoriesInDomains(SearchPathDirectory::ApplicationSupport, AllDomainsMask, true);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], support[0]) << "the user's folder first";

    EXPECT_TRUE(searchPathForDirectoriesInDomains(SearchPathDirectory::Caches, LocalDomainMask, true).empty());
}

TEST_F(SearchPathsTest, HomeFoldersCanKeepTheirTilde)
{
    // The expanded path is compared with this value, so HOME must be set before the lookups.
    test::ScopedEnvironment home("HOME", tempDir().string());
    const auto documents = searchPathForDirectoriesInDomains(SearchPathDirectory::Document, UserDomainMask, false);
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0], std::filesystem::path("~/Documents"));
    EXPECT_EQ(searchPathForDirectoriesInDomains(SearchPathDirectory::Document, UserDomainMask, true)[0],
              tempDir() / "Documents");
}

} // namespace
} // namespace base
