// Time, versions, file names and policy values of the library.
#include <gtest/gtest.h>

#include <algorithm>


#include "base/Singleton.h"
#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"
#include "qorlib/CFileName.h"
#include "qorlib/Policy.h"
#include "qorlib/Time.h"
#include "qorlib/Version.h"

namespace Qor {
namespace {

class UtilityTest : public base::test::PlatformTest { };

TEST_F(UtilityTest, TimeNowFollowsThePlatformClock)
{
    const Time before = Time::Now();
    EXPECT_EQ(before.ToSeconds(), static_cast<int64_t>(clock().wallSeconds()));
    advance(2.5);
    // The exact difference of 2500 holds because the test clock moves by advance() and not with
    // real time.
    EXPECT_EQ(Time::Now().ToMilliseconds() - before.ToMilliseconds(), 2500);
}

TEST_F(UtilityTest, TimeConversionsRoundTowardsThePast)
{
    EXPECT_EQ(Time::FromMilliseconds(1999).ToSeconds(), 1);
    // Integer division in C++ would cut -1 / 1000 to 0. Rounding towards the past gives -1, so
    // times before the epoch do not fall into second 0.
    EXPECT_EQ(Time::FromMilliseconds(-1).ToSeconds(), -1);
    EXPECT_EQ(Time::FromSeconds(3).ToMicroseconds(), 3'000'000);
    EXPECT_DOUBLE_EQ(Time::FromMilliseconds(1500).ToDoubleSeconds(), 1.5);
    EXPECT_LT(Time::FromSeconds(1), Time::FromSeconds(2));
}

TEST_F(UtilityTest, VersionsComeFromTheBuild)
{
    const std::string current = GetCurrentVersion().str();
    const std::string display = GetDisplayVersion().str();
    // "<major>.<minor>.<patch>.<build>" and "<major>.<minor>.<patch> (<build>)".
    const size_t lastDot = current.rfind('.');
    ASSERT_NE(lastDot, std::string::npos);
    const std::string release = current.substr(0, lastDot);
    const std::string build = current.substr(lastDot + 1);
    EXPECT_EQ(std::count(release.begin(), release.end(), '.'), 2) << current;
    // Needed besides the digit check below, which an empty string would pass.
    EXPECT_FALSE(build.empty());
    EXPECT_EQ(build.find_first_not_of("0123456789"), std::string::npos) << current;
    EXPECT_EQ(display, release + " (" + build + ")");
}

TEST_F(UtilityTest, LogParentPathIsInTheUsersDataFolder)
{
    EXPECT_EQ(CFileName::GetLogParentPath().str(), (tempDir() / "data" / "vela" / "logs").string());
    // Without XDG_DATA_HOME the path falls back to .local/share under HOME, so HOME is pointed
    // into the temporary folder as well.
    base::test::ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    base::test::ScopedEnvironment home("HOME", (tempDir() / "home").string());
    EXPECT_EQ(CFileName::GetLogParentPath().str(), (tempDir() / "home" / ".local" / "share" / "vela" / "logs").string());
}

TEST_F(UtilityTest, TheAvatarCacheIsTheOnlySpecialFolderAndLiesInTheCacheHome)
{
    base::test::ScopedEnvironment cache("XDG_CACHE_HOME", (tempDir() / "cache").string());
    // Folder number 5 is the avatar cache. Its neighbours 4 and 6, as well as 0 and -1, give an
    // empty string and no error, so callers have to check for that.
    EXPECT_EQ(CFileName::GetSpecialDirectory(5, 0).str(), (tempDir() / "cache" / "vela" / "avatars").string());
    for (const int32_t unknown : { 0, 4, 6, -1 })
        EXPECT_TRUE(CFileName::GetSpecialDirectory(unknown, 0).str().empty()) << unknown;
}

TEST_F(UtilityTest, PolicyValuesFallBackToTheDefaultUntilSet)
{
    // Without a second argument the default is false.
    EXPECT_FALSE(QueryBooleanPolicyValueFromMemory(38));
    EXPECT_TRUE(QueryBooleanPolicyValueFromMemory(38, true));
    SetBooleanPolicyValueInMemory(38, true);
    EXPECT_TRUE(QueryBooleanPolicyValueFromMemory(38));
    SetBooleanPolicyValueInMemory(38, false);
    // A stored false wins over a default of true: the default counts only while no value is set.
    EXPECT_FALSE(QueryBooleanPolicyValueFromMemory(38, true));
    // The values live in a singleton, so the reset forgets them and the default applies again.
    base::SingletonRegistry::resetAll();
    EXPECT_TRUE(QueryBooleanPolicyValueFromMemory(38, true)) << "tests start without policies";
}

} // namespace
} // namespace Qor
