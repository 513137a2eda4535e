#include <gtest/gtest.h>

#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// Fixed metric, 10-point font: every character 5 wide, lines 12 high.
class LayoutManagerTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        TextMeasurer::shared()->setMetric(TextMeasurer::Metric::Fixed);
        storage = TextStorage::create();
        manager = LayoutManager::create();
        container = TextContainer::create({ 100, TextMeasurer::kUnbounded });
        container->setLineFragmentPadding(0);
        manager->addTextContainer(container);
        storage->addLayoutManager(manager);
    }

    void append(const std::string& text)
    {
        TextAttributes attributes;
        attributes.font = Font::systemFontOfSize(10);
        storage->appendAttributedString(AttributedString(text, attributes));
    }

    TextStorageRef storage;
    LayoutManagerRef manager;
    TextContainerRef container;
};

TEST_F(LayoutManagerTest, WrapsAThirtyCharacterParagraphIntoTwoLinesAndMapsTheSecondLineBack)
{
    append("aaaa bbbb cccc dddd eeee ffff\n"); // 30 characters, 20 fit on a line
    EXPECT_EQ(manager->numberOfLineFragments(), 2u);

    base::Range secondLine;
    Rect rect = manager->lineFragmentRectForGlyphAtIndex(25, &secondLine);
    EXPECT_EQ(secondLine.location, 20u);
    EXPECT_DOUBLE_EQ(rect.minY(), 12);
    double fraction = -1;
    EXPECT_EQ(manager->characterIndexForPoint({ 0.5, rect.minY() + 1 }, container.get(), &fraction), secondLine.location);
    EXPECT_DOUBLE_EQ(fraction, 0.1);
    EXPECT_EQ(manager->characterIndexForPoint({ 12, 13 }, container.get()), 22u);
}

TEST_F(LayoutManagerTest, UsedRectGrowsByALineHeightPerLine)
{
    struct Case {
        std::string text;
        double height;
    };
    const Case cases[] = { { "short\n", 12 }, { "another one\n", 24 }, { std::string(45, 'x') + "\n", 60 } };
    for (const auto& c : cases) {
        append(c.text);
        EXPECT_DOUBLE_EQ(manager->usedRectForTextContainer(container.get()).size.height, c.height) << c.text;
    }
    EXPECT_DOUBLE_EQ(manager->usedRectForTextContainer(container.get()).size.width, 100);
}

TEST_F(LayoutManagerTest, EditsRelayOutFromTheTouchedParagraph)
{
    append("one\ntwo\nthree");
    EXPECT_EQ(manager->numberOfLineFragments(), 3u);
    storage->replaceCharactersInRange({ 4, 3 }, std::string_view(std::string(30, 'y')));
    EXPECT_EQ(manager->numberOfLineFragments(), 4u);
    base::Range last;
    manager->lineFragmentRectForGlyphAtIndex(storage->length() - 1, &last);
    EXPECT_EQ(last, (base::Range { 35, 5 }));
    container->setContainerSize({ 1000, TextMeasurer::kUnbounded });
    EXPECT_EQ(manager->numberOfLineFragments(), 3u);
}

TEST_F(LayoutManagerTest, GlyphRangesAndBoundingRectsFollowTheLines)
{
    append("aaaa bbbb cccc dddd eeee ffff\nnext\n");
    EXPECT_EQ(manager->glyphRangeForCharacterRange({ 3, 4 }), (base::Range { 3, 4 }));
    EXPECT_EQ(manager->glyphRangeForBoundingRect(Rect(0, 13, 100, 2), container.get()), (base::Range { 20, 10 }));
    EXPECT_EQ(manager->glyphRangeForBoundingRect(Rect(0, 0, 100, 30), container.get()), (base::Range { 0, 35 }));
    EXPECT_EQ(manager->boundingRectForGlyphRange({ 5, 4 }, container.get()), Rect(25, 0, 20, 12));
    EXPECT_EQ(manager->boundingRectForGlyphRange({ 5, 30 }, container.get()), Rect(0, 0, 100, 36));
}

TEST_F(LayoutManagerTest, EmptyStorageHasNoLinesAndPointLookupsGiveZero)
{
    EXPECT_EQ(manager->numberOfLineFragments(), 0u);
    EXPECT_EQ(manager->characterIndexForPoint({ 50, 50 }, container.get()), 0u);
    EXPECT_EQ(manager->usedRectForTextContainer(container.get()), Rect());
}

} // namespace
} // namespace ui
