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
    }

    bool presentInFront { false };
    std::vector<std::string> delivered;
    std::vector<std::string> activated;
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

} // namespace
} // namespace base
