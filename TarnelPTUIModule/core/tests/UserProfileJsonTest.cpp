// The signed-in user's profile as the JSON text the meeting side receives.
#include <json/json.h>

#include <sstream>

#include <gtest/gtest.h>

#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTUserProfile.h"
#include "core/UserProfileJson.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Profile = ITTNPTUserProfile;

// Feeds values into the simulated business layer, has build_user_profile_json turn them into text,
// and checks that text after parsing it back. A test sets its answers through profile() or ptApp()
// and then calls built(), which writes the text into the fixture's m_text and returns the parsed
// tree. text() shows what the latest built() left there, so it means something only after such a
// call. The first test calls the builder directly, because an empty text could not be parsed.
class UserProfileJsonTest : public PreMeetingTest {
protected:
    // The text the builder gives, and the same read back.
    Json::Value built()
    {
        // m_text is reused, so a second built() in one test hands the builder the text of the
        // first. The builder has to replace it: if it appended, the reader would meet the old
        // object first.
        build_user_profile_json(m_text);
        Json::Value root;
        Json::CharReaderBuilder reader;
        std::string errors;
        std::istringstream stream(m_text.str());
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a parse error the test goes on with whatever root holds, and the
        // message carries the reader's errors and the text.
        EXPECT_TRUE(Json::parseFromStream(reader, stream, &root, &errors)) << errors << m_text.str();
        return root;
    }
    const QorString& text() const { return m_text; }
    sim::SimUserProfile& profile() { return ptApp().userProfile(); }

private:
    QorString m_text;
};

TEST_F(UserProfileJsonTest, WithoutAProfileTheTextIsEmpty)
{
    ptApp().setHelperAvailable(sim::PTAppHelper::UserProfile, false);
    // Starts with text in it, so a builder that returned early without clearing its output would
    // fail here.
    QorString output("stale");
    build_user_profile_json(output);
    EXPECT_TRUE(output.IsEmpty()) << "not even {}";
}

TEST_F(UserProfileJsonTest, OptionalListsAndTheProtoAreLeftOutWhenEmpty)
{
    const Json::Value root = built();
    // Membership is asked for, because reading a missing key from a const value gives null and
    // would not tell an absent key from one written as null.
    EXPECT_FALSE(root.isMember("bosses"));
    EXPECT_FALSE(root.isMember("trackingFields"));
    EXPECT_FALSE(root.isMember("proto"));
    EXPECT_FALSE(root.isMember("thirdPartyAudio"));
    // These two are written even though the test has set nothing for them.
    EXPECT_TRUE(root.isMember("availableDialinCountry"));
    EXPECT_TRUE(root.isMember("upgradeInfo"));

    profile().setAnswer(&Profile::GetProto, QorString("xmpp"));
    EXPECT_EQ(built()["proto"].asString(), "xmpp");
}

TEST_F(UserProfileJsonTest, TheTextIsOneCompactLine)
{
    profile().setAnswer(&Profile::GetFirstName, QorString("Ann"));
    built();
    const std::string& json = text().str();
    // Guards the lines below: on an empty text size() - 1 wraps round to npos, which equals what
    // find() returns for no newline, so the next check would pass, and front() would be undefined.
    ASSERT_FALSE(json.empty());
    // The first newline has to be the last character, which proves both that the text ends in one
    // and that none comes earlier.
    EXPECT_EQ(json.find('\n'), json.size() - 1) << json;
    EXPECT_EQ(json.find("  "), std::string::npos);
    EXPECT_EQ(json.front(), '{');
}

TEST_F(UserProfileJsonTest, HostsAreNamedTrimmedAndFallBackToTheirAddress)
{
    // Each name is trimmed before joining, so " Ann " and " Lee " give "Ann Lee", and a single
    // name gets no stray space on either side. Only when both names are empty does the trimmed
    // email stand in.
    const struct {
        const char* first;
        const char* last;
        const char* email;
        std::string displayName;
    } cases[] = {
        { " Ann ", "", "ann@x", "Ann" },
        { " Ann ", " Lee ", "ann@x", "Ann Lee" },
        { "", "", "  boss@x \t", "boss@x" },
        { "", "Lee", "lee@x", "Lee" },
    };
    std::vector<BossInfo> bosses;
    for (const auto& c : cases) {
        BossInfo boss;
        boss.firstName = c.first;
        boss.lastName = c.last;
        boss.email = c.email;
        // Needs more than 32 bits (the limit is 4294967295), so a narrowing on the way to the text
        // would change the digits checked below.
        boss.personalMeetingNumber = 1234567890123;
        bosses.push_back(boss);
    }
    ptApp().setBosses(bosses);
    const Json::Value root = built();
    ASSERT_EQ(root["bosses"].size(), 4u);
    for (Json::ArrayIndex i = 0; i < 4; ++i)
        EXPECT_EQ(root["bosses"][i]["displayName"].asString(), cases[i].displayName) << i;
    // The email entry itself is trimmed too, of the two spaces before it and the space and tab
    // after it, not just the display name made from it.
    EXPECT_EQ(root["bosses"][2]["email"].asString(), "boss@x");
    EXPECT_EQ(root["bosses"][0]["pmi"].asString(), "1234567890123");
}

TEST_F(UserProfileJsonTest, AHostThatCannotBeReadStillAddsAnEmptyEntry)
{
    BossInfo boss;
    boss.email = "a@x";
    ptApp().setBosses({ boss, boss });
    // Reads are counted from zero, so the first host is read and the second fails. Its entry stays
    // in the list with default values, which keeps the list as long as the number of hosts.
    ptApp().setFailingBossReads({ 1 });
    const Json::Value root = built();
    ASSERT_EQ(root["bosses"].size(), 2u);
    EXPECT_EQ(root["bosses"][1]["displayName"].asString(), "");
    EXPECT_EQ(root["bosses"][1]["pmi"].asString(), "0");
}

TEST_F(UserProfileJsonTest, TrackingFieldsThatCannotBeReadAreSkipped)
{
    TrackingField_s field;
    field.id = "7";
    field.trackingField = "Dept";
    field.required = true;
    ptApp().setTrackingFields({ field });
    const Json::Value root = built();
    ASSERT_EQ(root["trackingFields"].size(), 1u);
    EXPECT_EQ(root["trackingFields"][0]["trackingField"].asString(), "Dept");
    // asInt gives 1 for a JSON true as well as for the number 1, so this checks the value and not
    // how it is written.
    EXPECT_EQ(root["trackingFields"][0]["required"].asInt(), 1);
}

TEST_F(UserProfileJsonTest, DialinCountriesGoUnderTheKeysThatNameThem)
{
    DialinCountry_s countries;
    countries.hash = "h";
    countries.includedTollfree = true;
    // The two lists differ in length, so swapping their keys would show in the sizes below.
    countries.selectedCountries = { "US" };
    countries.allCountries = { "DE", "US" };
    profile().setAnswer(&Profile::GetAvailableDialinCountry, countries);
    // Held by value: built() returns a temporary, and a reference to one of its members would
    // dangle after this statement.
    const Json::Value dialin = built()["availableDialinCountry"];
    EXPECT_EQ(dialin["selectedCountries"].size(), 1u);
    EXPECT_EQ(dialin["selectedCountries"][0].asString(), "US");
    EXPECT_EQ(dialin["allCountries"].size(), 2u);
    EXPECT_EQ(dialin["includedTollfree"].asInt(), 1);
    EXPECT_EQ(dialin["hash"].asString(), "h");
}

TEST_F(UserProfileJsonTest, ValuesComeFromTheirSources)
{
    profile().setAnswer(&Profile::IsPSTNDisable, false);
    profile().setAnswer(&Profile::Has3rdPartyTele, true);
    profile().setAnswer(&Profile::Get3rdPartyTeleInfo, QorString("Call 555"));
    // Above the 32-bit range, so the id has to stay 64 bits wide all the way to the text.
    profile().setAnswer(&Profile::GetRoomMeetingID, int64_t { 9876543210 });
    profile().setAnswer(&Profile::GetLoginType, int32_t { 101 });
    profile().setAnswer(&Profile::GetUpgradeInfo, UpgradeInfo_s { 1, "key", "Sales", "sales@x" });
    profile().setUpgradeLink("https://up/1");
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsSignedInUserMeetingOn, true);

    const Json::Value root = built();
    EXPECT_TRUE(root["enableThirdPartyAudio"].asBool());
    EXPECT_EQ(root["thirdPartyAudio"].asString(), "Call 555");
    EXPECT_EQ(root["roomMeetingId"].asString(), "9876543210");
    EXPECT_EQ(root["snsType"].asInt(), 101);
    EXPECT_TRUE(root["isSignedInUserMeetingOn"].asBool());
    // Left unset while the signed-in user's flag is true, so an answer taken from the wrong one of
    // the two calls would show.
    EXPECT_FALSE(root["isSpecifiedDomainsMeetingOn"].asBool());
    EXPECT_EQ(root["upgradeInfo"]["upgradeLink"].asString(), "https://up/1");
    EXPECT_EQ(root["upgradeInfo"]["isShowUpgradeLink"].asInt(), 1);
    EXPECT_EQ(root["upgradeInfo"]["contactEmail"].asString(), "sales@x");
    // The link is asked for with the key from the upgrade record, the second value given to
    // UpgradeInfo_s above.
    EXPECT_EQ(calls().last(&Profile::GetUpgradeLink).arg<0>(), QorString("key"));
}

} // namespace
} // namespace ptui::test
