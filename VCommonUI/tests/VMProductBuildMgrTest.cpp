/*
 * Checks the setting that says which edition the program runs as, and the yes-or-no tests that
 * read it. A table pairs each edition's name with its test, so one loop can set an edition and ask
 * all the tests at once. The starting edition comes from an environment variable, or is the base
 * one when the variable is missing or unknown. Two further flags, set by the host, stand apart
 * from the edition and must not change any answer.
 */
#include "VCommonUI/VMProductBuildMgr.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "base/test/PlatformTest.h"

namespace {

// The tests are static methods, so plain function pointers can hold them.
struct EditionTest {
    const char* edition;
    bool (*test)();
};

// The base edition has no entry because it has no test of its own. A new edition needs a line
// here, or the count in EveryTestHasANamedEdition no longer fits.
const std::vector<EditionTest> kEditionTests {
    { "VelaUs", &VMProductBuildMgr::isBuildForVelaUs },
    { "KWM", &VMProductBuildMgr::isBuildForKWM },
    { "Pelto", &VMProductBuildMgr::isBuildForPelto },
    { "SDK", &VMProductBuildMgr::isBuildForSDK },
    { "Nordale", &VMProductBuildMgr::isBuildForNordale },
    { "Larkspan", &VMProductBuildMgr::isBuildForLarkspan },
    { "Merrin", &VMProductBuildMgr::isBuildForMerrin },
    { "Kelmora", &VMProductBuildMgr::isBuildForKelmora },
    { "QMX", &VMProductBuildMgr::isBuildForQMX },
    { "CorvaneMeeting", &VMProductBuildMgr::isBuildForCorvaneMeeting },
    { "CorvaneMeetingDev", &VMProductBuildMgr::isBuildForCorvaneMeetingDev },
    { "Pardow", &VMProductBuildMgr::isBuildForPardow },
    { "HarrowbyMeetingRoom", &VMProductBuildMgr::isBuildForHarrowbyMeetingRoom },
    { "Fenwix", &VMProductBuildMgr::isBuildForFenwix },
    { "Brisan", &VMProductBuildMgr::isBuildForBrisan },
    { "OX", &VMProductBuildMgr::isBuildForOX },
    { "Dravix", &VMProductBuildMgr::isBuildForDravix },
    { "Dunmere", &VMProductBuildMgr::isBuildForDunmere },
    { "Ferrow", &VMProductBuildMgr::isBuildForFerrow },
    { "REVodurud", &VMProductBuildMgr::isBuildForREVodurud },
};

// The editions whose test answers YES now.
std::vector<std::string> editionsAnsweringYes()
{
    // Returning the names and not a count makes a failure show which edition answered wrongly.
    std::vector<std::string> yes;
    for (const auto& each : kEditionTests)
        if (each.test())
            yes.emplace_back(each.edition);
    return yes;
}

class VMProductBuildMgrTest : public base::test::PlatformTest {
protected:
    void TearDown() override
    {
        // The environment belongs to the whole process, so the variable is removed here; a later
        // test could otherwise start in this edition. This runs even when the test has failed.
        unsetenv(VMProductBuildMgr::kEditionVariable);
        base::test::PlatformTest::TearDown();
    }

    // As a fresh process started with the variable set would begin.
    void startWithEnvironment(const char* edition)
    {
        setenv(VMProductBuildMgr::kEditionVariable, edition, 1);
        // The variable is set before the singletons are dropped, so the setting made afresh finds
        // the new value. Without the reset, the edition already chosen would stay.
        base::SingletonRegistry::resetAll();
    }
};

TEST_F(VMProductBuildMgrTest, TheBaseEditionAnswersNoToEveryTest)
{
    EXPECT_EQ(VMProductBuildMgr::edition(), VMProductBuildMgr::Edition::Base);
    EXPECT_EQ(VMProductBuildMgr::editionName(), "base");
    EXPECT_TRUE(editionsAnsweringYes().empty());
}

TEST_F(VMProductBuildMgrTest, EachEditionAnswersYesToItsOwnTestOnly)
{
    for (const auto& each : kEditionTests) {
        SCOPED_TRACE(each.edition);
        ASSERT_TRUE(VMProductBuildMgr::setEdition(each.edition));
        EXPECT_EQ(VMProductBuildMgr::editionName(), each.edition);
        // Comparing the whole list checks both that the right test says yes and that the others
        // say no. This matters for names that begin alike, such as CorvaneMeeting and
        // CorvaneMeetingDev.
        EXPECT_EQ(editionsAnsweringYes(), std::vector<std::string> { each.edition });
    }
    // The base edition can be chosen by name too, and it clears the last answer from the loop.
    EXPECT_TRUE(VMProductBuildMgr::setEdition("base"));
    EXPECT_TRUE(editionsAnsweringYes().empty());
}

TEST_F(VMProductBuildMgrTest, EveryTestHasANamedEdition)
{
    auto names = VMProductBuildMgr::editionNames();
    // The extra one is the base edition. Together with the search below, the equal count shows
    // that no named edition is missing from the table.
    EXPECT_EQ(names.size(), kEditionTests.size() + 1);
    for (const auto& each : kEditionTests)
        EXPECT_NE(std::find(names.begin(), names.end(), each.edition), names.end()) << each.edition;
}

TEST_F(VMProductBuildMgrTest, AnUnknownEditionIsRefusedAndTheEditionStays)
{
    // The start is an edition other than the base, so a refusal that fell back to the base would
    // be noticed.
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::KWM);
    // Names must match exactly: an empty name, other letter case, a trailing space and the mere
    // beginning of a name are all refused.
    for (const char* bad : { "", "kwm", "KWM ", "Vela" }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(VMProductBuildMgr::setEdition(bad));
        EXPECT_TRUE(VMProductBuildMgr::isBuildForKWM());
    }
    EXPECT_TRUE(log().contains("unknown edition refused: kwm"));
}

TEST_F(VMProductBuildMgrTest, TheEnvironmentChoosesTheStartingEdition)
{
    startWithEnvironment("Pelto");
    EXPECT_TRUE(VMProductBuildMgr::isBuildForPelto());

    // A wrong name in the environment is logged and leaves the base edition. The edition of the
    // previous start does not carry over.
    startWithEnvironment("NoSuchEdition");
    EXPECT_EQ(VMProductBuildMgr::edition(), VMProductBuildMgr::Edition::Base);
    EXPECT_TRUE(log().contains("unknown edition in the environment: NoSuchEdition"));
}

TEST_F(VMProductBuildMgrTest, CorvaneIsInstalledOnlyWhenTheHostSaysSo)
{
    EXPECT_FALSE(VMProductBuildMgr::isCorvaneInstalled());
    VMProductBuildMgr::setCorvaneInstalled(true);
    EXPECT_TRUE(VMProductBuildMgr::isCorvaneInstalled());
    // The flag says that another program is installed, not that this one is that edition.
    EXPECT_TRUE(editionsAnsweringYes().empty());
}

// Each test starts from a fresh setting: the IT-managed packaging is NO
// until the host says so, and changes no edition.
TEST_F(VMProductBuildMgrTest, AnITPackageIsOnlyWhatTheHostSays)
{
    EXPECT_FALSE(VMProductBuildMgr::isITPackage());
    VMProductBuildMgr::setITPackage(true);
    EXPECT_TRUE(VMProductBuildMgr::isITPackage());
    EXPECT_TRUE(editionsAnsweringYes().empty());
    VMProductBuildMgr::setITPackage(false);
    EXPECT_FALSE(VMProductBuildMgr::isITPackage());
}

} // namespace
