/*
 * Builds TextStorage objects and checks the text, attributes and ranges they report, mostly after
 * an edit. Each test creates its own storage from an AttributedString, so no state passes between
 * tests. Positions and lengths are UTF-16 units, not the bytes of the string literals. A link is
 * the attribute mostly looked at, and a colour is added where runs must split without the link
 * changing.
 */
#include <gtest/gtest.h>

#include "ui/Color.h"
#include "ui/TextStorage.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// A private-use code outside the basic plane, as custom emoji are sent: two UTF-16 units.
const std::string kEmoji = "\U000F0001";

TextAttributes linked(std::string link)
{
    TextAttributes attributes;
    attributes.link = std::move(link);
    return attributes;
}

class TextStorageTest : public test::UITest { };

TEST_F(TextStorageTest, AttributeOnASurrogatePairCoversBothUnitsAndDeletingItLeavesTheRest)
{
    auto storage = TextStorage::create(AttributedString("ab" + kEmoji + "c"));
    ASSERT_EQ(storage->length(), 5u);
    storage->addAttributes(linked("x"), { 2, 2 });

    base::Range effective;
    EXPECT_EQ(storage->attributesAtIndex(2, &effective).link, "x");
    EXPECT_EQ(effective, (base::Range { 2, 2 }));
    EXPECT_EQ(storage->attributesAtIndex(3).link, "x");
    EXPECT_FALSE(storage->attributesAtIndex(1).link);
    EXPECT_FALSE(storage->attributesAtIndex(4).link);

    // Both units of the pair go at once. The c moves from 4 to 2 and must not pick up the deleted
    // link.
    storage->deleteCharactersInRange({ 2, 2 });
    EXPECT_EQ(storage->string(), "abc");
    EXPECT_FALSE(storage->attributesAtIndex(2).link);
}

TEST_F(TextStorageTest, ReplacingWithPlainTextKeepsTheReplacedAttributesAndAttributedTextBringsItsOwn)
{
    struct Case {
        base::Range range;
        bool attributed;
        std::string expectedText;
        std::optional<std::string> expectedLink;
    };
    // The link lies on 2 to 5. Replacing 2 to 4 gives linked text, inserting at 5 takes the link
    // from 4, and inserting at 0 has no character before it, so the new text stays unlinked.
    const Case cases[] = {
        { { 2, 3 }, false, "hiXYZere", "bold" }, // replaced text was linked
        { { 5, 0 }, false, "hi thXYZere", "bold" },  // insertion takes the character before
        { { 0, 0 }, false, "XYZhi there", std::nullopt },
        { { 2, 3 }, true, "hiXYZere", "new" },
    };
    for (const auto& c : cases) {
        auto storage = TextStorage::create(AttributedString("hi there"));
        storage->addAttributes(linked("bold"), { 2, 4 });
        if (c.attributed)
            storage->replaceCharactersInRange(c.range, AttributedString("XYZ", linked("new")));
        else
            storage->replaceCharactersInRange(c.range, std::string_view("XYZ"));
        EXPECT_EQ(storage->string(), c.expectedText);
        // XYZ occurs once and the text is ASCII, so the byte offset from find is also the UTF-16
        // index.
        auto at = c.expectedText.find("XYZ");
        for (uint64_t i = at; i < at + 3; ++i)
            EXPECT_EQ(storage->attributesAtIndex(i).link, c.expectedLink) << c.expectedText << " at " << i;
    }
}

TEST_F(TextStorageTest, EnumeratesAnAttributeBackwardsAndStopsWhenAsked)
{
    auto storage = TextStorage::create(AttributedString("aaabbbccc"));
    storage->addAttributes(linked("1"), { 0, 3 });
    storage->addAttributes(linked("3"), { 6, 3 });
    TextAttributes red;
    red.foregroundColor = Color::colorWithDeviceRed(1, 0, 0, 1);
    storage->addAttributes(red, { 4, 4 }); // splits runs but not the link's stretches

    std::vector<base::Range> visited;
    storage->enumerateAttribute(TextAttribute::Link, { 0, 9 }, TextStorage::Direction::Backwards,
                                [&](const TextAttributes&, base::Range range) {
                                    visited.push_back(range);
                                    // Returning false ends the walk: at the second call 2 < 2
                                    // fails, so the stretch at 0 is not visited. The stretch
                                    // without a link counts as one too.
                                    return visited.size() < 2;
                                });
    EXPECT_EQ(visited, (std::vector<base::Range> { { 6, 3 }, { 3, 3 } }));

    visited.clear();
    storage->enumerateAttribute(TextAttribute::Link, { 1, 7 }, TextStorage::Direction::Forwards,
                                [&](const TextAttributes&, base::Range range) {
                                    visited.push_back(range);
                                    return true;
                                });
    EXPECT_EQ(visited, (std::vector<base::Range> { { 1, 2 }, { 3, 3 }, { 6, 2 } }));
}

TEST_F(TextStorageTest, LongestEffectiveRangeSpansRunsWithTheSameValueWithinTheLimit)
{
    auto storage = TextStorage::create(AttributedString("0123456789", linked("l")));
    TextAttributes red;
    red.foregroundColor = Color::colorWithDeviceRed(1, 0, 0, 1);
    storage->addAttributes(red, { 3, 3 });
    base::Range longest;
    // The link is the same throughout, so the limit alone ends the longest range. The red on 3 to
    // 5 shows only in the effective range, which is a single run.
    storage->attributeAtIndex(TextAttribute::Link, 4, &longest, { 1, 8 });
    EXPECT_EQ(longest, (base::Range { 1, 8 }));
    base::Range effective;
    storage->attributesAtIndex(4, &effective);
    EXPECT_EQ(effective, (base::Range { 3, 3 }));
}

TEST_F(TextStorageTest, ParagraphRangeIncludesTheSeparatorsOfTheParagraphsTouched)
{
    auto storage = TextStorage::create(AttributedString("one\ntwo\xE2\x80\xA9three"));
    struct Case {
        base::Range range;
        base::Range paragraph;
    };
    // The newline is at 3, the three-byte paragraph separator at 7, the end at 13. A separator
    // belongs to the paragraph it ends, so { 3, 1 } stays in the first, while { 2, 5 } touches two
    // and covers both.
    const Case cases[] = { { { 1, 0 }, { 0, 4 } }, { { 3, 1 }, { 0, 4 } }, { { 5, 0 }, { 4, 4 } },
                           { { 2, 5 }, { 0, 8 } }, { { 13, 0 }, { 8, 5 } } };
    for (const auto& c : cases)
        EXPECT_EQ(storage->paragraphRangeForRange(c.range), c.paragraph) << c.range.location;
}

TEST_F(TextStorageTest, RangesPastTheEndAreCutNotFatal)
{
    auto storage = TextStorage::create(AttributedString("abc"));
    storage->addAttributes(linked("x"), { 2, 100 });
    // Start and length are both cut: { 10, 5 } becomes an insertion at 3, so the d is appended and
    // takes the link of the c before it.
    storage->replaceCharactersInRange({ 10, 5 }, std::string_view("d"));
    EXPECT_EQ(storage->string(), "abcd");
    EXPECT_EQ(storage->attributesAtIndex(3).link, "x");
    EXPECT_EQ(storage->attributedSubstring({ 1, 50 }).string(), "bcd");
}

TEST_F(TextStorageTest, EditingGroupReportsOneUnitedChange)
{
    auto storage = TextStorage::create(AttributedString("hello world"));
    std::lock_guard guard(storage->lock());
    storage->beginEditing();
    storage->beginEditing(); // nested groups count once
    storage->replaceCharactersInRange({ 0, 5 }, std::string_view("hi"));
    storage->appendAttributedString(AttributedString("!"));
    storage->endEditing();
    storage->endEditing();
    EXPECT_EQ(storage->string(), "hi world!");
    // The length goes from 11 to 8 by the replacement and to 9 by the append, hence -2. The edits
    // touch { 0, 2 } and { 8, 1 }, and the united range also spans the unchanged text between
    // them.
    EXPECT_EQ(storage->changeInLength(), -2);
    EXPECT_EQ(storage->editedRange(), (base::Range { 0, 9 }));
}

} // namespace
} // namespace ui

namespace ui {
namespace {

TEST_F(TextStorageTest, CarriageReturnLineFeedIsOneParagraphBreak)
{
    auto storage = TextStorage::create(AttributedString("ab\r\ncd\ref\n")); // CR LF, CR, LF
    struct Case {
        base::Range range;
        base::Range paragraph;
    };
    // CR LF sits at 2 and 3, the lone CR at 6, the last LF at 9. { 1, 4 } reaches the c at 4 and
    // so takes in the second paragraph, and 10 is the empty paragraph after the final LF.
    const Case cases[] = {
        { { 0, 0 }, { 0, 4 } }, { { 3, 0 }, { 0, 4 } }, // between CR and LF: still the first paragraph
        { { 2, 1 }, { 0, 4 } }, { { 4, 0 }, { 4, 3 } },  { { 7, 0 }, { 7, 3 } },
        { { 1, 4 }, { 0, 7 } }, { { 10, 0 }, { 10, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(storage->paragraphRangeForRange(c.range), c.paragraph) << c.range.location << "," << c.range.length;
    // The result is the position after the separator, two on for CR LF and one for a lone CR.
    // Where no separator starts, it is the index itself.
    EXPECT_EQ(storage->endOfSeparatorAt(2), 4u);
    EXPECT_EQ(storage->endOfSeparatorAt(6), 7u);
    EXPECT_EQ(storage->endOfSeparatorAt(0), 0u);
}

} // namespace
} // namespace ui
