// The date, file-manager, attributed-string and image extensions and the
// sign-in holders.
#include <gtest/gtest.h>

#include <fstream>

#include "base/Locale.h"
#include "base/TimeZone.h"
#include "ui/test/UITest.h"
#include "core/AttributedStringExtensions.h"
#include "core/DateExtension.h"
#include "core/FileManagerDirectoryLocations.h"
#include "core/ImageRoundedCorner.h"
#include "core/VMHangoutWindowItem.h"
#include "core/VMLarkspanCodeHelper.h"
#include "core/VMVelaUsLoginHelper.h"
#include "core/InviteCountryFlagButtonPSO.h"
#include "ui/BitmapImageRep.h"

namespace {

// Checks a set of small helpers one at a time: each test sets up what it needs, makes the calls
// and compares the results directly. The tests share process-wide settings, namely the default
// time zone and the current locale, which date texts and country names depend on, so a test sets
// them before it asks for any text. Folder tests work below the fixture's temporary directory.
// Tear-down puts the default time zone back before the base fixture is taken down.
class ExtensionsTest : public ui::test::UITest {
protected:
    void TearDown() override
    {
        base::TimeZone::resetDefaultTimeZone();
        UITest::TearDown();
    }
};

// The zone is fixed first, because the day comparison uses the default zone. The two dates are 120
// seconds apart yet differ in day, while 22:59 and 23:59 are an hour apart and match, so the
// result depends on the calendar day and not on the distance.
TEST_F(ExtensionsTest, SameDayComparesLocalCalendarDays)
{
    base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("America/New_York"));
    // 23:59 and 00:01 in New York: the same UTC day, two local days.
    const base::Date beforeMidnight(1767329940.0); // 2026-01-01 23:59 EST = 2026-01-02 04:59 UTC
    const base::Date afterMidnight(beforeMidnight.timeIntervalSince1970() + 120);
    EXPECT_FALSE(DateExtension::sameDayWith(beforeMidnight, afterMidnight));
    EXPECT_TRUE(DateExtension::sameDayWith(beforeMidnight, beforeMidnight.dateByAddingTimeInterval(-3600)));

    base::Locale::setCurrentLocale(base::Locale("en_US"));
    // Month and day carry no leading zero: 1 January gives 1-1, not 01-01. The first two formats
    // differ only in their separator, and the time is on a 12-hour clock with no space before PM.
    EXPECT_EQ(DateExtension::scheduleMeetingDateString(beforeMidnight), "2026-1-1");
    EXPECT_EQ(DateExtension::scheduleMeetingDateStringForYMD(beforeMidnight), "2026/1/1");
    EXPECT_EQ(DateExtension::scheduleMeetingTimeStringWithoutZ(beforeMidnight), "11:59PM");
}

TEST_F(ExtensionsTest, DirectoriesAreFoundAndMadeWithTheirComponent)
{
    // The error starts out filled, so the check on its domain below shows that a successful call
    // really overwrites it. An error left empty would pass even if the call never touched it.
    FileManagerDirectoryLocations::Error error { "stale", 9, {} };
    const auto folder = FileManagerDirectoryLocations::findOrCreateDirectory(
        base::SearchPathDirectory::ApplicationSupport, base::UserDomainMask, std::string("Vela/Cache"), &error);
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
    // Both parts of the component are created in one call, below the folder that stands for
    // application support in the temporary directory.
    EXPECT_EQ(*folder, tempDir() / "data" / "Vela" / "Cache");
    EXPECT_EQ(error.domain, "") << "a success clears the error";

    // No component is given here, so the failure comes from the search itself: this directory and
    // domain yield no location. The error then carries both search arguments as integers, 13 for
    // the caches directory and 2 for the local domain mask.
    const auto none = FileManagerDirectoryLocations::findOrCreateDirectory(base::SearchPathDirectory::Caches,
                                                                           base::LocalDomainMask, std::nullopt, &error);
    EXPECT_EQ(none, std::nullopt);
    EXPECT_EQ(error.domain, "DirectoryLocationDomain");
    EXPECT_EQ(error.userInfo["NSSearchPathDirectory"].intValue(), 13);
    EXPECT_EQ(error.userInfo["NSSearchPathDomainMask"].intValue(), 2);
}

TEST_F(ExtensionsTest, AFolderThatCannotBeMadeReportsTheCreationError)
{
    // A regular file takes the name that the component needs as a folder, so "file/sub" cannot be
    // created. The temporary stream is closed at the end of this statement, before the call runs.
    // The data directory must already exist, since a stream creates no folders.
    std::ofstream(tempDir() / "data" / "file") << "x";
    FileManagerDirectoryLocations::Error error;
    EXPECT_EQ(FileManagerDirectoryLocations::findOrCreateDirectory(base::SearchPathDirectory::ApplicationSupport,
                                                                   base::UserDomainMask, std::string("file/sub"),
                                                                   &error),
              std::nullopt);
    EXPECT_NE(error.code, 0);
    // The domain must differ from the one used when no location is found, so a caller can tell a
    // failed search from a failed creation.
    EXPECT_NE(error.domain, "DirectoryLocationDomain");
}

TEST_F(ExtensionsTest, LinkTextsNeedText)
{
    const auto font = ui::Font::systemFontOfSize(12);
    // Empty text gives no string at all, rather than an empty attributed string.
    EXPECT_EQ(AttributedStringExtensions::hyperlinkFromString(std::string(""), font), std::nullopt);
    const auto linked = AttributedStringExtensions::hyperlinkFromString(std::string("Open"), std::string("https://x"), font);
    ASSERT_TRUE(linked.has_value());
    EXPECT_EQ(linked->runs()[0].attributes.link, "https://x");
    // The overload without an address still returns a string, but its run has no link attribute.
    EXPECT_EQ(AttributedStringExtensions::hyperlinkFromString(std::string("Open"), font)->runs()[0].attributes.link,
              std::nullopt);
    // A null font is accepted and stays null in the run; no default font is put in its place.
    const auto plain = AttributedStringExtensions::hyperlinkFromStringWithoutUnderline(std::string("Open"), nullptr);
    EXPECT_EQ(plain->runs()[0].attributes.underlineStyle, std::nullopt);
    EXPECT_EQ(plain->runs()[0].attributes.font, nullptr);
}

// A 20 by 10 image in solid opaque red makes alpha the only thing to look at. With a radius of 4
// the corner squares cover columns 0 to 3 and 16 to 19, so the corner pixels turn clear, while (4,
// 0), the first column past the left corner, stays opaque.
TEST_F(ExtensionsTest, RoundedCornersClearOnlyTheCorners)
{
    auto bitmap = ui::BitmapImageRep::create(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            bitmap->setColorAt(x, y, { 255, 0, 0, 255 });
    const auto image = ui::Image::imageWithBitmap(bitmap);

    const auto rounded = ImageRoundedCorner::roundedCornerImage(image, 4);
    ASSERT_TRUE(rounded && rounded->bitmap());
    EXPECT_EQ(rounded->size().width, 20);
    EXPECT_EQ(rounded->bitmap()->colorAt(0, 0).alpha, 0);
    EXPECT_EQ(rounded->bitmap()->colorAt(19, 9).alpha, 0);
    EXPECT_EQ(rounded->bitmap()->colorAt(10, 5).alpha, 255);
    EXPECT_EQ(rounded->bitmap()->colorAt(4, 0).alpha, 255);
    EXPECT_EQ(image->bitmap()->colorAt(0, 0).alpha, 255) << "the source is not changed";

    const auto square = ImageRoundedCorner::roundedCornerImage(image, 0);
    // A radius of 0 leaves the pixels as they were, and a null image gives null back.
    EXPECT_EQ(square->bitmap()->bitmapData(), image->bitmap()->bitmapData());
    EXPECT_EQ(ImageRoundedCorner::roundedCornerImage(nullptr, 3), nullptr);
}

TEST_F(ExtensionsTest, TheLoginHelperKeepsASavedPasswordUntilTheUserTypes)
{
    auto holder = VMVelaUsLoginHelper::create();
    EXPECT_FALSE(holder->shouldUseOriginalPassword());
    holder->beginWithPassword("saved");
    EXPECT_TRUE(holder->shouldUseOriginalPassword());
    // Typing drops the saved password as well as the flag, so the old text cannot be sent once the
    // user has begun to edit.
    holder->onPasswordChangedByUser();
    EXPECT_FALSE(holder->shouldUseOriginalPassword());
    EXPECT_EQ(holder->loginPassword(), "");
    holder->beginWithPassword("saved");
    // Beginning again with an empty password undoes the earlier one: the holder counts as not
    // initialized, although it held "saved" just before.
    holder->beginWithPassword("");
    EXPECT_FALSE(holder->isInitialized());
}

TEST_F(ExtensionsTest, DialCodeTablesAreSortedByNameAndSkipEmptyEntries)
{
    base::Locale::setCurrentLocale(base::Locale("en_US"));
    // Five entries give three rows, since the one without a dial code and the one without a
    // country code are left out. Rows follow the displayed name, which is why the locale is set
    // first: the input order HK, DE, AT becomes Austria, Germany, Hong Kong.
    const auto table = VMLarkspanCodeHelper::countryTableForCodes(
        { { "HK", "852" }, { "DE", "49" }, { "US", "" }, { "", "1" }, { "AT", "43" } });
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0]["countryName"].stringValue(), "Austria");
    EXPECT_EQ(table[1]["countryName"].stringValue(), "Germany");
    EXPECT_EQ(table[2]["countryName"].stringValue(), "Hong Kong");
    EXPECT_EQ(table[2]["flag"].stringValue(), "HK");
    EXPECT_EQ(table[2]["dialcode"].stringValue(), "852");

    auto helper = VMLarkspanCodeHelper::create();
    EXPECT_FALSE(helper->initCountryCode()) << "no application interface: no dial codes";
    EXPECT_TRUE(helper->countryTable().empty());
}

TEST_F(ExtensionsTest, TheInviteHookStartsOnChina)
{
    auto button = ui::Button::create();
    // The hook works on a button that already exists and sets its tag and title together, so both
    // are checked.
    initPSOCountryFlagButton(*button);
    EXPECT_EQ(button->tag(), 86);
    EXPECT_EQ(button->title(), "China");
}

// The hangout item refuses to become the main window, also after it has been made invisible in
// sharing.
TEST_F(ExtensionsTest, HangoutPanelsArePanels)
{
    auto panel = VMHangoutWindowItem::create({ 0, 0, 100, 50 }, 0);
    panel->invisibleInSharing();
    EXPECT_FALSE(panel->canBecomeMainWindow());
}

} // namespace
