/*
 * Checks who is told when a view's hidden state changes, above all when the observers change
 * during the telling. An observer is a callback registered with an owner, here a shared int that
 * serves only for its address and its lifetime. The callbacks run inside setHidden(), so their
 * effects can be checked as soon as it returns.
 */
#include <gtest/gtest.h>

#include "ui/Button.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using ViewHiddenObserverTest = test::UITest;

TEST_F(ViewHiddenObserverTest, ObserversHearEachChangeUntilRemoved)
{
    auto button = Button::create();
    std::vector<bool> heard;
    auto owner = std::make_shared<int>();
    button->addHiddenObserver(owner, [&](View& view, bool hidden) {
        EXPECT_EQ(&view, button.get());
        heard.push_back(hidden);
    });
    button->setHidden(true);
    button->setHidden(true); // no change, nothing told
    button->setHidden(false);
    button->removeHiddenObserver(owner.get());
    button->setHidden(true);
    EXPECT_EQ(heard, (std::vector<bool> { true, false }));
}

TEST_F(ViewHiddenObserverTest, AnObserverMayRemoveItselfWhileTold)
{
    auto button = Button::create();
    auto owner = std::make_shared<int>();
    int calls = 0;
    button->addHiddenObserver(owner, [&](View& view, bool) {
        ++calls;
        view.removeHiddenObserver(owner.get());
    });
    button->setHidden(true);
    // A real change again, which would raise the count to 2 if the removal from inside the
    // callback had not held.
    button->setHidden(false);
    EXPECT_EQ(calls, 1);
}

TEST_F(ViewHiddenObserverTest, AnObserverThatIsGoneOrWasRemovedByAnotherIsNotTold)
{
    auto button = Button::create();
    auto first = std::make_shared<int>();
    auto second = std::make_shared<int>();
    auto third = std::make_shared<int>();
    std::vector<std::string> told;
    // The first, told first, lets the second go and removes the third.
    button->addHiddenObserver(first, [&](View& view, bool) {
        told.push_back("first");
        // Lets go of the only strong reference, which works only if the view does not keep the
        // owner alive. The second callback is then skipped in this same round.
        second.reset();
        view.removeHiddenObserver(third.get());
    });
    button->addHiddenObserver(second, [&](View&, bool) { told.push_back("second"); });
    button->addHiddenObserver(third, [&](View&, bool) { told.push_back("third"); });
    button->setHidden(true);
    button->setHidden(false);
    // One entry for each of the two changes. In the second round the first observer removes the
    // third again, which is already gone, and nothing comes of it.
    EXPECT_EQ(told, (std::vector<std::string> { "first", "first" }));
}

TEST_F(ViewHiddenObserverTest, AViewReleasedByItsObserverFinishesTellingSafely)
{
    auto button = Button::create();
    auto owner = std::make_shared<int>();
    int calls = 0;
    button->addHiddenObserver(owner, [&](View&, bool) {
        ++calls;
        // Drops the test's own reference while setHidden() is still running on the button. The
        // view has to stay alive until the remaining observers are told.
        button.reset();
    });
    // Shares its owner with the callback above; both are kept, so one owner can have several.
    button->addHiddenObserver(owner, [&](View&, bool) { ++calls; });
    button->setHidden(true);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(button, nullptr);
}

} // namespace
} // namespace ui
