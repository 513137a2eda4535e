// The audio manager's telephone countries: the dial-in list of the meeting,
// the call-me countries and history, saving and clearing the history, the
// telephone password and the telephony provider's panel.
#include "PhoneAudioTestSupport.h"

#include "VCommonUI/VMAudioCountryInfo.h"
#include "business/IQorConfContext.h"
#include "sim/SimConfContext.h"
#include "sim/SimMeetingItem.h"

namespace confui::test {
namespace {

using AudioCountryDataTest = PhoneMeetingTest;

// Records are merged when both the id and the name agree. The merged entry lists the numbers of
// all its records, while its toll-free list repeats just those that are toll-free: for US three
// numbers, of which "+1 800 0102" is in both lists.
TEST_F(AudioCountryDataTest, DialInRecordsOfOneCountryBecomeOneEntryWithAllItsNumbers)
{
    const auto& countries = audio()->getCallInCountryArray();
    ASSERT_EQ(countries.size(), 5u) << "one id with two names gives two entries; records without an id never merge";
    const auto& us = *countries[0];
    EXPECT_EQ(us.numberArray(), (std::vector<std::string> { "+1 555 0100", "+1 555 0101", "+1 800 0102" }));
    EXPECT_EQ(us.tollFreeNumberArray(), (std::vector<std::string> { "+1 800 0102" }));
    EXPECT_EQ(us.callType(), 0) << "the entry keeps its first record's call type";
    EXPECT_EQ(us.countryNumber(), "1") << "\"+1\" loses its sign";
    EXPECT_EQ(us.countryFlag()->name(), "US");
    EXPECT_EQ(countries[1]->countryCode(), 44) << "\"+44\" reads as 44";
    EXPECT_EQ(countries[1]->callType(), 1);
    EXPECT_EQ(countries[2]->countryName(), "Great Britain");
    // Comparing addresses shows that the second request returns the same list object and not an
    // equal copy.
    EXPECT_EQ(&audio()->getCallInCountryArray(), &countries) << "built once, then the same list";
    EXPECT_EQ(audio()->getFirstCallInCountry(), "US");
    EXPECT_TRUE(audio()->isAvailableCallInCountry(std::string("GB")));
    EXPECT_FALSE(audio()->isAvailableCallInCountry(std::string("FR")));
    EXPECT_FALSE(audio()->isAvailableCallInCountry(std::nullopt));
    EXPECT_EQ(audio()->getCallInCountryInfoById(std::string("GB")), countries[1]) << "the first entry with the id";
    // Some records have no id, yet asking for an empty id finds none of them.
    EXPECT_EQ(audio()->getCallInCountryInfoById(std::string("")), nullptr);
}

// Mended: a first request before the meeting item exists used to keep an
// empty list for the whole meeting. A manager of its own asks here, as the
// meeting's did before it was ready.
TEST_F(AudioCountryDataTest, ARequestBeforeTheMeetingItemExistsKeepsNothing)
{
    auto& context = confApp().confContext();
    auto early = VMAudioMgr::create();
    // The country is put in before the meeting item is hidden, so the empty answers that follow
    // come from the missing item and not from a meeting without numbers.
    context.meetingItem()->setCallInCountries({ phoneRecord("FR", "France", "+33", "", "+33 1 00", 0) });
    context.setHasMeetingItem(false);
    EXPECT_TRUE(early->getCallInCountryArray().empty());
    EXPECT_EQ(early->getFirstCallInCountry(), std::nullopt);
    EXPECT_EQ(early->getDefaultCallInCountryId(), std::nullopt);
    context.setHasMeetingItem(true);
    ASSERT_EQ(early->getCallInCountryArray().size(), 1u) << "the next request builds the list";
    EXPECT_EQ(early->getCallInCountryArray()[0]->countryId(), "FR");
    // The meeting's countries are emptied after the list was built. The size staying at 1 shows
    // that the list is kept and not read again.
    context.meetingItem()->setCallInCountries({});
    EXPECT_EQ(early->getCallInCountryArray().size(), 1u) << "a list built with the meeting item is kept";
    early->cleanUp();
    // By now the meeting item offers no countries, so a list built again after cleanUp would not
    // hold FR either.
    EXPECT_FALSE(early->isAvailableCallInCountry(std::string("FR"))) << "cleanUp releases the list";
}

TEST_F(AudioCountryDataTest, TheHistoryKeepsOnlyCountriesCallMeCanStillReach)
{
    // France is in the stored history but not among the call-me countries, so it is filtered out
    // on reading. The number "+3012+" loses the plus sign at both ends and reads as "3012".
    confApp().setCallMeHistory({ phoneRecord("FR", "France", "33", "0611"), phoneRecord("US", "United States", "1", "5550100"),
                                 phoneRecord("DE", "Germany", "49", "+3012+") });
    const auto history = audio()->getCallMeHistoryCountryArray();
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 2u) << "France is left out";
    EXPECT_EQ((*history)[0]->countryNumber(), "5550100");
    EXPECT_EQ((*history)[1]->countryNumber(), "3012");
    EXPECT_EQ(audio()->getCallMeHistoryCount(), 2);
    EXPECT_EQ(confApp().callMeHistory().size(), 3u) << "nothing is deleted from the store";
    // Lookups by id follow the two lists: Germany is found in the history, and France is null
    // among the call-me countries.
    EXPECT_EQ(audio()->getCallMeHistoryCountryInfoById(std::string("DE"))->countryName(), "Germany");
    EXPECT_EQ(audio()->getCallMeCountryInfoById(std::string("FR")), nullptr);
    // A failed read differs from an empty history in the array, which is then absent and not
    // empty; the count cannot show the difference and gives 0.
    confApp().setCallMeHistoryFails(true);
    EXPECT_EQ(audio()->getCallMeHistoryCountryArray(), std::nullopt);
    EXPECT_EQ(audio()->getCallMeHistoryCount(), 0);
}

TEST_F(AudioCountryDataTest, SavingAnEntryWithoutNameStoresEmptyTextsAndTheCodeInDecimal)
{
    confApp().setCallMeHistory({});
    // Just the id is filled in, so the other stored fields show what an untouched entry turns
    // into: empty texts, a dial code of 0 written as "0", and type 0.
    auto entry = VMAudioCountryInfo::create();
    entry->setCountryId(std::string("US"));
    audio()->saveCallMeCountryInfo(entry);
    audio()->saveCallMeCountryInfo(nullptr);
    // The assertion protects the read of the first record and also shows that the null entry added
    // no second one.
    ASSERT_EQ(confApp().callMeHistory().size(), 1u) << "nil saves nothing";
    const PhoneCountryRecord& saved = confApp().callMeHistory()[0];
    EXPECT_EQ(saved.countryId.str(), "US");
    EXPECT_EQ(saved.countryName.str(), "");
    EXPECT_EQ(saved.number.str(), "");
    EXPECT_EQ(saved.dialCode.str(), "0");
    EXPECT_EQ(saved.extra.str(), "");
    EXPECT_EQ(saved.type, 0);
    audio()->clearAllCallMeHistoryCountry();
    EXPECT_TRUE(confApp().callMeHistory().empty());
}

TEST_F(AudioCountryDataTest, PasswordAndDefaultCountryComeFromTheMeeting)
{
    auto& context = confApp().confContext();
    context.answers().set(&IQorConfContext::HasPSTNPassword, true);
    context.answers().set(&IQorConfContext::GetPSTNPassword, IQorConfContext::QorString("4711"));
    context.meetingItem()->setAnswer(&ITNMeetingItem::GetDefaultCallInCountry, ITNMeetingItem::QorString("GB"));
    EXPECT_TRUE(audio()->hasPSTNPassword());
    EXPECT_EQ(audio()->getPSTNPassword(), "4711");
    EXPECT_EQ(audio()->getDefaultCallInCountryId(), "GB");
    // The conference still says that a password exists, but an empty one is reported as no value
    // and not as an empty text.
    context.answers().set(&IQorConfContext::GetPSTNPassword, IQorConfContext::QorString(""));
    EXPECT_EQ(audio()->getPSTNPassword(), std::nullopt);
}

// Whether the panel shows depends on the provider flag alone. The instructions decide its text,
// with a fixed sentence when they are empty; in the first case instructions exist but stay unused
// because the flag is off.
TEST_F(AudioCountryDataTest, AProviderMeetingShowsItsPanelWithItsInstructions)
{
    struct Case {
        const char* what;
        bool tsp;
        const char* info;
        bool shown;
        const char* text;
    };
    const Case cases[] = {
        { "not a provider meeting", false, "Dial 0800", false, "" },
        { "provider with instructions", true, "Dial 0800 then 1234#", true, "Dial 0800 then 1234#" },
        { "provider without instructions", true, "", true, "No 3rd-party telephony info." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel and its text are reset by hand, since the controller is shared by the cases
        // and the first one expects an empty text and a hidden panel.
        controller().hide3rdPartyTeleView();
        controller().thirdPartyTeleInfoView()->textStorage()->setAttributedString({});
        auto* item = confApp().confContext().meetingItem();
        item->setAnswer(&ITNMeetingItem::IsTspAudio, c.tsp);
        item->setAnswer(&ITNMeetingItem::GetTspAudioInfo, ITNMeetingItem::QorString(c.info));
        // The meeting item is fully set up before this call, which reads the flag and the
        // instructions and updates the panel.
        audio()->onConfReady();
        EXPECT_EQ(controller().is3rdPartyTeleViewShowing(), c.shown);
        EXPECT_EQ(controller().thirdPartyTeleInfoView()->textStorage()->string(), c.text);
    }
}

} // namespace
} // namespace confui::test
