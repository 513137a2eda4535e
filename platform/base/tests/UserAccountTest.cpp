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
