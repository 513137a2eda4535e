// The phone's call record and SIP account record.
#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "phone/VMSIPCallItem.h"
#include "phone/VMSIPConfiguration.h"

namespace {

class SIPRecordsTest : public base::test::PlatformTest { };

// An incoming call with status 15 and the ID "c1". The tests rely on it carrying the moment it was
// made as its incoming time, and no accept time.
std::shared_ptr<VMSIPCallItem> incomingCall()
{
    return VMSIPCallItem::sipCallItemWithIVelaSIPCall(15, std::string("c1"), std::string("sip:bo@example.org"), std::string("5550177"),
                                                      std::string("Bo"), true);
}

TEST_F(SIPRecordsTest, TheTalkDurationCountsWholeSecondsFromTheAcceptTime)
{
    // Fractions are cut off, not rounded: 59.9 seconds shows "00:59". The hours part appears only
    // from 3600 seconds on, so 3599 is "59:59" and 3661 is "01:01:01".
    const struct {
        double seconds;
        const char* shown;
    } cases[] = { { 0, "00:00" }, { 59.9, "00:59" }, { 3599, "59:59" }, { 3600, "01:00:00" }, { 3661, "01:01:01" }, { 36000, "10:00:00" } };
    for (const auto& c : cases) {
        auto call = incomingCall();
        EXPECT_EQ(call->callDurationTime(), "") << "not accepted yet";
        // The accept time is moved into the past instead of the clock being moved forward, so each
        // case stands alone.
        call->acceptCallTime = base::Date::now().dateByAddingTimeInterval(-c.seconds);
        EXPECT_EQ(call->callDurationTime(), c.shown) << c.seconds;
    }
}

TEST_F(SIPRecordsTest, AnIncomingCallRingsSixtySecondsInAll)
{
    auto call = incomingCall();
    // The steps add up, because one call serves all the cases: 0, 10, 59.5 and 75 seconds after it
    // came in. Half a second left still counts as 1, and past the end the result stays at 0
    // instead of going to -15.
    const struct {
        double advanceBy;
        int left;
    } cases[] = { { 0, 60 }, { 10, 50 }, { 49.5, 1 }, { 15.5, 0 } };
    for (const auto& c : cases) {
        advance(c.advanceBy);
        EXPECT_EQ(call->getCurrentLifeTime(), c.left) << c.advanceBy;
    }
    // With nothing to count from, the call is given its full ring time.
    call->incomingTime.reset();
    EXPECT_EQ(call->getCurrentLifeTime(), 60) << "without an incoming time";
}

TEST_F(SIPRecordsTest, TheDisplayNameIsTheNumberElseTheNameElseUnknown)
{
    // An empty text counts as missing, so the choice falls through from number to name to the
    // fixed wording.
    const struct {
        const char* number;
        const char* name;
        const char* shown;
    } cases[] = { { "5550177", "Bo", "5550177" }, { "", "Bo", "Bo" }, { "", "", "Unknown phone number" } };
    for (const auto& c : cases) {
        auto call = VMSIPCallItem::sipCallItemWithIVelaSIPCall(20, std::string("c1"), std::string(""), std::string(c.number),
                                                               std::string(c.name), false);
        EXPECT_EQ(call->getCallDisplayName(), c.shown);
    }
    auto cleaned = incomingCall();
    // Covers texts that are absent altogether, where the cases above had empty ones.
    cleaned->cleanUp();
    EXPECT_EQ(cleaned->getCallDisplayName(), "Unknown phone number") << "nil texts";
}

TEST_F(SIPRecordsTest, AnUpdateKeepsTheAcceptAndStartTimesAndAResetKeepsTheIncomingTime)
{
    auto active = VMSIPCallItem::create();
    EXPECT_EQ(active->lastCallAction, -1);
    const base::Date accepted = base::Date::now();
    active->acceptCallTime = accepted;
    active->startTime = accepted;
    // Sets the update's incoming time 30 seconds after the accept time, so a copied or restarted
    // time could not go unnoticed.
    advance(30);
    auto update = incomingCall();
    active->updateCallWithItem(update);
    EXPECT_EQ(active->callID, "c1");
    EXPECT_EQ(active->callStatus, 15);
    // The update's own value replaces the -1 that a newly created record starts with.
    EXPECT_EQ(active->lastCallAction, 0);
    EXPECT_TRUE(active->isIncomingCall);
    EXPECT_EQ(active->acceptCallTime, accepted);
    EXPECT_EQ(active->startTime, accepted);
    // The update has no accept time of its own. The duration can only read 30 seconds if the
    // earlier one survived.
    EXPECT_EQ(active->callDurationTime(), "00:30");

    active->updateCallWithItem(VMSIPConfiguration::create());
    EXPECT_EQ(active->callID, "c1") << "anything but a call record is ignored";

    active->reset();
    EXPECT_EQ(active->callID, "");
    EXPECT_EQ(active->lastCallAction, -1);
    EXPECT_FALSE(active->acceptCallTime.has_value());
    // Shows two things at once: the update copied its incoming time over, and the reset left it
    // alone.
    EXPECT_EQ(active->incomingTime, update->incomingTime);
}

// Each call builds a new record with the same values, so two of them are equal until a test alters
// one. Proxy, protocol, expiry and registration state stay at their defaults.
std::shared_ptr<VMSIPConfiguration> account()
{
    auto config = VMSIPConfiguration::create();
    config->regServerAddress = "sip.example.org";
    config->userName = "5550100";
    config->userPassword = "s3cret-pw";
    config->userDisplayName = "Ann Lee";
    config->authName = "auth";
    config->domain = "example.org";
    return config;
}

TEST_F(SIPRecordsTest, OnlyTheFieldsThatNameAnotherAccountCountAsAChange)
{
    using Change = void (*)(VMSIPConfiguration&);
    const struct {
        const char* what;
        Change change;
        // Says which side is altered: the record that is asked, or the one passed to it. The last
        // case needs the asked side, to show that an absent own domain against "example.org" is a
        // change.
        bool onMine;
        bool changed;
    } cases[] = {
        { "nothing", [](VMSIPConfiguration&) { }, false, false },
        { "the authorisation name", [](VMSIPConfiguration& c) { c.authName = "other"; }, false, false },
        { "the expiry", [](VMSIPConfiguration& c) { c.registrationExpiry = 120; }, false, false },
        { "the registration state", [](VMSIPConfiguration& c) { c.status = 5; c.respCode = 403; }, false, false },
        { "the password", [](VMSIPConfiguration& c) { c.userPassword = "new"; }, false, true },
        { "the proxy", [](VMSIPConfiguration& c) { c.proxy = "proxy.example.org"; }, false, true },
        { "the protocol", [](VMSIPConfiguration& c) { c.protocol = 2; }, false, true },
        { "a nil own value", [](VMSIPConfiguration& c) { c.domain.reset(); }, true, true },
    };
    for (const auto& c : cases) {
        // Both records are made anew for each case, so that one alteration does not carry over
        // into the next.
        auto mine = account();
        auto other = account();
        c.change(c.onMine ? *mine : *other);
        EXPECT_EQ(mine->isSIPConfigurationChanged(other.get()), c.changed) << c.what;
    }
    // Having nothing to compare with counts as no change.
    EXPECT_FALSE(account()->isSIPConfigurationChanged(nullptr));
}

TEST_F(SIPRecordsTest, AnAccountIsEnabledWithRegistrarUserAndDisplayNameAndItsDescriptionHoldsNoPassword)
{
    auto config = account();
    EXPECT_TRUE(config->isSIPCallEnabled());
    EXPECT_EQ(config->description(), "userName:5550100,displayName:Ann Lee,authName:auth,domain:example.org,regSerAddr:sip.example.org");
    // Searches for the first part of the password, so a shortened form of it would be caught too.
    EXPECT_EQ(config->description().find("s3cret"), std::string::npos);
    // An empty display name is enough to disable calling, even though the registrar and user are
    // still set.
    config->userDisplayName = "";
    EXPECT_FALSE(config->isSIPCallEnabled());

    // A new record already holds response code 200, so that code alone does not mean an account is
    // set up.
    auto fresh = VMSIPConfiguration::create();
    EXPECT_EQ(fresh->respCode, 200);
    EXPECT_EQ(fresh->registrationExpiry, 60);
    EXPECT_FALSE(fresh->isSIPCallEnabled());
}

} // namespace
