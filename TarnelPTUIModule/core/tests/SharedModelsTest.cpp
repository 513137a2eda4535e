// The dial-in country models, the grid presets and the daily time window.
#include <gtest/gtest.h>

#include "base/Date.h"
#include "base/TimeZone.h"
#include "base/test/PlatformTest.h"
#include "core/CustomTimeEvent.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VMGridViewItemProperty.h"

namespace {

class SharedModelsTest : public base::test::PlatformTest { };

// A window includes its start minute and excludes its end. A start later than the end wraps past
// midnight, and equal times give an empty window.
TEST_F(SharedModelsTest, DailyWindowsHoldTheirStartButNotTheirEnd)
{
    struct Case {
        int startHour, startMin, endHour, endMin;
        int hour, minute;
        bool inside;
    };
    // In 22:00-7:00, 6:59 is inside and 7:00 is not. 10:30-10:15 covers the whole day except 10:15
    // to 10:29, so 10:20 is outside and 3:00 inside.
    const Case cases[] = {
        { 9, 0, 17, 0, 9, 0, true },      { 9, 0, 17, 0, 16, 59, true },  { 9, 0, 17, 0, 17, 0, false },
        { 9, 0, 17, 0, 8, 59, false },    { 22, 0, 7, 0, 22, 0, true },   { 22, 0, 7, 0, 23, 0, true },
        { 22, 0, 7, 0, 6, 59, true },     { 22, 0, 7, 0, 7, 0, false },   { 22, 0, 7, 0, 12, 0, false },
        { 10, 30, 10, 15, 10, 20, false }, { 10, 30, 10, 15, 10, 45, true }, { 10, 30, 10, 15, 3, 0, true },
        { 8, 0, 8, 0, 8, 0, false },
    };
    for (const auto& c : cases) {
        base::DateComponents now;
        now.hour = c.hour;
        now.minute = c.minute;
        EXPECT_EQ(CustomTimeEvent::isDateComponent(now, c.startHour, c.startMin, c.endHour, c.endMin), c.inside)
            << c.startHour << ":" << c.startMin << "-" << c.endHour << ":" << c.endMin << " at " << c.hour << ":"
            << c.minute;
    }
    // Missing fields must not be read as 0:00, which this window would include.
    EXPECT_FALSE(CustomTimeEvent::isDateComponent({}, 0, 0, 23, 59)) << "no hour and minute";
}

TEST_F(SharedModelsTest, TheCurrentTimeIsReadInTheUsersZone)
{
    // The manual clock starts at midnight UTC: 09:00 in Tokyo.
    ASSERT_EQ(static_cast<int64_t>(base::Date::now().timeIntervalSince1970()) % 86400, 0);
    base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("Asia/Tokyo"));
    EXPECT_TRUE(CustomTimeEvent::currentTimeInScheduleTime(9, 0, 17, 0));
    EXPECT_FALSE(CustomTimeEvent::currentTimeInScheduleTime(22, 0, 7, 0));
    base::TimeZone::setDefaultTimeZone(base::TimeZone::gmt());
    // Midnight lies in the wrapped window, so the same instant gives the opposite answer once the
    // zone changes.
    EXPECT_TRUE(CustomTimeEvent::currentTimeInScheduleTime(22, 0, 7, 0));
    // The default zone is shared state, so it is put back for later tests. The EXPECT checks above
    // do not stop the test, so a failed one still reaches this line.
    base::TimeZone::resetDefaultTimeZone();
}

TEST_F(SharedModelsTest, ClearEmptiesTheListsThatEditorsHold)
{
    auto content = VMAvailableDialinCountryContent::create();
    // Held from before clear, as an editor would hold them. If clear replaced the lists instead of
    // emptying them, these would keep the old entries and the pointer checks below would fail.
    const auto countries = content->allCountries();
    const auto selected = content->selectedCountries();
    auto country = VMCountryListItemInfo::create();
    country->setCountryCode("DE");
    countries->push_back(country);
    selected->push_back("DE");
    content->setHash("v7");
    content->setIncludeTollfree(true);

    content->clear();

    EXPECT_EQ(content->allCountries(), countries);
    EXPECT_EQ(content->selectedCountries(), selected);
    EXPECT_TRUE(countries->empty());
    EXPECT_TRUE(selected->empty());
    EXPECT_EQ(content->hash(), "");
    EXPECT_FALSE(content->includeTollfree());
}

TEST_F(SharedModelsTest, GridPresetsAreSharedAndLookAsSpecified)
{
    auto* selected = VMGridViewItemProperty::selectedProperty();
    // Repeated calls must answer the same object, not an equal copy.
    EXPECT_EQ(selected, VMGridViewItemProperty::selectedProperty());
    EXPECT_EQ(selected->itemBorderRadius(), 3u);
    EXPECT_DOUBLE_EQ(selected->selectedRingLineWidth(), 2.0);
    EXPECT_DOUBLE_EQ(selected->backgroundColor()->alphaComponent(), 0);
    EXPECT_NEAR(selected->selectedRingColor()->redComponent(), 0.346, 1e-9);

    // Both presets must pass the same value checks, yet they have to be separate objects, as the
    // comparison after the loop requires.
    for (auto* plain : { VMGridViewItemProperty::defaultProperty(), VMGridViewItemProperty::hoveredProperty() }) {
        EXPECT_EQ(plain->itemBorderRadius(), 5u);
        EXPECT_DOUBLE_EQ(plain->selectedRingLineWidth(), 0);
        EXPECT_NEAR(plain->backgroundColor()->blueComponent(), 239 / 255.0, 1e-9);
    }
    EXPECT_NE(VMGridViewItemProperty::defaultProperty(), VMGridViewItemProperty::hoveredProperty());

    auto own = VMGridViewItemProperty::create();
    // Run on an instance of its own, because clearing a shared preset would leave later users of
    // it without colours.
    own->cleanUp();
    EXPECT_EQ(own->backgroundColor(), nullptr);
    EXPECT_EQ(own->selectedRingColor(), nullptr);
}

} // namespace
