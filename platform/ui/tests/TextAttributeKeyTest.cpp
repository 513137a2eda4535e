// Custom attribute keys and the tool-tip and cursor attributes, on attributed strings and
// text storages alike (one typed suite: both must behave the same).
#include <gtest/gtest.h>

#include <type_traits>

#include "ui/AttributedString.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TextStorage.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using base::Range;

// Runs the same tests on a plain attributed string and on a text storage, both holding twelve
// characters. Tests reach the text through text() and need not know which type they work on.
template <class T>
class TextAttributeKeyTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // Created only after the base class has set up; for the other type m_storage stays null
        // and is not used.
        if constexpr (std::is_same_v<T, TextStorage>)
            m_storage = TextStorage::create(AttributedString("aaaabbbbcccc"));
    }

    T& text()
    {
        // The choice has to be made at compile time: the two branches return different types, and
        // only the one matching T would compile.
        if constexpr (std::is_same_v<T, TextStorage>)
            return *m_storage;
        else
            return m_string;
    }

    // (value, range) of each stretch the enumeration visits, stopping after `limit` stretches.
    std::vector<std::pair<base::Value, Range>> visit(const std::string& key, typename T::Direction direction, size_t limit)
    {
        std::vector<std::pair<base::Value, Range>> seen;
        // The callback returns true to go on. The size is compared after the stretch is added, so
        // a limit of 1 stops after the first stretch, and at least one is recorded even for 0.
        text().enumerateAttribute(key, { 0, text().length() }, direction, [&](const TextAttributes& attributes, Range range) {
            EXPECT_LE(attributes.custom.size(), 1u) << "only the enumerated attribute is handed over";
            seen.emplace_back(attributes.customValue(key), range);
            return seen.size() < limit;
        });
        return seen;
    }

private:
    AttributedString m_string { "aaaabbbbcccc" };
    TextStorageRef m_storage;
};

using TextTypes = ::testing::Types<AttributedString, TextStorage>;
TYPED_TEST_SUITE(TextAttributeKeyTest, TextTypes);

TYPED_TEST(TextAttributeKeyTest, CustomKeysAreSetReadWithTheirLongestRangeAndRemoved)
{
    // In a typed test the fixture is a dependent base class, so its members are found only through
    // this->.
    auto& text = this->text();
    base::ObjectRef object = TextAttachmentCell::create(); // any object
    text.addAttribute("messageID", base::Value("m1"), { 0, 8 });
    text.addAttribute("cell", base::Value(object), { 8, 4 });
    text.addAttributes({ .font = Font::systemFontOfSize(10) }, { 2, 2 }); // splits the runs under the key

    Range range;
    EXPECT_EQ(text.valueOfAttribute("messageID", 3, &range), base::Value("m1"));
    EXPECT_EQ(range, (Range { 0, 8 })) << "the key's range spans runs that differ only in other attributes";
    // The limit covers 2 to 11 and the key 0 to 7, so 2 to 7 remains, a length of 6.
    text.valueOfAttribute("messageID", 3, &range, { 2, 10 });
    EXPECT_EQ(range, (Range { 2, 6 })) << "cut at the limit";
    EXPECT_TRUE(text.valueOfAttribute("messageID", 9, &range).isNull());
    // Where the key is missing, the range is that of the stretch without it.
    EXPECT_EQ(range, (Range { 8, 4 }));
    EXPECT_EQ(text.valueOfAttribute("cell", 10).object(), object) << "an object value is the same object";
    EXPECT_TRUE(text.attributesAtIndex(2).font) << "adding a key keeps the other attributes";

    text.removeAttribute("messageID", { 0, 4 });
    text.addAttribute("cell", base::Value(), { 8, 2 }); // a null value removes the key
    EXPECT_TRUE(text.valueOfAttribute("messageID", 1).isNull());
    text.valueOfAttribute("messageID", 4, &range);
    // Taking the key from the first four characters leaves the rest of its old range, 4 to 7.
    EXPECT_EQ(range, (Range { 4, 4 }));
    EXPECT_TRUE(text.valueOfAttribute("cell", 9).isNull());

    text.addAttribute("late", base::Value(true), { 10, 100 }); // past the end: cut there, logged
    EXPECT_EQ(text.valueOfAttribute("late", 11, &range), base::Value(true));
    EXPECT_EQ(range, (Range { 10, 2 }));

    text.setAttributes({}, { 0, text.length() });
    EXPECT_TRUE(text.valueOfAttribute("cell", 10).isNull()) << "setting replaces custom keys too";
}

TYPED_TEST(TextAttributeKeyTest, ToolTipIsAnAttributeLikeTheOthers)
{
    auto& text = this->text();
    text.addAttributes({ .toolTip = "Edited 10:02 AM" }, { 0, 2 });
    text.addAttributes({ .custom = { { "UIType", base::Value(8) } } }, { 0, 4 }); // merged beside the tool tip
    Range range;
    EXPECT_EQ(text.attributeAtIndex(TextAttribute::ToolTip, 1, &range, { 0, text.length() }).toolTip, "Edited 10:02 AM");
    EXPECT_EQ(range, (Range { 0, 2 }));
    // The range reaches past the tool tip's own two characters, and the part without one is left
    // as it is.
    text.removeAttribute(TextAttribute::ToolTip, { 0, 4 });
    EXPECT_FALSE(text.attributesAtIndex(1).toolTip);
    EXPECT_EQ(text.valueOfAttribute("UIType", 1, &range), base::Value(8));
    EXPECT_EQ(range, (Range { 0, 4 })) << "removing the tool tip joined the runs again";
}

TYPED_TEST(TextAttributeKeyTest, CursorIsAnAttributeComparedByItsShape)
{
    auto& text = this->text();
    text.addAttributes({ .cursor = Cursor::pointingHandCursor() }, { 0, 4 });
    // Added in a second call next to the first range; equal shapes join, giving 0 to 5 as one
    // stretch.
    text.addAttributes({ .cursor = Cursor::pointingHandCursor() }, { 4, 2 }); // the same shape: one run
    Range range;
    EXPECT_EQ(text.attributeAtIndex(TextAttribute::Cursor, 1, &range, { 0, text.length() }).cursor->kind(),
              Cursor::Kind::PointingHand);
    EXPECT_EQ(range, (Range { 0, 6 }));
    // A different shape at character 2 ends the stretch around character 1 there, leaving { 0, 2
    // }.
    text.addAttributes({ .cursor = Cursor::arrowCursor() }, { 2, 1 });
    text.attributeAtIndex(TextAttribute::Cursor, 1, &range, { 0, text.length() });
    EXPECT_EQ(range, (Range { 0, 2 }));
    text.removeAttribute(TextAttribute::Cursor, { 0, text.length() });
    EXPECT_FALSE(text.attributesAtIndex(4).cursor);
    // With the last attribute gone, the whole text is a single run again.
    EXPECT_EQ(text.attributesAtIndex(0, &range), TextAttributes {});
    EXPECT_EQ(range, (Range { 0, text.length() }));
}

TYPED_TEST(TextAttributeKeyTest, EnumeratesACustomKeyBothWaysAndStopsWhenAsked)
{
    auto& text = this->text();
    text.addAttribute("UIType", base::Value(1), { 0, 4 });
    text.addAttribute("UIType", base::Value(2), { 4, 4 });
    text.addAttribute("messageID", base::Value("m"), { 2, 4 }); // other keys do not cut the stretches
    using Direction = typename TypeParam::Direction;
    using Seen = std::vector<std::pair<base::Value, Range>>;
    // Stretches without the key are visited too, with a null value, as { 8, 4 } shows. A limit of
    // 10 exceeds the three stretches, so those cases run to the end. Going backwards reverses the
    // order of the stretches, but each range still gives its start and length.
    struct Case {
        Direction direction;
        size_t limit;
        Seen expected;
    };
    const Case cases[] = {
        { Direction::Forwards, 10, { { 1, { 0, 4 } }, { 2, { 4, 4 } }, { {}, { 8, 4 } } } },
        { Direction::Backwards, 10, { { {}, { 8, 4 } }, { 2, { 4, 4 } }, { 1, { 0, 4 } } } },
        { Direction::Backwards, 2, { { {}, { 8, 4 } }, { 2, { 4, 4 } } } },
        { Direction::Forwards, 1, { { 1, { 0, 4 } } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(this->visit("UIType", c.direction, c.limit), c.expected) << int(c.direction) << " " << c.limit;
}

} // namespace
} // namespace ui
