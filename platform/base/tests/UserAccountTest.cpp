#include "base/UserAccount.h"

#include <pwd.h>

#include <gtest/gtest.h>

namespace {

// The name names this process's user in the database, so looking it up gives
// back the same user id.
TEST(UserAccountTest, TheNameLeadsBackToTheProcessUser)
{
    const std::string name = base::UserAccount::userName();
    if (name.empty())
        GTEST_SKIP() << "no database entry for user id " << getuid();
    const passwd* entry = getpwnam(name.c_str());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->pw_uid, getuid());
    EXPECT_EQ(base::UserAccount::userName(), name);
}

} // namespace

namespace {

// An id is looked up like the process's own; an id without an entry has no name.
TEST(UserAccountTest, AnyIdIsLookedUpAndAnUnknownOneHasNoName)
{
    const passwd* root = getpwuid(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(base::UserAccount::userNameForId(0), std::optional<std::string>(root->pw_name));
    EXPECT_EQ(base::UserAccount::userNameForId(4000000000u), std::nullopt);
}

} // namespace
