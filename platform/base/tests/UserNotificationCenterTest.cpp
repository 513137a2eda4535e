#include "base/UserNotificationCenter.h"

#include <gtest/gtest.h>

#include "base/RasterImage.h"
#include "base/test/NotificationServerStandIn.h"
#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"

namespace base {
namespace {

// Records the informative text of the notices it is told about, one list per kind of event, so a
// test can check both which notice was meant and that nothing else was reported. The answer to
// shouldPresentNotification comes from a flag the test may flip between deliveries.
class NoticeWatcher final : public UserNotificationCenter::Delegate {
public:
    bool shouldPresentNotification(UserNotificationCenter&, const UserNotification&) override { return presentInFront; }
    void didDeliverNotification(UserNotificationCenter&, const UserNotification& notice) override
    {
        delivered.push_back(notice.informativeText());
    }
    void didActivateNotification(UserNotificationCenter&, const UserNotification& notice) override
    {
        activated.push_back(notice.informativeText());
        // Type and response are copied now, since a later activation of the same notice could
        // change them.
        answers.push_back({ notice.activationType(), notice.response() });
    }
    void didDismissAlert(UserNotificationCenter&, const UserNotification& notice) override
    {
        dismissed.push_back(notice.informativeText());
    }

    struct Answer {
        UserNotification::ActivationType type;
        std::string response;
        // Lets whole vectors of answers be compared in a single expectation.
        bool operator==(const Answer&) const = default;
    };

    // False by default, so a notice delivered with the application in front is not presented
    // unless a test asks for it.
    bool presentInFront { false };
    std::vector<std::string> delivered;
    std::vector<std::string> activated;
    std::vector<Answer> answers;
    std::vector<std::string> dismissed;
};

// Builds a notice with the default sound already set, so a test that wants silence has to clear
// it. With no identifier given, two notices are separate entries and do not replace each other.
std::shared_ptr<UserNotification> notice(std::string text, std::string identifier = {})
{
    auto made = UserNotification::create();
    made->setInformativeText(std::move(text));
    made->setIdentifier(std::move(identifier));
    made->setSoundName(kUserNotificationDefaultSoundName);
    return made;
}

using UserNotificationCenterTest = test::PlatformTest;

TEST_F(UserNotificationCenterTest, DeliveredNoticesAreListedAndTheDelegateIsTold)
{
    auto center = UserNotificationCenter::defaultUserNotificationCenter();
    auto watcher = std::make_shared<NoticeWatcher>();
    center->setDelegate(watcher);
    center->deliverNotification(notice("Ann:Declined the call"));
    // A null notice must be ignored: it adds no entry and makes no call to the delegate, hence the
    // count of one below.
    center->deliverNotification(nullptr);
    ASSERT_EQ(center->deliveredNotifications().size(), 1u);
    EXPECT_EQ(center->deliveredNotifications()[0]->informativeText(), "Ann:Declined the call");
    EXPECT_EQ(center->deliveredNotifications()[0]->soundName(), kUserNotificationDefaultSoundName);
    EXPECT_TRUE(center->deliveredNotifications()[0]->isPresented());
    EXPECT_EQ(watcher->delivered, std::vector<std::string> { "Ann:Declined the call" });
}

TEST_F(UserNotificationCenterTest, ANoticeOfTheSameIdentifierReplacesTheOldOne)
{
    auto center = UserNotificationCenter::defaultUserNotificationCenter();
    center->deliverNotification(notice("first", "chat-1"));
    center->deliverNotification(notice("other", "chat-2"));
    // Replacing is not done in place. The old chat-1 entry leaves the list and the new one goes to
    // the end, so first, other, second ends as other, second.
    center->deliverNotification(notice("second", "chat-1"));
    ASSERT_EQ(center->deliveredNotifications().size(), 2u);
    EXPECT_EQ(center->deliveredNotifications()[0]->informativeText(), "other");
    EXPECT_EQ(center->deliveredNotifications()[1]->informativeText(), "second");
}

TEST_F(UserNotificationCenterTest, InFrontANoticeShowsOnlyWhenTheDelegateSaysSo)
{
    auto center = UserNotificationCenter::defaultUserNotificationCenter();
    auto watcher = std::make_shared<NoticeWatcher>();
    center->setDelegate(watcher);
    // The second argument says that the application is in front, which is when the delegate is
    // asked. The refused notice is still listed; only its presented flag stays false.
    center->deliverNotification(notice("quiet"), true);
    watcher->presentInFront = true;
    center->deliverNotification(notice("shown"), true);
    EXPECT_FALSE(center->deliveredNotifications()[0]->isPresented());
    EXPECT_TRUE(center->deliveredNotifications()[1]->isPresented());
}

TEST_F(UserNotificationCenterTest, RemovingAndActivating)
{
    auto center = UserNotificationCenter::defaultUserNotificationCenter();
    auto watcher = std::make_shared<NoticeWatcher>();
    center->setDelegate(watcher);
    auto kept = notice("kept");
    auto removed = notice("removed");
    center->deliverNotification(kept);
    center->deliverNotification(removed);
    // Removal goes by the notice object. Activating the removed one afterwards must reach nobody,
    // while activating the kept one reports it and leaves it in the list.
    center->removeDeliveredNotification(removed.get());
    center->activate(removed.get());
    center->activate(kept.get());
    ASSERT_EQ(center->deliveredNotifications().size(), 1u);
    EXPECT_EQ(watcher->activated, std::vector<std::string> { "kept" });
    center->removeAllDeliveredNotifications();
    EXPECT_TRUE(center->deliveredNotifications().empty());
}

TEST_F(UserNotificationCenterTest, TheUserClicksAnswersOrClosesANotice)
{
    using Type = UserNotification::ActivationType;
    auto center = UserNotificationCenter::defaultUserNotificationCenter();
    auto watcher = std::make_shared<NoticeWatcher>();
    center->setDelegate(watcher);
    auto chat = notice("chat");
    chat->setHasReplyButton(true);
    auto reminder = notice("reminder", "r1");
    reminder->setHasActionButton(true);
    reminder->setActionButtonTitle("Start");
    reminder->setOtherButtonTitle("Close");
    center->deliverNotification(chat);
    center->deliverNotification(reminder);

    // Only chat has a reply button, so the reply to reminder is dropped and adds no answer. The
    // two entries left are the reply to chat and the button click on reminder, the latter with an
    // empty response.
    center->reply(chat.get(), "on my way");
    center->reply(reminder.get(), "no reply field");
    center->activate(reminder.get(), Type::ActionButtonClicked);
    center->dismiss(reminder.get());
    // The reply button is set so that the only reason left to ignore this notice is that it was
    // never delivered. Its own response must stay empty as well.
    auto stranger = notice("never delivered");
    stranger->setHasReplyButton(true);
    center->reply(stranger.get(), "lost");
    center->dismiss(stranger.get());

    EXPECT_EQ(watcher->activated, (std::vector<std::string> { "chat", "reminder" }));
    EXPECT_EQ(watcher->answers,
              (std::vector<NoticeWatcher::Answer> { { Type::Replied, "on my way" }, { Type::ActionButtonClicked, "" } }));
    EXPECT_EQ(chat->response(), "on my way");
    EXPECT_TRUE(stranger->response().empty());
    EXPECT_EQ(watcher->dismissed, std::vector<std::string> { "reminder" });
    EXPECT_EQ(center->deliveredNotifications().size(), 2u) << "closing an alert leaves the notice delivered";
    EXPECT_EQ(reminder->actionButtonTitle(), "Start");
    EXPECT_EQ(reminder->otherButtonTitle(), "Close");
}

TEST_F(UserNotificationCenterTest, ImagesTravelWithTheNotice)
{
    auto center = UserNotificationCenter::defaultUserNotificationCenter();
    // A bare object with no pixels is enough here, because the test only asks whether the same
    // pointers come back from the list.
    struct Picture final : Object { };
    auto picture = std::make_shared<Picture>();
    auto shown = notice("with a picture");
    shown->setContentImage(picture);
    shown->setIdentityImage(picture);
    center->deliverNotification(shown);
    EXPECT_EQ(center->deliveredNotifications()[0]->contentImage().get(), picture.get());
    EXPECT_EQ(center->deliveredNotifications()[0]->identityImage().get(), picture.get());
    EXPECT_EQ(notice("plain")->contentImage(), nullptr);
}

TEST_F(UserNotificationCenterTest, WithoutASessionBusTheLogSaysSoOnceAndNoticesStayInTheList)
{
    auto center = UserNotificationCenter::defaultUserNotificationCenter();
    center->deliverNotification(notice("first"));
    center->deliverNotification(notice("second"));
    // The removal is a third chance to touch the missing bus, so the single log entry covers
    // delivering twice and removing once.
    center->removeDeliveredNotification(center->deliveredNotifications()[0].get());
    EXPECT_EQ(log().count("no session bus"), 1u);
    ASSERT_EQ(center->deliveredNotifications().size(), 1u);
    EXPECT_EQ(center->deliveredNotifications()[0]->informativeText(), "second");
}

// A picture of 4 x 2 pixels that hands out a smaller copy when asked for one.
class Picture final : public Object, public RasterImage {
public:
    // Clamps the two sides separately: a limit of 4 or more gives 4 x 2, a limit of 1 gives 1 x 1.
    // The buffer holds four bytes per pixel, so the full picture takes 4 * 2 * 4 = 32 bytes.
    std::optional<RasterPixels> rasterPixels(int maxSide) const override
    {
        int width = std::min(4, maxSide);
        int height = std::min(2, maxSide);
        return RasterPixels { width, height, std::vector<uint8_t>(size_t(width * height * 4), 0x80) };
    }
};

// The centre with the desktop's notification server played by a stand-in on
// a private session bus.
class UserNotificationCenterDesktopTest : public test::PlatformTest {
protected:
    void SetUp() override
    {
        // The base class is set up first, and the server is started before the fixture touches the
        // centre, so that the bus is there when the first notice is sent. If the start fails, the
        // assertion leaves SetUp and no delegate is set.
        PlatformTest::SetUp();
        ASSERT_TRUE(server.start(tempDir())) << server.failure();
        center().setDelegate(watcher);
    }

    UserNotificationCenter& center() { return *UserNotificationCenter::defaultUserNotificationCenter(); }
    // Delivers the notice and waits until the server has it; its number there.
    uint32_t show(const std::shared_ptr<UserNotification>& shown)
    {
        // The count is taken before delivery, so the wait is for one more than that, even if the
        // notice arrives at once. A return of 0 means it never arrived. The server's list grows
        // for replacements too, which is why its last entry is the one just shown.
        size_t before = server.notices().size();
        center().deliverNotification(shown);
        return server.waitForNotices(before + 1) ? server.notices().back().id : 0;
    }
    // A notice with all the parts the server can be sent: title, subtitle, text, two buttons and a
    // picture. Its fixed identifier means that a second one replaces the first while that is still
    // listed.
    static std::shared_ptr<UserNotification> reminder()
    {
        auto made = notice("Meeting ID: 123", "r1");
        made->setTitle("Weekly");
        made->setSubtitle("In 5 mins");
        made->setHasActionButton(true);
        made->setActionButtonTitle("Join");
        made->setOtherButtonTitle("Close");
        made->setContentImage(std::make_shared<Picture>());
        return made;
    }

    test::NotificationServerStandIn server;
    // Held by the fixture so that the delegate outlives the calls a test makes. A test that wants
    // empty records assigns over this object, since the centre was given this very one.
    std::shared_ptr<NoticeWatcher> watcher = std::make_shared<NoticeWatcher>();
};

TEST_F(UserNotificationCenterDesktopTest, ANoticeReachesTheServerWithItsTextsSoundPictureAndButtons)
{
    center().setApplicationName("Vela");
    center().setApplicationIconName("video-display");
    show(reminder());
    auto silent = notice("Ann:Declined the call");
    // An empty sound name is sent as the suppress-sound hint rather than as no hint at all,
    // because a server may otherwise play a sound of its own.
    silent->setSoundName("");
    show(silent);

    auto received = server.notices();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].applicationName, "Vela");
    EXPECT_EQ(received[0].icon, "video-display");
    EXPECT_EQ(received[0].summary, "Weekly");
    // The subtitle and the informative text share the body, one line each. When there is no
    // subtitle, as in the second notice, no blank line is left in its place.
    EXPECT_EQ(received[0].body, "In 5 mins\nMeeting ID: 123");
    // Actions go out as a flat list of key and label pairs. The default pair, the click on the
    // notice itself, is sent even without buttons and has an empty label.
    EXPECT_EQ(received[0].actions, (std::vector<std::string> { "default", "", "action", "Join", "other", "Close" }));
    EXPECT_EQ(received[0].hints, (std::map<std::string, std::string> { { "sound-name", "message" }, { "image-data", "4x2" } }));
    EXPECT_EQ(received[0].timeout, 0) << "an alert with buttons waits for its answer";
    EXPECT_EQ(received[1].summary, "");
    EXPECT_EQ(received[1].body, "Ann:Declined the call");
    EXPECT_EQ(received[1].actions, (std::vector<std::string> { "default", "" }));
    EXPECT_EQ(received[1].hints, (std::map<std::string, std::string> { { "suppress-sound", "true" } }));
    // In the desktop notification protocol -1 leaves the time to the server, while 0 means that
    // the notice does not expire.
    EXPECT_EQ(received[1].timeout, -1);
    EXPECT_EQ(log().count("no session bus"), 0u);
}

TEST_F(UserNotificationCenterDesktopTest, TextIsEscapedForAServerThatReadsMarkup)
{
    auto marked = notice("<a href=\"file:///etc\">x</a> & more");
    marked->setTitle("<b>Ann</b>");
    show(marked);
    ASSERT_EQ(server.notices().size(), 1u);
    // The characters <, > and & are replaced, which is enough to stop the text from forming a tag
    // or an entity; the quotes stay as they are.
    EXPECT_EQ(server.notices()[0].body, "&lt;a href=\"file:///etc\"&gt;x&lt;/a&gt; &amp; more");
    EXPECT_EQ(server.notices()[0].summary, "<b>Ann</b>") << "the summary is never markup";
}

TEST_F(UserNotificationCenterDesktopTest, ANoticeNotPresentedInFrontStaysOffTheDesktop)
{
    // Not sent through show(), which would wait for an arrival that must not happen. Had it been
    // sent after all, it would come ahead of the notice shown next and fail the checks on count
    // and body.
    center().deliverNotification(notice("quiet"), true);
    show(notice("shown"));
    ASSERT_EQ(server.notices().size(), 1u);
    EXPECT_EQ(server.notices()[0].body, "shown");
    EXPECT_EQ(center().deliveredNotifications().size(), 2u);
}

TEST_F(UserNotificationCenterDesktopTest, WhatTheUserDoesOnTheDesktopComesBackToTheDelegate)
{
    using Type = UserNotification::ActivationType;
    // Each case lists what the delegate should have recorded once the marker was clicked, so the
    // marker itself appears in the expected activations. The "other" button counts as a dismissal
    // and not as an activation.
    struct Case {
        const char* action;
        std::vector<std::string> activated;
        std::vector<Type> types;
        std::vector<std::string> dismissed;
    } cases[] = {
        { "default", { "Meeting ID: 123", "marker" }, { Type::ContentsClicked, Type::ContentsClicked }, {} },
        { "action", { "Meeting ID: 123", "marker" }, { Type::ActionButtonClicked, Type::ContentsClicked }, {} },
        { "other", { "marker" }, { Type::ContentsClicked }, { "Meeting ID: 123" } },
        // An action the notice never offered means nothing; closing it then does.
        { "made-up", { "marker" }, { Type::ContentsClicked }, { "Meeting ID: 123" } },
    };
    for (const auto& c : cases) {
        *watcher = NoticeWatcher();
        uint32_t id = show(reminder());
        uint32_t marker = show(notice("marker"));
        server.invokeAction(id, c.action);
        // The server closes a notice once an action of it was chosen: that
        // closing is no second answer.
        server.closeByUser(id);
        // The server's signals come in order: the marker's click comes last.
        server.invokeAction(marker, "default");
        // Waiting for the marker rather than for the first event gives a wrong extra answer time
        // to show up. It also gives the cases that expect no activation of the reminder something
        // definite to wait for.
        ASSERT_TRUE(test::runUntil([&] { return !watcher->activated.empty() && watcher->activated.back() == "marker"; }));
        EXPECT_EQ(watcher->activated, c.activated) << c.action;
        std::vector<Type> types;
        for (const auto& answer : watcher->answers)
            types.push_back(answer.type);
        EXPECT_EQ(types, c.types) << c.action;
        EXPECT_EQ(watcher->dismissed, c.dismissed) << c.action;
        // Without this the next reminder, having the same identifier, would replace this one
        // instead of starting as a new notice.
        center().removeAllDeliveredNotifications();
    }
}

TEST_F(UserNotificationCenterDesktopTest, ActionSignalsOfAnotherClientAreIgnored)
{
    uint32_t forged = show(notice("forged"));
    uint32_t clicked = show(notice("clicked"));
    // The id is real and the action was offered, so the sender of the signal is the only thing
    // that marks it as not the server's.
    server.invokeActionAsAnotherClient(forged, "default");
    server.invokeAction(clicked, "default");
    ASSERT_TRUE(test::runUntil([&] { return !watcher->activated.empty(); }));
    EXPECT_EQ(watcher->activated, std::vector<std::string> { "clicked" });
}

TEST_F(UserNotificationCenterDesktopTest, ANoticeClosedByTheUserIsDismissedAndStaysListed)
{
    uint32_t closed = show(reminder());
    uint32_t clicked = show(notice("clicked"));
    server.closeByUser(closed);
    // The click on the second notice ends the wait. It is sent after the closing, so by then the
    // dismissal has been handled too.
    server.invokeAction(clicked, "default");
    ASSERT_TRUE(test::runUntil([&] { return !watcher->activated.empty(); }));
    EXPECT_EQ(watcher->dismissed, std::vector<std::string> { "Meeting ID: 123" });
    EXPECT_EQ(center().deliveredNotifications().size(), 2u);
}

TEST_F(UserNotificationCenterDesktopTest, RemovingOrReplacingANoticeClosesOrReplacesItOnTheDesktop)
{
    uint32_t first = show(notice("first", "chat-1"));
    uint32_t second = show(notice("second"));
    uint32_t third = show(notice("third"));
    uint32_t replacement = show(notice("first again", "chat-1"));
    EXPECT_EQ(server.notices().back().replaces, first);
    // The replacement keeps the number of the notice it replaces, so the desktop updates one
    // notice instead of showing two.
    EXPECT_EQ(replacement, first);

    // Replacing moved chat-1 to the end, so the list reads second, third, first again, and entry 0
    // is second.
    center().removeDeliveredNotification(center().deliveredNotifications()[0].get());
    ASSERT_TRUE(server.waitForClosed(1));
    EXPECT_EQ(server.closed(), std::vector<uint32_t> { second });
    center().removeAllDeliveredNotifications();
    // The wait counts closings since the start, not since the last call: one from the removal
    // above and two from clearing the list. The last number is first, because the replacement took
    // it over.
    ASSERT_TRUE(server.waitForClosed(3));
    EXPECT_EQ(server.closed(), (std::vector<uint32_t> { second, third, first }));
}

} // namespace
} // namespace base
