/*
 * Checks the parser of the declared list, then holds the project's own list against the headers of
 * its tree. The parser cases feed DeclaredList::parse small texts. The tree check loads the
 * headers below treeRoot() and asks SourceDeclarations for each listed name, and the last test
 * pins down on made-up headers what counts as declared.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "sim/test/DeclaredList.h"
#include "sim/test/SourceDeclarations.h"

namespace sim::test {
namespace {

TEST(DeclaredListTest, ReadsNameIssueAndWhatIsMissingSkippingCommentsAndBlankLines)
{
    // One entry is padded and one has no spaces around its bars, and both must give trimmed
    // fields.
    const auto list = DeclaredList::parse("# name | issue | missing\n"
                                          "\n"
                                          "  VMChatEmojiWindowController | 182 |  no emoji picker  \n"
                                          "managers.sidePanel|156|the docked chat\n");
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[0].name, "VMChatEmojiWindowController");
    EXPECT_EQ(list.entries()[0].issue, 182);
    EXPECT_EQ(list.entries()[0].missing, "no emoji picker");
    EXPECT_TRUE(list.names("managers.sidePanel"));
    // The whole name must match; the start of a listed one is not enough.
    EXPECT_FALSE(list.names("VMChatEmoji"));
}

TEST(DeclaredListTest, AMalformedOrRepeatedLineIsRefusedNamingItsLine)
{
    const struct Case { const char* text; const char* says; } cases[] = {
        { "A | 12\n", "line 1" },
        { "# c\nA | twelve | x\n", "line 2" },
        { "A | 0 | x\n", "line 1" },
        { " | 12 | x\n", "line 1" },
        { "A | 12 | \n", "line 1" },
        { "A | 12 | x\nA | 13 | y\n", "listed twice" },
    };
    for (const auto& c : cases) {
        try {
            DeclaredList::parse(c.text);
            // Reached only when parse() did not throw. It fails the test without ending the loop,
            // so the other texts are still tried.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(DeclaredListTest, TheProjectListReads)
{
    // Fails if the file cannot be opened or if one of its lines is malformed or repeated.
    EXPECT_NO_THROW(DeclaredList::project());
}

// A renamed or removed class, or a maker that is gone, cannot stay listed.
TEST(DeclaredListTest, EveryNameTheProjectListHoldsIsDeclaredInTheTree)
{
    const auto tree = SourceDeclarations::ofTree(DeclaredList::treeRoot());
    // ofTree() skips folders that do not exist, so a wrong root gives no headers instead of an
    // error. Stopping here avoids one misleading failure per entry.
    ASSERT_GT(tree.headerCount(), 0u) << "no headers under " << DeclaredList::treeRoot();
    for (const auto& entry : DeclaredList::project().entries())
        EXPECT_TRUE(tree.declares(entry.name)) << entry.name << " (issue " << entry.issue
                                               << ") is listed but declared nowhere in the tree";
}

TEST(DeclaredListTest, ANameIsDeclaredOnlyByADefinitionOrAMemberOfItsOwnScope)
{
    // The braces in VMTwo's literals test that literals are emptied before braces are matched.
    // Otherwise the one in brace() would bring the depth from 2 to 1, the function's own brace
    // would bring it to 0, and the class body would end before createOne.
    const auto headers = SourceDeclarations::ofHeaders({
        "class VMOne;\n"
        "class VMTwo final : public base::Object, public Other<std::function<void(int)>> {\n"
        "public:\n"
        "    static VMTwo* sharedInstance() { if (x) { return nullptr; } return nullptr; }\n"
        "    const char* brace() { return \"}\"; }\n"
        "    char close() { return '}'; }\n"
        "    virtual std::shared_ptr<VMOne> createOne ();\n"
        "};\n",
        "// class VMThree { void makeThree(); };\n"
        "/* class VMFour {}; */\n"
        "const char* text = \"class VMFive { void makeFive(); }\";\n"
        "struct VMSix {};\n"
        "class VMSeven { void other(); struct Makers { std::function<int()> row; int count = 0; }; };\n"
        "void unscoped();\n"
        "namespace managers {\n"
        "std::shared_ptr<VMOne> chatMgr();\n"
        "}\n",
    });
    // A name without a dot must be a class or struct with a body. With dots, the part after the
    // last is the member and the rest is the scope, so "VMTwo." has no member, ".createOne" no
    // scope, and "VMSeven..row" an empty inner scope. "managers.unscoped" fails because that
    // function stands before the namespace opens.
    const struct Case { const char* name; bool declared; } cases[] = {
        { "VMTwo", true },
        { "VMSix", true },
        { "VMOne", false },           // forward-declared only
        { "VMTw", false },            // part of a word
        { "VMThree", false },         // in a line comment
        { "VMFour", false },          // in a block comment
        { "VMFive", false },          // in a string
        { "managers", false },        // a namespace is no class
        { "VMTwo.sharedInstance", true },
        { "VMTwo.createOne", true },  // a space before the parenthesis
        { "VMTwo.close", true },      // after a brace in a string and in a character
        { "VMTwo.createTwo", false },
        { "VMSeven.createOne", false }, // a member of another class
        { "VMOne.createOne", false },
        { "VMFive.makeFive", false },
        { "managers.chatMgr", true },
        { "managers.unscoped", false },
        { "VMTwo.", false },
        { "VMSeven.Makers.row", true },    // a field of a nested struct
        { "VMSeven.Makers.count", true },
        { "VMSeven.Makers.other", false }, // a member of the outer class only
        { "VMSeven.row", true },           // the nested struct lies in the outer body
        { "VMTwo.Makers.row", false },
        { "VMSeven..row", false },
        { ".createOne", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(headers.declares(c.name), c.declared) << c.name;
}

} // namespace
} // namespace sim::test
