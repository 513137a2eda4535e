/*
 * Checks that a checkbox bound to a user default shows the stored value, follows changes to it and
 * stores the state that a click gives it. The binding reaches the store through a controller and a
 * key path of the form "values.Talk". The box also has an action of its own, which records whether
 * the store already agreed with the box when it ran.
 */
#include "ui/ButtonValueBinding.h"

#include <gtest/gtest.h>

#include "base/UserDefaults.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/UserDefaultsController.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class ButtonValueBindingTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // The controller gets a function and not the store itself, so it finds the new store after
        // resetStandardUserDefaults().
        controller = UserDefaultsController::create([] { return base::UserDefaults::standardUserDefaults(); });
        box = Button::checkboxWithTitle("Talk", [this](Control& sender) {
            // The action reads what was stored for the click.
            seen.push_back(defaults().boolForKey("Talk") == (static_cast<Button&>(sender).state() == ControlState::On));
        });
    }
    static base::UserDefaults& defaults() { return *base::UserDefaults::standardUserDefaults(); }

    UserDefaultsControllerRef controller;
    ButtonRef box;
    std::vector<bool> seen;
};

TEST_F(ButtonValueBindingTest, TheBoxShowsTheStoredValueAndFollowsIt)
{
    defaults().setBool(true, "Talk");
    auto binding = ButtonValueBinding::bind(box, controller, "values.Talk");
    ASSERT_TRUE(binding);
    EXPECT_EQ(box->state(), ControlState::On);
    defaults().setBool(false, "Talk");
    EXPECT_EQ(box->state(), ControlState::Off);
    defaults().removeObjectForKey("Talk");
    EXPECT_EQ(box->state(), ControlState::Off);
}

TEST_F(ButtonValueBindingTest, AClickStoresTheNewStateBeforeTheBoxsOwnAction)
{
    auto binding = ButtonValueBinding::bind(box, controller, "values.Talk");
    box->performClick();
    EXPECT_TRUE(defaults().boolForKey("Talk"));
    box->performClick();
    EXPECT_FALSE(defaults().boolForKey("Talk"));
    // One entry per click. True means the new value had been stored before the box's own action
    // ran; the opposite order would record false.
    EXPECT_EQ(seen, (std::vector<bool> { true, true }));
}

TEST_F(ButtonValueBindingTest, UnbindingGivesTheBoxItsOwnActionBackAndStopsFollowing)
{
    auto binding = ButtonValueBinding::bind(box, controller, "values.Talk");
    binding->unbind();
    box->performClick();
    // A missing value reads as false, so the click, which turned the box On, left no true behind.
    EXPECT_FALSE(defaults().objectForKey("Talk").boolValue()) << "nothing stored";
    EXPECT_EQ(seen.size(), 1u);
    defaults().setBool(false, "Talk");
    // The click left the box On, so a binding that still followed the store would have switched it
    // Off here.
    EXPECT_EQ(box->state(), ControlState::On) << "no longer follows the store";
    binding.reset();
    controller.reset();
}

TEST_F(ButtonValueBindingTest, BadKeyPathsAndMissingPartsBindNothing)
{
    // A usable key path needs the "values." prefix and a key after it; these two each lack one of
    // them.
    EXPECT_FALSE(ButtonValueBinding::bind(box, controller, "Talk"));
    EXPECT_FALSE(ButtonValueBinding::bind(box, controller, "values."));
    EXPECT_FALSE(ButtonValueBinding::bind(nullptr, controller, "values.Talk"));
    EXPECT_FALSE(ButtonValueBinding::bind(box, nullptr, "values.Talk"));
    EXPECT_TRUE(controller->valueForKeyPath("other.Talk").isNull());
    EXPECT_FALSE(controller->setValueForKeyPath(base::Value(true), "Talk"));
    // 0 stands for no observation.
    EXPECT_EQ(controller->observeKeyPath("Talk", [](const base::Value&) { }), 0u);
}

// A store replaced under the controller has dropped its observations: the
// binding's end asks the new store for nothing.
TEST_F(ButtonValueBindingTest, AReplacedStoreIsNotAskedToRemoveAnotherStoresObservation)
{
    auto binding = ButtonValueBinding::bind(box, controller, "values.Talk");
    base::UserDefaults::resetStandardUserDefaults();
    ButtonRef otherBox = Button::checkboxWithTitle("Other");
    auto other = ButtonValueBinding::bind(otherBox, controller, "values.Talk");
    // The first binding's observation belonged to the old store. Its number may name another
    // observation in the new store, and removing by it could cut off otherBox.
    binding->unbind();
    defaults().setBool(true, "Talk");
    EXPECT_EQ(box->state(), ControlState::Off);
    EXPECT_EQ(otherBox->state(), ControlState::On) << "the new store's observation is kept";
}

} // namespace
} // namespace ui
