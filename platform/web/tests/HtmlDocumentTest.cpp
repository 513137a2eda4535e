/*
 * Checks the HTML parser on literal markup: each test parses strings with a page address and looks
 * at the title, text, links, forms or refresh read from them. The address is the base for relative
 * links, so the expected URLs depend on it. One test feeds broken markup, which must still give a
 * document.
 */
#include "web/HtmlDocument.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace web {
namespace {

TEST(HtmlDocumentTest, ReadsTitleTextLinksAndForms)
{
    auto document = HtmlDocument::parse(
        "<!DOCTYPE html><html><head><title> A &amp; B </title><style>p { x: 1 }</style>"
        "<script>var s = '<p>not text</p>';</script></head><body><!-- hidden -->"
        "<h1>Welcome</h1><p>Go <a href='/next?x=1' target=_blank>on&nbsp;now</a>.</p>"
        "<form action=\"/login\" method=POST><input name=user value=\"me\"><input type=submit></form></body></html>",
        "https://example.org/dir/page");

    EXPECT_EQ(document.title(), "A & B");
    // Script, style, title and comment content stays out of the text, the heading ends a line, and
    // nbsp remains the two UTF-8 bytes C2 A0.
    EXPECT_EQ(document.text(), "Welcome\nGo on\xC2\xA0now.");
    ASSERT_EQ(document.links().size(), 1u);
    EXPECT_EQ(document.links()[0].href, "/next?x=1");
    EXPECT_EQ(document.links()[0].url, "https://example.org/next?x=1");
    EXPECT_EQ(document.links()[0].target, "_blank");
    EXPECT_EQ(document.links()[0].text, "on\xC2\xA0now");
    ASSERT_EQ(document.forms().size(), 1u);
    // Unlike a link's url, the action is kept as written and not resolved against the page.
    EXPECT_EQ(document.forms()[0].action, "/login");
    EXPECT_EQ(document.forms()[0].method, "post");
    // The submit input has no name, so it adds no field.
    EXPECT_EQ(document.forms()[0].fields, (std::vector<std::pair<std::string, std::string>> { { "user", "me" } }));
}

TEST(HtmlDocumentTest, ResolvesRelativeLinks)
{
    struct Case {
        const char* href;
        const char* url;
    };
    // The page's path is /a/b, so relative names start from /a/: ../up climbs to /up, and
    // ./c/./d/../e folds to /a/c/e. A leading // keeps just the scheme, ? replaces the query and #
    // keeps it.
    const Case cases[] = {
        { "other", "http://h:8080/a/other" },
        { "../up", "http://h:8080/up" },
        { "//cdn/x", "http://cdn/x" },
        { "?q=2", "http://h:8080/a/b?q=2" },
        { "#top", "http://h:8080/a/b?q=1#top" },
        { "mailto:x@y", "mailto:x@y" },
        { "./c/./d/../e", "http://h:8080/a/c/e" },
    };
    for (const auto& c : cases) {
        auto document = HtmlDocument::parse(std::string("<a href=\"") + c.href + "\">x</a>", "http://h:8080/a/b?q=1");
        ASSERT_EQ(document.links().size(), 1u) << c.href;
        EXPECT_EQ(document.links()[0].url, c.url) << c.href;
    }
}

TEST(HtmlDocumentTest, MalformedMarkupNeverFails)
{
    const char* inputs[] = {
        "",
        "<",
        "<<<>>>",
        "<a href=\"unterminated",
        "<title>no end",
        "text < 3 and 4 > 2 &unknown; &#xZZ; &#99999999999; &#0;",
        "<p <b>>x</p>",
        "<script>never closed",
        "</a></a><a></a><a href>x",
        "<!-- open comment",
        "<a href=/x>one<a href=/y>two",
        "\xff\xfe<\x80>",
    };
    for (const char* input : inputs) {
        // The base is broken too. No result is compared; the calls just have to return.
        auto document = HtmlDocument::parse(input, "not a url");
        (void)document.text();
    }
    auto document = HtmlDocument::parse("text < 3 &unknown; &#65;<a href=/x>one<a href=/y>two", "http://h/");
    // A stray < and an unknown entity stay as typed, while the numeric entity 65 becomes A. The
    // second link ends the first, which was never closed.
    EXPECT_EQ(document.text(), "text < 3 &unknown; Aonetwo");
    ASSERT_EQ(document.links().size(), 2u);
    EXPECT_EQ(document.links()[0].text, "one");
    EXPECT_EQ(document.links()[1].url, "http://h/y");
}

TEST(HtmlDocumentTest, ReadsTheFirstRefreshTheHeadAsksFor)
{
    struct Case {
        const char* meta;
        std::optional<double> delay;
        std::string url;
    };
    const std::string page = "https://example.org/dir/page";
    // The delay may be followed by a semicolon or a comma, and the url= prefix and quotes are
    // optional. Without a url the page refreshes itself, a delay that is not a number gives no
    // refresh, and the first of two tags wins.
    const Case cases[] = {
        { "<meta http-equiv=\"refresh\" content=\"0; url=/next?a=1\">", 0, "https://example.org/next?a=1" },
        { "<META HTTP-EQUIV=Refresh CONTENT=\"2.5,URL='other'\">", 2.5, "https://example.org/dir/other" },
        { "<meta http-equiv=\"refresh\" content=\"5\">", 5, page },
        { "<meta http-equiv=\"refresh\" content=\"3; https://x.example/\">", 3, "https://x.example/" },
        { "<meta http-equiv=\"refresh\" content=\"soon; url=/x\">", std::nullopt, "" },
        { "<meta http-equiv=\"refresh\">", std::nullopt, "" },
        { "<meta name=\"refresh\" content=\"0; url=/x\">", std::nullopt, "" },
        { "<meta http-equiv=\"refresh\" content=\"1; url=/first\"><meta http-equiv=\"refresh\" content=\"0; url=/second\">", 1,
          "https://example.org/first" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meta);
        const auto refresh = HtmlDocument::parse(std::string("<head>") + c.meta + "</head><body>x</body>", page).refresh();
        // Past this check c.delay has a value whenever refresh does, so it can be read below.
        ASSERT_EQ(refresh.has_value(), c.delay.has_value());
        if (!refresh)
            continue;
        EXPECT_DOUBLE_EQ(refresh->delay, *c.delay);
        EXPECT_EQ(refresh->url, c.url);
    }
}

} // namespace
} // namespace web
