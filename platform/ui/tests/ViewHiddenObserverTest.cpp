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
    int owner = 0;
    button->addHiddenObserver(&owner, [&](View& view, bool hidden) {
        EXPECT_EQ(&view, button.get());
        heard.push_back(hidden);
    });
    button->setHidden(true);
    button->setHidden(true); // no change, nothing told
    button->setHidden(false);
    button->removeHiddenObserver(&owner);
    button->setHidden(true);
    EXPECT_EQ(heard, (std::vector<bool> { true, false }));
}

TEST_F(ViewHiddenObserverTest, AnObserverMayRemoveItselfWhileTold)
{
    auto button = Button::create();
    int owner = 0;
    int calls = 0;
    button->addHiddenObserver(&owner, [&](View& view, bool) {
        ++calls;
        view.removeHiddenObserver(&owner);
    });
    button->setHidden(true);
    button->setHidden(false);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace ui
