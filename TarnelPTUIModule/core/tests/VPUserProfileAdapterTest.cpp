// The user profile adapter on the module brought up over the simulated
// business layer.
#include <gtest/gtest.h>

#include "base/Locale.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTUserProfile.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "scheduling/vmTrackingFieldContent.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Profile = ITTNPTUserProfile;

class VPUserProfileAdapterTest : public PreMeetingTest {
protected:
    // The adapter is the shared instance; what it reads is steered through profile() below.
    VPUserProfileAdapter& adapter() { return *VPPTAppInterfaceAdapter::sharedUserProfileInstance(); }
    sim::SimUserProfile& profile() { return ptApp().userProfile(); }
};

TEST_F(VPUserProfileAdapterTest, WithoutAProfileTheFallbacksStand)
{
    // Taken away before any getter runs, so every value below is the adapter's own fallback.
    ptApp().setHelperAvailable(sim::PTAppHelper::UserProfile, false);

    // Not all fallbacks are zero or false: PSTN counts as disabled and the login type is 102.
    EXPECT_TRUE(adapter().isPSTNDisable());
    EXPECT_EQ(adapter().getLoginType(), 102);
    EXPECT_FALSE(adapter().isH323Enable());
    EXPECT_EQ(adapter().getUserName(), std::nullopt);
    EXPECT_EQ(adapter().trackingFieldsCount(), 0u);
    auto countries = adapter().getAvailableDialinCountry();
    // Without a profile the result is still an object with two empty lists, so a caller can walk
    // it without a null check.
    ASSERT_NE(countries, nullptr);
    EXPECT_TRUE(countries->allCountries()->empty());
    EXPECT_TRUE(countries->selectedCountries()->empty());

    auto info = vmTrackingFieldContent::create();
    // A marker value: if the failed call below wrote to the info at all, "kept" would be gone.
    info->setId("kept");
    EXPECT_FALSE(adapter().trackingFieldAt(0, *info));
    EXPECT_EQ(info->id(), "kept") << "untouched without a profile";
}

TEST_F(VPUserProfileAdapterTest, CalendarPermissionsAreYesOnlyForExactlyOne)
{
    // The 2 and -1 rows catch a plain conversion to bool, which would turn both into yes.
    const struct {
        int32_t answer;
        bool allowed;
    } cases[] = { { 0, false }, { 1, true }, { 2, false }, { -1, false } };
    for (const auto& c : cases) {
        profile().setAnswer(&Profile::CanAccessGoogleCalendar, c.answer);
        profile().setAnswer(&Profile::GetDefaultEnableClientMeetingReminder, c.answer);
        EXPECT_EQ(adapter().velausCanAccessGoogleCalendar(), c.allowed) << c.answer;
        EXPECT_EQ(adapter().getDefaultEnableClientMeetingReminder(), c.allowed) << c.answer;
    }
}

TEST_F(VPUserProfileAdapterTest, TextsAreAskedTwiceAndEmptyOnesAreNil)
{
    profile().setAnswer(&Profile::GetUserName, QorString("Ann Lee"));
    // Cleared so that the count below holds only the calls made by this one getUserName.
    calls().clear();
    EXPECT_EQ(adapter().getUserName(), "Ann Lee");
    // One read by the adapter costs two calls to the profile.
    EXPECT_EQ(calls().count(&Profile::GetUserName), 2u);

    // No host key has been set in the simulated profile, and the adapter reports nullopt instead
    // of an empty string.
    EXPECT_EQ(adapter().getHostKey(), std::nullopt);
    profile().setAnswer(&Profile::GetHostKey, QorString("123456"));
    EXPECT_EQ(adapter().getHostKey(), "123456");
    profile().setRandomPassWord("x7Y");
    EXPECT_EQ(adapter().getRandomPassWord(), "x7Y");
}

TEST_F(VPUserProfileAdapterTest, ATrackingFieldPastTheEndEmptiesTheInfo)
{
    TrackingField_s field;
    field.id = "1";
    field.trackingField = "Dept";
    field.required = true;
    // With a single field, index 0 is the only valid one and index 1 is the first past the end.
    profile().setTrackingFields({ field });
    auto info = vmTrackingFieldContent::create();

    EXPECT_TRUE(adapter().trackingFieldAt(0, *info));
    EXPECT_EQ(info->trackingField(), "Dept");
    EXPECT_TRUE(info->required());

    // The info object filled from index 0 is used again, so the blank values show that the failed
    // call cleared it. This differs from a missing profile, where the info is left as it was.
    EXPECT_FALSE(adapter().trackingFieldAt(1, *info));
    EXPECT_EQ(info->id(), "");
    EXPECT_EQ(info->trackingField(), "");
    EXPECT_EQ(info->trackingValue(), "");
    EXPECT_EQ(info->mtValue(), "");
    EXPECT_FALSE(info->required());
    // The index past the end is handed on to the profile unchanged; the adapter does not stop it
    // beforehand.
    EXPECT_EQ(calls().last(&Profile::TrackingFieldAt).arg<0>(), 1u);
}

TEST_F(VPUserProfileAdapterTest, DialinCountriesAreNamedAndMarkedChosenInListOrder)
{
    // The expected "Germany" depends on the locale, so it is fixed first.
    base::Locale::setCurrentLocale(base::Locale("en_US"));
    DialinCountry_s record;
    record.hash = "v2";
    // The two lists are ordered differently on purpose. The chosen codes must keep US before DE,
    // while the full list keeps its own order, DE, FR, US.
    record.selectedCountries = { "US", "DE" };
    record.allCountries = { "DE", "FR", "US" };
    profile().setAnswer(&Profile::GetAvailableDialinCountry, record);

    auto countries = adapter().getAvailableDialinCountry();

    EXPECT_EQ(countries->hash(), "v2");
    EXPECT_EQ(*countries->selectedCountries(), (std::vector<std::string> { "US", "DE" }));
    ASSERT_EQ(countries->allCountries()->size(), 3u);
    const char* codes[] = { "DE", "FR", "US" };
    // FR is the one code missing from the chosen list, so it alone is unmarked.
    const bool selected[] = { true, false, true };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*countries->allCountries())[i]->countryCode(), codes[i]);
        EXPECT_EQ((*countries->allCountries())[i]->selected(), selected[i]) << codes[i];
    }
    EXPECT_EQ((*countries->allCountries())[0]->countryName(), "Germany");
}

TEST_F(VPUserProfileAdapterTest, RefreshingTheCalendarGoesToTheApplication)
{
    adapter().refreshCalendarConfig();
    // The refresh is recorded on the application interface, not on the profile the other tests
    // read from.
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::RefreshCalendarConfig), 1u);
}

} // namespace
} // namespace ptui::test
