// The pop-ups of incoming messages: presence notices ignored after a reset,
// one pop-up per friend for chat messages, their places on the screen, the
// fade and the pointer, and closing them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chatlists/VPHUDWindowController.h"
#include "chatlists/VPHUDWindowManager.h"
#include "chatlists/VPHUDWindowModel.h"
#include "chatlists/hud/VPHUDWindowView.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// Every test starts from a shared manager that has just been reset and a clock moved beyond the
// period in which presence notices are ignored. The tests move time with advance(), so display and
// fade times are checked against exact offsets.
class VPHUDWindowManagerTest : public PreMeetingTest {
protected:
    using ControllerRef = VPHUDWindowManager::ControllerRef;

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        hud = VPHUDWindowManager::sharedInstance();
        ASSERT_NE(hud, nullptr) << "the running client makes the pop-up manager";
        // The reset empties the list of pop-ups, but it also starts the period in which presence
        // notices are dropped. The clock is therefore moved after it, one second past
        // kIgnoreSeconds; the other way round, presence notices would still be ignored when the
        // test body starts.
        hud->resetManager();
        advance(VPHUDWindowManager::kIgnoreSeconds + 1);
    }

    // Sets neither a friend nor one of the two message flags, so each tip gets a pop-up of its
    // own. The display time also stays at the model's default, which the tests below count as 5
    // seconds.
    static std::shared_ptr<VPHUDWindowModel> tip(const std::string& title, const std::string& desc)
    {
        auto model = VPHUDWindowModel::create();
        model->title = title;
        model->desc = desc;
        return model;
    }
    // The friendId is what ties messages together: two of these with the same friendId end up in
    // one pop-up.
    static std::shared_ptr<VPHUDWindowModel> chatMessage(const std::string& friendId, const std::string& desc)
    {
        auto model = tip("Ann", desc);
        model->friendId = friendId;
        model->isPTChatMessage = true;
        return model;
    }
    static std::shared_ptr<VPHUDWindowModel> presence()
    {
        auto model = tip("Ann", "is online");
        model->isPresenceChangeMessage = true;
        return model;
    }
    // The manager has no list at all after cleanupHudWindows(), which counts as zero here. last()
    // has no such check and needs at least one listed pop-up.
    size_t listed() const { return hud->controllers() ? hud->controllers()->size() : 0; }
    ControllerRef last() const { return hud->controllers()->back(); }

    VPHUDWindowManager* hud { nullptr };
};

TEST_F(VPHUDWindowManagerTest, PresenceNoticesAreIgnoredBeforeTheFirstResetAndForAMinuteAfterEach)
{
    // With the shared instance taken away, the next sharedInstance() call returns a manager that
    // has never been reset. The test goes on with fresh, because hud still holds the address taken
    // in SetUp.
    VPHUDWindowManager::setSharedInstanceForTesting(nullptr);
    VPHUDWindowManager* fresh = VPHUDWindowManager::sharedInstance();
    fresh->showWithHUDWindowModel(presence());
    EXPECT_EQ(fresh->controllers()->size(), 0u) << "before the first reset";

    fresh->resetManager();
    advance(59);
    fresh->showWithHUDWindowModel(presence());
    EXPECT_EQ(fresh->controllers()->size(), 0u) << "within the minute";
    fresh->showWithHUDWindowModel(tip("Ann", "other tips show"));
    EXPECT_EQ(fresh->controllers()->size(), 1u);

    // 59 + 2 = 61 seconds since the reset. The tip shown at 59 seconds is still within its 5
    // seconds of display, so the presence notice raises the count from 1 to 2.
    advance(2);
    fresh->showWithHUDWindowModel(presence());
    EXPECT_EQ(fresh->controllers()->size(), 2u) << "after the minute";
}

TEST_F(VPHUDWindowManagerTest, ASecondChatMessageOfAFriendUpdatesItsPopUpAndRestartsTheDisplay)
{
    hud->showWithHUDWindowModel(chatMessage("ann@x", "first"));
    ControllerRef popUp = last();
    // The end time is copied before the update, since the update moves it.
    const base::TimeTicks firstEnd = popUp->timer()->fireDate();
    advance(0.2);
    hud->showWithHUDWindowModel(chatMessage("ann@x", "second"));

    ASSERT_EQ(listed(), 1u) << "no second window";
    EXPECT_EQ(last(), popUp);
    EXPECT_EQ(popUp->descField()->stringValue(), "second");
    // Both messages have the same display time, so a restart 0.2 seconds later moves the end by
    // exactly 0.2. A timer left running would give a difference of 0.
    EXPECT_EQ(popUp->timer()->fireDate() - firstEnd, base::ticksFromSeconds(0.2)) << "the display time starts anew";

    // These two have the same title as the chat pop-up and still get windows of their own: 1 + 2 =
    // 3.
    hud->showWithHUDWindowModel(tip("Ann", "not a chat message"));
    hud->showWithHUDWindowModel(tip("Ann", "not a chat message either"));
    EXPECT_EQ(listed(), 3u) << "only chat messages share a pop-up";
}

TEST_F(VPHUDWindowManagerTest, PopUpsStackDownwardsThenStartANewColumnOnTheLeft)
{
    const ui::Rect screen = ui::Screen::screens().front()->visibleFrame();
    std::vector<ui::Rect> frames;
    // The clock stands still in this loop, so no pop-up closes and gives up its place while the
    // others are being shown.
    for (int index = 0; index < 12; ++index) {
        hud->showWithHUDWindowModel(tip("Tip", std::to_string(index)));
        frames.push_back(last()->window()->frame());
    }
    const ui::Size size = frames.front().size;
    // The 5 is the gap above the first pop-up, and the cast drops the part of a pop-up that no
    // longer fits. For example, a height of 800 with pop-ups 100 high gives 795 / 100, so 7 in a
    // column.
    const int perColumn = static_cast<int>((screen.height() - 5) / size.height);
    ASSERT_LT(perColumn, 12) << "the test needs a second column";
    struct Case {
        int index;
        ui::Point origin;
    };
    // Origins are lower left corners and y grows upwards, so the pop-up's own size is taken off as
    // well as the gap, and each further place down the column subtracts one more height.
    const double right = screen.maxX() - size.width - 10;
    const double top = screen.maxY() - size.height - 5;
    // The cases are the first two places, the last of the first column and the first two of the
    // next. With 7 in a column these are indexes 0, 1, 6, 7 and 8. Neither rows nor columns have a
    // gap between them.
    const Case cases[] = {
        { 0, { right, top } },
        { 1, { right, top - size.height } },
        { perColumn - 1, { right, top - (perColumn - 1) * size.height } },
        { perColumn, { right - size.width, top } },
        { perColumn + 1, { right - size.width, top - size.height } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(frames[c.index].origin, c.origin);
    }
    // The lowest pop-up of a full column must not reach below the visible part of the screen.
    EXPECT_GE(frames[perColumn - 1].origin.y, screen.origin.y);
}

TEST_F(VPHUDWindowManagerTest, APopUpUnderThePointerKeepsItsBackgroundUntilThePointerLeaves)
{
    hud->showWithHUDWindowModel(tip("Tip", "hover me"));
    ControllerRef popUp = last();
    ui::WindowRef window = popUp->window();
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(150, 40));
    ASSERT_TRUE(popUp->hudView()->hovered());
    EXPECT_FALSE(popUp->closeButton()->isHidden()) << "the close button shows while hovered";

    // The 5 seconds of display end and 10 more pass, far longer than a fade takes. The fade counts
    // as begun, yet the pointer holds the background at its resting value and the window open.
    advance(5 + 10);
    EXPECT_TRUE(popUp->inFadeoutProcess());
    EXPECT_EQ(popUp->hudView()->fadeValue(), VPHUDWindowController::kRestingFade);
    EXPECT_TRUE(window->isVisible());

    // This point lies outside the pop-up, so the pointer leaves it and the fade can now run its
    // steps.
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(-300, -300));
    advance(0.75);
    EXPECT_TRUE(window->isVisible()) << "seven steps";
    advance(0.1);
    EXPECT_FALSE(window->isVisible()) << "closed at the eighth";
    EXPECT_EQ(listed(), 0u);
}

TEST_F(VPHUDWindowManagerTest, ANegativeDisplayTimeIsFiveSeconds)
{
    struct Case {
        float fadeoutSeconds;
        double shown;
    };
    // Zero and negative times both fall back to 5 seconds, while a positive one is taken as it is.
    // Each round ends with an empty list, so the next pop-up starts alone.
    for (const Case& c : { Case { -1, 5 }, Case { 0, 5 }, Case { 2.5f, 2.5 } }) {
        SCOPED_TRACE(c.fadeoutSeconds);
        auto model = tip("Tip", "timed");
        model->fadeoutSeconds = c.fadeoutSeconds;
        hud->showWithHUDWindowModel(model);
        ControllerRef popUp = last();
        // Looks 0.05 seconds before and 0.05 after the expected end, for example at 2.45 and 2.55
        // for a time of 2.5. The further second is more than the fade needs.
        advance(c.shown - 0.05);
        EXPECT_FALSE(popUp->inFadeoutProcess());
        advance(0.1);
        EXPECT_TRUE(popUp->inFadeoutProcess());
        advance(1);
        EXPECT_EQ(listed(), 0u);
    }
}

TEST_F(VPHUDWindowManagerTest, AnUpdateDuringTheFadeFadesAndClosesAfterTheNewDisplayTime)
{
    auto model = chatMessage("ann@x", "first");
    model->fadeoutSeconds = 2;
    hud->showWithHUDWindowModel(model);
    ControllerRef popUp = last();
    // The fade is running at 0.8 seconds although the display time is 2, because the automatic
    // click at 0.5 starts it early.
    advance(0.5 + 0.3);
    ASSERT_TRUE(popUp->inFadeoutProcess()) << "clicked automatically, fading";
    ASSERT_LT(popUp->hudView()->fadeValue(), VPHUDWindowController::kRestingFade);

    auto update = chatMessage("ann@x", "second");
    update->fadeoutSeconds = 9; // the pop-up keeps its own model's display time
    hud->showWithHUDWindowModel(update);
    EXPECT_FALSE(popUp->inFadeoutProcess());
    EXPECT_EQ(popUp->hudView()->fadeValue(), VPHUDWindowController::kRestingFade);
    // Counted from the update, 1.9 is just before the model's 2 seconds and the next step, 2.1,
    // just after. That the pop-up is not fading at 1.9 also shows that no second automatic click
    // cut the new display short.
    advance(1.9);
    EXPECT_EQ(listed(), 1u);
    EXPECT_FALSE(popUp->inFadeoutProcess());
    advance(0.2);
    EXPECT_TRUE(popUp->inFadeoutProcess()) << "the new display time ended";
    advance(0.9);
    EXPECT_EQ(listed(), 0u) << "faded and closed";
}

TEST_F(VPHUDWindowManagerTest, ClosingPopUpsFreesThemOnceTheirStepsAreDone)
{
    hud->showWithHUDWindowModel(tip("Tip", "close me"));
    // A weak reference, so that the test does not itself keep the controller alive. The window is
    // held strongly, because its visibility is asked for after the controller is gone.
    std::weak_ptr<VPHUDWindowController> closed = last();
    ui::WindowRef window = last()->window();
    click(window, ui::Point(150, 40)); // the first click only brings the pop-up forward
    // The close button shows while the pointer is over the pop-up, so the pointer is moved there
    // before the button is clicked.
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(150, 40));
    clickView(last()->closeButton());
    EXPECT_TRUE(closed.expired());
    EXPECT_FALSE(window->isVisible());

    std::vector<std::weak_ptr<VPHUDWindowController>> three;
    for (int index = 0; index < 3; ++index) {
        hud->showWithHUDWindowModel(tip("Tip", std::to_string(index)));
        three.push_back(last());
    }
    hud->resetManager();
    for (const auto& weak : three)
        EXPECT_TRUE(weak.expired());
    EXPECT_EQ(listed(), 0u);
}

TEST_F(VPHUDWindowManagerTest, APopUpShownWithoutAListStillFadesClosesAndIsFreed)
{
    hud->cleanupHudWindows();
    ASSERT_FALSE(hud->controllers());
    hud->showWithHUDWindowModel(tip("Tip", "unlisted"));
    EXPECT_EQ(hud->lastObjectInControllers(), nullptr);
    std::weak_ptr<VPHUDWindowController> shown;
    // Without a list the manager offers no way to the controller, so it is looked up through the
    // application's windows. The strong reference ends with the if, leaving the weak one.
    for (const auto& window : ui::Application::sharedApplication()->windows())
        if (auto controller = std::dynamic_pointer_cast<VPHUDWindowController>(window->windowController()))
            shown = controller;
    ASSERT_FALSE(shown.expired()) << "not destroyed at once";
    EXPECT_TRUE(shown.lock()->window()->isVisible());

    // 5 seconds of display, then 0.85 to get past the eighth fade step, at which the window
    // closes.
    advance(5 + 0.85);
    EXPECT_TRUE(shown.expired()) << "faded, closed and freed";
}

} // namespace
} // namespace ptui::test
