// The invitation result reader: who was invited, who was not and why; any
// text, however broken, gives a result or nothing and never crashes.
#include "dialogs/VPAppXMLInvitationInfoReader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <tinyxml.h>

namespace {

using VPAppXML::CVPXML_InvittionInfo_Reader;

// An invitee as "name:success:reason".
std::vector<std::string> invitationTexts(const std::vector<VPAppXML::InviteeResult>& invitees)
{
    // Flattens the results into plain strings so that a whole list compares in one step and a
    // mismatch prints readably: Ann with success 0 and reason 3 becomes "Ann:0:3".
    std::vector<std::string> texts;
    for (const auto& invitee : invitees)
        texts.push_back(invitee.name.str() + ":" + std::to_string(invitee.success) + ":" + std::to_string(invitee.reason));
    return texts;
}

// The table fixes how one text turns into two lists. Only the first FBIM and the first Email
// directly under the root are read, only their own Buddy children count, and a Buddy contributes
// only text of its own, so the bold one is dropped.
TEST(VPAppXMLInvitationInfoReaderTest, ReadsBothListsInDocumentOrder)
{
    struct Case {
        const char* xml;
        std::vector<std::string> contacts;
        std::vector<std::string> emails;
    };
    // An invitee counts as invited unless success parses to zero: a missing value and "abc" both
    // give 1, and 7 is reported as 1. The reason is kept only with a failure, so success 7 with
    // reason 3 reads "Bob:1:0", while success 0 with reason 3 reads "Ann:0:3". A failure without a
    // reason and a Buddy without a name are left out of the list.
    const Case cases[] = {
        { "<R><FBIM><Buddy>Ann</Buddy><Buddy>Bob</Buddy></FBIM></R>", { "Ann:1:0", "Bob:1:0" }, {} },
        { "<R><Email><Buddy success=\"abc\">a@example.com</Buddy></Email></R>", {}, { "a@example.com:1:0" } },
        { "<R><FBIM><Buddy success=\"0\" reason=\"3\">Ann</Buddy><Buddy success=\"7\" reason=\"3\">Bob</Buddy></FBIM></R>",
          { "Ann:0:3", "Bob:1:0" }, {} },
        { "<R><FBIM><Buddy success=\"0\">Ann</Buddy><Buddy></Buddy><Buddy/><Buddy>Bob</Buddy></FBIM></R>", { "Bob:1:0" }, {} },
        { "<R><FBIM><Buddy>Ann</Buddy></FBIM><FBIM><Buddy>Later</Buddy></FBIM>"
          "<Email><Buddy>a@example.com</Buddy></Email><Email><Buddy>b@example.com</Buddy></Email></R>",
          { "Ann:1:0" }, { "a@example.com:1:0" } },
        { "<R><FBIM><Other>x</Other><Buddy><b>bold</b></Buddy><Buddy>Ann</Buddy></FBIM><Buddy>root</Buddy></R>", { "Ann:1:0" }, {} },
        // What the parser read before an error counts like any other content.
        { "<R><Email><Buddy>a@example.com</Buddy></Email><FBIM><Buddy>Ann</Bud", { "Ann:1:0" }, { "a@example.com:1:0" } },
    };
    for (const Case& c : cases) {
        // The result is optional, so it is asserted to hold a value before the lists are reached
        // through it.
        const auto invitees = CVPXML_InvittionInfo_Reader::ReadInvitees(c.xml);
        ASSERT_TRUE(invitees.has_value()) << c.xml;
        EXPECT_EQ(invitationTexts(invitees->contacts), c.contacts) << c.xml;
        EXPECT_EQ(invitationTexts(invitees->emails), c.emails) << c.xml;
    }
}

// Having nothing to report is an empty optional, not a value with two empty lists. That also holds
// when elements were present but each was dropped, as with Ann, who failed without a reason.
TEST(VPAppXMLInvitationInfoReaderTest, TextsWithoutRootOrInviteesGiveNothing)
{
    for (const char* xml : { "", "just text", "<?xml version=\"1.0\"?>", "<!-- only a comment -->", "<R/>",
                             "<R><FBIM/><Email></Email></R>", "<R><FBIM><Buddy success=\"0\">Ann</Buddy></FBIM></R>",
                             "<R><FBIM><Buddy/></FBIM></R>" })
        EXPECT_FALSE(CVPXML_InvittionInfo_Reader::ReadInvitees(xml).has_value()) << xml;
}

TEST(VPAppXMLInvitationInfoReaderTest, ReadingOneElementKeepsTheOutValuesOfADroppedOne)
{
    Qor::CStringT<char> name("before");
    int32_t success = 1;
    int32_t reason = 0;
    // A null element is refused before the out values are touched, so the name still reads
    // "before" afterwards.
    EXPECT_FALSE(CVPXML_InvittionInfo_Reader::ReadInviteeElement(nullptr, name, success, reason));
    EXPECT_EQ(name.str(), "before");

    TiXmlElement failed("Buddy");
    failed.SetAttribute("success", 0);
    // The element takes ownership of the linked text node and deletes it with itself, so the raw
    // new needs no matching delete here.
    failed.LinkEndChild(new TiXmlText("Ann"));
    EXPECT_FALSE(CVPXML_InvittionInfo_Reader::ReadInviteeElement(&failed, name, success, reason)) << "a failure needs its reason";
    // Adding the reason is the only change between the two reads, so it alone turns the refusal
    // into an accepted failure.
    failed.SetAttribute("reason", 5);
    EXPECT_TRUE(CVPXML_InvittionInfo_Reader::ReadInviteeElement(&failed, name, success, reason));
    EXPECT_EQ(name.str(), "Ann");
    EXPECT_EQ(success, 0);
    EXPECT_EQ(reason, 5);
}

TEST(VPAppXMLInvitationInfoReaderTest, TextsTooDeepForTheParserAreRefusedAndTheLimitStillParses)
{
    // Builds text with exactly the given number of opening tags: levels minus two of "<a>", then
    // FBIM and Buddy. For 5 levels the loop runs for i = 0, 1 and 2, and 3 + 2 = 5. Writing i + 2
    // < levels instead of i < levels - 2 avoids unsigned wraparound for small values.
    const auto nested = [](size_t levels) {
        std::string text;
        for (size_t i = 0; i + 2 < levels; ++i)
            text += "<a>";
        return text + "<FBIM><Buddy>Ann</Buddy>";
    };
    // TinyXML descends into nested elements by recursion, so depth costs stack. Such a text has to
    // be turned away before it is parsed.
    EXPECT_FALSE(CVPXML_InvittionInfo_Reader::ReadInvitees(nested(100000)).has_value());
    // At the limit the text is parsed; its lists are not the root's, so none.
    EXPECT_FALSE(CVPXML_InvittionInfo_Reader::ReadInvitees(nested(CVPXML_InvittionInfo_Reader::kMaxElementTags)).has_value());
    // The same number of tags laid side by side: R and FBIM take two, leaving the limit minus two
    // for Buddy elements. Since this text is accepted, closing tags do not count towards the
    // limit.
    std::string wide = "<R><FBIM>";
    for (size_t i = 0; i + 2 < CVPXML_InvittionInfo_Reader::kMaxElementTags; ++i)
        wide += "<Buddy>x</Buddy>";
    const auto invitees = CVPXML_InvittionInfo_Reader::ReadInvitees(wide + "</FBIM></R>");
    ASSERT_TRUE(invitees.has_value());
    EXPECT_EQ(invitees->contacts.size(), CVPXML_InvittionInfo_Reader::kMaxElementTags - 2);
}

// Each attribute of an element is compared with every earlier one as the text
// is parsed: a result past the attribute bounds is refused unread.
TEST(VPAppXMLInvitationInfoReaderTest, ResultsPastTheAttributeBoundsAreRefusedAndTheBoundsStillParse)
{
    // The two real attributes are already in place, so the filler starts at 2: asking for 4 adds
    // x2 and x3. The filler names differ from each other because TinyXML reports a repeated
    // attribute as an error.
    const auto buddyWith = [](size_t attributes) {
        std::string buddy = "<Buddy success=\"0\" reason=\"3\"";
        for (size_t i = 2; i < attributes; ++i)
            buddy += " x" + std::to_string(i) + "=\"\"";
        return "<R><FBIM>" + buddy + ">Ann</Buddy></FBIM></R>";
    };
    const auto atBound = CVPXML_InvittionInfo_Reader::ReadInvitees(
        buddyWith(CVPXML_InvittionInfo_Reader::kMaxAttributesPerElement));
    ASSERT_TRUE(atBound.has_value());
    EXPECT_EQ(invitationTexts(atBound->contacts), std::vector<std::string> { "Ann:0:3" });
    EXPECT_FALSE(CVPXML_InvittionInfo_Reader::ReadInvitees(
                     buddyWith(CVPXML_InvittionInfo_Reader::kMaxAttributesPerElement + 1))
                     .has_value());
    // With 40,000 attributes, comparing each with its predecessors would take about 800 million
    // comparisons, which is the cost the bound prevents.
    EXPECT_FALSE(CVPXML_InvittionInfo_Reader::ReadInvitees(buddyWith(40'000)).has_value());

    // Three attributes an invitee, as many invitees as the attributes in all allow.
    const std::string invitee = "<Buddy success=\"0\" reason=\"1\" x=\"\">a</Buddy>";
    // Integer division rounds down, so this many invitees stay within the total and one more
    // passes it. Were the bound 100, 33 invitees would use 99 attributes and the 34th would make
    // 102.
    const size_t fit = CVPXML_InvittionInfo_Reader::kMaxAttributes / 3;
    std::string many = "<R><FBIM>";
    for (size_t i = 0; i < fit; ++i)
        many += invitee;
    // The closing tags go onto a temporary copy, so the text itself stays open and can take the
    // one invitee too many.
    EXPECT_EQ(CVPXML_InvittionInfo_Reader::ReadInvitees(many + "</FBIM></R>").value().contacts.size(), fit);
    many += invitee;
    EXPECT_FALSE(CVPXML_InvittionInfo_Reader::ReadInvitees(many + "</FBIM></R>").has_value());
}

TEST(VPAppXMLInvitationInfoReaderTest, TruncatedAndRandomTextsNeverCrash)
{
    // The sample holds a declaration, an entity, a character reference and a CDATA section, so the
    // cuts and edits below also land inside those constructs.
    const std::string good = "<?xml version=\"1.0\"?><R><FBIM><Buddy success=\"0\" reason=\"3\">Ann &amp; Bob</Buddy>"
                             "<Buddy>&#x4e2d;</Buddy></FBIM><Email><![CDATA[x]]><Buddy>a@example.com</Buddy></Email></R>";
    // The cuts run from the empty text to the whole one. A shortened view has no NUL at its end,
    // so the reader has to respect the view's length. Results are discarded, as only surviving the
    // call matters.
    for (size_t length = 0; length <= good.size(); ++length)
        (void)CVPXML_InvittionInfo_Reader::ReadInvitees(std::string_view(good).substr(0, length));
    // The seed is fixed and the generator's sequence is set by the standard, so a failing round
    // comes back on each run.
    std::mt19937 random(20240305);
    // Markup characters and letters of the element names keep many edits close to valid XML. The
    // last bytes add a valid two-byte UTF-8 character, which single edits split, and 0xff, which
    // never occurs in UTF-8.
    const std::string alphabet = "<>/=\"' &;#!?-[]ABFIMRuddyEmailsucesxrn0123\xc3\xa9\xff\n";
    for (int round = 0; round < 2000; ++round) {
        std::string text = good;
        for (int edit = 0; edit < 4; ++edit)
            text[random() % text.size()] = alphabet[random() % alphabet.size()];
        (void)CVPXML_InvittionInfo_Reader::ReadInvitees(text);
    }
    // The NUL is appended as a character because a string built from a literal would end there.
    // Ann stands before it in a list not yet closed, and still counts.
    std::string embeddedNul = "<R><FBIM><Buddy>Ann</Buddy>";
    embeddedNul += '\0';
    embeddedNul += "</FBIM></R>";
    ASSERT_TRUE(CVPXML_InvittionInfo_Reader::ReadInvitees(embeddedNul).has_value()) << "read up to the NUL";
}

} // namespace
