// The meeting-password formatter: length limit on the edit as proposed,
// the characters a password may hold, and where the caret goes.
#include "scheduling/VPPasswordFormatter.h"

#include <gtest/gtest.h>

#include "ui/TextField.h"
#include "ui/test/UITest.h"

namespace {

// One edit of the text: what stood there and was selected, what the edit would make of it, and the
// outcome. The result and caret are compared only for accepted edits; in refused rows they are
// filler.
struct Edit {
    const char* name;
    std::string original;
    // Location, then length: { 10, 0 } is a caret after ten characters, { 0, 3 } a selection of
    // all of "abc".
    base::Range originalSelection;
    std::string proposed;
    uint64_t proposedCaret;
    bool accepted;
    std::string result;
    uint64_t caret;
};

class VPPasswordFormatterTest : public ui::test::UITest {
protected:
    // Made anew for each test, so a limit set in one does not reach another.
    VPPasswordFormatterRef formatter = VPPasswordFormatter::create();
};

TEST_F(VPPasswordFormatterTest, EditsAreLimitedFilteredAndPlaceTheCaret)
{
    formatter->setMaxLength(10);
    // Length is judged before filtering: "abc.def ghi!" has 12 characters and is refused, although
    // the nine allowed ones would fit in 10. In "a.b c-1" the dot and the blank go, and the caret
    // moves back by two, from 7 to 5. Lengths and carets count characters, not bytes: the Cyrillic
    // word has 6 of them in 12 bytes of UTF-8.
    const Edit edits[] = {
        { "eleventh character", "abcdefghij", { 10, 0 }, "abcdefghijk", 11, false, "", 0 },
        { "paste of 12 with 3 disallowed", "", { 0, 0 }, "abc.def ghi!", 12, false, "", 0 },
        { "paste with blanks and dots", "", { 0, 0 }, "a.b c-1", 7, true, "abc-1", 5 },
        { "other scripts stay", "", { 0, 0 }, "пароль", 6, true, "пароль", 6 },
        { "the extra characters", "", { 0, 0 }, "_-@*ä", 5, true, "_-@*ä", 5 },
        { "deleting everything", "abc", { 0, 3 }, "", 0, true, "", 0 },
        { "typing after a kept text", "ab", { 2, 0 }, "ab.", 3, true, "ab", 2 },
    };
    for (const Edit& e : edits) {
        // The formatter rewrites the text and the selection in place, so it gets copies and the
        // table stays as it is.
        std::string text = e.proposed;
        base::Range selection { e.proposedCaret, 0 };
        const bool accepted = formatter->isPartialStringValidProposedSelectedRange(text, selection, e.original,
                                                                                   e.originalSelection);
        EXPECT_EQ(accepted, e.accepted) << e.name;
        if (!accepted)
            continue;
        EXPECT_EQ(text, e.result) << e.name;
        EXPECT_EQ(selection.location, e.caret) << e.name;
    }
}

TEST_F(VPPasswordFormatterTest, ANewFormatterAllowsFifty)
{
    EXPECT_EQ(formatter->maxLength(), 50);
    std::string fifty(50, 'a');
    base::Range selection { 50, 0 };
    // The limit is inclusive: 50 characters pass and 51 do not.
    EXPECT_TRUE(formatter->isPartialStringValidProposedSelectedRange(fifty, selection, "", {}));
    std::string more(51, 'a');
    EXPECT_FALSE(formatter->isPartialStringValidProposedSelectedRange(more, selection, "", {}));
}

TEST_F(VPPasswordFormatterTest, ValuesAreStoredWithoutDisallowedCharacters)
{
    base::Value stored;
    // Disallowed characters do not make the conversion fail; the blank and the "!" are left out
    // and the call still returns true.
    EXPECT_TRUE(formatter->getObjectValue(stored, "p@ss word!"));
    EXPECT_EQ(stored.stringValue(), "p@ssword");
    EXPECT_EQ(formatter->stringForObjectValue(base::Value(std::string("x y"))), "xy");
    // An empty string and a value that is not a string both give nullopt, not an empty text.
    EXPECT_EQ(formatter->stringForObjectValue(base::Value(std::string())), std::nullopt);
    EXPECT_EQ(formatter->stringForObjectValue(base::Value(int64_t { 5 })), std::nullopt);
}

// In a field the user's typing and pasting go through it.
TEST_F(VPPasswordFormatterTest, AFieldKeepsOnlyWhatThePasswordMayHold)
{
    formatter->setMaxLength(10);
    auto window = makeWindow();
    auto field = ui::TextField::create(ui::Rect(10, 10, 150, 22));
    field->setFormatter(formatter);
    window->contentView()->addSubview(field);
    window->makeKeyAndOrderFront();
    window->makeFirstResponder(field);

    field->insertText("a.b c-1");
    EXPECT_EQ(field->stringValue(), "abc-1");
    // The five characters present and these six would make eleven, over the limit of ten, so none
    // of them is inserted. The five inserted next fill the field exactly.
    field->insertText("xyz123");
    EXPECT_EQ(field->stringValue(), "abc-1"); // eleven characters proposed: refused whole
    field->insertText("xyz12");
    EXPECT_EQ(field->stringValue(), "abc-1xyz12");
}

} // namespace
