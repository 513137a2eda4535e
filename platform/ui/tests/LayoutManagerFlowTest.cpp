// Text flowing through several containers, bounded heights, and attachments
// (their size, and their scaling to the line fragment).
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "ui/FileWrapper.h"
#include "ui/Image.h"
#include "ui/TextAttachmentCell.h"

namespace ui {
namespace {

using base::Range;
using LayoutManagerFlowTest = test::LayoutTest;

// Twelve 4-letter words: 4 words (20 characters) to a 100-wide line, 2 to a 60-wide one.
const std::string kWords = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll";

TEST_F(LayoutManagerFlowTest, TextFlowsIntoTheNextContainerWhenABoundedOneIsFull)
{
    // A third line would need 36, more than the 30 available, so the text from character 40 on
    // moves to the next container.
    container->setContainerSize({ 100, 30 }); // two whole lines of 12
    auto second = TextContainer::create({ 60, TextMeasurer::kUnbounded });
    second->setLineFragmentPadding(0);
    manager->addTextContainer(second);
    append(kWords);

    // The text has 12*4 letters and 11 spaces, 59 characters: 40 fill the first container and 19
    // are left for the second.
    EXPECT_EQ(manager->glyphRangeForTextContainer(container.get()), (Range { 0, 40 }));
    EXPECT_EQ(manager->glyphRangeForTextContainer(second.get()), (Range { 40, 19 }));
    Range effective;
    // The range returned here covers all the container's glyphs; the line fragment call below
    // narrows it to one line, "iiii jjjj " at 40 to 49.
    EXPECT_EQ(manager->textContainerForGlyphAtIndex(45, &effective), second.get());
    EXPECT_EQ(effective, (Range { 40, 19 }));
    EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(45, &effective), Rect(0, 0, 60, 12)) << "in its container";
    EXPECT_EQ(effective, (Range { 40, 10 }));

    // y 13 falls in the second line, which starts at 50, and x 6 in its second 5-wide character,
    // giving 51. Points are relative to the container passed in.
    EXPECT_EQ(manager->characterIndexForPoint({ 6, 13 }, second.get()), 51u);
    EXPECT_EQ(manager->characterIndexForPoint({ 6, 28 }, container.get()), 21u) << "below the last line: that line";
    EXPECT_EQ(manager->glyphRangeForBoundingRect(Rect(0, 0, 100, 100), container.get()), (Range { 0, 40 }));
    // The first line ends exactly at y 12 where this rectangle begins; touching an edge does not
    // count as overlap, so only the second line is returned.
    EXPECT_EQ(manager->glyphRangeForBoundingRect(Rect(0, 12, 60, 50), second.get()), (Range { 50, 9 }));
    // The space at the end of a wrapped line is not counted in the width: 19 characters of 5 make
    // 95, not 100.
    EXPECT_EQ(manager->usedRectForTextContainer(container.get()), Rect(0, 0, 95, 24));
    EXPECT_EQ(manager->usedRectForTextContainer(second.get()), Rect(0, 0, 45, 24));
}

TEST_F(LayoutManagerFlowTest, AContainerOfTheSameWidthTakesTheNextLinesAsTheyWereBroken)
{
    container->setContainerSize({ 100, 30 });
    auto second = TextContainer::create({ 100, TextMeasurer::kUnbounded });
    second->setLineFragmentPadding(0);
    manager->addTextContainer(second);
    append(kWords);
    Range line;
    // The remaining 19 characters fit on one line of 20, and its y starts again from 0 in the new
    // container.
    EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(45, &line), Rect(0, 0, 100, 12));
    EXPECT_EQ(line, (Range { 40, 19 }));
    // Glyph 41 is the second on its line, so the box starts at x 5 and two glyphs make it 10 wide.
    EXPECT_EQ(manager->boundingRectForGlyphRange({ 41, 2 }, second.get()), Rect(5, 0, 10, 12));
    EXPECT_EQ(manager->glyphRangeForBoundingRect(Rect(0, 0, 100, 5), second.get()), (Range { 40, 19 }));
}

TEST_F(LayoutManagerFlowTest, AParagraphContinuedInANarrowerContainerGoesOnAsContinuationLines)
{
    container->setContainerSize({ 100, 12 }); // one line
    auto second = TextContainer::create({ 70, TextMeasurer::kUnbounded });
    second->setLineFragmentPadding(0);
    manager->addTextContainer(second);
    ParagraphStyle style;
    style.setFirstLineHeadIndent(20);
    style.setHeadIndent(10);
    style.setParagraphSpacingBefore(6);
    append(kWords, { .paragraphStyle = style });

    Range line;
    // The indent of 20 leaves 80, room for 16 characters: three words and their spaces take 15,
    // and a fourth word would need 19. The spacing before of 6 is not applied at the top of the
    // container, or the line would not fit its height of 12.
    EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(0, &line), Rect(20, 0, 80, 12)) << "the first line, indented";
    EXPECT_EQ(line, (Range { 0, 15 }));
    EXPECT_EQ(manager->textContainerForGlyphAtIndex(15), second.get());
    // The paragraph started in the other container, so the head indent of 10 applies here. It
    // leaves 60, or 12 characters, which hold two words with their spaces.
    EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(15, &line), Rect(10, 0, 60, 12))
        << "head indent, at the top: no first-line indent, no spacing before";
    EXPECT_EQ(line, (Range { 15, 10 }));
    // The indent is taken off before characters are counted: 16-10 = 6 falls in the second
    // character of the line that starts at 15.
    EXPECT_EQ(manager->characterIndexForPoint({ 16, 1 }, second.get()), 16u);
}

TEST_F(LayoutManagerFlowTest, TheLastBoundedContainerHoldsOnlyTheLinesThatFit)
{
    container->setContainerSize({ 100, 30 });
    append(kWords + "\n");
    EXPECT_EQ(manager->numberOfLineFragments(), 2u);
    EXPECT_EQ(manager->glyphRangeForTextContainer(container.get()), (Range { 0, 40 }));
    // With no further container, the glyphs past the second line belong to none and the lookup
    // gives null.
    EXPECT_EQ(manager->textContainerForGlyphAtIndex(45), nullptr);
    EXPECT_EQ(manager->usedRectForTextContainer(container.get()).size.height, 24);
    EXPECT_EQ(manager->extraLineFragmentRect(), Rect()) << "no room for it";

    container->setContainerSize({ 100, TextMeasurer::kUnbounded });
    // Removing the height limit brings the third line back without touching the text. The extra
    // fragment after the newline is not counted as a line.
    EXPECT_EQ(manager->numberOfLineFragments(), 3u);
}

TEST_F(LayoutManagerFlowTest, AnAttachmentTakesTheSizeOfItsBoundsCellImageOrFileIcon)
{
    auto file = FileWrapper::createRegularFile(base::Bytes { 1, 2, 3 });
    auto image = Image::imageWithSize({ 40, 20 });
    struct Case {
        const char* name;
        TextAttachment attachment;
        Size size;
    };
    // The pairs show which source wins: an image or a cell over the file icon, and explicit bounds
    // over the image. Only the size of the bounds counts, not their origin of -2. With no source
    // at all the size is zero.
    const Case cases[] = {
        { "file only", { .fileWrapper = file }, TextAttachment::kFileIconSize },
        { "file with image", { .image = image, .fileWrapper = file }, { 40, 20 } },
        { "cell", { .cell = TextAttachmentCell::create(Image::imageWithSize({ 16, 16 })), .fileWrapper = file }, { 16, 16 } },
        { "bounds", { .image = image, .bounds = Rect(0, -2, 8, 8) }, { 8, 8 } },
        { "nothing", {}, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.attachment.size(), c.size) << c.name;
    EXPECT_EQ(TextAttachment::kFileIconSize, (Size { 32, 32 }));
}

TEST_F(LayoutManagerFlowTest, ScalingShrinksWideAttachmentsToTheLineFragmentKeepingProportions)
{
    storage->setAttributedString(AttributedString::withAttachment({ .image = Image::imageWithSize({ 200, 100 }) }));
    storage->appendAttributedString(AttributedString::withAttachment({ .image = Image::imageWithSize({ 40, 20 }) }));
    struct Case {
        ImageScaling scaling;
        Rect firstLine;
        double secondLineY; // the second attachment does not fit beside the first either way
    };
    const Case cases[] = {
        { ImageScaling::None, Rect(0, 0, 200, 100), 100 }, // the platform's default for text views
        { ImageScaling::ProportionallyDown, Rect(0, 0, 100, 50), 50 }, // 200x100 to 100x50
    };
    EXPECT_EQ(manager->defaultAttachmentScaling(), ImageScaling::None);
    // The text stays the same between cases, so changing the scaling must itself lead to a new
    // layout.
    for (const auto& c : cases) {
        manager->setDefaultAttachmentScaling(c.scaling);
        EXPECT_EQ(manager->lineFragmentUsedRectForGlyphAtIndex(0), c.firstLine) << int(c.scaling);
        EXPECT_DOUBLE_EQ(manager->lineFragmentRectForGlyphAtIndex(1).minY(), c.secondLineY) << int(c.scaling);
    }
    // Relies on ProportionallyDown, the last case, still being set: the second line begins at y 50
    // and its 40-wide image needs no shrinking.
    EXPECT_EQ(manager->lineFragmentUsedRectForGlyphAtIndex(1), Rect(0, 50, 40, 20)) << "a narrow one keeps its size";
}

// A cell as wide as the room of its line less 40, as cards in a list are.
class RoomCell : public TextAttachmentCell {
public:
    // There is no image to take a size from, so the size comes from the override below.
    RoomCell() : TextAttachmentCell(nullptr) { }
    // Records who asked and for which character, then answers from the proposed width. The y of -3
    // puts the bottom of the cell 3 below the baseline, leaving 27 of its 30 above.
    Rect cellFrameForTextContainer(const TextContainer* container, const Rect& proposed, Point, uint64_t charIndex) override
    {
        asked.push_back({ container, charIndex });
        return Rect(0, -3, proposed.size.width - 40, 30);
    }
    std::vector<std::pair<const TextContainer*, uint64_t>> asked;
};

TEST_F(LayoutManagerFlowTest, ACellSizesItsAttachmentForTheLineFragmentItIsOffered)
{
    auto cell = std::make_shared<RoomCell>();
    append("ab");
    storage->appendAttributedString(AttributedString::withAttachment({ .cell = cell }));
    append("c");
    // The attachment is one character, at index 2. It is offered the full line width of 100, not
    // the 90 left after "ab", hence 60.
    EXPECT_EQ(manager->attachmentSizeForGlyphAtIndex(2), (Size { 60, 30 }));
    EXPECT_EQ(manager->attachmentSizeForGlyphAtIndex(1), (Size { -1, -1 })) << "not an attachment";
    // Two characters of 5 come before the 60-wide cell: 10+60 = 70.
    EXPECT_DOUBLE_EQ(manager->locationOfGlyphInLine(3), 70) << "the next glyph follows the cell's width";
    EXPECT_DOUBLE_EQ(manager->lineFragmentRectForGlyphAtIndex(2).size.height, 30) << "27 above and 3 below the baseline";
    ASSERT_FALSE(cell->asked.empty());
    // The cast gives both pairs the same type; without it make_pair would deduce a non-const
    // pointer.
    EXPECT_EQ(cell->asked.front(), std::make_pair(static_cast<const TextContainer*>(container.get()), uint64_t { 2 }));

    // The cell's answer depends on the container, so a resize must ask it again: 200-40 = 160.
    container->setContainerSize({ 200, TextMeasurer::kUnbounded });
    EXPECT_EQ(manager->attachmentSizeForGlyphAtIndex(2), (Size { 160, 30 })) << "a wider container offers more room";
}

} // namespace
} // namespace ui
