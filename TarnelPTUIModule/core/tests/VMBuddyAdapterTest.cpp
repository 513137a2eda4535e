// Contact copies and the older buddy item on the module brought up over the
// simulated messenger.
#include <gtest/gtest.h>

#include "business/ITTNBuddyItem.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMBuddyGroupAdapter.h"
#include "core/VPPTBuddyItemAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimBuddyGroup.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Buddy = IVelaBuddy;

// Checks how contacts, groups and the older buddy items of the simulated messenger look through
// their adapters. For contacts and groups a test sets the answers first and then makes the copy it
// examines; the older item is changed after its adapter exists, and the adapter has to show the
// new values. Adapters made from a null source are covered as well: they exist and give absent or
// zero values.
class VMBuddyAdapterTest : public PreMeetingTest {
protected:
    sim::SimBuddy& buddy(const char* jid) { return ptApp().messenger().addBuddy(jid); }
};

TEST_F(VMBuddyAdapterTest, AScreenNameFallsBackToTheEmailAndNeitherIsEverNil)
{
    // The name wins when there is one, and the email stands in for an empty name. With both empty
    // the texts are "" and still present, never nullopt.
    const struct {
        const char* screenName;
        const char* email;
        std::string shownName;
        std::string shownEmail;
    } cases[] = {
        { "Ann", "ann@x", "Ann", "ann@x" },
        { "", "ann@x", "ann@x", "ann@x" },
        { "", "", "", "" },
    };
    for (const auto& c : cases) {
        auto& item = buddy("a@x");
        item.setAnswer(&Buddy::GetScreenName, QorString(c.screenName));
        item.setAnswer(&Buddy::GetEmail, QorString(c.email));
        auto copy = VMBuddyAdapter::initWithVelaBuddy(&item);
        EXPECT_EQ(copy->getScreenName(), c.shownName) << c.screenName << "/" << c.email;
        EXPECT_EQ(copy->getEmail(), c.shownEmail);
        EXPECT_EQ(copy->title(), c.shownName);
        // The first name was never answered and comes out as nullopt, while detail() is an empty
        // string; callers have to keep the two apart.
        EXPECT_EQ(copy->getFirstName(), std::nullopt);
        EXPECT_EQ(copy->detail(), "");
    }
}

TEST_F(VMBuddyAdapterTest, PresenceIsAdjustedForPhonesAndGivesThePickersStatus)
{
    // Presence 0 with mobile 1 is raised to 3 but does not count as desktop online, so the status
    // is 1; mobile 2 has no such effect and leaves 0 and status 2. Presence 3 counts as desktop
    // online even when the desktop answer is false, unless mobile is 1: { 3, 0, false } gives
    // status 0 and { 3, 1, false } gives 1. Presence 7 follows the desktop answer, giving 0 with
    // it and 1 without.
    const struct {
        int32_t presence;
        int32_t mobile;
        bool desktop;
        int64_t imPresence;
        bool desktopOnline;
        uint32_t status;
    } cases[] = {
        { 0, 1, false, 3, false, 1 },
        { 0, 0, false, 0, false, 2 },
        { 0, 2, false, 0, false, 2 },
        { 3, 0, false, 3, true, 0 },
        { 3, 1, false, 3, false, 1 },
        { 1, 0, false, 1, false, 5 },
        { 2, 0, true, 2, true, 3 },
        { 4, 0, false, 4, false, 4 },
        { 7, 0, true, 7, true, 0 },
        { 7, 0, false, 7, false, 1 },
    };
    for (const auto& c : cases) {
        auto& item = buddy("p@x");
        item.setAnswer(&Buddy::GetPresence, c.presence);
        item.setAnswer(&Buddy::IsMobileOnline, c.mobile);
        item.setAnswer(&Buddy::IsDesktopOnline, c.desktop);
        auto copy = VMBuddyAdapter::initWithVelaBuddy(&item);
        EXPECT_EQ(copy->imPresence, c.imPresence) << c.presence << " " << c.mobile << " " << c.desktop;
        EXPECT_EQ(copy->isDesktopOnline, c.desktopOnline) << c.presence << " " << c.mobile << " " << c.desktop;
        // Different inputs share a status, for example 0 for presence 3 and for presence 7 with a
        // desktop, so the two fields above are checked as well.
        EXPECT_EQ(copy->status(), c.status) << c.presence << " " << c.mobile << " " << c.desktop;
    }
}

TEST_F(VMBuddyAdapterTest, WhetherAContactIsABuddyIsAskedOfTheMessenger)
{
    auto& item = buddy("friend@x");
    ptApp().messenger().setMyBuddies({ "friend@x" });
    EXPECT_TRUE(VMBuddyAdapter::initWithVelaBuddy(&item)->isBuddy);
    // The messenger is asked by jid, with 1 for both remaining arguments.
    EXPECT_EQ(calls().last(&IVelaMessenger::IsMyBuddy).arguments, std::tuple(QorString("friend@x"), 1, 1));

    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    // Drops the query made by the first copy, so the count below speaks only of the copy made
    // without a messenger. That copy has to answer false without asking.
    calls().clear();
    EXPECT_FALSE(VMBuddyAdapter::initWithVelaBuddy(&item)->isBuddy);
    EXPECT_EQ(calls().count(&IVelaMessenger::IsMyBuddy), 0u);
}

TEST_F(VMBuddyAdapterTest, AContactWithANameIsPicturedByItsInitials)
{
    auto& item = buddy("ann@x");
    item.setAnswer(&Buddy::GetScreenName, QorString("Ann Lee"));
    auto image = VMBuddyAdapter::initWithVelaBuddy(&item)->image();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isValid());
    EXPECT_EQ(image->size(), ui::Size(40, 40));

    EXPECT_EQ(VMBuddyAdapter::initWithVelaBuddy(&buddy("x@x"))->image(), nullptr)
        << "no name: the avatar loader's default, which answers nil until it is built";
    // A null buddy still gives an adapter that can be called; its jid is absent.
    EXPECT_EQ(VMBuddyAdapter::initWithVelaBuddy(nullptr)->getJid(), std::nullopt);
}

TEST_F(VMBuddyAdapterTest, AGroupSkipsMembersItCannotGive)
{
    sim::SimBuddyGroup group(layer().calls(), "group");
    group.setAnswer(&IVelaBuddyGroup::GetGroupName, QorString("Friends"));
    group.setAnswer(&IVelaBuddyGroup::CanEdit, true);
    // The null in the middle is dropped and the rest close up, so "b@x" moves from index 2 to
    // index 1 and the count is 2.
    group.setMembers({ &buddy("a@x"), nullptr, &buddy("b@x") });

    auto copy = VMBuddyGroupAdapter::initWithBuddyGroup(&group);

    EXPECT_EQ(copy->getGroupName(), "Friends");
    // No id was answered, so it is absent and not an empty string.
    EXPECT_EQ(copy->getGroupID(), std::nullopt);
    EXPECT_TRUE(copy->canEdit());
    ASSERT_EQ(copy->getBuddyCount(), 2u);
    EXPECT_EQ(copy->getBuddyAt(1)->getJid(), "b@x");
    EXPECT_EQ(copy->getBuddyCountWithoutMyself(), 2u) << "without a messenger facade every member counts";
    // For a null group the list itself is absent, which callers have to tell from a group with an
    // empty list.
    EXPECT_FALSE(VMBuddyGroupAdapter::initWithBuddyGroup(nullptr)->getBuddies().has_value());
}

TEST_F(VMBuddyAdapterTest, TheOlderBuddyItemIsReadAtEachCall)
{
    auto& item = ptApp().buddyHelper().addBuddyItem("old@x");
    item.setAnswer(&ITTNBuddyItem::GetProfileUrl, QorString("https://p/old"));
    auto adapter = VPPTBuddyItemAdapter::initWithBuddyItem(&item);

    EXPECT_EQ(adapter->getProfileUrl(), "https://p/old");
    EXPECT_EQ(adapter->getPictureUrl(), std::nullopt);
    EXPECT_FALSE(adapter->isOnline());
    // Changed after the adapter was made: the same adapter said offline just above and has to say
    // online now, so it may not keep earlier answers.
    item.setAnswer(&ITTNBuddyItem::IsOnline, true);
    item.setAnswer(&ITTNBuddyItem::GetPresence, 3);
    EXPECT_TRUE(adapter->isOnline());
    EXPECT_EQ(adapter->getPresence(), 3);

    // Without an item the texts are nullopt and the numbers 0.
    auto empty = VPPTBuddyItemAdapter::initWithBuddyItem(nullptr);
    EXPECT_EQ(empty->getJid(), std::nullopt);
    EXPECT_EQ(empty->getPresence(), 0);
}

} // namespace
} // namespace ptui::test
