/*
 * These tests edit a token field directly, without a window or key events. Typed text is cut at
 * tokenizing characters, each finished piece is offered to the delegate's shouldAddObjects, and
 * what it keeps becomes a token; the unfinished rest stays editing text at the insertion index.
 * The delegate shows tokens in capitals, so the expected strings tell a token from editing text by
 * its case. The last test uses a field without a delegate to check the arithmetic of selected
 * ranges.
 */
#include <gtest/gtest.h>

#include "ui/TokenField.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// Known names become tokens shown in capitals; unknown text is dropped.
class NameTokens : public TokenFieldDelegate {
public:
    // Completions come back in this order, which the tests rely on: "b" gives bob before bea.
    std::vector<std::string> known { "ann", "bob", "bea" };
    int changes { 0 };

    std::optional<std::string> displayStringForRepresentedObject(TokenField&, const base::Value& v) override
    {
        std::string s = v.stringValue();
        for (auto& c : s)
            c = static_cast<char>(toupper(c));
        return s;
    }
    std::vector<base::Value> shouldAddObjects(TokenField&, std::vector<base::Value> objects, long) override
    {
        // The comparison is with the represented value, not the capitals on show, so it is exact
        // and case-sensitive.
        std::erase_if(objects, [&](const base::Value& v) { return std::find(known.begin(), known.end(), v.stringValue()) == known.end(); });
        return objects;
    }
    std::vector<std::string> completionsForSubstring(TokenField&, const std::string& prefix, long) override
    {
        // An empty prefix would match each known name here.
        std::vector<std::string> out;
        for (const auto& name : known)
            if (name.starts_with(prefix))
                out.push_back(name);
        return out;
    }
    void controlTextDidChange(TextField&) override { ++changes; }
};

class TokenFieldTest : public test::UITest {
protected:
    void SetUp() override
    {
        test::UITest::SetUp();
        field = TokenField::create(Rect(0, 0, 200, 22));
        field->setDelegate(names);
    }
    std::shared_ptr<NameTokens> names = std::make_shared<NameTokens>();
    TokenFieldRef field;
};

TEST_F(TokenFieldTest, TypedTextBecomesTokensAtTokenizingCharacters)
{
    // The commas finish "ann", " zed" and "bob"; zed is unknown and dropped, and " be" has no
    // comma after it, so it remains editing text.
    field->insertText("ann, zed,bob, be");
    ASSERT_EQ(field->tokens().size(), 2u);
    EXPECT_EQ(field->tokens()[1].stringValue(), "bob");
    EXPECT_EQ(field->editingString(), " be");
    EXPECT_EQ(field->text(), "ANN,BOB, be");
    EXPECT_EQ(static_cast<Control&>(*field).stringValue(), "ANN,BOB, be") << "the text, also through the base class";
    EXPECT_EQ(field->completions(), (std::vector<std::string> { "bea" })); // leading blanks do not count
    // Three deletions remove "e", "b" and the blank, leaving no editing text.
    for (int i = 0; i < 3; ++i)
        field->deleteBackward();
    // The delegate would offer all names for an empty prefix, so the empty list is the field's own
    // doing.
    EXPECT_EQ(field->completions(), (std::vector<std::string> {}));
    field->insertText("b");
    EXPECT_EQ(field->completions(), (std::vector<std::string> { "bob", "bea" }));
    // One insertion, three deletions and one more insertion make five; the first insertion counts
    // once although it held several pieces.
    EXPECT_EQ(names->changes, 5);
}

TEST_F(TokenFieldTest, EditingTextSitsBetweenTokens)
{
    // The comma no longer divides, and the semicolon, first in the set, now joins the pieces in
    // the text.
    field->setTokenizingCharacterSet(U";\n");
    field->setObjectValue(base::Value(base::Array { base::Value("ann"), base::Value("bob") }));
    field->setInsertionIndex(1);
    field->insertText("bea");
    EXPECT_EQ(field->text(), "ANN;bea;BOB");
    // The array pointer below points into this value, so it has to be kept in a variable while the
    // pointer is used.
    base::Value objects = field->objectValue();
    const base::Array* value = objects.array();
    ASSERT_NE(value, nullptr);
    // The unfinished "bea" counts as an object beside the two tokens.
    EXPECT_EQ(value->size(), 3u);
    field->insertText("\n");
    EXPECT_EQ(field->text(), "ANN;BEA;BOB");
    // The insertion point moved from 1 to 2, past the token just made.
    EXPECT_EQ(field->insertionIndex(), 2);
    field->deleteBackward(); // the token before the insertion point
    EXPECT_EQ(field->text(), "ANN;BOB");
}

TEST_F(TokenFieldTest, BlankAndOddInputChangesNothing)
{
    field->insertText(" , ,");
    EXPECT_TRUE(field->tokens().empty());
    field->deleteBackward();
    // With no tokens the only valid index is 0, and larger ones are held to it.
    field->setInsertionIndex(99);
    EXPECT_EQ(field->insertionIndex(), 0);
    field->insertText("\xff");
    EXPECT_EQ(field->editingString(), "\xef\xbf\xbd"); // a bad byte reads as U+FFFD
    // A plain string is not offered as a name: it stays as it is, neither dropped nor shown in
    // capitals.
    field->setObjectValue(base::Value("free text"));
    EXPECT_EQ(field->text(), "free text");
}

// The field editor counts a token as one character, a plain-text token as its
// text, and puts the caret after the editing text.
TEST_F(TokenFieldTest, SelectedRangeCountsAsTheFieldEditorDoes)
{
    auto plain = TokenField::create();
    plain->setObjectValue(base::Value(base::Array { base::Value("ann"), base::Value("bo") }));
    plain->setInsertionIndex(1);
    plain->insertText("xy");
    auto range = [&] { return std::pair { plain->selectedRange().location, plain->selectedRange().length }; };
    // One for the token "ann" and two for "xy" put the caret at 3.
    EXPECT_EQ(range(), (std::pair<uint64_t, uint64_t> { 3, 0 }));
    plain->setTokenStyle(TokenStyle::None);
    // As plain text "ann" counts three, so the caret is at 3 + 2 = 5.
    EXPECT_EQ(range(), (std::pair<uint64_t, uint64_t> { 5, 0 }));
    plain->selectTokenAtIndex(2); // finishes "xy" first
    EXPECT_EQ(plain->stringValue(), "ann,xy,bo");
    // "bo" starts after "ann" and "xy", at 3 + 2, and is two long; the commas of the string value
    // are not counted.
    EXPECT_EQ(range(), (std::pair<uint64_t, uint64_t> { 5, 2 }));
    plain->selectText();
    EXPECT_EQ(range(), (std::pair<uint64_t, uint64_t> { 0, 7 }));
}

} // namespace
} // namespace ui
