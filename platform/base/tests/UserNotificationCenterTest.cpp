#include "base/UserNotificationCenter.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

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
        answers.push_back({ notice.activationType(), notice.response() });
    }
    void didDismissAlert(UserNotificationCenter&, const UserNotification& notice) override
    {
        dismissed.push_back(notice.informativeText());
    }

    struct Answer {
        UserNotification::ActivationType type;
        std::string response;
        bool operator==(const Answer&) const = default;
    };

    bool presentInFront { false };
    std::vector<std::string> delivered;
    std::vector<std::string> activated;
    std::vector<Answer> answers;
    std::vector<std::string> dismissed;
};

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

    center->reply(chat.get(), "on my way");
    center->reply(reminder.get(), "no reply field");
    center->activate(reminder.get(), Type::ActionButtonClicked);
    center->dismiss(reminder.get());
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

} // namespace
} // namespace base
