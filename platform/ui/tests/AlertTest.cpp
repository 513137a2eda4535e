/*
 * Exercises alerts run modally and as sheets, answered either by a script or by a click on one of
 * their buttons. The fixture builds a three-button alert, makes scripts that choose a button by
 * its title, and collects sheet completions in a list. Comparing that whole list shows both the
 * answer and that it came once. Sheet tests advance the run loop where the answer is expected on a
 * later pass.
 */
#include "ui/Alert.h"

#include <gtest/gtest.h>

#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class AlertTest : public test::UITest {
protected:
    static AlertRef makeAlert()
    {
        auto alert = Alert::create();
        alert->setMessageText("Remove this user?");
        alert->setInformativeText("The user leaves the meeting.");
        alert->addButtonWithTitle("Remove");
        alert->addButtonWithTitle("Cancel");
        alert->addButtonWithTitle("Later");
        return alert;
    }
    // A script that presses the button with that title.
    static Alert::Script pressing(std::string title, std::vector<std::string>* seen = nullptr)
    {
        // The title is captured by value because the script outlives this call. `seen` is a bare
        // pointer, so the vector has to live as long as the script may run.
        return [title, seen](Alert& alert) {
            if (seen)
                seen->push_back(alert.messageText());
            for (const auto& button : alert.buttons())
                if (button->title() == title)
                    return ModalResponse(button->tag());
            // A title that no button has gives Abort, so a misspelt one fails the test's
            // comparison instead of waiting for an answer.
            return ModalResponseCode::Abort;
        };
    }
    std::vector<ModalResponse> completions;
    // The callback writes into the fixture through `this`, so it must not run after the test has
    // ended.
    Alert::Completion record() { return [this](ModalResponse r) { completions.push_back(r); }; }
};

TEST_F(AlertTest, ButtonsAnswerInTheOrderTheyWereAdded)
{
    auto alert = makeAlert();
    ASSERT_EQ(alert->buttons().size(), 3u);
    EXPECT_EQ(alert->buttons()[0]->tag(), kAlertFirstButtonReturn);
    EXPECT_EQ(alert->buttons()[1]->tag(), kAlertSecondButtonReturn);
    EXPECT_EQ(alert->buttons()[2]->tag(), kAlertThirdButtonReturn);
    // Return presses the first button and Escape the one titled Cancel; the third has no key.
    EXPECT_EQ(alert->buttons()[0]->keyEquivalent(), "\r");
    EXPECT_EQ(alert->buttons()[1]->keyEquivalent(), "\x1b");
    EXPECT_EQ(alert->buttons()[2]->keyEquivalent(), "");
}

TEST_F(AlertTest, ScriptedModalRunReturnsTheScriptedButtonsCode)
{
    std::vector<std::string> seen;
    Alert::setScript(pressing("Later", &seen));
    EXPECT_EQ(makeAlert()->runModal(), kAlertThirdButtonReturn);
    Alert::setScript(pressing("Cancel"));
    EXPECT_EQ(makeAlert()->runModal(), kAlertSecondButtonReturn);
    // Only the first script was given `seen`, so one message is expected although two alerts ran.
    EXPECT_EQ(seen, std::vector<std::string> { "Remove this user?" });
}

TEST_F(AlertTest, ScriptedSheetCompletesOnceOnTheNextPass)
{
    Alert::setScript(pressing("Remove"));
    auto window = makeWindow();
    window->makeKeyAndOrderFront();
    auto alert = makeAlert();
    alert->beginSheetModalForWindow(window, record());
    EXPECT_TRUE(completions.empty()) << "the answer comes later, as a click would";
    EXPECT_EQ(window->attachedSheet(), alert->window());
    // The first pass delivers the answer. The second, a second later, would add another entry to
    // `completions` if the sheet completed twice.
    advance(0);
    advance(1);
    EXPECT_EQ(completions, std::vector<ModalResponse> { kAlertFirstButtonReturn });
    EXPECT_EQ(window->attachedSheet(), nullptr);
    EXPECT_FALSE(alert->window()->isVisible());
}

TEST_F(AlertTest, ClickingAButtonEndsARealModalSession)
{
    auto alert = makeAlert();
    // Returning nullopt leaves the answer to the session itself. The click has already ended it by
    // then, so runModal returns the clicked button's code.
    app().setModalScript([&](Window& window) -> std::optional<ModalResponse> {
        EXPECT_EQ(&window, alert->window().get());
        alert->buttons()[1]->performClick();
        return std::nullopt;
    });
    EXPECT_EQ(alert->runModal(), kAlertSecondButtonReturn);
    EXPECT_FALSE(alert->window()->isVisible());
}

TEST_F(AlertTest, ClickingAButtonEndsARealSheetOnce)
{
    auto window = makeWindow();
    window->makeKeyAndOrderFront();
    auto alert = makeAlert();
    alert->beginSheetModalForWindow(window, record());
    // No script is set, so the sheet stays open until this click, and the completion is there
    // without advancing the loop.
    alert->buttons()[2]->performClick();
    alert->buttons()[0]->performClick(); // the sheet is gone: nothing more happens
    EXPECT_EQ(completions, std::vector<ModalResponse> { kAlertThirdButtonReturn });
}

TEST_F(AlertTest, SheetOnAWindowThatShowsOneIsAbortedOnce)
{
    auto window = makeWindow();
    window->makeKeyAndOrderFront();
    auto first = makeAlert();
    // A null completion is accepted; this sheet stays attached for the whole test.
    first->beginSheetModalForWindow(window, nullptr);
    // The test keeps no reference to this second alert, so its completion has to arrive without
    // the caller holding the alert.
    makeAlert()->beginSheetModalForWindow(window, record());
    advance(0);
    advance(0);
    EXPECT_EQ(completions, std::vector<ModalResponse> { ModalResponseCode::Abort });
    // Refusing the second sheet leaves the first one in place.
    EXPECT_EQ(window->attachedSheet(), first->window());
}

TEST_F(AlertTest, WithoutAWindowTheSheetRunsModally)
{
    Alert::setScript(pressing("Cancel"));
    makeAlert()->beginSheetModalForWindow(nullptr, record());
    // The completion has run before beginSheetModalForWindow returns, unlike with a window, where
    // it waits for the next pass.
    EXPECT_EQ(completions, std::vector<ModalResponse> { kAlertSecondButtonReturn });
}

TEST_F(AlertTest, AlertWithoutButtonsGetsOk)
{
    // The button is already there when the script runs, although the alert was created without
    // one.
    Alert::setScript([](Alert& alert) {
        EXPECT_EQ(alert.buttons().size(), 1u);
        return ModalResponse(alert.buttons()[0]->tag());
    });
    auto alert = Alert::create();
    alert->setMessageText("Saved");
    EXPECT_EQ(alert->runModal(), kAlertFirstButtonReturn);
    EXPECT_EQ(alert->buttons()[0]->title(), "OK");
}

TEST_F(AlertTest, LayoutHoldsTheAccessoryViewAndTheSuppressionCheckbox)
{
    auto alert = makeAlert();
    auto accessory = View::create(Rect(0, 0, 200, 40));
    alert->setAccessoryView(accessory);
    alert->setShowsSuppressionButton(true);
    alert->setIcon(Image::imageWithSize({ 64, 64 }));
    // The box is ticked while the alert runs, and its state is read after runModal has returned,
    // as a caller would do it.
    Alert::setScript([](Alert& a) {
        a.suppressionButton()->setState(ControlState::On);
        return kAlertFirstButtonReturn;
    });
    alert->runModal();
    auto content = alert->window()->contentView();
    EXPECT_EQ(accessory->superview().get(), content.get());
    EXPECT_EQ(alert->suppressionButton()->superview().get(), content.get());
    EXPECT_EQ(alert->suppressionButton()->state(), ControlState::On);
    EXPECT_DOUBLE_EQ(accessory->frame().size.width, 200);
    // Everything lies inside the content: the checkbox below the accessory
    // view, the buttons below both.
    for (const auto& view : content->subviews())
        EXPECT_TRUE(rectContainsRect(content->bounds(), view->frame()) && !view->frame().isEmpty());
    // The y axis points up, so "below" means that the top edge (maxY) of one view is no higher
    // than the bottom edge (minY) of the next.
    EXPECT_LE(alert->suppressionButton()->frame().maxY(), accessory->frame().minY());
    EXPECT_LE(alert->buttons()[0]->frame().maxY(), alert->suppressionButton()->frame().minY());
    EXPECT_GT(alert->buttons()[0]->frame().minX(), alert->buttons()[1]->frame().maxX()) << "the first button is at the right";
}

TEST_F(AlertTest, BothTextsTakeTheTextColourOnceOneIsSet)
{
    // The uncoloured round shows that the labels are not red by themselves, so red in the second
    // round comes from setTextColor.
    for (bool coloured : { false, true }) {
        auto alert = makeAlert();
        if (coloured)
            alert->setTextColor(Color::redColor());
        // Lays the window out without running the alert, so no script is needed.
        alert->layout();
        int labels = 0;
        for (const auto& view : alert->window()->contentView()->subviews()) {
            auto label = std::dynamic_pointer_cast<TextField>(view);
            if (!label)
                continue;
            ++labels;
            EXPECT_EQ(label->textColor()->isEqualToColor(*Color::redColor()), coloured) << label->stringValue();
        }
        // The message and the informative text. Without this count the loop would pass even if it
        // found no label at all.
        EXPECT_EQ(labels, 2);
    }
}

} // namespace
} // namespace ui
