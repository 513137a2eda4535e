// The conversation list's text: where runs go, when a message gets a
// header, date lines, deletion, and the queries over the runs.
#include "chatview/tests/ChatListTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <functional>

#include "VCommonUI/VMPTIMHeaderCell.h"
#include "VCommonUI/VMPTIMNoticeCells.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace ptui::test {
namespace {

using VMChatMessagesTextViewTest = ChatListTest;
using View = VMChatMessagesTextView;

// Takes components from 0 to 255, scales them to 0 to 1 in calibrated RGB and converts the result
// to the given space before comparing. A null colour gives false, because the && stops before it
// is used.
bool isColour(const ui::ColorRef& colour, ui::Color::Space space, double red, double green, double blue)
{
    return colour && colour->isEqualToColor(*ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, 1)
                                                 ->colorUsingColorSpace(space));
}

TEST_F(VMChatMessagesTextViewTest, AFirstTextGetsADateLineAHeaderAndItsBubble)
{
    list().addMessage(message("m1", kBob, at(0)));

    const auto all = runs();
    // The checks below index the runs directly, so the test has to stop here if the count differs.
    ASSERT_EQ(all.size(), 3u);
    // Each run is a paragraph ended by U+2029. The header's only content is one attachment
    // character, whose cell draws the sender.
    EXPECT_EQ(list().textStorage()->characters(), u"Today\u2029\uFFFC\u2029hi\u2029");

    const ListRun& date = all[0];
    EXPECT_EQ(date.uiType(), View::kDate);
    EXPECT_EQ(date.value("time"), base::Value(VMDateAdditions::stringWithPattern(at(0), "MM/dd/yyyy")));
    EXPECT_EQ(styleOf(date).alignment(), ui::TextAlignment::Center);
    EXPECT_EQ(styleOf(date).paragraphSpacingBefore(), 12);
    EXPECT_TRUE(isColour(date.attributes.foregroundColor, ui::Color::Space::CalibratedRGB, 145, 145, 145));
    ASSERT_TRUE(date.attributes.font);
    EXPECT_EQ(date.attributes.font->pointSize(), 11);

    const ListRun& header = all[1];
    EXPECT_EQ(header.uiType(), View::kHeader);
    EXPECT_EQ(styleOf(header).firstLineHeadIndent(), 44);
    EXPECT_EQ(styleOf(header).paragraphSpacingBefore(), 20);
    // The header carries no message ID, so a search by ID cannot stop at it instead of at the
    // message.
    EXPECT_TRUE(header.value("messageID").isNull());
    auto cell = cellOf<VMPTNewIMHeaderCell>(header);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->JID(), kBob);
    EXPECT_FALSE(cell->isMe());

    const ListRun& text = all[2];
    EXPECT_EQ(text.uiType(), View::kText);
    EXPECT_EQ(text.value("messageID"), base::Value("m1"));
    // Equal first-line and head indents keep wrapped lines flush with the first one, 14 further in
    // than the header's 44.
    EXPECT_EQ(styleOf(text).headIndent(), 58);
    EXPECT_EQ(styleOf(text).firstLineHeadIndent(), 58);
    EXPECT_EQ(styleOf(text).tailIndent(), -80);
    EXPECT_EQ(styleOf(text).paragraphSpacingBefore(), 11);
    EXPECT_EQ(text.value("hoverIndex").unsignedLongLongValue(), 1u);
    EXPECT_TRUE(text.value("isFirstMessage").boolValue());
    // A message right under its header has no time of its own here; one that joins a block carries
    // it, as the next test checks.
    EXPECT_TRUE(text.value("hiddenDate").isNull());
    EXPECT_TRUE(isColour(text.value("backColor").objectAs<ui::Color>(), ui::Color::Space::CalibratedRGB, 235, 235, 235));
    EXPECT_EQ(list().lastMessage()->m_msgID, "m1");
}

// The limit runs from the header's message and not from the previous one, so a steady run of short
// messages still gets a new header after five minutes.
TEST_F(VMChatMessagesTextViewTest, ATextJoinsItsSendersBlockOnlyWithinFiveMinutesOfTheHeader)
{
    // Each case starts with a text from Bob at 0 s, runs "before" to add what lies between, and
    // then adds the message from "make". The header field tells whether that message must open a
    // new block.
    struct Case {
        const char* what;
        // Adds what comes before the message under test (after S's text at t).
        std::function<void(ChatListTest&, View&)> before;
        std::function<MessageRef(ChatListTest&)> make;
        bool header;
        bool history { false };
    };
    // The inner lambda copies the seconds, because it is called long after textAt has returned.
    auto textAt = [](double seconds) {
        return [seconds](ChatListTest& t) { return message("m9", kBob, t.at(seconds)); };
    };
    auto nothing = [](ChatListTest&, View&) { };
    // 299 s joins and 300 s does not, so the limit itself is already outside. In the third case
    // the text at 299 s joins the header from 0 s, yet the one at 300 s starts a block although it
    // follows by a single second.
    const Case cases[] = {
        { "100 s after the header", nothing, textAt(100), false },
        { "299 s after the header", nothing, textAt(299), false },
        { "300 s after the header, 1 s after the previous text",
          [](ChatListTest& t, View& v) { v.addMessage(message("m2", kBob, t.at(299))); }, textAt(300), true },
        { "right after the sender's picture",
          [](ChatListTest& t, View& v) { v.addMessage(message("m2", kBob, t.at(10), 1)); }, textAt(20), true },
        { "another sender", nothing, [](ChatListTest& t) { return message("m9", kMe, t.at(10)); }, true },
        { "an edited message",
          nothing,
          [](ChatListTest& t) {
              // Sent 10 s after the header by the same sender, this would join if it were not
              // edited.
              auto m = message("m9", kBob, t.at(10));
              m->editTime = t.at(20);
              return m;
          },
          true },
        { "a message marked unread",
          nothing,
          [](ChatListTest& t) {
              // The answer belongs to the session shared by the cases and outlives this one, which
              // is why the loop sets it back each time.
              t.session().setAnswer(&IVelaChatSession::IsMessageMarkUnread, true);
              return message("m9", kBob, t.at(10));
          },
          true },
        { "an encrypted message not decrypted",
          nothing,
          [](ChatListTest& t) {
              auto m = message("m9", kBob, t.at(10));
              m->isE2EMessage = true;
              m->m_msgState = 11;
              return m;
          },
          true },
        { "the history list", nothing, textAt(10), true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session().setAnswer(&IVelaChatSession::IsMessageMarkUnread, false);
        // A list for each case keeps earlier messages and headers from affecting the next result.
        auto view = makeList(c.history);
        view->addMessage(message("m1", kBob, at(0)));
        c.before(*this, *view);
        auto tested = c.make(*this);
        view->addMessage(tested);

        const auto all = runsOf(*view);
        const ListRun& last = all.back();
        // The text of 0 s always leaves a date line, a header and a text, so there is a run before
        // the last one to look at.
        EXPECT_EQ(all[all.size() - 2].uiType() == View::kHeader, c.header);
        EXPECT_EQ(last.value("isFirstMessage").boolValue(), c.header);
        // A message that joins a block has no header to show its time, so it carries the time
        // itself as hiddenDate. One with a header has a null value there.
        EXPECT_EQ(last.value("hiddenDate"),
                  c.header ? base::Value() : base::Value(VMDateAdditions::stringWithPattern(*tested->m_timeStamp, "hh:mm a")));
        // The history list uses another header cell. The second check is needed in case one cell
        // class derives from the other, when the first cast alone would accept both.
        if (c.history) {
            EXPECT_TRUE(cellOf<VMPTIMHeaderCell>(all[all.size() - 2]));
            EXPECT_FALSE(cellOf<VMPTNewIMHeaderCell>(all[all.size() - 2]));
        }
        view->cleanUp();
    }
}

// The same sender's text 10 s later would normally join the block. An edited message on top of the
// block prevents that, so the order of the two messages matters here.
TEST_F(VMChatMessagesTextViewTest, TheBlockAfterAnEditedHeaderStartsANewHeader)
{
    auto edited = message("m1", kBob, at(0));
    edited->editTime = at(5);
    list().addMessage(edited);
    list().addMessage(message("m2", kBob, at(10)));

    EXPECT_EQ(kindsOf(runs()), (std::vector<int32_t> { View::kDate, View::kHeader, View::kText, View::kHeader, View::kText }));
    auto header = cellOf<VMPTNewIMHeaderCell>(runs()[1]);
    ASSERT_TRUE(header);
    // The run repeats the cell's tooltip, so both have to be set from the same text.
    EXPECT_EQ(runs()[1].attributes.toolTip, header->tooltip());
}

TEST_F(VMChatMessagesTextViewTest, DeletingTidiesHeadersAndEmptiedDateLines)
{
    // The only message of a day before a later day: its header and date line go.
    list().addMessage(message("old", kBob, at(-86400)));
    list().addMessage(message("m1", kBob, at(0)));
    // Removes the older day's text along with its header and date line, three runs in all, and
    // leaves the three of the later day.
    list().deleteMessageWithID("old");
    auto all = runs();
    EXPECT_EQ(kindsOf(all), (std::vector<int32_t> { View::kDate, View::kHeader, View::kText }));
    EXPECT_EQ(all[0].text, u"Today\u2029");
    EXPECT_EQ(styleOf(all[0]).alignment(), ui::TextAlignment::Center);
    // The remaining date line is now the first of the list and has the small spacing of 12. With
    // messages above it a date line has 34, as the page test below shows.
    EXPECT_EQ(styleOf(all[0]).paragraphSpacingBefore(), 12);

    // The first of a block: the header stays and leads the next message.
    list().addMessage(message("m2", kBob, at(10)));
    // Makes sure that m2 really joined m1's block; otherwise the step after it would not test the
    // handover of the header.
    ASSERT_FALSE(runs().back().value("isFirstMessage").boolValue());
    list().deleteMessageWithID("m1");
    all = runs();
    EXPECT_EQ(kindsOf(all), (std::vector<int32_t> { View::kDate, View::kHeader, View::kText }));
    EXPECT_EQ(all[2].value("messageID"), base::Value("m2"));
    // The flag has to move on to m2 along with the header, since m2 now leads the block.
    EXPECT_TRUE(all[2].value("isFirstMessage").boolValue());

    // The last of the list: its header goes, the date line stays.
    list().deleteMessageWithID("m2");
    // The header goes because no message is left under it, while the date line remains although
    // its day is now empty.
    EXPECT_EQ(kindsOf(runs()), (std::vector<int32_t> { View::kDate }));

    // An ID not shown changes nothing.
    list().deleteMessageWithID("nobody");
    EXPECT_EQ(kindsOf(runs()), (std::vector<int32_t> { View::kDate }));
}

TEST_F(VMChatMessagesTextViewTest, APageInFrontLeavesOneDateLinePerDay)
{
    list().addMessage(message("m3", kBob, at(0)));
    // The page holds one message of the day before and one a minute older than m3, so its second
    // day is the day already shown.
    list().insertMessages({ message("m1", kMe, at(-86400)), message("m2", kMe, at(-60)) });

    const auto all = runs();
    // m2 brings the day's line to the front of that day, and m3 has none of its own any more. m3
    // keeps its header, because m2 is from another sender.
    EXPECT_EQ(kindsOf(all), (std::vector<int32_t> { View::kDate, View::kHeader, View::kText, View::kDate,
                                                     View::kHeader, View::kText, View::kHeader, View::kText }));
    EXPECT_EQ(all[3].text, u"Today\u2029");
    EXPECT_EQ(all[7].value("messageID"), base::Value("m3"));
    // The page moved m3 further back, so the lookup has to give the new position and not the one
    // from before.
    EXPECT_EQ(list().findMessageRangeWithMessageID("m3").location, all[7].range.location);

    // A page of an older day only: the day's line before the shown day is restyled, not removed.
    list().insertMessages({ message("m0", kMe, at(-3 * 86400)) });
    EXPECT_EQ(kindsOf(runs())[3], View::kDate);
    EXPECT_EQ(styleOf(runs()[3]).paragraphSpacingBefore(), 34);
}

// Lookups remember where messages were; what moved, went or came since is
// found where it is now.
TEST_F(VMChatMessagesTextViewTest, LookupsByIDFollowTheTextAsItChanges)
{
    // Finds the position by walking through all the runs, independently of the list's own lookup,
    // so that the two can be compared after each change.
    auto runOf = [&](const std::string& id) -> uint64_t {
        for (const auto& run : runs())
            if (run.uiType() == View::kText && run.value("messageID") == base::Value(id))
                return run.range.location;
        return base::kNotFound;
    };
    // The digit in the ID sets the time: m1 at 60 s, m2 at 120 s and m3 at 180 s, all in one
    // block.
    for (const char* id : { "m1", "m2", "m3" })
        list().addMessage(message(id, kBob, at(60.0 * (id[1] - '0'))));
    for (const char* id : { "m1", "m2", "m3" }) // oldest first: one search serves all three
        EXPECT_EQ(list().findMessageRangeWithMessageID(id).location, runOf(id)) << id;

    // Moves each shown message back. The IDs are then asked for out of order, so no answer can
    // rest on the search having gone forward from the one before.
    list().insertMessages({ message("m0", kMe, at(-86400)) });
    for (const char* id : { "m3", "m0", "m2" })
        EXPECT_EQ(list().findMessageRangeWithMessageID(id).location, runOf(id)) << id << " after a page in front";
    // The deleted ID must no longer be found, and m3 behind it must be found at its earlier
    // position.
    list().deleteMessageWithID("m2");
    EXPECT_FALSE(list().findMessageRangeWithMessageID("m2").found());
    EXPECT_EQ(list().findMessageRangeWithMessageID("m3").location, runOf("m3"));
    // Sent 540 s after the block's header, m4 gets a header of its own, so its text does not
    // directly follow m3's.
    list().addMessage(message("m4", kBob, at(600)));
    EXPECT_EQ(list().findMessageRangeWithMessageID("m4").location, runOf("m4"));
    EXPECT_FALSE(list().findMessageRangeWithMessageID("nobody").found());
}

TEST_F(VMChatMessagesTextViewTest, LookupsByIDFindOnlyTheContentRun)
{
    auto failed = message("m1", kMe, at(0), 0, "lost");
    // This state gives the message a second run behind its text, of type kFailed.
    failed->m_msgState = 4;
    list().addMessage(failed);
    list().addMessage(message("m2", kBob, at(10)));

    const auto all = runs();
    ASSERT_EQ(kindsOf(all), (std::vector<int32_t> { View::kDate, View::kHeader, View::kText, View::kFailed,
                                                     View::kHeader, View::kText }));
    EXPECT_EQ(list().findMessageRangeWithMessageID("m1").location, all[2].range.location);
    // The length is checked too, so a range that also took in the failure line would be noticed.
    EXPECT_EQ(list().findMessageRangeWithMessageID("m1").length, all[2].range.length);
    EXPECT_FALSE(list().findMessageRangeWithMessageID("nobody").found());
    // m1 has two runs but is listed once, and the IDs come in text order.
    EXPECT_EQ(list().getMessageIDArrayInRange({ 0, list().textStorage()->length() }),
              (std::vector<std::string> { "m1", "m2" }));
    // A range one unit past the end is refused as a whole and not cut down to the text.
    EXPECT_EQ(list().getMessageIDArrayInRange({ 0, list().textStorage()->length() + 1 }), std::nullopt);
    EXPECT_EQ(list().oldestMessageID(), "m1");
    // Searching back from m2's text reaches Bob's header at index 4 before the one of m1's sender
    // at index 1.
    EXPECT_EQ(list().findPreHeadCellFromIndex(all[5].range.location)->JID(), kBob);
    EXPECT_FALSE(list().isTimedChatMsgAdded());
}

TEST_F(VMChatMessagesTextViewTest, NormalTypesURLsAndMeetingAddresses)
{
    // The 99 stands for any number the list does not know: such a type counts as normal, and only
    // the six below are exceptions.
    for (int32_t type : { 0, 3, 4, 5, 7, 9, 11, 12, 14, 99 })
        EXPECT_TRUE(View::isNormalMessageType(type)) << type;
    for (int32_t type : { 1, 2, 6, 8, 10, 13 })
        EXPECT_FALSE(View::isNormalMessageType(type)) << type;

    // Drops the scheme and the last slash and lowers the case of host and path, so addresses that
    // differ only in these compare equal. The path is kept: "/Path/" becomes "/path".
    EXPECT_EQ(View::simpleURLString("https://Example.COM/Path/"), "example.com/path");
    EXPECT_EQ(View::simpleURLString(""), std::nullopt);
    EXPECT_EQ(View::simpleURLString("not a url"), std::nullopt);
    // An address without a scheme is accepted, so the scheme is not what separates it from "not a
    // url".
    EXPECT_EQ(View::simpleURLString("Example.com/"), "example.com");

    setProductDomain("https://d.example");
    EXPECT_EQ(View::getMeetingUrlWithNum(std::string("123")), "https://d.example/j/123");
    // The domain is set here, so the missing result comes from the empty number alone.
    EXPECT_EQ(View::getMeetingUrlWithNum(std::string("")), std::nullopt);
    // Without a settings store there is no product domain.
    Qor::CloseSettingsStore();
    // A plain file stands where a directory would be needed, so the data directory below it cannot
    // be made and the settings store cannot open. The store has to be closed first, or the open
    // one would go on answering.
    std::ofstream(tempDir() / "blocker") << "x";
    // Changes the environment of the whole process, so this part comes last in the test.
    setenv("XDG_DATA_HOME", (tempDir() / "blocker" / "data").c_str(), 1);
    // Confirms that the store is really gone; without this the next check could pass for another
    // reason.
    ASSERT_EQ(Qor::GetAppContext(), nullptr);
    EXPECT_EQ(View::getMeetingUrlWithNum(std::string("123")), std::nullopt) << "no product domain";
}

} // namespace
} // namespace ptui::test
