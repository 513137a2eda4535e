/*
 * These tests push a token field's tokens through the general pasteboard and back, with the
 * field's own text form and with a delegate that supplies its own type. On copy or cut the
 * delegate's writeRepresentedObjects fills the pasteboard; on paste its readFromPasteboard is
 * asked for objects, and no answer sends the field to the plain text. What a delegate reads still
 * passes shouldAddObjects before it becomes tokens. The pasteboard is shared between fields, so
 * the tests that fill it by hand clear it first. The field, its window and the recording delegate
 * come from the base fixture.
 */
#include <gtest/gtest.h>

#include "ui/Pasteboard.h"
#include "TokenFieldTestSupport.h"

namespace ui {
namespace {

constexpr const char* kContactsType = "com.example.contacts";

// Equality of two contacts covers the id as well as the name, which is how the tests notice an id
// lost on the way although the field shows names alone.
base::Value contact(const std::string& name, const std::string& id)
{
    return base::Value(base::Dictionary { { "name", base::Value(name) }, { "id", base::Value(id) } });
}

// Contacts (dictionaries) go to the pasteboard as "name|id" lines under their
// own type, and come back from it; contacts show their names.
class Contacts : public test::TokenFieldRecorder {
public:
    std::optional<std::string> displayStringForRepresentedObject(TokenField&, const base::Value& object) override
    {
        if (auto* entry = object.dictionary())
            return (*entry)["name"].stringValue();
        return std::nullopt;
    }
    std::optional<bool> writeRepresentedObjects(TokenField&, const std::vector<base::Value>& objects, Pasteboard& pasteboard) override
    {
        // Each line ends in a newline, the last one included, because the reader takes a line only
        // once it finds its end. Objects that are not dictionaries are left out.
        std::string lines;
        for (const auto& object : objects)
            if (auto* entry = object.dictionary())
                lines += (*entry)["name"].stringValue() + "|" + (*entry)["id"].stringValue() + "\n";
        // Without this, content that another test or field left under other types would stay
        // beside the new lines.
        pasteboard.clearContents();
        return pasteboard.setString(lines, kContactsType);
    }
    std::optional<std::vector<base::Value>> readFromPasteboard(TokenField&, Pasteboard& pasteboard) override
    {
        auto lines = pasteboard.stringForType(kContactsType);
        if (!lines)
            return std::nullopt; // not ours: the field types the plain text
        std::vector<base::Value> objects;
        // For "Ann|a1\nBob|b2\n" the first newline is at 6 and the second at 13; the search then
        // starts at 14, the end of the string, finds nothing and stops the loop.
        for (size_t start = 0, end; (end = lines->find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = lines->substr(start, end - start);
            // The first bar divides the line, so an id may contain bars but a name may not.
            size_t bar = line.find('|');
            if (bar != std::string::npos) // a damaged line is skipped
                objects.push_back(contact(line.substr(0, bar), line.substr(bar + 1)));
        }
        // An empty list differs from nullopt: it says the type was there but held nothing usable,
        // so the field does not fall back to the plain text.
        return objects;
    }
};

class TokenFieldPasteboardTest : public test::TokenFieldTestBase {
protected:
    Pasteboard& pasteboard() { return *Pasteboard::generalPasteboard(); }
    TokenFieldRef makeSecondField()
    {
        auto second = TokenField::create({ 20, 60, 300, 22 });
        window->contentView()->addSubview(second);
        return second;
    }
};

TEST_F(TokenFieldPasteboardTest, SelectedTokensGoOutAsTheirTextAndComeBackAsTokens)
{
    field->setObjectValue(base::Value(base::Array { base::Value("ann"), base::Value("bob"), base::Value("cy") }));
    // The range starts at token 1 and covers two tokens, leaving "ann" out of the copy.
    field->setSelectedTokenRange({ 1, 2 });
    ASSERT_TRUE(field->copy());
    EXPECT_EQ(pasteboard().stringForType(), "bob,cy");

    auto second = makeSecondField();
    second->setObjectValue(base::Value(base::Array { base::Value("dan") }));
    window->makeFirstResponder(second);
    // The caret goes before "dan", so the pasted names must come first in the text.
    second->setInsertionIndex(0);
    ASSERT_TRUE(second->paste());
    EXPECT_EQ(second->stringValue(), "bob,cy,dan"); // the last piece is editing text until editing ends
    // Taking the focus away ends editing, which turns the remaining piece into a token: bob, cy
    // and dan make three.
    window->makeFirstResponder(window);
    EXPECT_EQ(second->tokens().size(), 3u);
}

TEST_F(TokenFieldPasteboardTest, TheDelegatesOwnFormRoundTripsAndCutRemovesWhatItCopied)
{
    auto contacts = std::make_shared<Contacts>();
    field->setDelegate(contacts);
    field->setObjectValue(base::Value(base::Array { contact("Ann", "a1"), contact("Bob", "b2") }));
    window->makeFirstResponder(field); // everything selected
    ASSERT_TRUE(field->doCommandBySelector("cut:"));
    EXPECT_TRUE(field->tokens().empty());
    EXPECT_EQ(pasteboard().stringForType(kContactsType), "Ann|a1\nBob|b2\n");

    // The cut left the field empty, so both tokens found afterwards come from the pasteboard.
    ASSERT_TRUE(field->doCommandBySelector("paste:"));
    ASSERT_EQ(field->tokens().size(), 2u);
    EXPECT_EQ(field->tokens()[1], contact("Bob", "b2"));
    EXPECT_EQ(field->stringValue(), "Ann,Bob");
}

// Nothing readable, or nothing the delegate makes of it: the field keeps its
// value and tells nobody.
TEST_F(TokenFieldPasteboardTest, BadPasteboardContentChangesNothing)
{
    auto contacts = std::make_shared<Contacts>();
    field->setDelegate(contacts);
    field->setObjectValue(base::Value(base::Array { contact("Ann", "a1") }));
    window->makeFirstResponder(field);
    // Places the caret after "Ann" instead of keeping the selection that comes with the focus.
    field->setInsertionIndex(1);
    struct Case {
        const char* what;
        std::function<void(Pasteboard&)> fill;
    };
    // The first three cases lack the contacts type, so the delegate answers nullopt and the plain
    // text is tried. The last has the type but no bar, so the delegate answers with an empty list.
    const Case cases[] = {
        { "empty", [](Pasteboard&) { } },
        { "an image only", [](Pasteboard& p) { p.setData(base::Bytes { 0x89, 'P', 'N', 'G' }, kPasteboardTypePNG); } },
        { "an empty string", [](Pasteboard& p) { p.setString(""); } },
        { "damaged contacts", [](Pasteboard& p) { p.setString("no bar here\n", kContactsType); } },
    };
    // Drops what the setup above may have recorded, so that the check after the loop sees the
    // pastes alone.
    contacts->calls.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pasteboard().clearContents();
        c.fill(pasteboard());
        EXPECT_FALSE(field->paste());
        EXPECT_EQ(field->objectValue(), base::Value(base::Array { contact("Ann", "a1") }));
    }
    // Contacts does not record its own three overrides, so an empty list means no editing began,
    // no objects were offered and no change was reported.
    EXPECT_TRUE(contacts->calls.empty());

    // There is no contacts type here, so the text is typed; without a tokenizing character in it,
    // it stays editing text.
    pasteboard().clearContents();
    pasteboard().setString("b\xff");
    EXPECT_TRUE(field->paste());
    EXPECT_EQ(field->editingString(), "b\xef\xbf\xbd"); // a bad byte reads as U+FFFD
}

// A delegate may set the field's whole value while it reads the pasteboard
// (keeping a leading token and putting the pasted text after it); what it
// answers then still goes through shouldAddObjects.
TEST_F(TokenFieldPasteboardTest, ADelegateThatSetsTheValueWhileReadingKeepsIt)
{
    class KeepLeadingToken : public test::TokenFieldRecorder {
    public:
        std::optional<std::vector<base::Value>> readFromPasteboard(TokenField& field, Pasteboard& pasteboard) override
        {
            std::string text = pasteboard.stringForType().value_or("");
            // This is a copy, because setting the value below replaces the tokens it was taken
            // from. With no tokens it is an empty value, which is no dictionary, and the text
            // alone becomes the value.
            const base::Value first = field.tokens().empty() ? base::Value() : field.tokens().front();
            field.setObjectValue(base::Value(first.isDictionary() ? base::Array { first, base::Value(text) } : base::Array { base::Value(text) }));
            return std::vector<base::Value> { base::Value(text) };
        }
    };
    auto keeper = std::make_shared<KeepLeadingToken>();
    // The "new" that the delegate returns is refused by shouldAddObjects, so it is not added a
    // second time to the value the delegate has already set.
    keeper->onlyDictionaries = true;
    field->setDelegate(keeper);
    field->setObjectValue(base::Value(base::Array { contact("Group", "g1"), base::Value("old") }));
    window->makeFirstResponder(field); // everything selected: the paste would replace it
    pasteboard().clearContents();
    pasteboard().setString("new");
    ASSERT_TRUE(field->paste());
    // From [Group, "old"] the delegate makes [Group, "new"]. The paste must not then delete the
    // old selection, or Group would be lost.
    EXPECT_EQ(field->objectValue(), base::Value(base::Array { contact("Group", "g1"), base::Value("new") }));
    EXPECT_EQ(keeper->calls.back(), "change [{name: \"Group\", id: \"g1\"}, \"new\"]");
}

} // namespace
} // namespace ui
