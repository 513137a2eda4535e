// The contact, group, public-room and subscription models.
#include <gtest/gtest.h>

#include "base/ValueTransformer.h"
#include "business/ITNIMSubscription.h"
#include "business/IVelaGroup.h"
#include "business/PublicRoomRecords.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAvatarLoader.h"
#include "MessengerTestSupport.h"
#include "messaging/VMPublicRoomInfo.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/VPFriendAvatarTransformer.h"
#include "messaging/VPIMSubscriptionAdapter.h"
#include "sim/SimContactItems.h"
#include "sim/SimGroup.h"
#include "ui/Image.h"

namespace ptui::test {
namespace {

using ContactModelsTest = MessengerFacadeTest;

// A null source gives a blank copy whose public fields a test can fill directly, without setting
// up a simulated contact.
std::shared_ptr<VMBuddyAdapter> buddyCopy()
{
    return VMBuddyAdapter::initWithVelaBuddy(nullptr);
}

TEST_F(ContactModelsTest, ABlankEntryAndAnEntryFromAContact)
{
    auto blank = VPFriend::init();
    // A new entry has its own presence defaults and empty texts, except for the email, which
    // starts as nil. A null contact, by contrast, gives no entry at all, so callers of
    // initWithBuddy have to check for null.
    EXPECT_EQ(blank->presence(), 6);
    EXPECT_EQ(blank->customPresence(), 3);
    EXPECT_EQ(blank->JID(), "");
    EXPECT_EQ(blank->friendName(), "");
    EXPECT_EQ(blank->statusInfo(), "");
    EXPECT_EQ(blank->email(), std::nullopt);
    EXPECT_EQ(VPFriend::initWithBuddy(nullptr), nullptr);

    // The name falls back from the screen name to the email and then to an empty text; an empty
    // screen name counts as missing. The desktop shows as online when its flag is set, or when
    // presence is 3 and mobile is not online: row one qualifies without either flag, row two fails
    // with presence 1, and row three fails because of mobile.
    const struct {
        std::optional<std::string> screenName;
        std::optional<std::string> email;
        int64_t presence;
        bool mobile;
        bool desktop;
        std::string name;
        bool desktopShown;
    } cases[] = {
        { "Ann", "ann@x", 3, false, false, "Ann", true },
        { "", "ann@x", 1, false, false, "ann@x", false },
        { std::nullopt, std::nullopt, 3, true, false, "", false },
        { "Ann", std::nullopt, 2, false, true, "Ann", true },
    };
    for (const auto& c : cases) {
        auto buddy = buddyCopy();
        buddy->m_jID = "ann@x";
        buddy->m_screenName = c.screenName;
        buddy->m_email = c.email;
        buddy->imPresence = c.presence;
        // The value 9 differs from the blank entry's default of 3, so the check on customPresence
        // proves that the status was copied.
        buddy->imPresenceStatus = 9;
        buddy->isMobileOnline = c.mobile;
        buddy->isDesktopOnline = c.desktop;
        auto entry = VPFriend::initWithBuddy(buddy);
        EXPECT_EQ(entry->friendName(), c.name) << c.screenName.value_or("nil");
        EXPECT_EQ(entry->isDesktopOnline(), c.desktopShown) << c.presence << c.mobile << c.desktop;
        EXPECT_EQ(entry->JID(), "ann@x");
        // Both identifiers are filled from the same m_jID.
        EXPECT_EQ(entry->friendId(), "ann@x");
        EXPECT_EQ(entry->customPresence(), 9);
        // Missing texts are not treated alike: the photo URL turns into an empty text, while phone
        // number and email keep nil. Code that reads an entry must handle both forms.
        EXPECT_EQ(entry->photoUrl(), "") << "nil becomes empty";
        EXPECT_EQ(entry->phoneNumber(), std::nullopt) << "nil stays nil";
        EXPECT_EQ(entry->remotePhotoUrl(), std::nullopt) << "not filled from a contact";
        EXPECT_EQ(entry->email(), c.email);
    }
}

TEST_F(ContactModelsTest, ASearchKeyBeginsTheNameTheEmailOrAWordOfTheName)
{
    // The key must be a case-blind prefix of the whole name, of the email or of a single word in
    // the name. "n s" occurs inside "John Smith" but begins none of these, so it fails, while
    // "john smith" begins the whole name. "annabelle" fails against "Ann" because the key may not
    // be longer than the text it begins. A nil or empty key filters nothing out.
    const struct {
        const char* name;
        const char* email;
        std::optional<std::string> key;
        bool matches;
    } cases[] = {
        { "John Smith", "", "jo", true },
        { "Ann Jones", "", "jo", true },
        { "Ann", "jo@x", "jo", true },
        { "John Smith", "", "smi", true },
        { "John Smith", "", "SMI", true },
        { "John Smith", "", "n s", false },
        { "John Smith", "", "john smith", true },
        { "Ann", "a@x", "annabelle", false },
        { "Ann", "a@x", std::nullopt, true },
        { "Ann", "a@x", "", true },
        { "Ann", "a@x", "nn", false },
    };
    for (const auto& c : cases) {
        auto entry = VPFriend::init();
        entry->setFriendName(std::string(c.name));
        entry->setEmail(std::string(c.email));
        EXPECT_EQ(entry->isConformToSearchKey(c.key), c.matches) << c.name << " / " << c.key.value_or("nil");
    }
}

TEST_F(ContactModelsTest, CleanUpDropsTheTextsAndTheTime)
{
    auto entry = VPFriend::init();
    // The phone number and the time start without a value, so they are set first; otherwise the
    // nil checks would pass even if cleanUp did nothing. The JID needs no such step, since it
    // starts as an empty text and must turn into nil.
    entry->setPhoneNumber(std::string("123"));
    entry->setTime(base::Date(5));
    entry->cleanUp();
    EXPECT_EQ(entry->JID(), std::nullopt);
    EXPECT_EQ(entry->phoneNumber(), std::nullopt);
    EXPECT_EQ(entry->time(), std::nullopt);
}

TEST_F(ContactModelsTest, TheAvatarTransformerPassesImagesAndLoadsPaths)
{
    auto transformer = VPFriendAvatarTransformer::create();
    EXPECT_EQ(VPFriendAvatarTransformer::transformedValueClass(), "Image");
    EXPECT_TRUE(transformer->transformedValue(base::Value()).isNull());
    auto image = ui::Image::placeholderNamed("face", ui::Size(4, 4));
    // An image goes in and the same object must come out, which the pointer comparison checks; an
    // equal copy would fail.
    const base::Value imageValue(image);
    EXPECT_EQ(transformer->transformedValue(imageValue).objectAs<ui::Image>(), image) << "unchanged";

    const auto fallback = transformer->transformedValue(base::Value(std::string("/no/such/picture.png")));
    // Whether the default avatar can be loaded depends on where the test runs, so the expectation
    // asks the loader the same question instead of fixing one outcome.
    EXPECT_EQ(fallback.isNull(), VPAvatarLoader::normalImage(std::string("/no/such/picture.png")) == nullptr)
        << "a bad path gives the default avatar, or nil when that does not load either";

    // The transformer is registered under the constant but looked up by the literal text, so this
    // also pins the value of kName. Changing the constant would break lookups that spell the name
    // out.
    base::ValueTransformer::setValueTransformer(transformer, VPFriendAvatarTransformer::kName);
    EXPECT_EQ(base::ValueTransformer::valueTransformerForName("VPFriendAvatarTransformer"), transformer);
}

// Owns one simulated group for the length of a scope. The cases build a fresh one each time, so
// members and answers set for one row cannot leak into the next. The reference from group() is
// valid only while the snapshot lives.
class GroupSnapshot {
public:
    explicit GroupSnapshot(sim::SimBusinessLayer& layer)
        : m_group(layer.calls(), "group")
    {
    }
    sim::SimGroup& group() { return m_group; }

private:
    sim::SimGroup m_group;
};

TEST_F(ContactModelsTest, AGroupCopyPutsTheOwnerFirst)
{
    std::vector<sim::SimBuddy*> people;
    for (const char* jid : { "one@x", "two@x", "owner@x", "four@x" })
        people.push_back(&contact(jid, jid));
    // A name that differs from the JID lets the owner-name check at the end tell the two apart.
    people[0]->setAnswer(&IVelaBuddy::GetScreenName, QorString("First"));

    // An owner among the members moves to the front and the others keep their relative order. An
    // owner who is not a member changes nothing.
    const struct {
        const char* owner;
        std::vector<std::string> order;
    } cases[] = {
        { "owner@x", { "owner@x", "one@x", "two@x", "four@x" } },
        { "elsewhere@x", { "one@x", "two@x", "owner@x", "four@x" } },
    };
    for (const auto& c : cases) {
        GroupSnapshot snapshot(layer());
        // The null in the middle must be skipped, which leaves four members at positions 0 to 3.
        // If it were kept, position 4 would hold "four@x" and the check past the end would fail.
        snapshot.group().setMembers({ people[0], people[1], nullptr, people[2], people[3] });
        snapshot.group().setAnswer(&IVelaGroup::GetOwnerJID, QorString(c.owner));
        auto copy = VMSessionGroupAdapter::initWithSessionGroup(&snapshot.group());
        std::vector<std::string> order;
        for (const auto& member : copy->getBuddies())
            order.push_back(member->m_jID.value_or("nil"));
        EXPECT_EQ(order, c.order) << c.owner;
        EXPECT_EQ(copy->getBuddyIDs(), c.order);
        EXPECT_EQ(copy->getBuddyAt(4), nullptr) << "past the end";
    }
    // The owner is not among the members here, so nobody moves and people[0] stays in front.
    // getOwnerName reads that first position, so its answer is the real owner's name only when the
    // owner is a member.
    GroupSnapshot stranger(layer());
    stranger.group().setMembers({ people[0], people[1] });
    stranger.group().setAnswer(&IVelaGroup::GetOwnerJID, QorString("elsewhere@x"));
    EXPECT_EQ(VMSessionGroupAdapter::initWithSessionGroup(&stranger.group())->getOwnerName(), "First")
        << "the first member's name, not the owner's";
}

TEST_F(ContactModelsTest, MembershipAndAdminshipOfTheUser)
{
    // The user's JID has to be known to the messenger, because adminship and the count of others
    // are judged against it.
    messenger().setMyself("me@x");
    auto& me = contact("me@x", "Me");
    auto& other = contact("o@x", "Other");
    const struct {
        std::vector<IVelaBuddy*> members;
        bool flag;
        const char* owner;
        std::vector<QorString> admins;
        // With members present this follows the group's own flag. An empty member list counts as
        // being in the group even though the flag says no, as row one shows.
        bool inGroup;
        // Being the owner is enough, and so is having one's JID among the admins. An empty admin
        // entry beside it does no harm, and someone else's JID does not count.
        bool admin;
        // Members less the user: { me, other } gives 1, { other } also gives 1 because there is
        // nobody to subtract, and an empty list gives 0 rather than wrapping around below zero.
        size_t others;
    } cases[] = {
        { {}, false, "o@x", {}, true, false, 0 },
        { { &other }, false, "o@x", {}, false, false, 1 },
        { { &me, &other }, true, "me@x", {}, true, true, 1 },
        { { &me, &other }, true, "o@x", { "", "me@x" }, true, true, 1 },
        { { &me, &other }, true, "o@x", { "x@x" }, true, false, 1 },
    };
    for (const auto& c : cases) {
        GroupSnapshot snapshot(layer());
        snapshot.group().setMembers(c.members);
        snapshot.group().setAnswer(&IVelaGroup::AmIInGroup, c.flag);
        snapshot.group().setAnswer(&IVelaGroup::GetOwnerJID, QorString(c.owner));
        snapshot.group().setAnswer(&IVelaGroup::GetAdmins, c.admins);
        auto copy = VMSessionGroupAdapter::initWithSessionGroup(&snapshot.group());
        EXPECT_EQ(copy->amIInGroup(), c.inGroup) << c.owner << " " << c.members.size();
        EXPECT_EQ(copy->amIAdmin(), c.admin) << c.owner << " " << c.admins.size();
        EXPECT_EQ(copy->getBuddyCountWithoutMyself(), c.others);
    }
}

TEST_F(ContactModelsTest, AGroupCopyTakesEveryFlagAndANullGroupGivesAnEmptyOne)
{
    GroupSnapshot snapshot(layer());
    auto& group = snapshot.group();
    group.setAnswer(&IVelaGroup::GetGroupID, QorString("g@conference.x"));
    group.setAnswer(&IVelaGroup::IsForceE2E, true);
    group.setAnswer(&IVelaGroup::IsSearchable, true);
    group.setAnswer(&IVelaGroup::IsRestrictSameOrg, true);
    group.setAnswer(&IVelaGroup::IsPublicRoom, true);
    group.setAnswer(&IVelaGroup::IsNewMUC, true);
    // The option bits are passed on as one number, without being split or masked.
    group.setAnswer(&IVelaGroup::GetOptionFlags, 0x24u);
    auto copy = VMSessionGroupAdapter::initWithSessionGroup(&group);
    EXPECT_EQ(copy->getGroupID(), "g@conference.x");
    // The group was given no name, and the copy reports that as nil, not as an empty text.
    EXPECT_EQ(copy->getGroupName(), std::nullopt);
    EXPECT_TRUE(copy->isForceE2E());
    EXPECT_TRUE(copy->isSearchableGroup());
    EXPECT_TRUE(copy->isRestrictSameorg());
    // The public flag leaves both isPrivateRoom and isRoom false, so isRoom cannot be used as a
    // test for rooms of either kind.
    EXPECT_TRUE(copy->isPublicRoom());
    EXPECT_FALSE(copy->isPrivateRoom());
    EXPECT_FALSE(copy->isRoom());
    EXPECT_TRUE(copy->isNewMUC());
    EXPECT_EQ(copy->flag(), 0x24u);

    // A null group still gives an object, unlike VPFriend::initWithBuddy, which returns null. Its
    // texts are nil, its admin list is empty and its flags are 0, so a caller cannot detect the
    // missing group by a null check.
    auto empty = VMSessionGroupAdapter::initWithSessionGroup(nullptr);
    EXPECT_EQ(empty->getGroupID(), std::nullopt);
    EXPECT_EQ(empty->getOwnerName(), std::nullopt);
    EXPECT_TRUE(empty->m_gAdmins.empty());
    EXPECT_EQ(empty->flag(), 0u);
}

TEST_F(ContactModelsTest, APublicRoomKeepsItsNonEmptyTextsAndStartsUnselected)
{
    // An empty owner name in the record becomes nil, so readers have one form of "no name" to
    // handle.
    const struct {
        const char* owner;
        std::optional<std::string> ownerName;
    } cases[] = { { "", std::nullopt }, { "Olga", "Olga" } };
    for (const auto& c : cases) {
        PublicRoomInfo_s record;
        record.roomName = "Lobby";
        record.roomJID = "lobby@conference.x";
        // The value needs more than eight bits, so a copy through a narrower field would lose the
        // upper part and fail the check below.
        record.flag = 0x104;
        record.memberCount = 42;
        record.ownerName = c.owner;
        auto room = VMPublicRoomInfo::initWithVelaRoom(record);
        EXPECT_EQ(room->ownerName(), c.ownerName);
        EXPECT_EQ(room->groupName(), "Lobby");
        EXPECT_EQ(room->jid(), "lobby@conference.x");
        EXPECT_EQ(room->flag(), 0x104u);
        EXPECT_EQ(room->memberCount(), 42);
        EXPECT_FALSE(room->isSelected());
    }
}

TEST_F(ContactModelsTest, ASubscriptionIsReadThroughItsRequest)
{
    // Without a subscription the adapter still exists and answers nil for the texts and 0 for the
    // type.
    auto none = VPIMSubscriptionAdapter::initWithIMSubscription(nullptr);
    EXPECT_EQ(none->getJid(), std::nullopt);
    EXPECT_EQ(none->getBuddySN(), std::nullopt);
    EXPECT_EQ(none->getSubscriptiontype(), 0);

    // No answers are set yet, so the subscription itself exists but has an empty JID, which the
    // adapter must turn into nil.
    sim::SimIMSubscription subscription(layer().calls(), "subscription");
    auto empty = VPIMSubscriptionAdapter::initWithIMSubscription(&subscription);
    EXPECT_EQ(empty->getJid(), std::nullopt) << "an empty JID";
    subscription.setAnswer(&ITNIMSubscription::GetJID, QorString("ann@x"));
    subscription.setAnswer(&ITNIMSubscription::GetBuddyScreenName, QorString("Ann"));
    subscription.setAnswer(&ITNIMSubscription::GetSubscriptionType, 2);
    auto adapter = VPIMSubscriptionAdapter::initWithIMSubscription(&subscription);
    // The adapter hands back the very pointer it was given, not a copy, so the subscription has to
    // outlive any use of it through the adapter.
    EXPECT_EQ(adapter->getIMSubscription(), &subscription);
    EXPECT_EQ(adapter->getJid(), "ann@x");
    EXPECT_EQ(adapter->getBuddySN(), "Ann");
    EXPECT_EQ(adapter->getSubscriptiontype(), 2);
}

} // namespace
} // namespace ptui::test
