/*
 * Checks the points where a program can extend a text view: a layout manager put in place of the
 * original, and subclasses that paint behind the text, add commands or replace actions. Selection
 * highlights travel from the view through the layout manager to the graphics context, so a manager
 * can watch or suppress them. Commands sent with doCommandBySelector pass the delegate before
 * performCommand, while a direct performCommand skips it. Code that edits the storage itself
 * brackets the edit with shouldChangeTextInRange and didChangeText.
 */
#include <gtest/gtest.h>

#include "TextViewTestSupport.h"
#include "ui/GraphicsContext.h"

namespace ui {
namespace {

using Kind = DrawOperation::Kind;

// Records the backgrounds it is asked to fill; fills them only when told to.
class RecordingLayoutManager : public LayoutManager {
public:
    static std::shared_ptr<RecordingLayoutManager> create()
    {
        return std::shared_ptr<RecordingLayoutManager>(new RecordingLayoutManager());
    }
    void fillBackgroundRectArray(const std::vector<Rect>& rects, base::Range range, const ColorRef& color) override
    {
        // Recorded before passesThrough is looked at, so a fill that is held back is still seen.
        fills.push_back({ rects, range });
        if (passesThrough)
            LayoutManager::fillBackgroundRectArray(rects, range, color);
    }
    struct Fill {
        std::vector<Rect> rects;
        base::Range range;
    };
    std::vector<Fill> fills;
    bool passesThrough { true };

private:
    RecordingLayoutManager() = default;
};

// Paints a mark behind its text, has a command of its own and its own paste.
class CustomTextView : public TextView {
public:
    static std::shared_ptr<CustomTextView> create(const Rect& frame)
    {
        auto view = std::shared_ptr<CustomTextView>(new CustomTextView(frame));
        view->didCreate();
        return view;
    }
    // A rectangle that matches neither the background nor a line of text, so it can be recognised
    // among the operations.
    static inline const Rect kMark { 1, 2, 3, 4 };
    void drawViewBackgroundInRect(const Rect& rect) override
    {
        // The base paints first, otherwise the background would cover the mark. The mark is
        // painted even when the base draws no background.
        TextView::drawViewBackgroundInRect(rect);
        GraphicsContext::current()->setFillColor(Color::redColor());
        GraphicsContext::current()->fillRect(kMark);
    }
    bool performCommand(std::string_view selector) override
    {
        // Any other selector has to go on to the base, or the view would lose its built-in
        // commands.
        if (selector != "markAll:")
            return TextView::performCommand(selector);
        ++marks;
        return true;
    }
    // Only counts the call and leaves the pasteboard alone; the "paste:" command arrives here
    // through the virtual call.
    void paste() override { ++pastes; }
    int marks { 0 };
    int pastes { 0 };

private:
    using TextView::TextView;
};

class TextViewSubclassTest : public test::TextViewFixture {
protected:
    // Takes the view to draw, since these tests also draw one that is not the fixture's.
    std::vector<DrawOperation> draw(View& target)
    {
        GraphicsContext context;
        target.displayInContext(context);
        return context.operationsOf(&target);
    }
    // Makes a new manager on each call, so its fills start out empty, and returns it already
    // connected to the view.
    std::shared_ptr<RecordingLayoutManager> replaceManager()
    {
        auto manager = RecordingLayoutManager::create();
        view->textContainer()->replaceLayoutManager(manager);
        return manager;
    }
};

TEST_F(TextViewSubclassTest, ReplacedLayoutManagerTakesOverContainerStorageAndRedraws)
{
    view->setString("ab\ncd");
    // Holds on to the old manager so that its links can be checked after the replacement.
    auto old = view->layoutManager();
    auto manager = replaceManager();

    EXPECT_EQ(view->layoutManager(), manager);
    EXPECT_EQ(manager->textStorage(), view->textStorage());
    EXPECT_EQ(view->textStorage()->layoutManagers(), (std::vector<LayoutManagerRef> { manager }));
    EXPECT_EQ(manager->textContainers(), (std::vector<TextContainerRef> { view->textContainer() }));
    // The old manager has to lose both its storage and its containers, or it would go on laying
    // out text it no longer serves.
    EXPECT_EQ(old->textStorage(), nullptr);
    EXPECT_TRUE(old->textContainers().empty());
    // The break counts as a glyph too: 2 + 1 + 2 = 5, on two lines.
    EXPECT_EQ(manager->numberOfGlyphs(), 5u);
    EXPECT_EQ(manager->numberOfLineFragments(), 2u);
    EXPECT_EQ(manager->firstTextView(), view) << "a subclass reaches the view it draws for";
    EXPECT_EQ(old->firstTextView(), nullptr);

    // With the flag cleared, it can only be set again by the edit below, which shows that the new
    // manager passes changes on to the view.
    view->setNeedsDisplay(false);
    view->textStorage()->appendAttributedString(AttributedString("e"));
    EXPECT_TRUE(view->needsDisplay());

    // Adding a manager twice keeps one; replacing with the same one changes nothing.
    view->textStorage()->addLayoutManager(manager);
    view->textContainer()->replaceLayoutManager(manager);
    EXPECT_EQ(view->textStorage()->layoutManagers().size(), 1u);
    EXPECT_EQ(view->layoutManager(), manager);
}

// Each selected range reaches the layout manager as one fill with a rect per
// line; a manager that skips the fill leaves no highlight.
TEST_F(TextViewSubclassTest, SelectionHighlightGoesThroughTheLayoutManager)
{
    view->setString("ab\ncd");
    for (bool passesThrough : { true, false }) {
        SCOPED_TRACE(passesThrough);
        auto manager = replaceManager();
        manager->passesThrough = passesThrough;
        // Characters 1 to 3 are "b", the break and "c", so the first rectangle starts one
        // character in and the second at the start of the next line.
        view->setSelectedRanges({ { 1, 3 } });

        auto operations = draw(*view);
        ASSERT_EQ(manager->fills.size(), 1u);
        const auto& fill = manager->fills[0];
        EXPECT_EQ(fill.range, (base::Range { 1, 3 }));
        ASSERT_EQ(fill.rects.size(), 2u);
        EXPECT_EQ(fill.rects[0].minX(), kPadding + kCharWidth);
        EXPECT_EQ(fill.rects[0].minY(), 0);
        EXPECT_EQ(fill.rects[1].minX(), kPadding);
        EXPECT_EQ(fill.rects[1].minY(), kLineHeight);

        // The view's background is a filled rectangle as well, so the highlights are picked out by
        // colour.
        std::vector<Rect> highlighted;
        for (const auto& op : operations)
            if (op.kind == Kind::FillRect && op.color && op.color->isEqualToColor(*Color::selectedTextBackgroundColor()))
                highlighted.push_back(op.rect);
        EXPECT_EQ(highlighted, passesThrough ? fill.rects : std::vector<Rect> {});
    }

    auto manager = replaceManager();
    // The ranges lie on different lines, and each gets a fill of its own, in text order.
    view->setSelectedRanges({ { 0, 1 }, { 3, 1 } });
    draw(*view);
    ASSERT_EQ(manager->fills.size(), 2u);
    EXPECT_EQ(manager->fills[0].range, (base::Range { 0, 1 }));
    EXPECT_EQ(manager->fills[1].range, (base::Range { 3, 1 }));
}

TEST_F(TextViewSubclassTest, SubclassPaintsBehindTheTextAfterTheBackground)
{
    auto custom = CustomTextView::create(Rect(0, 0, 400, 300));
    window->setContentView(custom);
    custom->setString("ab");
    for (bool drawsBackground : { true, false }) {
        SCOPED_TRACE(drawsBackground);
        custom->setDrawsBackground(drawsBackground);
        auto operations = draw(*custom);
        std::vector<Kind> kinds;
        for (const auto& op : operations)
            kinds.push_back(op.kind);
        auto expected = drawsBackground ? std::vector<Kind> { Kind::FillRect, Kind::FillRect, Kind::DrawText }
                                        : std::vector<Kind> { Kind::FillRect, Kind::DrawText };
        ASSERT_EQ(kinds, expected);
        // The mark is the operation just before the text: index 1 of 3 with a background, index 0
        // of 2 without.
        EXPECT_EQ(operations[kinds.size() - 2].rect, CustomTextView::kMark);
    }

    // A subclass made through didCreate is its container's view and redraws on layout changes.
    EXPECT_EQ(custom->textContainer()->textView(), custom);
    custom->setNeedsDisplay(false);
    custom->textStorage()->appendAttributedString(AttributedString("c"));
    EXPECT_TRUE(custom->needsDisplay());
}

// performCommand runs the view's own action without the delegate; a subclass
// adds commands there, and overrides the pasteboard actions.
TEST_F(TextViewSubclassTest, CommandsRunWithoutTheDelegateAndSubclassesAddTheirOwn)
{
    view->setString("abc");
    // setString leaves the insertion point at the end, so it is moved to the start to make the
    // command's effect visible.
    view->setSelectedRange({ 0, 0 });
    EXPECT_TRUE(view->performCommand("moveToEndOfDocument:"));
    EXPECT_EQ(view->selectedRange(), (base::Range { 3, 0 }));
    EXPECT_FALSE(view->performCommand("noSuchCommand:"));
    EXPECT_TRUE(recorder->commands.empty());

    auto custom = CustomTextView::create(Rect(0, 0, 400, 300));
    custom->setDelegate(recorder);
    custom->doCommandBySelector("markAll:");
    custom->doCommandBySelector("paste:");
    // The delegate sees both selectors before the view acts on them, including the one only the
    // subclass knows.
    EXPECT_EQ(recorder->commands, (std::vector<std::string> { "markAll:", "paste:" }));
    EXPECT_EQ(custom->marks, 1);
    EXPECT_EQ(custom->pastes, 1);
}

// Edits made straight on the storage ask and tell the delegate as the view's own edits do.
TEST_F(TextViewSubclassTest, StorageEditsAskAndTellTheDelegate)
{
    view->setString("ab");
    recorder->allowChanges = false;
    // The delegate's refusal becomes the answer, and the question is recorded all the same.
    EXPECT_FALSE(view->shouldChangeTextInRange({ 1, 1 }, std::string("x")));
    recorder->allowChanges = true;
    // A change can also be asked about without any replacement text.
    EXPECT_TRUE(view->shouldChangeTextInRange({ 0, 2 }, std::nullopt));
    ASSERT_EQ(recorder->changes.size(), 2u);
    EXPECT_EQ(recorder->changes[0].range, (base::Range { 1, 1 }));
    EXPECT_EQ(recorder->changes[0].text, "x");

    view->setEditable(false);
    EXPECT_FALSE(view->shouldChangeTextInRange({ 0, 0 }, std::string("y")));
    // A view that is not editable refuses by itself, so the delegate is not asked and the count
    // stays at 2.
    EXPECT_EQ(recorder->changes.size(), 2u);

    // Editing begins only in a view that has the focus, so this has to come before the changes.
    view->becomeFirstResponder();
    view->didChangeText();
    view->didChangeText();
    EXPECT_EQ(recorder->didChange, 2);
    // Both changes are counted, but only the first of them begins editing.
    EXPECT_EQ(recorder->events, (std::vector<std::string> { "begin" }));
}

} // namespace
} // namespace ui
