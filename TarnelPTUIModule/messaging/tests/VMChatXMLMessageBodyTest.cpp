// The XML body of app and robot messages: plain texts, cards with their
// runs, styles and footers, and text that is no XML.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "base/test/OutsideInput.h"
#include "messaging/VMChatXMLMessageBody.h"
#include "messaging/body/ChatXMLBody.h"
#include "ui/Color.h"
#include "XmlElementTags.h"

namespace {

// U+2028 in UTF-8. A line break within a text becomes this character, while a br element gives a
// run of its own.
const char* const kLineSeparator = "\xE2\x80\xA8";

// The "value" of each run of the list, in order.
std::vector<std::string> runValues(const std::optional<base::Array>& runs)
{
    // A missing list and an empty one both give an empty result, so tests that care about the
    // difference check the optional itself.
    std::vector<std::string> texts;
    for (const base::Value& run : runs.value_or(base::Array {}))
        texts.push_back(run.dictionary() ? (*run.dictionary())["value"].stringValue() : "?");
    return texts;
}

// A colour as six hex digits.
std::string hexOf(const ui::Color& color)
{
    // Six digits and the terminator fit in the 8 bytes. Adding 0.5 before the cast rounds to the
    // nearest value, so a component stored slightly below 165/255 still prints as A5 and not A4.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<int>(color.redComponent() * 255 + 0.5),
                  static_cast<int>(color.greenComponent() * 255 + 0.5), static_cast<int>(color.blueComponent() * 255 + 0.5));
    return text;
}

// Gives the run as a dictionary, or records a failure and returns an empty one, so that a missing
// run fails the test without an invalid access.
const base::Dictionary& runAt(const std::optional<base::Array>& runs, size_t index)
{
    // Static because the function returns a reference, which has to stay valid after the call.
    static const base::Dictionary none;
    if (!runs || index >= runs->size() || !(*runs)[index].dictionary()) {
        ADD_FAILURE() << "no run " << index;
        return none;
    }
    return *(*runs)[index].dictionary();
}

TEST(VMChatXMLMessageBodyTest, TextThatIsNoXMLFailsWithoutLists)
{
    for (const char* text : { "", "hello", "<msg><title>", "<a><b></a>", "<msg>&#xFFFFFFFFF;</msg" }) {
        auto body = VMChatXMLMessageBody::initWithXMLString(text);
        EXPECT_TRUE(body->failed()) << text;
        // After a failure the four lists are absent rather than empty, which is how a caller tells
        // bad text from a card with nothing in it.
        EXPECT_FALSE(body->titleArray() || body->summmaryArray() || body->buddyArray() || body->actionArray()) << text;
        EXPECT_FALSE(body->isOnlyMessage());
    }
}

TEST(VMChatXMLMessageBodyTest, AMessageElementEndsTheReadingEvenWhenEmpty)
{
    // The title after the message element is never read: its list is there but empty, not holding
    // "T".
    auto plain = VMChatXMLMessageBody::initWithXMLString("<msg><message>hi\nthere</message><title>T</title></msg>");
    EXPECT_FALSE(plain->failed());
    EXPECT_TRUE(plain->isOnlyMessage());
    EXPECT_EQ(plain->message(), "hi\nthere");
    EXPECT_TRUE(plain->titleArray()->empty());

    // The empty message still stops the reading, so title and body are ignored. With no text it
    // does not count as a message-only body, and the result is an empty card that has not failed.
    auto empty = VMChatXMLMessageBody::initWithXMLString("<msg><message></message><title>T</title><body><p>B</p></body></msg>");
    EXPECT_FALSE(empty->failed());
    EXPECT_FALSE(empty->isOnlyMessage());
    EXPECT_EQ(empty->message(), std::nullopt);
    for (const auto* list : { &empty->titleArray(), &empty->summmaryArray(), &empty->buddyArray(), &empty->actionArray() }) {
        ASSERT_TRUE(list->has_value());
        EXPECT_TRUE((*list)->empty());
    }
}

TEST(VMChatXMLMessageBodyTest, ACardIsReadIntoRuns)
{
    auto body = VMChatXMLMessageBody::initWithXMLString(
        "<msg><templateId>t7</templateId>"
        "<title><p>Build <a href=\"https://ci/1\">#1</a><BR/><img src=\"logo.png\"/></p></title>"
        "<summary><p>A<br/>B</p></summary>"
        "<body><p>one\r\ntwo</p><p>x<br/>y</p><footer>own</footer></body>"
        "<actions><p><button onclick=\"sendMsg('1','hi')\">Say</button>free<i>skipped</i><button>Plain</button></p></actions>"
        "</msg>");
    ASSERT_FALSE(body->failed());
    EXPECT_EQ(body->tmpID(), "t7");
    EXPECT_EQ(runValues(body->titleArray()), (std::vector<std::string> { "Build ", "#1", "" }));
    EXPECT_EQ(runAt(body->titleArray(), 1)["url"].stringValue(), "https://ci/1");
    EXPECT_EQ(body->imageURL(), "logo.png");
    // A br element becomes a run of its own holding "\r". A line break inside a text, as in
    // "one\r\ntwo" below, stays within its run as a line separator.
    EXPECT_EQ(runValues(body->summmaryArray()), (std::vector<std::string> { "A", "\r", "B" }));
    EXPECT_EQ(runValues(body->buddyArray()),
              (std::vector<std::string> { std::string("one") + kLineSeparator + "two", "x", "\r", "y", "own" }));
    EXPECT_TRUE(runAt(body->buddyArray(), 4)["isFooter"].boolValue()) << "the body's own footer, as none was in a paragraph";
    // Buttons and loose text become runs, while the i element is skipped together with its text.
    EXPECT_EQ(runValues(body->actionArray()), (std::vector<std::string> { "Say", "free", "Plain" }));
    EXPECT_EQ(runAt(body->actionArray(), 0)["title"].stringValue(), "Say");
    EXPECT_EQ(runAt(body->actionArray(), 0)["action"].stringValue(), "sendMsg('1','hi')");
    // A button without onclick has no "action" key at all, so callers must test for the key.
    EXPECT_FALSE(runAt(body->actionArray(), 2).contains("action"));
}

TEST(VMChatXMLMessageBodyTest, AFooterInAParagraphStandsForTheBodysOwnFooters)
{
    // One footer inside a paragraph is enough to drop those directly under the body: "inner" is
    // kept and marked, "own" is left out.
    auto body = VMChatXMLMessageBody::initWithXMLString(
        "<msg><body><p>text<footer>inner</footer></p><footer>own</footer></body></msg>");
    EXPECT_EQ(runValues(body->buddyArray()), (std::vector<std::string> { "text", "inner" }));
    EXPECT_FALSE(runAt(body->buddyArray(), 0).contains("isFooter"));
    EXPECT_TRUE(runAt(body->buddyArray(), 1)["isFooter"].boolValue());

    auto withoutParagraphs = VMChatXMLMessageBody::initWithXMLString("<msg><body><footer>own</footer></body></msg>");
    EXPECT_TRUE(withoutParagraphs->buddyArray()->empty()) << "a body without paragraphs gives nothing";
}

TEST(VMChatXMLMessageBodyTest, TitlesAndSummariesWithoutParagraphsAreOneRun)
{
    // Without paragraphs the nested texts are joined into one run, so "Go " and the link text
    // become "Go here". The link address then belongs to the whole run, and the image address goes
    // to imageURL().
    auto body = VMChatXMLMessageBody::initWithXMLString(
        "<msg><title>Go <a href=\"u\">here</a><img src=\"i.png\"/></title><summary>all <b>of</b> it</summary></msg>");
    EXPECT_EQ(runValues(body->titleArray()), (std::vector<std::string> { "Go here" }));
    EXPECT_EQ(runAt(body->titleArray(), 0)["url"].stringValue(), "u");
    EXPECT_EQ(body->imageURL(), "i.png");
    EXPECT_EQ(runValues(body->summmaryArray()), (std::vector<std::string> { "all of it" }));
}

TEST(VMChatXMLMessageBodyTest, TheFirstStylePartThatSetsAColourDecides)
{
    struct Case {
        const char* style;
        std::optional<std::string> color;
        bool bold;
    };
    // The parts are taken in order and letter case is ignored. In the first case the
    // background-color part already settles the matter without giving a colour, so the red after
    // it is not used; in the fourth, orange comes before blue and wins.
    const Case cases[] = {
        { "background-color:#fff;color:red", std::nullopt, false },
        { "color: NAVY; font-weight:bold", "000080", true },
        { "color:#00ff7f", "00FF7F", false },
        { "font-weight:BOLD;color:orange;color:blue", "FFA500", true },
        { "color:nonsense", std::nullopt, false },
        { "font-size:12px", std::nullopt, false },
    };
    for (const Case& c : cases) {
        auto body = VMChatXMLMessageBody::initWithXMLString(std::string("<msg><body><p><span style=\"") + c.style
                                                            + "\">x</span></p></body></msg>");
        const base::Dictionary& styled = runAt(body->buddyArray(), 0);
        const auto color = styled["color"].objectAs<ui::Color>();
        EXPECT_EQ(color != nullptr, c.color.has_value()) << c.style;
        // The check above does not stop the test, so this guard keeps a missing colour from being
        // dereferenced.
        if (color && c.color) {
            EXPECT_EQ(hexOf(*color), *c.color) << c.style;
        }
        // Text that is not bold lacks the key altogether instead of holding false.
        EXPECT_EQ(styled.contains("isBold"), c.bold) << c.style;
    }
}

TEST(VMChatXMLMessageBodyTest, LineBreaksInATextBecomeLineSeparators)
{
    // All three kinds of line break occur here, and "\r\n" counts as one: four letters end up with
    // three separators between them.
    auto body = VMChatXMLMessageBody::initWithXMLString("<msg><summary><p><b>a\r\nb\nc\rd</b></p></summary></msg>");
    EXPECT_EQ(runValues(body->summmaryArray()),
              (std::vector<std::string> { std::string("a") + kLineSeparator + "b" + kLineSeparator + "c" + kLineSeparator + "d" }));
}

// Cut and garbled cards, and nesting far past the parser's bound: each is a
// body or a clean failure.
TEST(VMChatXMLMessageBodyTest, DamagedAndHostileTextGivesABodyOrACleanFailure)
{
    const std::string card = "<msg><title><p style=\"color:red\">T<br/>u</p></title><summary><p>S</p></summary>"
                             "<body><p>B<footer>f</footer></p></body>"
                             "<actions><p><button onclick=\"copyMsg('2','x')\">C</button></p></actions></msg>";
    // The fixed seed gives the same garbled texts on each run, so a failure can be repeated.
    std::mt19937 random(87);
    std::vector<std::string> texts;
    // The bound is inclusive, so the cuts range from the empty text to the whole card.
    for (size_t cut = 0; cut <= card.size(); ++cut)
        texts.push_back(card.substr(0, cut));
    for (int i = 0; i < 300; ++i) {
        std::string garbled = card;
        // The four positions may coincide, so a text has at most four changed bytes, and these can
        // be zero or invalid UTF-8.
        for (int k = 0; k < 4; ++k)
            garbled[random() % garbled.size()] = static_cast<char>(random() % 256);
        texts.push_back(garbled);
    }
    texts.push_back("<msg>" + std::string(200000, '<') + "p>");
    for (const char* name : { "chat-xml-deep-nesting.bin", "scenario-deep-nesting.bin", "launch-parameter-deep-nesting.bin" })
        texts.push_back(base::test::fileContents(base::test::fuzzCasesDir() / name));
    for (const std::string& text : texts) {
        const chat_xml::Body body = chat_xml::readBody(text);
        const bool lists = body.titleArray && body.summaryArray && body.buddyArray && body.actionArray;
        // There is no state in between: success means that all four lists exist, and failure means
        // that neither a title list nor a message was left behind.
        EXPECT_TRUE(body.failed ? !lists && !body.titleArray && !body.message : lists) << text;
    }
    // The undamaged card must succeed, or a reader that rejects everything would pass the loop
    // above.
    EXPECT_FALSE(chat_xml::readBody(card).failed);
    // The last text is the last of the deep-nesting files, so this line depends on the order in
    // which the texts were added.
    EXPECT_TRUE(chat_xml::readBody(texts.back()).failed);
}

// Each attribute of an element is compared with every earlier one as the text
// is parsed (a body of 40,000 attributes took 40 s on the main thread): a body
// past the attribute bounds is a clean failure, read no further.
TEST(VMChatXMLMessageBodyTest, ABodyPastTheAttributeBoundFailsUnread)
{
    // Builds a card whose span has the given number of attributes. The names a0, a1 and so on all
    // differ, because a repeated name is an XML error and would fail the card for another reason.
    const auto cardWith = [](size_t attributes) {
        std::string span = "<span";
        for (size_t i = 0; i < attributes; ++i)
            span += " a" + std::to_string(i) + "=\"x\"";
        return "<msg><title><p>" + span + ">T</span></p></title></msg>";
    };
    // The bound itself is still allowed, and the title's single run is read. One attribute more,
    // the first text in the loop below, is refused.
    const chat_xml::Body atBound = chat_xml::readBody(cardWith(kMaxXmlAttributesPerElement));
    EXPECT_FALSE(atBound.failed);
    EXPECT_EQ(atBound.titleArray.value_or(chat_xml::Runs {}).size(), 1u);
    // The last file hides its element behind a declaration and a document type
    // that a scan for tags alone would take for quoted text and a comment.
    for (const std::string& text :
         { cardWith(kMaxXmlAttributesPerElement + 1),
           base::test::fileContents(base::test::fuzzCasesDir() / "xml-many-attributes.xml"),
           base::test::fileContents(base::test::fuzzCasesDir() / "xml-attributes-behind-markup.xml") }) {
        const chat_xml::Body body = chat_xml::readBody(text);
        EXPECT_TRUE(body.failed);
        // The missing title list shows that nothing was kept from the part before the bound was
        // passed.
        EXPECT_FALSE(body.titleArray);
    }
}

} // namespace
