// Encrypted messages in the chat pane: decrypting what comes into view, the
// notice that tells why messages stay encrypted, a press on a waiting
// message, and the runs as the messenger reports their states.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/tests/ChatPaneDesktopTestSupport.h"
#include "chatwindows/VMChatNotifyView.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PTRootStandIn.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessage.h"
#include "ui/Color.h"
#include "ui/TextStorage.h"

namespace ptui::test {
namespace {

// The chat with Bob in its window: encrypted messages of the session, shown
// in the live list, whose states the test sets as the messenger would.
class ChatPaneE2ETest : public ChatPaneClicksTest {
protected:
    using IDs = VMChatViewController::IDs;
    // The messenger's answer to a decode request it does not take at once.
    static constexpr int32_t kNotTaken = 37;

    static ui::ColorRef calibratedBytes(double red, double green, double blue)
    {
        return ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, 1);
    }
    static bool sameColour(const ui::ColorRef& colour, const ui::ColorRef& expected)
    {
        return colour && expected && colour->isEqualToColor(*expected);
    }
    void TearDown() override
    {
        if (m_rootReplaced)
            VPLoader::setSharedInstance(nullptr);
        ChatPaneClicksTest::TearDown();
    }

    // An encrypted message of the session in that state, shown in the live list.
    void showEncrypted(const std::string& id, int32_t state, const Sim& given = Sim())
    {
        simMessage(id, given);
        lastSimMessage->setAnswer(&IVelaMessage::IsE2EMessage, true);
        lastSimMessage->setAnswer(&IVelaMessage::GetMessageState, state);
        pane->receiveMessage(pane->getChatSession()->getMessageByID(id), true, true);
    }
    // `top` waiting for its key (11), 60 plain messages, then `b1` and `b2`
    // waiting for the peer (13), the list at its end.
    void showConversation(const std::string& prefix = "")
    {
        showEncrypted(prefix + "top", 11);
        for (int i = 0; i < 60; ++i)
            pane->receiveMessage(simMessage(prefix + "m" + std::to_string(i), Sim().at(i + 1)), true, true);
        showEncrypted(prefix + "b1", 13, Sim().at(100));
        showEncrypted(prefix + "b2", 13, Sim().at(101));
    }
    void setState(const std::string& id, int32_t state)
    {
        auto& message = dynamic_cast<sim::SimMessage&>(*m_session->GetMessageByID(QorString(id)));
        message.setAnswer(&IVelaMessage::GetMessageState, state);
    }
    // The user scrolls; what the pane does after scrolling follows 0.1 s later.
    void scrollTo(double y)
    {
        list().scrollPoint({ 0, y });
        list().setShouldAutoScroll(false);
        advance(0.1);
    }
    void scrollToEnd() { scrollTo(list().frame().height() - list().visibleRect().height()); }
    void scrollToMiddle() { scrollTo(list().frame().height() / 2); }
    // The message IDs the messenger was asked to decrypt since the last call.
    IDs decodeRequests()
    {
        IDs ids;
        const auto asked = calls().calls(&IVelaMessenger::TryDecodeMessage);
        for (size_t i = m_seenRequests; i < asked.size(); ++i) {
            EXPECT_EQ(std::get<0>(asked[i].arguments), QorString(pane->sessionId()));
            ids.push_back(std::get<1>(asked[i].arguments).str());
        }
        m_seenRequests = asked.size();
        return ids;
    }
    base::Range runOf(const std::string& id) { return list().findMessageRangeWithMessageID(id); }
    std::string textOf(const std::string& id)
    {
        const base::Range run = runOf(id);
        return run.found() ? list().textStorage()->attributedSubstring(run).string() : std::string();
    }
    base::Value attributeOf(const std::string& id, const char* key)
    {
        return list().textStorage()->valueOfAttribute(key, runOf(id).location);
    }
    void pressOn(const std::string& id)
    {
        const ui::Rect character = list().rectForCharacterIndex(runOf(id).location + 1);
        press(list(), { character.midX(), character.midY() });
    }
    void installChatMgrWithPoppedOutPane()
    {
        VMChatMgr::Makers makers;
        makers.chatWindow = [this] { return host; };
        makers.singleChatWindow = [](const std::shared_ptr<VMChatViewController>& shown) {
            return VMChatSingleChatWindow::create(shown);
        };
        auto chats = VMChatMgr::create(makers);
        installRootWith({ nullptr, nullptr, chats, nullptr, nullptr });
        m_rootReplaced = true;
        chats->startSingleChatWindowWithViewController(pane, {}, {});
    }

    // The messenger takes no request; its state report of b1 redraws that
    // run and shows the notice, so the pane now waits for someone online.
    void awaitSomeoneOnline(const std::string& prefix)
    {
        showConversation(prefix);
        messenger().setAnswer(&IVelaMessenger::TryDecodeMessage, kNotTaken);
        pane->updateE2EMessageStatus(prefix + "b1", 13);
        advance(0.3);
        ASSERT_TRUE(pane->shoudDecodeWhenSomeoneOnline());
        decodeRequests();
    }
    // The messenger reports a new presence of that person to the chat manager.
    void reportPresence(const char* jid, int32_t presence)
    {
        auto& person = messenger().addBuddy(jid);
        person.setAnswer(&IVelaBuddy::GetScreenName, QorString(jid));
        person.setAnswer(&IVelaBuddy::GetPresence, presence);
        ptmanagers::chatMgr()->updateUserInfoById(jid, true);
    }

private:
    size_t m_seenRequests { 0 };
    bool m_rootReplaced { false };
};

TEST_F(ChatPaneE2ETest, ScrollingAsksForTheWaitingRunsInViewOnceARunWasRedrawn)
{
    showConversation();
    ASSERT_GT(list().frame().height(), 3 * list().visibleRect().height());
    messenger().setAnswer(&IVelaMessenger::TryDecodeMessage, kNotTaken);

    // No encrypted run was redrawn yet: scrolling asks nothing.
    scrollTo(0);
    scrollToEnd();
    EXPECT_EQ(decodeRequests(), IDs {});
    EXPECT_FALSE(pane->shouldCheckE2EBar());

    // A press on a waiting run the messenger does not take shows it decrypting.
    pressOn("b2");
    EXPECT_EQ(decodeRequests(), IDs { "b2" });
    EXPECT_EQ(textOf("b2"), "Decrypting\u2026\u2029");
    EXPECT_TRUE(attributeOf("b2", "isDecoding").boolValue());
    EXPECT_TRUE(attributeOf("b2", "E2EValue").isNull());
    EXPECT_TRUE(pane->shouldCheckE2EBar());

    // Now each scroll asks for the waiting runs in view, not for one decrypting.
    scrollTo(0);
    EXPECT_EQ(decodeRequests(), IDs { "top" });
    scrollToMiddle();
    EXPECT_EQ(decodeRequests(), IDs {});
    scrollToEnd();
    EXPECT_EQ(decodeRequests(), IDs { "b1" });

    // A press beside the encrypted runs asks nothing.
    pressOn("m59");
    EXPECT_EQ(decodeRequests(), IDs {});
}

TEST_F(ChatPaneE2ETest, TheNoticeNamesTheContactSwitchesToTheGenericOneAndClosesForGood)
{
    struct Case {
        const char* screenName;
        const char* email;
        const char* named;
    };
    const Case cases[] = {
        { "Bob", "", "Bob" },
        { "", "bob@mail.example", "bob@mail.example" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        auto& bob = messenger().addBuddy(kBob);
        bob.setAnswer(&IVelaBuddy::GetScreenName, QorString(c.screenName));
        bob.setAnswer(&IVelaBuddy::GetEmail, QorString(c.email));
        openPane();
        host->window()->contentView()->addSubview(pane->view());
        showConversation(c.named);
        const std::string b1 = std::string(c.named) + "b1";
        messenger().setAnswer(&IVelaMessenger::TryDecodeMessage, kNotTaken);

        // The messenger reports a state of b1: only runs in state 13 are in view.
        pane->updateE2EMessageStatus(b1, 13);
        advance(0.3);
        auto& bar = notifyView();
        EXPECT_FALSE(bar.isHidden());
        EXPECT_EQ(bar.notifyInfo(), VMChatViewController::kNoticeDecryptNamed);
        EXPECT_EQ(VMChatNotifyView::decryptionText(bar.notifyInfo(), bar.fileName()),
                  "To decrypt the messages, " + std::string(c.named)
                      + " must be online and a decryption key must be available.");
        EXPECT_EQ(pane->e2eNotiType(), 1u);
        EXPECT_TRUE(pane->shoudDecodeWhenSomeoneOnline());

        // A run waiting for its key comes into view: the generic notice.
        scrollTo(0);
        EXPECT_EQ(bar.notifyInfo(), VMChatViewController::kNoticeDecryptGeneric);
        EXPECT_EQ(VMChatNotifyView::decryptionText(bar.notifyInfo(), bar.fileName()), "Some messages cannot be decrypted yet. They appear once their keys arrive.");
        EXPECT_EQ(pane->e2eNotiType(), 2u);

        // Nothing undecrypted in view: the notice closes and never comes back.
        scrollToMiddle();
        EXPECT_TRUE(bar.isHidden());
        EXPECT_EQ(pane->e2eNotiType(), 3u);
        scrollTo(0);
        scrollToEnd();
        EXPECT_TRUE(bar.isHidden());
        EXPECT_EQ(pane->e2eNotiType(), 3u);
    }
    EXPECT_EQ(VMChatNotifyView::decryptionText(VMChatViewController::kNoticeDecryptNamed, ""),
              "To decrypt the messages, at least one group member must be online and a decryption key must be "
              "available.");
}

TEST_F(ChatPaneE2ETest, ARedrawnTextRunShowsTheMessageAsItNowStands)
{
    const auto grey = calibratedBytes(235, 235, 235);
    const auto blue = calibratedBytes(224, 237, 246);
    const auto red = calibratedBytes(230, 0, 0);
    const auto dark = calibratedBytes(58, 60, 62);
    struct Case {
        const char* id;
        const char* sender;
        int32_t state;
        const char* text;
        ui::ColorRef colour;
        ui::ColorRef bubble;
        int e2eValue;
    };
    const Case cases[] = {
        { "failed", kBob, 8, "[Cannot decrypt message]\u2029", red, grey, 0 },
        { "own", kMe, 11, "[This is an encrypted message]\u2029", dark, blue, 11 },
        { "decrypted", kBob, 7, "first line\u2028second line\u2029", dark, grey, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Sim given = Sim().from(c.sender);
        given.body = "first line\nsecond line";
        showEncrypted(c.id, 13, given);
        setState(c.id, c.state);
        pane->updateE2EMessageStatus(c.id, uint32_t(c.state));
        EXPECT_EQ(textOf(c.id), c.text);
        const ui::TextAttributes look = list().textStorage()->attributesAtIndex(runOf(c.id).location);
        EXPECT_TRUE(sameColour(look.foregroundColor, c.colour));
        EXPECT_TRUE(sameColour(attributeOf(c.id, "backColor").objectAs<ui::Color>(), c.bubble));
        EXPECT_EQ(attributeOf(c.id, "E2EValue").intValue(), c.e2eValue);
        EXPECT_EQ(attributeOf(c.id, "UIType").intValue(), VMChatMessagesTextView::kText);
    }
}

TEST_F(ChatPaneE2ETest, ADecryptedAttachmentGetsItsOwnRun)
{
    struct Case {
        const char* id;
        int32_t type;
        int uiType;
    };
    const Case cases[] = {
        { "picture", 1, VMChatMessagesTextView::kPicture },
        { "voice", 2, VMChatMessagesTextView::kVoice },
        { "file", 10, VMChatMessagesTextView::kFile },
        { "snippet", 13, VMChatMessagesTextView::kCodeSnippet },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        showEncrypted(c.id, 11, Sim().ofType(c.type));
        ASSERT_EQ(textOf(c.id), "[This is an encrypted message]\u2029");
        setState(c.id, 1);
        pane->updateE2EMessageStatus(c.id, 1);
        const std::string run = textOf(c.id);
        EXPECT_EQ(run, "\uFFFC\u2029");
        EXPECT_EQ(attributeOf(c.id, "UIType").intValue(), c.uiType);
        EXPECT_TRUE(attributeOf(c.id, "E2EValue").isNull());
    }
}

TEST_F(ChatPaneE2ETest, AFreshPageAsksOnceForEveryCollectedMessage)
{
    showEncrypted("e1", 11);
    showEncrypted("e2", 13, Sim().at(1));
    m_session->setAnswer(&IVelaChatSession::HasAnyNewMessagesForReload, true);
    const auto session = pane->getChatSession();
    pane->reloadMessages({ session->getMessageByID("e1"), session->getMessageByID("e2") });
    // The messenger took both at once: they were redrawn, which lets scrolling ask.
    EXPECT_EQ(decodeRequests(), (IDs { "e1", "e2" }));
    EXPECT_FALSE(list().undecodedMessagesArray());
    EXPECT_TRUE(pane->shouldCheckE2EBar());
    pane->decodeAllMessages();
    EXPECT_EQ(decodeRequests(), IDs {});
}

TEST_F(ChatPaneE2ETest, AStateReportOfTheChatManagerRedrawsThePoppedOutPanesRun)
{
    showEncrypted("e1", 11);
    installChatMgrWithPoppedOutPane();
    setState("e1", 8);
    ptmanagers::chatMgr()->onE2EMessageStateUpdate("e1", kSession, 8);
    EXPECT_EQ(textOf("e1"), "[Cannot decrypt message]\u2029");
}

TEST_F(ChatPaneE2ETest, TheContactComingOnlineDecryptsWhatIsInViewOnce)
{
    installChatMgrWithPoppedOutPane();
    awaitSomeoneOnline("");

    reportPresence(kBob, 1);
    EXPECT_EQ(decodeRequests(), IDs {}) << "away";
    EXPECT_TRUE(pane->shoudDecodeWhenSomeoneOnline());

    reportPresence(kBob, 3);
    EXPECT_EQ(decodeRequests(), (IDs { "b1", "b2" }));
    EXPECT_FALSE(pane->shoudDecodeWhenSomeoneOnline());

    reportPresence(kBob, 0);
    reportPresence(kBob, 3);
    EXPECT_EQ(decodeRequests(), IDs {}) << "only the first time";
}

TEST_F(ChatPaneE2ETest, AGroupMemberComingOnlineDecryptsWhatIsInViewOnce)
{
    constexpr const char* kGroup = "g@conference";
    group(kGroup);
    m_session = dynamic_cast<sim::SimChatSession*>(messenger().GetSessionByID(QorString(kGroup)));
    ASSERT_TRUE(m_session);
    pane->cleanUp();
    pane = makePane(kGroup);
    host->addSessionWithViewController(pane);
    installChatMgrWithPoppedOutPane();
    awaitSomeoneOnline("g");
    EXPECT_EQ(notifyView().notifyInfo(), VMChatViewController::kNoticeDecryptNamed);
    EXPECT_EQ(notifyView().fileName(), "") << "no one is named in a group";

    reportPresence("carol@x", 4);
    EXPECT_EQ(decodeRequests(), IDs {}) << "do not disturb";

    reportPresence("carol@x", 3);
    EXPECT_EQ(decodeRequests(), (IDs { "gb1", "gb2" }));
    EXPECT_FALSE(pane->shoudDecodeWhenSomeoneOnline());

    reportPresence("dave@x", 3);
    EXPECT_EQ(decodeRequests(), IDs {}) << "only the first member";
}

TEST_F(ChatPaneE2ETest, TheEncryptionNoticeMessageNamesTheContactInAnEncryptedChatOnly)
{
    pane->addEncryptionInfo();
    EXPECT_EQ(listedIDs(), IDs {}) << "not encrypted";
    messenger().setAnswer(&IVelaMessenger::GetMyE2EOption, 2);
    openPane();
    ASSERT_TRUE(pane->isEncrypted());
    pane->addEncryptionInfo();
    ASSERT_EQ(listedIDs().size(), 1u);
    EXPECT_EQ(textOf(listedIDs()[0]), "You can start end to end chat with Bob now\u2029");
}

} // namespace
} // namespace ptui::test
