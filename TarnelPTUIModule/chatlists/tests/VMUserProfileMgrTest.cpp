// The contact profile card: where it goes beside the avatar, what it says
// for whom, how a downloaded profile refills it, what its live parts do and
// when it closes.
#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaMessenger.h"
#include "chatlists/VMUserProfileInfo.h"
#include "chatlists/tests/ProfileCardTestSupport.h"
#include "messaging/VPFriend.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

class VMUserProfileMgrTest : public ProfileCardTest {
protected:
    // A profile as the messaging sink posts it.
    static void download(const std::shared_ptr<VMUserProfileInfo>& profile)
    {
        base::NotificationCenter::defaultCenter()->post(
            VMUserProfileMgr::kUserProfileDownloaded, {},
            base::Dictionary { { "requestID", base::Value("r1") }, { "result", base::Value(0) }, { "VMUserProfileInfo", profile } });
    }
    // The mail address is the same for each profile, so two of them differ only in what the caller
    // passes.
    static std::shared_ptr<VMUserProfileInfo> profileOf(const std::string& jid, const std::string& name, const std::string& pmn)
    {
        auto profile = VMUserProfileInfo::create();
        profile->setPeerJid(jid);
        profile->setName(name);
        profile->setEmail("ann@example.com");
        profile->setPmn(pmn);
        return profile;
    }
};

TEST_F(VMUserProfileMgrTest, TheRunningChatManagerMakesTheCardAndItShowsBesideTheAvatar)
{
    // The second argument makes the person a known contact. A stranger's card asks for no profile,
    // so the last check below needs it true.
    add(ann(), true);
    show(kAnn);
    EXPECT_TRUE(cards().isProfileWndVisible());
    EXPECT_TRUE(card().isKeyWindow());
    EXPECT_EQ(cards().currentProfileWndJid(), kAnn);
    EXPECT_EQ(cards().avatarRect(), kAvatar);
    EXPECT_EQ(calls().last(&IVelaMessenger::GetUserProfile).arg<0>(), QorString(kAnn)) << "a contact's profile is asked for";
}

TEST_F(VMUserProfileMgrTest, TheCardHangsFromTheAvatarAndStaysOnTheScreen)
{
    struct Case {
        const char* what;
        ui::Rect avatar;
        ui::Point origin; // of a 300 x 120 card
    };
    // Origins are bottom-left. In the first row the card starts at 100 + 40 = 140, and its top
    // hangs from the avatar's bottom at 500, giving 500 - 120 = 380. In the second the right end
    // sits at the avatar's middle, 1320, so x is 1320 - 300 = 1020. In the third 120 + 60 = 180 is
    // more than 150, so the card's bottom takes the avatar's y.
    const Case cases[] = {
        { "room right and below: top-left at the avatar's bottom-right", { 100, 500, 40, 40 }, { 140, 380 } },
        { "past the right edge: ends at the avatar's middle", { 1300, 500, 40, 40 }, { 1020, 380 } },
        { "too low (120 + 60 > 150): bottom level with the avatar's", { 100, 150, 40, 40 }, { 140, 150 } },
        { "bottom right corner: both", { 1300, 100, 40, 40 }, { 1020, 100 } },
    };
    // A name alone keeps the text short, so the card stays at its least height of 120, which the
    // expected origins are worked out with.
    add({ kAnn, "Ann" }, true);
    for (const auto& c : cases) {
        show(kAnn, c.avatar);
        EXPECT_EQ(card().frame(), ui::Rect(c.origin, { 300, 120 })) << c.what;
    }
}

TEST_F(VMUserProfileMgrTest, TheCardSaysWhatItKnowsOfWhom)
{
    struct Case {
        const char* what;
        ProfileCardPerson person;
        bool known;
        std::string text;
    };
    // The paragraph separator ends each line of the card's text, the last one included.
    const std::string P = "\u2029";
    const Case cases[] = {
        { "a stranger: name and \"Not a contact\" only", ann(), false, "Ann Lee" + P + "Not a contact" + P },
        { "a contact: every line", ann(), true,
          "Ann Lee" + P + "In the lab" + P + "ann@example.com" + P + "(+1) 555 0100" + P + "4155550163(Internal)" + P
              + "Personal Link" + P + "www.vela.us/ann.lee" + P },
        { "a link of 5 characters after its scheme is not shown", { kAnn, "Ann", "", "", "", "", "https://abc" }, true,
          "Ann" + P },
        { "a country code with its plus", { kAnn, "Ann", "", "+44", "20 7946" }, true, "Ann" + P + "(+44) 20 7946" + P },
        { "no phone: the internal number has no line above", { kAnn, "Ann", "", "", "", "77" }, true,
          "Ann" + P + "77(Internal)" + P },
    };
    for (const auto& c : cases) {
        add(c.person, c.known);
        // Clears the call log so that the count below covers this row's card only.
        calls().clear();
        show(kAnn);
        EXPECT_EQ(text(), c.text) << c.what;
        EXPECT_EQ(calls().count(&IVelaMessenger::GetUserProfile), c.known ? 1u : 0u) << c.what;
        EXPECT_EQ(card().frame().size.width, 300) << c.what;
        // The text ends with a separator, so splitting gives one empty part too many: a name and
        // its separator give 2 parts, hence 1 line.
        const size_t lines = base::componentsSeparatedByString(c.text, P).size() - 1;
        if (lines <= 2) {
            EXPECT_EQ(card().frame().size.height, 120) << c.what << ": a short text";
        }
        // An empty range means there is nothing to click in the text, whatever details the record
        // holds.
        if (!c.known) {
            for (base::Range live : { view().emailRange(), view().linkRange(), view().sipPhoneRange() })
                EXPECT_EQ(live.length, 0u) << "a stranger's card has nothing live";
        }
    }
}

TEST_F(VMUserProfileMgrTest, ALongTextMakesTheCardTallerNeverWider)
{
    ProfileCardPerson person = ann();
    // 200 characters without a space cannot fit on one line of a 300-point card, so the text must
    // wrap.
    person.status = std::string(200, 'x');
    add(person, true);
    show(kAnn);
    EXPECT_EQ(card().frame().size.width, 300);
    EXPECT_GT(card().frame().size.height, 120);
    // The top edge is what stays fixed, so the extra height goes downwards.
    EXPECT_EQ(card().frame().maxY(), kAvatar.origin.y) << "still hanging from the avatar";
}

TEST_F(VMUserProfileMgrTest, AnEqualProfileChangesNothingAndADifferentOneRefillsTheShownCard)
{
    add(ann(), true);
    show(kAnn);
    auto first = profileOf(kAnn, "Ann Lee", "111");
    download(first);
    // The comparison is by pointer, so the checks below can tell a kept record from an equal new
    // one.
    ASSERT_EQ(cards().cachedProfile(kAnn), first);
    const base::Range email = base::rangeOfString(text(), "ann@example.com");
    // The selection is made before any refill, to see whether it survives one.
    view().textView()->setSelectedRange(email);

    download(profileOf(kAnn, "Ann Lee", "222"));
    EXPECT_EQ(cards().cachedProfile(kAnn), first) << "only the meeting number differs: ignored";

    // The name grows from 7 to 36 characters. That pushes the mail address along, so a selection
    // kept by its old offset would cover other text.
    auto renamed = profileOf(kAnn, "Dr Ann Lee-Moreau of the Harbour Lab", "222");
    download(renamed);
    EXPECT_EQ(cards().cachedProfile(kAnn), renamed);
    // rfind() with position 0 only matches at the start, so this checks that the card's text
    // begins with the new name.
    EXPECT_EQ(text().rfind("Dr Ann Lee-Moreau of the Harbour Lab", 0), 0u) << text();
    const base::Range selection = view().textView()->selectedRange();
    EXPECT_EQ(base::substringWithRange(text(), selection), "ann@example.com") << "the selection is kept";
    EXPECT_EQ(card().frame().origin.x, kAvatar.maxX());
    // A window's origin is its bottom-left corner, so a taller card needs a new y to keep its top
    // at the avatar.
    EXPECT_EQ(card().frame().maxY(), kAvatar.origin.y) << "placed again for its new height";

    download(nullptr);
    EXPECT_EQ(cards().cachedProfile(kAnn), renamed) << "a post without a record is ignored";
}

TEST_F(VMUserProfileMgrTest, TheInternalNumberDialsOnlyWhenNoCallRuns)
{
    add(ann(), true);
    struct Case {
        bool inCall;
        bool dials;
    };
    for (const Case c : { Case { true, false }, Case { false, true } }) {
        sip->inCall = c.inCall;
        show(kAnn);
        // Made after the card is shown and anew for each case, so it records only what the click
        // posts.
        base::test::NotificationRecorder dialled({ VMUserProfileView::kDialInMeetingNotification });
        const ui::Point number = onCardText(view().sipPhoneRange());
        // The pointer is moved onto the number before the click, as it would be on a real screen.
        pointerOnCard(number);
        click(cards().profileWindow(), number);
        // An assert, because the first notification is read below and must exist.
        ASSERT_EQ(dialled.count(), c.dials ? 1u : 0u) << c.inCall;
        // Dialling closes the card, and a click that is turned down leaves it open.
        EXPECT_EQ(cards().isProfileWndVisible(), !c.dials) << c.inCall;
        if (c.dials) {
            // The list is kept in a local so that the reference to its user info stays valid for
            // the checks.
            const auto posted = dialled.notifications();
            const base::Dictionary& info = *posted.front().userInfo();
            // The bare number is posted, without the "(Internal)" that the card shows after it.
            EXPECT_EQ(info.find("wparam")->stringValue(), "4155550163");
            EXPECT_EQ(info.find("lparam")->stringValue(), "");
        }
    }
}

TEST_F(VMUserProfileMgrTest, OnlyWebAndMailAddressesOfTheCardOpen)
{
    struct Case {
        const char* email;
        const char* link;
        std::vector<std::string> opened;
    };
    // The rows mix good and refused addresses: in the second the mail address still opens although
    // the link does not, so each one is judged by itself.
    const Case cases[] = {
        { "ann@example.com", "https://www.vela.us/ann", { "mailto:ann@example.com", "http://www.vela.us/ann" } },
        { "ann@example.com", "javascript:alert(document.cookie)", { "mailto:ann@example.com" } },
        { "file:///etc/passwd", "file:///etc/hosts", {} },
    };
    for (const auto& c : cases) {
        add({ kAnn, "Ann", c.email, "", "", "", c.link }, true);
        show(kAnn);
        opened.clear();
        // Mail first, then link, which is the order `opened` is compared in.
        for (base::Range range : { view().emailRange(), view().linkRange() }) {
            // A refused address is still live text on the card. It is turned down at the click,
            // not when the text is built.
            ASSERT_GT(range.length, 0u) << c.email;
            const ui::Point at = onCardText(range);
            pointerOnCard(at);
            click(cards().profileWindow(), at);
        }
        EXPECT_EQ(opened, c.opened) << c.email << " " << c.link;
    }
}

TEST_F(VMUserProfileMgrTest, TheCardStaysWhileThePointerIsOnItOrItsAvatarAndClosesOnceItLeavesBoth)
{
    add(ann(), true);
    show(kAnn);
    pointerAt({ kAvatar.midX(), kAvatar.midY() });
    advance(1.0);
    EXPECT_TRUE(cards().isProfileWndVisible()) << "on the avatar";
    // The middle of a card of the least size, 300 x 120.
    pointerOnCard({ 150, 60 });
    advance(2.0);
    EXPECT_TRUE(cards().isProfileWndVisible()) << "moved onto the card";
    pointerAt({ 900, 700 });
    advance(0.5);
    EXPECT_FALSE(cards().isProfileWndVisible()) << "left both: closed within 0.5 s";
    // Closing also forgets the avatar's place, so it cannot count as hovered later.
    EXPECT_EQ(cards().avatarRect(), ui::Rect());
}

TEST_F(VMUserProfileMgrTest, LeavingTheAvatarClosesTheCardAFewTenthsLaterUnlessThePointerIsOnIt)
{
    struct Case {
        const char* what;
        std::optional<std::string> jid;
        bool pointerOnCard;
        bool closes;
    };
    // A request closes the card if it names the card's JID or none at all, unless the pointer is
    // on the card. A request for another JID leaves it alone.
    const Case cases[] = {
        { "its JID, pointer away", std::string(kAnn), false, true },
        { "any card (nil), pointer away", std::nullopt, false, true },
        { "its JID, pointer on the card", std::string(kAnn), true, false },
        { "another JID", std::string("bob@x"), false, false },
    };
    add(ann(), true);
    for (const auto& c : cases) {
        show(kAnn);
        if (c.pointerOnCard)
            pointerOnCard({ 150, 60 });
        else
            pointerAt({ kAvatar.midX(), kAvatar.midY() });
        cards().try2CloseProfileWnd(c.jid);
        if (!c.pointerOnCard)
            pointerAt({ kAvatar.midX(), kAvatar.midY() }); // still over the avatar: does not count here
        // The two steps bracket the delay: the card must still be there after 0.29 s and gone by
        // 0.31 s.
        advance(0.29);
        EXPECT_TRUE(cards().isProfileWndVisible()) << c.what;
        advance(0.02);
        EXPECT_EQ(cards().isProfileWndVisible(), !c.closes) << c.what;
        // Two of the rows leave the card open, so it is closed here to give the next row a fresh
        // start.
        cards().closeProfileWindow();
    }
}

TEST_F(VMUserProfileMgrTest, ACardKeptByThePointerStillClosesOnceThePointerLeaves)
{
    add(ann(), true);
    show(kAnn);
    pointerOnCard({ 150, 60 });
    cards().try2CloseProfileWnd(std::string(kAnn));
    // Well past the delay of about 0.3 s, so the request has been dealt with and the pointer kept
    // the card open.
    advance(1.0);
    ASSERT_TRUE(cards().isProfileWndVisible());
    pointerAt({ 900, 700 });
    // No second request is made. The watch on the pointer has to go on after the first one came to
    // nothing.
    advance(0.5);
    EXPECT_FALSE(cards().isProfileWndVisible());
}

TEST_F(VMUserProfileMgrTest, NothingShowsForAnEmptyOrUnknownJID)
{
    // No JID, an empty one, and one for which no person was added.
    for (const std::optional<std::string>& jid : { std::optional<std::string>(), std::optional<std::string>(""),
                                                   std::optional<std::string>("nobody@x") }) {
        cards().showProfileWindowOnAvatarRect(kAvatar, jid, nullptr);
        EXPECT_FALSE(cards().isProfileWndVisible()) << jid.value_or("nil");
    }
}

TEST_F(VMUserProfileMgrTest, AChangedContactRefillsOnlyItsOwnShownCard)
{
    add(ann(), true);
    show(kAnn);
    auto other = VPFriend::init();
    other->setJID(std::string("bob@x"));
    other->setFriendName(std::string("Bob"));
    // Bob's JID is not the shown one, so his change must not touch Ann's text.
    cards().try2UpdateProfileInfo(other);
    EXPECT_EQ(text().rfind("Ann Lee", 0), 0u);
    auto renamed = VPFriend::init();
    renamed->setJID(std::string(kAnn));
    // This record carries only the JID and the new name, and the name alone is enough to see the
    // card filled again.
    renamed->setFriendName(std::string("Ann Moreau"));
    cards().try2UpdateProfileInfo(renamed);
    EXPECT_EQ(text().rfind("Ann Moreau", 0), 0u);
}

} // namespace
} // namespace ptui::test
