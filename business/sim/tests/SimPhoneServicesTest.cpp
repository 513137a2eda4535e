// The simulated business layer's phone services: the call history, the web
// service's package checks, the data handed to the meeting side, the sounds
// of the conference audio and the contacts found by SIP number.
#include <gtest/gtest.h>

#include "business/IVelaBuddy.h"
#include "sim/SimConfApp.h"
#include "sim/SimPTApp.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

class SimPhoneServicesTest : public test::BusinessTest { };

// Builds a record that differs in id, direction and state alone. The call type is the same
// throughout, so the missed call count can depend on nothing else the tests vary.
vCallHistory_s phoneCall(const char* id, int32_t direction, int32_t state)
{
    vCallHistory_s call;
    call.callType = 3;
    call.direction = direction;
    call.callID = id;
    call.callState = state;
    return call;
}

TEST_F(SimPhoneServicesTest, TheCallHistoryKeepsCallsAndCountsUnansweredIncomingOnesUntilCleared)
{
    CallHistoryMgr* history = ptApp().GetCallHistoryMgr();
    ASSERT_NE(history, nullptr);
    std::vector<vCallHistory_s> calls;
    EXPECT_EQ(history->GetAllCallHistory(calls), 0) << "nothing stored";
    // Refuses the same record that is added successfully further down, which shows that a refused
    // add leaves nothing behind.
    ptApp().callHistoryMgr().setRefusesAdds(true);
    EXPECT_FALSE(history->AddCallHistory(phoneCall("c1", 1, 1))) << "a store that refuses";
    EXPECT_EQ(history->GetAllCallHistory(calls), 0);
    ptApp().callHistoryMgr().setRefusesAdds(false);
    EXPECT_TRUE(history->AddCallHistory(phoneCall("c1", 1, 1)));
    EXPECT_TRUE(history->AddCallHistory(phoneCall("c2", 2, 0)));
    EXPECT_TRUE(history->AddCallHistory(phoneCall("c3", 1, 2)));
    // Of the three direction and state pairs stored, (1, 1), (2, 0) and (1, 2), exactly one counts
    // as missed.
    EXPECT_EQ(history->GetMissedCallInCount(), 1);
    vCallHistory_s found;
    ASSERT_EQ(history->GetCallHistoryByID("c2", found), 1);
    // Compares the whole record with a freshly built one, so a field lost on the way into or out
    // of the store is noticed.
    EXPECT_EQ(found, phoneCall("c2", 2, 0));
    EXPECT_TRUE(history->ClearMissedCallIn());
    EXPECT_EQ(history->GetMissedCallInCount(), 0);
    // The result is a flag and not a count: 1 with three calls in the list, 0 when the store is
    // empty.
    EXPECT_EQ(history->GetAllCallHistory(calls), 1);
    EXPECT_EQ(calls.size(), 3u) << "clearing the missed calls keeps them in the history";
    EXPECT_TRUE(history->DeleteCallHistory("c1"));
    // The first delete removed the record, so the same id is now unknown.
    EXPECT_FALSE(history->DeleteCallHistory("c1"));
    EXPECT_TRUE(history->AddCallHistory(phoneCall("", 2, 0)));
    EXPECT_TRUE(history->AddCallHistory(phoneCall("", 2, 0)));
    // c2 and c3 remain, and the two calls without an id make four. The vector still held three
    // calls from the earlier query, so a size of 4 also shows that the list is replaced and not
    // appended to.
    EXPECT_EQ(history->GetAllCallHistory(calls), 1);
    EXPECT_EQ(calls.size(), 4u) << "calls without an id are each kept";
    EXPECT_TRUE(history->ClearAllCallHistory());
    EXPECT_EQ(history->GetCallHistoryByID("c2", found), 0);
}

TEST_F(SimPhoneServicesTest, SoundsPlayUntilStoppedOrFinishedAndOnlyAPlayingSoundCanFinish)
{
    SimAudio& audio = confApp().audio();
    uint32_t ring = 0;
    uint32_t tone = 0;
    // The sound's id comes back through the second argument; StopSound() and raiseSoundFinished()
    // take that id later.
    ASSERT_EQ(audio.PlayRingSound(QorString(""), ring, 7), 1);
    audio.PlaySound(QorString("/r/dtmf_a"), tone, 0);
    EXPECT_NE(ring, tone);
    EXPECT_EQ(audio.playingSounds(), (std::set<uint32_t> { ring, tone }));
    audio.StopSound(tone);
    EXPECT_EQ(audio.playingSounds(), (std::set<uint32_t> { ring }));
    EXPECT_FALSE(layer().raiseSoundFinished(tone)) << "a stopped sound does not finish";
    // False has two meanings here: the sound was not playing, or it was but no listener took the
    // report. The empty set on the next line tells them apart, since the ring is removed even
    // though nobody heard of it.
    EXPECT_FALSE(layer().raiseSoundFinished(ring)) << "finished, but no module hears it here";
    EXPECT_TRUE(audio.playingSounds().empty());

    // Fixes the call's result at 0, and the sim must then treat the ring as never started instead
    // of merely returning another number.
    audio.answers().set(&IQorAudioAPI::PlayRingSound, 0);
    ASSERT_EQ(audio.PlayRingSound(QorString(""), ring, 7), 0);
    EXPECT_TRUE(audio.playingSounds().empty()) << "a ring that failed to start does not play";
}

TEST_F(SimPhoneServicesTest, AContactIsFoundByItsSipNumberUnlessATestSetTheAnswer)
{
    SimMessenger& messenger = ptApp().messenger();
    // The number is set as the buddy's own answer to GetSipPhoneNumber, so the lookup has to go by
    // what the buddies report.
    messenger.addBuddy(QorString("ann@x")).setAnswer(&IVelaBuddy::GetSipPhoneNumber, QorString("5550123"));
    messenger.addBuddy(QorString("bo@x"));
    IVelaBuddy* found = messenger.GetBuddyBySipPhone(QorString("5550123"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetJID(), QorString("ann@x"));
    EXPECT_EQ(messenger.GetBuddyBySipPhone(QorString("5550999")), nullptr);
    // bo@x was given no number, so a plain comparison could match that contact. The lookup has to
    // turn an empty number away.
    EXPECT_EQ(messenger.GetBuddyBySipPhone(QorString("")), nullptr) << "a contact without a number is not found by none";
    // The cast gives the null the method's return type. This set answer wins over the search,
    // although ann@x still has the number.
    messenger.setAnswer(&IVelaMessenger::GetBuddyBySipPhone, static_cast<IVelaBuddy*>(nullptr));
    EXPECT_EQ(messenger.GetBuddyBySipPhone(QorString("5550123")), nullptr);
}

TEST_F(SimPhoneServicesTest, PackageChecksGetTheirOwnIdsUnlessTheyFail)
{
    IVelaWebService* web = ptApp().GetWebService();
    ASSERT_NE(web, nullptr);
    QorString first, second;
    EXPECT_TRUE(web->CheckPackageUpdate(4, first));
    // Same argument as the call before, so the ids have to differ by request and not by package.
    EXPECT_TRUE(web->CheckPackageUpdate(4, second));
    EXPECT_NE(first, second);
    ptApp().webService().setRequestsFail(true);
    // A separate string, because first and second already hold ids and could not show that a
    // failed check hands out none.
    QorString none;
    EXPECT_FALSE(web->CheckPackageUpdate(4, none));
    EXPECT_TRUE(none.IsEmpty());
    ptApp().setHelperAvailable(PTAppHelper::WebService, false);
    EXPECT_EQ(ptApp().GetWebService(), nullptr);
}

TEST_F(SimPhoneServicesTest, DataHandedOverIsKeptWithItsBytesAndPrintedReadably)
{
    const int32_t value = 1;
    EXPECT_EQ(ptApp().DataOperation(5, &value, sizeof value), 1);
    EXPECT_EQ(ptApp().DataOperation(7, nullptr, 0), 1);
    using Data = SimPTApp::DataHandedOver;
    // The expected bytes are the int32 value 1 in little-endian order, so this line assumes such a
    // host. A null pointer with size 0 is kept as an entry with no bytes.
    EXPECT_EQ(ptApp().dataOperations(), (std::vector<Data> { { 5, { 1, 0, 0, 0 } }, { 7, {} } }));
    // Takes the first of the two logged calls, the one that carried data.
    const std::string line = calls().calls(&ITNPTAppPrimaryAPI::DataOperation).front().text;
    // Operation, bytes and size in that order: 5, then the four bytes, then 4.
    EXPECT_NE(line.find("5, {1, 0, 0, 0}, 4"), std::string::npos) << line;
}

} // namespace
} // namespace sim
