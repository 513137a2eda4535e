// Sending from the input box: flattening into body, mentions and emoji
// records, the checks that refuse a send, the split into messages, robot and
// command roads, link previews, and a refused text kept in the box.
#include <gtest/gtest.h>

#include "VCommonUI/VMPTTokenCells.h"
#include "base/Strings.h"
#include "business/IVelaChatSession.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "business/LinkCrawler.h"
#include "business/MessageStyleRecords.h"
#include "chatview/VMChatScreenCaptureImageCell.h"
#include "chatview/pane/VMChatFrequentErrorView.h"
#include "chatview/tests/ChatPaneFilesTestSupport.h"
#include "chatview/tests/ChatPaneReceiveTestSupport.h"
#include "ui/BitmapImageRep.h"
#include "ui/Image.h"
#include "ui/TextAttachmentCell.h"

namespace ptui::test {
namespace {

using Text = ui::AttributedString;

// The name is given with its "@", because sending copies it into the body as it stands. The id
// travels separately, in the message's mention list.
Text mention(const std::string& name, const std::string& jid)
{
    auto cell = VMPTAtUserCell::create();
    cell->setName(name);
    cell->setJid(jid);
    return cell->attachmentString();
}

// On sending, the index decides the character in the body, U+100000 plus the index, while the name
// and the code go into the style item. The made-up "code-N" lets a test see that the code came
// from this very token.
Text emoji(int index, const std::string& name)
{
    auto cell = VMPTEmojiCell::create();
    cell->setIndex(index);
    cell->setName(name);
    cell->setEmojiCode(std::string("code-") + std::to_string(index));
    return cell->attachmentString();
}

Text command(const std::string& text)
{
    auto cell = VMPTCommandCell::create();
    cell->setCommand(text);
    return cell->attachmentString();
}

// Draws slanting lines over a 20 by 10 bitmap. The remainder keeps the row within the ten there
// are, so x = 13 paints row 3.
ui::ImageRef smallImage()
{
    auto bitmap = ui::BitmapImageRep::create(20, 10);
    for (int x = 0; x < 20; ++x)
        bitmap->setColorAt(x, x % 10, { 200, 40, 40, 255 });
    return ui::Image::imageWithBitmap(bitmap);
}

// A pasted picture (no file behind it) and a screenshot.
Text pastedPicture()
{
    ui::TextAttachment attachment;
    attachment.cell = ui::TextAttachmentCell::create(smallImage());
    return Text::withAttachment(attachment);
}

// Differs from the pasted picture only in the class of its cell, yet the two are treated
// differently when file transfer is disabled.
Text screenshot()
{
    ui::TextAttachment attachment;
    attachment.cell = VMChatScreenCaptureImageCell::initImageCell(smallImage());
    return Text::withAttachment(attachment);
}

Text join(std::initializer_list<Text> parts)
{
    Text text;
    for (const Text& part : parts)
        text.append(part);
    return text;
}

class ChatPaneSendTest : public ChatPaneMessagesTest {
protected:
    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        messenger().setConnected(true);
    }

    // Replaces everything in the box, so a text kept there after a refused send does not run into
    // the next case.
    void type(const Text& text) { pane->setInputContent(text); }
    Text inputText() { return inputBox().textStorage()->attributedString(); }
    // The texts the messenger was asked to send, in order.
    std::vector<ChatSendMessage_s> sent()
    {
        // Covers the calls recorded since the last clear. A loop over cases therefore has to clear
        // the record first if it wants to count one case alone.
        std::vector<ChatSendMessage_s> messages;
        for (const auto& call : calls().calls(&IVelaMessenger::SendMessage))
            messages.push_back(call.arg<0>());
        return messages;
    }
    std::vector<std::string> sentBodies()
    {
        std::vector<std::string> bodies;
        for (const ChatSendMessage_s& message : sent())
            bodies.push_back(message.body.str());
        return bodies;
    }
    // Refusal notices are put into the message list as text, so searching the list is enough to
    // find one.
    bool listShows(const std::string& text) { return list().textStorage()->string().find(text) != std::string::npos; }
};

TEST_F(ChatPaneSendTest, MentionsAndEmojiAreFlattenedIntoBodyMentionListAndStyleItems)
{
    type(join({ Text("hello "), mention("@Ann", "J1"), Text(" "), emoji(0, ":smile:") }));
    pane->onSendMessage();

    ASSERT_EQ(sent().size(), 1u);
    const ChatSendMessage_s message = sent().front();
    // "hello @Ann " is 11 UTF-16 units and the emoji's code a surrogate pair, which makes 13 in
    // all. The style item below therefore runs from 11 to 13, with the end exclusive.
    std::string expected = "hello @Ann ";
    base::appendUtf8(expected, U'\U00100000');
    EXPECT_EQ(message.body.str(), expected);
    EXPECT_EQ(base::utf16Length(message.body.str()), 13u);
    EXPECT_EQ(message.sessionID.str(), kSession);
    ASSERT_EQ(message.atList.size(), 1u);
    EXPECT_EQ(message.atList[0].str(), "J1");
    ASSERT_NE(message.extension, nullptr);
    // The message carries its extension as an untyped pointer, so the cast has to name the type
    // the style list was created with.
    const auto& items = static_cast<const MessageExtension_s*>(message.extension)->styleItems;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text.str(), "");
    EXPECT_EQ(std::tuple(items[0].start, items[0].end, items[0].kind, items[0].emojiIndex), std::tuple(11, 13, 0, 0));
    EXPECT_EQ(items[0].name.str(), ":smile:");
    EXPECT_EQ(items[0].emojiCode.str(), "code-0");
    EXPECT_EQ(inputBox().textStorage()->length(), 0u);
}

TEST_F(ChatPaneSendTest, OnePersonMentionedTwiceIsListedTwiceAndTextWithoutEmojiHasNoStyleList)
{
    type(join({ mention("@Ann", "J1"), Text(" and "), mention("@Ann", "J1") }));
    pane->onSendMessage();

    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent().front().body.str(), "@Ann and @Ann");
    ASSERT_EQ(sent().front().atList.size(), 2u);
    EXPECT_EQ(sent().front().atList[1].str(), "J1");
    // A text without emoji carries a null extension, not an empty list, and the messenger is never
    // asked to create one.
    EXPECT_EQ(sent().front().extension, nullptr);
    EXPECT_EQ(calls().count(&IVelaMessenger::CreateMessageStyleList), 0u);
}

TEST_F(ChatPaneSendTest, SendChecksRefuseWithANoticeAndKeepTheText)
{
    struct Case {
        const char* name;
        size_t length;
        bool connected;
        const char* notice; // null: sent
    };
    const Case cases[] = {
        { "4096 units", 4096, true, nullptr },
        { "4097 units", 4097, true, VMChatViewController::kTooLongNotice },
        { "offline", 10, false, VMChatViewController::kOfflineNotice },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls().clear();
        messenger().setConnected(c.connected);
        type(Text(std::string(c.length, 'a')));
        pane->onSendMessage();

        EXPECT_EQ(sent().size(), c.notice ? 0u : 1u);
        // A refused text stays in the box in full length, while a sent one leaves it empty.
        EXPECT_EQ(inputBox().textStorage()->length(), c.notice ? c.length : 0u);
        if (c.notice) {
            EXPECT_TRUE(listShows(c.notice));
        }
    }
}

TEST_F(ChatPaneSendTest, AGroupTheUserIsNotInRefusesTheSend)
{
    auto& team = group("g1");
    sim::SimBuddy& ann = messenger().addBuddy("ann@x");
    team.setMembers({ &ann });
    // The group has a member and the connection is up, so the answer to AmIInGroup is the only
    // ground for refusing.
    team.setAnswer(&IVelaGroup::AmIInGroup, false);
    pane = makePane("g1");
    host->addSessionWithViewController(pane);
    type(Text("hi"));
    pane->onSendMessage();

    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(inputBox().string(), "hi");
    const std::string listed = pane->textView()->textStorage()->string();
    EXPECT_NE(listed.find(VMChatViewController::kNotMemberNotice), std::string::npos);
}

// The send action empties the box first: a refused text goes back into it.
TEST_F(ChatPaneSendTest, ARefusedTextGoesBackIntoTheBoxAndErrorEighteenShowsTheBannerForFiveSeconds)
{
    // "hi " fills 0 to 2, so the mention is at 3 and the emoji at 4. The emoji is there to make
    // each send create a style list, which the counts at the end rely on.
    const Text typed = join({ Text("hi "), mention("@Ann", "J1"), emoji(1, ":giggling:") });
    struct Case {
        int32_t code;
        bool banner;
    };
    // Both codes refuse the send and return the text; only 18 shows the banner.
    for (const Case c : { Case { 18, true }, Case { 7, false } }) {
        SCOPED_TRACE(c.code);
        messenger().setSendCode(c.code);
        type(typed);
        pane->onSendMessage();

        const Text kept = inputText();
        EXPECT_EQ(kept.string(), typed.string());
        const auto token = kept.attributesAtIndex(3).attachment;
        ASSERT_TRUE(token);
        EXPECT_EQ(token->cell, typed.attributesAtIndex(3).attachment->cell) << "the mention token itself comes back";
        // The wording is expected in both cases, so it says nothing about whether the banner
        // shows. Only the hidden state does.
        EXPECT_EQ(pane->frequentErrorView()->text(), "You are sending messages too quickly, you need to resend this message.");
        EXPECT_EQ(!pane->frequentErrorView()->isHidden(), c.banner);
        // The banner is still up at 4.9 s and gone at 5.0 s, which fixes the delay from both
        // sides.
        advance(4.9);
        EXPECT_EQ(!pane->frequentErrorView()->isHidden(), c.banner);
        advance(0.1);
        EXPECT_TRUE(pane->frequentErrorView()->isHidden());
    }
    // The refused sends' style lists went back to the messenger.
    EXPECT_EQ(calls().count(&IVelaMessenger::CreateMessageStyleList), 2u);
    EXPECT_EQ(messenger().liveStyleListCount(), 0u);
}

TEST_F(ChatPaneSendTest, TextIsTrimmedAndTokensStayInsideIt)
{
    struct Case {
        const char* name;
        Text input;
        std::vector<std::string> bodies;
    };
    // Tabs and line breaks are trimmed along with spaces, and a text that is empty after that
    // sends nothing. In the last case the emoji and the mention keep their places behind the "a".
    const Case cases[] = {
        { "white space around", Text("  hi \n"), { "hi" } },
        { "only white space", Text(" \n\t "), {} },
        { "emoji and mention stay inside", join({ Text("a"), emoji(2, ":laugh:"), mention("@Bo", "J2") }), { "a\U00100002@Bo" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls().clear();
        type(c.input);
        pane->onSendMessage();
        EXPECT_EQ(sentBodies(), c.bodies);
    }
}

TEST_F(ChatPaneSendTest, OneToFourURLsAskForPreviewsOfTheSentMessage)
{
    struct Case {
        const char* text;
        size_t crawls;
    };
    // However many URLs there are, from one to four, a single request is made for the message. A
    // fifth turns previews off altogether instead of dropping only the extra one.
    const Case cases[] = {
        { "see http://a.example", 1 },
        { "http://a.example http://b.example http://c.example http://d.example", 1 },
        { "http://a.example http://b.example http://c.example http://d.example http://e.example", 0 },
        { "plain words", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        calls().clear();
        // The ID the messenger gives the next text it sends.
        const int next = std::stoi(messenger().lastRequestId().str().substr(4)) + 1;
        const std::string id = "msg-" + std::to_string(next);
        // The message has to exist under that id before the send, so that the pane can look it up
        // afterwards and read its GUID.
        simMessage(id, Sim().withGuid("guid-" + id));
        type(Text(c.text));
        pane->onSendMessage();

        ASSERT_EQ(sent().size(), 1u);
        const auto crawls = calls().calls(&LinkCrawler::Crawl);
        ASSERT_EQ(crawls.size(), c.crawls);
        if (c.crawls) {
            // The request names the message by its GUID and not by the messenger's id.
            EXPECT_EQ(crawls[0].arg<0>().messageID.str(), "guid-" + id);
            EXPECT_EQ(crawls[0].arg<0>().sessionID.str(), kSession);
            EXPECT_GT(calls().count(&LinkCrawler::GetCachedPreview), 0u);
        }
    }
}

TEST_F(ChatPaneSendTest, AnEncryptedChatSendsEndToEndAndAsksForNoPreview)
{
    // The ability is set before the pane is made, and the check of isEncrypted below confirms that
    // the pane took it up. Otherwise a missing preview could come from a pane that never was
    // encrypted.
    peer("eve@x", "Eve").setAnswer(&IVelaBuddy::GetE2EAbility, uint32_t(2));
    pane = makePane("eve@x");
    host->addSessionWithViewController(pane);
    ASSERT_TRUE(pane->isEncrypted());
    type(Text("see http://a.example"));
    pane->onSendMessage();

    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent().front().isE2E, 1);
    // The same text in an ordinary chat does ask for a preview, so encryption is what makes the
    // difference.
    EXPECT_EQ(calls().count(&LinkCrawler::Crawl), 0u);
}

TEST_F(ChatPaneSendTest, ARobotWithAPrefixGetsTheTextBehindItEvenOffline)
{
    sim::SimBuddy& robot = messenger().addBuddy("bot@x");
    robot.setAnswer(&IVelaBuddy::IsRobot, true);
    robot.setAnswer(&IVelaBuddy::GetRobotCmdPrefix, QorString("!"));
    messenger().addSession("bot@x");
    // An ordinary text is refused while offline, so the arrival of this one shows that the robot
    // road skips that check.
    messenger().setConnected(false);
    pane = makePane("bot@x");
    host->addSessionWithViewController(pane);
    pane->setIsRobot(true);
    type(Text("hi"));
    pane->onSendMessage();

    const auto call = calls().last(&IVelaChatSession::SendAddonMessage);
    // The prefix is joined to the text with a space, so "!" and "hi" become "! hi".
    EXPECT_EQ(call.arguments, std::tuple(QorString("! hi"), QorString("bot@x")));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(inputBox().textStorage()->length(), 0u);
}

TEST_F(ChatPaneSendTest, ACommandTokenIsGluedToTheTextAfterIt)
{
    group("g1");
    messenger().setRobotCommands("g1", { RobotCommand_s { QorString("bot@x"), 1, QorString("/cmd") } });
    pane = makePane("g1");
    host->addSessionWithViewController(pane);
    struct Case {
        const char* after;
        const char* body;
    };
    // Nothing is put between a command token and what follows, unlike a robot's prefix: "/cmd" and
    // "x" give "/cmdx", and a space appears only if it was typed.
    for (const Case c : { Case { "x", "/cmdx" }, Case { " x", "/cmd x" } }) {
        SCOPED_TRACE(c.body);
        type(join({ command("/cmd"), Text(c.after) }));
        pane->onSendMessage();

        const auto call = calls().last(&IVelaChatSession::SendAddonMessage);
        // The message is addressed to the robot that registered the command, not to the group.
        EXPECT_EQ(call.arguments, std::tuple(QorString(c.body), QorString("bot@x")));
        EXPECT_EQ(inputBox().textStorage()->length(), 0u);
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(ChatPaneSendTest, ACommandBecomesATokenAMomentAfterTheTextChange)
{
    group("g1");
    messenger().setRobotCommands("g1", { RobotCommand_s { QorString("bot@x"), 1, QorString("/help") },
                                         RobotCommand_s { QorString("bot@x"), 1, QorString("/Hello") } });
    pane = makePane("g1");
    host->addSessionWithViewController(pane);
    // Empty when the text starts with an ordinary character or with another kind of token, so it
    // tells whether the replacement has happened yet.
    auto commandAtStart = [&] {
        const auto attachment = inputText().attributesAtIndex(0).attachment;
        auto cell = attachment ? std::dynamic_pointer_cast<VMPTCommandCell>(attachment->cell) : nullptr;
        return cell ? cell->command() : std::nullopt;
    };

    type(Text("/help"));
    inputBox().setShouldParseCommand(true);
    // Only the text before the caret counts. At 4 that is "/hel", which is no registered command;
    // at 5 it is the whole "/help".
    inputBox().setSelectedRange({ 4, 0 });
    EXPECT_FALSE(pane->parseCommandCell()) << "the text before the cursor is no command";
    inputBox().setSelectedRange({ 5, 0 });
    EXPECT_TRUE(pane->parseCommandCell());
    // The call only reports that a command was found. The text still holds plain characters until
    // a moment later, when the five of them become one token.
    EXPECT_FALSE(commandAtStart());
    advance(0.1);
    EXPECT_EQ(commandAtStart(), "/help");
    EXPECT_EQ(inputText().length(), 1u);

    // "/x" is not among the registered commands, so the first word is taken for its leading slash
    // alone.
    type(Text("/x y"));
    EXPECT_TRUE(pane->parseFirstWordAsCommand());
    advance(0.1);
    EXPECT_EQ(commandAtStart(), "/x");
    // string() is UTF-8 and the attachment character that stands for the token takes three bytes,
    // so the text after the token starts at 3.
    EXPECT_EQ(inputBox().string().substr(3), " y");

    // With a space in front of the slash the first word no longer starts the text, and nothing is
    // parsed.
    type(Text(" /x"));
    EXPECT_FALSE(pane->parseFirstWordAsCommand());
}

// Pictures split the text: each goes out at its place, as the picture sending
// sends it (a picture without a file is re-encoded and sent as type 1).
class ChatPaneSendSplitTest : public ChatPaneFilesTest {
protected:
    // "text:<body>" or "picture" per message sent, in order.
    std::vector<std::string> sentInOrder()
    {
        // Type 0 is text and is recorded with its body. For the others the type number is enough,
        // since the tests look at the order and the kind of what went out.
        std::vector<std::string> messages;
        for (const auto& call : calls().calls(&IVelaMessenger::SendMessage)) {
            const ChatSendMessage_s& message = call.arg<0>();
            messages.push_back(message.messageType == 0 ? "text:" + message.body.str()
                                                        : "picture " + std::to_string(message.messageType));
        }
        return messages;
    }
};

TEST_F(ChatPaneSendSplitTest, PicturesSplitTheTextAndGoOutInTextOrder)
{
    messenger().setConnected(true);
    struct Case {
        const char* name;
        bool fileTransferDisabled;
        Text input;
        std::vector<std::string> sent;
    };
    // Each piece of text between pictures is trimmed by itself, so "a " goes out as "a", and a
    // piece of white space sends nothing. A pasted picture that is dropped still divides the text:
    // "a" and "b" stay two messages.
    const Case cases[] = {
        { "text, picture, text", false, join({ Text("a "), pastedPicture(), Text(" b") }), { "text:a", "picture 1", "text:b" } },
        { "picture then white space", false, join({ pastedPicture(), Text(" \n ") }), { "picture 1" } },
        { "no file transfer: picture dropped", true, join({ Text("a"), pastedPicture(), Text("b") }), { "text:a", "text:b" } },
        { "no file transfer: screenshot sent", true, join({ Text("x"), screenshot(), Text("y") }),
          { "text:x", "picture 1", "text:y" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting is made before the pane is opened, and the calls are cleared after it, so
        // that nothing from the opening or from an earlier case counts as sent.
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsFileTransferDisabled, c.fileTransferDisabled);
        openPane();
        calls().clear();
        pane->setInputContent(c.input);
        pane->onSendMessage();
        EXPECT_EQ(sentInOrder(), c.sent);
    }
}

} // namespace
} // namespace ptui::test
