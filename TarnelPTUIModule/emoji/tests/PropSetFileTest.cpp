/*
 * Checks a property set from both ends: how the text of a file becomes keys and values, and how
 * values are looked up and expanded afterwards. The reading tests write their text to a temporary
 * file and compare the stored entries in full. The others mostly fill a set through Set and then
 * query it, covering the fallback to a parent set, nested and circular references, number parsing,
 * scaling and the choice of a value by file name. References are stored unexpanded and resolved on
 * request, so the order in which keys are set does not matter to them.
 */
#include "emoji/snippets/PropSetFile.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace {

class PropSetFileTest : public base::test::PlatformTest {
protected:
    // A set read from a file holding `text`.
    PropSetFile readText(const std::string& text)
    {
        const auto path = tempDir() / "test.properties";
        // Binary mode keeps the line ends under test as written. The stream is a temporary that
        // closes at the end of the statement, so the text is in the file before Read opens it.
        std::ofstream(path, std::ios::binary) << text;
        PropSetFile props;
        props.Read(path);
        return props;
    }
};

// Lines, conditions, comments, continuations and line ends as the file gives them.
TEST_F(PropSetFileTest, ReadingStoresTheLinesTheFileMeans)
{
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    // Indented lines after an "if" depend on it: with a=0 the line b=2 is dropped, while the
    // unindented c=3 is kept in both cases. A name without "=" is stored as "1", a leading byte
    // order mark is skipped, and a line with an empty key adds nothing. Expected entries are
    // listed in key order, so j comes before k although the file has k first.
    const Case cases[] = {
        { "a=1\nif a\n  b=2\nc=3\n", { { "a", "1" }, { "b", "2" }, { "c", "3" } } },
        { "a=0\nif a\n  b=2\nc=3\n", { { "a", "0" }, { "c", "3" } } },
        { "x = y\n", { { "x", " y" } } },
        { "flag\n   #note\n", { { "flag", "1" } } },
        { "k=one\\\ntwo\n", { { "k", "onetwo" } } },
        { "k=one\\\n  two\n", { { "k", "one  two" } } },
        { "k=one\\\n\nj=2", { { "j", "2" } , { "k", "one" } } },
        { "\xEF\xBB\xBF" "a=1\r\nb=2\rc=3", { { "a", "1" }, { "b", "2" }, { "c", "3" } } },
        { "   \n\t\n=novalue\n", {} },
        { "module cpp\nm=1\n", { { "m", "1" }, { "module cpp", "1" } } },
    };
    for (const Case& c : cases) {
        const PropSetFile props = readText(c.text);
        std::vector<std::pair<std::string, std::string>> entries(props.Entries().begin(), props.Entries().end());
        EXPECT_EQ(entries, c.entries) << c.text;
    }
}

TEST_F(PropSetFileTest, AMissingFileAddsNothingAndTheParentAnswersWhatThisSetLacks)
{
    PropSetFile props;
    props.Read(tempDir() / "missing.properties");
    EXPECT_TRUE(props.Entries().empty());
    PropSetFile parent;
    parent.Set("shared", "from parent");
    parent.Set("own", "hidden");
    props.Set("own", "mine");
    props.setParent(&parent);
    EXPECT_EQ(props.Get("shared"), "from parent");
    EXPECT_EQ(props.Get("own"), "mine");
    EXPECT_EQ(props.Get("none"), "");
    props.Set("", "ignored");
    // The lengths cut both strings: 3 keeps all of "cut" and 2 keeps "ab" of "abcdef".
    props.Set("cut", "abcdef", 3, 2);
    EXPECT_EQ(props.Get("cut"), "ab");
    EXPECT_EQ(props.Get(""), "");
}

TEST_F(PropSetFileTest, ReferencesExpandInnerFirstAndStopAtSelfReference)
{
    PropSetFile props;
    props.Set("a", "$(b)");
    props.Set("b", "$(a)");
    props.Set("c", "x");
    props.Set("ax", "inner first");
    props.Set("d", "$(a$(c))");
    props.Set("k", "a b");
    props.Set("special", "(a;b)");
    props.Set("s.1", "one");
    props.Set("s.2", "two");
    props.Set("open", "$(c");
    props.Set("n", "12px");
    props.Set("word", "px12");
    struct Case {
        const char* key;
        const char* expanded;
    };
    // The key a leads to b and back to a, which ends as empty text instead of looping. For d the
    // inner $(c) gives x first, so the outer reference becomes $(ax). An unclosed reference stays
    // as it is.
    const Case cases[] = {
        { "a", "" },
        { "d", "inner first" },
        { "open", "$(c" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(props.GetExpanded(c.key), c.expanded) << c.key;
    // The four parts show a blank escaped, brackets and semicolon escaped, the values of s.1 and
    // s.2 joined, and an unknown name replaced by nothing.
    std::string text = "$(escape k)|$(escape special)|$(star s.)|$(unknown name)";
    props.Expand(text, 100, nullptr);
    EXPECT_EQ(text, "a\\ b|\\(a\\;b\\)|onetwo|");
    // Leading digits count and the rest is dropped. Text that starts with no digit gives 0; the
    // default is used only when the key is missing.
    EXPECT_EQ(props.GetInt("n", 7), 12);
    EXPECT_EQ(props.GetInt("word", 7), 0);
    EXPECT_EQ(props.GetInt("missing", 7), 7);
}

TEST_F(PropSetFileTest, ScaleFollowsTheScaleFactorWhenOneIsSet)
{
    PropSetFile props;
    std::string unscaled = "$(scale 16)";
    props.Expand(unscaled, 10, nullptr);
    EXPECT_EQ(unscaled, "16");
    // The factor is a percentage: 16 * 150 / 100 = 24.
    props.Set("ScaleFactor", "150");
    std::string scaled = "$(scale 16)";
    props.Expand(scaled, 10, nullptr);
    EXPECT_EQ(scaled, "24");
}

// Patterns match the whole name, an ending or a beginning, without case;
// the plain key is every file's default.
TEST_F(PropSetFileTest, ValuesForAFileNameFollowTheKeyPatterns)
{
    PropSetFile props;
    props.Set("lexer.*.cpp", "cpp");
    // The key refers to a variable that is set one line later, so its pattern list has to be
    // resolved at lookup and not when the key is stored. Either pattern of the list may match, as
    // run.bsh does.
    props.Set("lexer.$(file.patterns.sh)", "bash");
    props.Set("file.patterns.sh", "*.sh;*.bsh");
    props.Set("lexer.Makefile", "makefile");
    props.Set("lexer.test*", "tests");
    props.Set("keywords.", "default");
    props.Set("api.*.cpp", "int $(api.extra) $(api.)");
    props.Set("api.extra", "auto");
    struct Case {
        const char* base;
        const char* file;
        const char* value;
    };
    const Case cases[] = {
        { "lexer.", "Main.CPP", "cpp" },  { "lexer.", "run.bsh", "bash" },   { "lexer.", "makefile", "makefile" },
        { "lexer.", "TestSuite", "tests" }, { "lexer.", "notes.txt", "" },  { "keywords.", "notes.txt", "default" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(props.GetForFile(c.base, c.file), c.value) << c.base << " " << c.file;
    EXPECT_EQ(props.GetForFileExpanded("api.", "a.cpp"), "int auto ") << "the key base itself expands to nothing";
}

} // namespace
