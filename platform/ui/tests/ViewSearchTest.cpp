/*
 * Looks views up by query, names keys, and sends synthetic clicks, pointer moves and key presses
 * into a window. The fixture's window holds two buttons with the same title, one of them hidden,
 * so a search or a click has to tell them apart. Two logging views turn the events they get into
 * strings, and the tests compare the whole list, which checks order and number as well as content.
 */
#include <gtest/gtest.h>

#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/KeyNames.h"
#include "ui/SyntheticEvents.h"
#include "ui/TrackingArea.h"
#include "ui/ViewSearch.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// A view that keeps the keys it was sent.
class KeyLoggingView final : public View {
public:
    static std::shared_ptr<KeyLoggingView> create(const Rect& frame)
    {
        return std::shared_ptr<KeyLoggingView>(new KeyLoggingView(frame));
    }
    bool acceptsFirstResponder() override { return true; }
    // Joins characters and key code, so a "z" with code 6 is logged as "z/6". The release is
    // logged with its code alone.
    void keyDown(const Event& event) override { keys.push_back(event.characters() + "/" + std::to_string(event.keyCode())); }
    void keyUp(const Event& event) override { keys.push_back("up " + std::to_string(event.keyCode())); }
    std::vector<std::string> keys;

private:
    using View::View;
};

// A window holding a box "Panel" (id "panel") with a button "Mute" (id
// "mute") and, behind it in a second box, a hidden button "Mute" (id "hidden").
class ViewSearchTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(Rect(100, 100, 400, 300));
        auto box = Box::create(Rect(0, 0, 200, 200));
        box->setTitle("Panel");
        box->setIdentifier("panel");
        mute = Button::create(Rect(10, 10, 80, 30));
        mute->setTitle("Mute");
        mute->setIdentifier("mute");
        box->addSubview(mute);
        auto back = View::create(Rect(200, 0, 200, 200));
        hidden = Button::create(Rect(10, 10, 80, 30));
        hidden->setTitle("Mute");
        hidden->setIdentifier("hidden");
        // Hiding keeps clicks away from this button but does not take it out of a search; the
        // queries for tag 7 and for "hidden" still find it.
        hidden->setHidden(true);
        hidden->setTag(7);
        back->addSubview(hidden);
        // The order of these two matters: the box comes first, so a query that fits both buttons,
        // such as the title "Mute" alone, finds the visible one.
        window->contentView()->addSubview(box);
        window->contentView()->addSubview(back);
        window->makeKeyAndOrderFront();
    }

    WindowRef window;
    ButtonRef mute;
    ButtonRef hidden;
};

TEST_F(ViewSearchTest, FindsTheFirstViewMatchingEveryNamedField)
{
    struct Case {
        ViewQuery query;
        const char* identifier; // of the view found; null for none
    };
    // The fields are identifier, title, class name and tag. One left unset fits any view, and
    // those that are set must all fit the same view: "mute" with the title "Unmute" finds nothing,
    // although each button fits part of some query. Class names are compared without a namespace,
    // so "Button" matches and "ui::Button" does not.
    const Case cases[] = {
        { { "mute", std::nullopt, std::nullopt, std::nullopt }, "mute" },
        { { std::nullopt, std::nullopt, "Button", 7 }, "hidden" },
        { { std::nullopt, "Mute", std::nullopt, 8 }, nullptr },
        { { std::nullopt, "Mute", std::nullopt }, "mute" },
        { { std::nullopt, "Mute", "Button" }, "mute" },
        { { "hidden", "Mute", "Button" }, "hidden" },
        { { std::nullopt, "Panel", "Box" }, "panel" },
        { { std::nullopt, std::nullopt, "Box" }, "panel" },
        { { "mute", "Unmute", std::nullopt }, nullptr },
        { { "panel", std::nullopt, "Button" }, nullptr },
        { { std::nullopt, std::nullopt, "ui::Button" }, nullptr },
    };
    for (const auto& c : cases) {
        auto found = ViewSearch::find(window, c.query);
        if (!c.identifier) {
            EXPECT_FALSE(found) << c.query.description();
            continue;
        }
        // Stops the test on a miss, since the next line reads through the result.
        ASSERT_TRUE(found) << c.query.description();
        EXPECT_EQ(found->identifier(), c.identifier) << c.query.description();
    }
    // A null window gives an empty result.
    EXPECT_FALSE(ViewSearch::find(nullptr, ViewQuery { "mute", std::nullopt, std::nullopt }));
}

TEST_F(ViewSearchTest, NamesClassesWithoutNamespacesAndDescribesQueries)
{
    EXPECT_EQ(ViewSearch::classNameOf(*mute), "Button");
    // The class sits in an unnamed namespace inside ui, and neither part may show in the name.
    EXPECT_EQ(ViewSearch::classNameOf(*KeyLoggingView::create({})), "KeyLoggingView");
    EXPECT_EQ((ViewQuery { "mute", "Mute", "Button" }).description(), "Button 'Mute' #mute");
    // Without a class name the text starts with "view"; other unset fields are left out entirely.
    EXPECT_EQ((ViewQuery { std::nullopt, "Mute", std::nullopt }).description(), "view 'Mute'");
    EXPECT_EQ((ViewQuery { std::nullopt, std::nullopt, std::nullopt, 213 }).description(), "view tag 213");
}

TEST_F(ViewSearchTest, ASyntheticClickReachesOnlyAViewThatShows)
{
    int visibleClicks = 0, hiddenClicks = 0;
    mute->setAction([&](Control&) { ++visibleClicks; });
    hidden->setAction([&](Control&) { ++hiddenClicks; });

    EXPECT_TRUE(SyntheticEvents::clickView(*mute));
    // True here although no click arrives, as the counters below show: the hidden button is in a
    // window, so the events could be sent. The button in the next line belongs to no window, and
    // that gives false.
    EXPECT_TRUE(SyntheticEvents::clickView(*hidden));
    EXPECT_FALSE(SyntheticEvents::clickView(*Button::create(Rect(0, 0, 10, 10))));

    EXPECT_EQ(visibleClicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
}

// A view that notes the pointer's entering, moving in and leaving its area.
class PointerLoggingView final : public View {
public:
    static std::shared_ptr<PointerLoggingView> create(const Rect& frame)
    {
        auto view = std::shared_ptr<PointerLoggingView>(new PointerLoggingView(frame));
        // Added after construction because the tracking area is handed the shared pointer to the
        // view, which does not exist while the constructor runs.
        view->addTrackingArea(TrackingArea::create(view->bounds(),
                                                   TrackingOption::MouseEnteredAndExited | TrackingOption::MouseMoved
                                                       | TrackingOption::ActiveAlways,
                                                   view));
        return view;
    }
    void mouseEntered(const Event&) override { heard.push_back("entered"); }
    void mouseMoved(const Event&) override { heard.push_back("moved"); }
    void mouseExited(const Event&) override { heard.push_back("exited"); }
    std::vector<std::string> heard;

private:
    using View::View;
};

TEST_F(ViewSearchTest, ASyntheticPointerMoveReachesTheTrackingAreasAndMovesThePointer)
{
    // Covers x 200 to 300 and y 200 to 250, so the first two points below lie inside and (20, 20)
    // lies outside.
    auto area = PointerLoggingView::create(Rect(200, 200, 100, 50));
    window->contentView()->addSubview(area);

    SyntheticEvents::moveMouse(window, Point(250, 220));
    SyntheticEvents::moveMouse(window, Point(260, 225));
    SyntheticEvents::moveMouse(window, Point(20, 20));

    // The first move both enters and moves, the second only moves. The third ends outside, so it
    // gives an exit and no further "moved".
    EXPECT_EQ(area->heard, (std::vector<std::string> { "entered", "moved", "moved", "exited" }));
    EXPECT_EQ(window->mouseLocationOutsideOfEventStream(), Point(20, 20)) << "where the pointer now rests";
}

TEST_F(ViewSearchTest, ASyntheticKeyPressGoesDownAndUpToTheFirstResponderWithItsModifiers)
{
    auto typing = KeyLoggingView::create(Rect(0, 250, 50, 20));
    window->contentView()->addSubview(typing);
    window->makeFirstResponder(typing);

    // The lookup returns an optional that is read unchecked, so the character must be one the key
    // table knows; the test of key names below covers 'z'.
    SyntheticEvents::pressKey(window, *KeyNames::keyCodeForCharacter('z'), "z", 0);

    EXPECT_EQ(typing->keys, (std::vector<std::string> { "z/6", "up 6" }));
}

TEST_F(ViewSearchTest, KeyNamesGiveThePlatformsCodes)
{
    struct Case {
        std::string name;
        std::optional<uint16_t> code;
    };
    // The key for "a" has the code 0, so a name that is not known must give an empty optional and
    // not 0. Letters ignore case, as "a" and "A" show, but names do not: "Return" has a code and
    // "return" has none.
    const Case cases[] = {
        { "a", 0 }, { "A", 0 }, { "z", 6 }, { "m", 46 }, { "0", 29 }, { "9", 25 }, { " ", KeyCode::Space },
        { "Return", KeyCode::Return }, { "Escape", KeyCode::Escape }, { "Left", KeyCode::LeftArrow },
        { "Enter", KeyCode::KeypadEnter }, { "é", std::nullopt }, { "Home", std::nullopt }, { "return", std::nullopt },
        { "", std::nullopt }, { "-", std::nullopt },
    };
    for (const auto& c : cases) {
        // A name of one byte is looked up as a character, anything else as a key name. In UTF-8
        // "é" takes two bytes, so it goes to the name lookup and is not found there.
        const auto code = c.name.size() == 1 ? KeyNames::keyCodeForCharacter(c.name[0]) : KeyNames::keyCodeNamed(c.name);
        EXPECT_EQ(code, c.code) << c.name;
    }
    // The Return key types a carriage return, not a line feed.
    EXPECT_EQ(KeyNames::charactersOfKey(KeyCode::Return), "\r");
    EXPECT_EQ(KeyNames::charactersOfKey(KeyCode::LeftArrow), "");
}

} // namespace
} // namespace ui
