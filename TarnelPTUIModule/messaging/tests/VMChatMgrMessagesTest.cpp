/*
 * Feeds messages to the chat manager over a simulated messenger and checks which of its outputs
 * react: the chat view, the bubble, the dock bounce and the sound calls. A test first describes
 * the message and its surroundings in the simulation, then has the manager receive it by ID. The
 * effects are read from shared recorders that add up over a test, so later counts include earlier
 * steps. The manager is made on first use, which also empties the recorded calls, so calls to be
 * counted must come after that.
 */
#include "messaging/VMChatMgr.h"

#include <gtest/gtest.h>

#include "ChatMgrTestSupport.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "base/UserDefaults.h"
#include "business/IQorAudioAPI.h"
#include "business/ITNPTAppAPI.h"
#include "business/MessageStyleRecords.h"

namespace ptui::test {
namespace {

// New messages: the bubble, the dock bounce and the prompt sound as the
// preferences, the blocked list and muting allow, and the voice messages.
class VMChatMgrMessagesTest : public ChatMgrTest {
protected:
    // Makes the manager once and returns the same one afterwards. The reminder and voice prompt
    // preferences are switched on before it exists, so it finds them on however early it reads
    // them. The calls made during setup are cleared only this first time.
    VMChatMgr& chats()
    {
        if (!m_chats) {
            base::UserDefaults::standardUserDefaults()->setBool(true, "ChatMessageReminder");
            base::UserDefaults::standardUserDefaults()->setBool(true, "VoicePrompt");
            m_chats = &makeChatMgr();
            m_chats->createChatWindow(); // made, not shown: every chat is out of view
            calls().clear();
        }
        return *m_chats;
    }
    void receive(const std::string& sessionID, const char* sender, const char* id)
    {
        chats().receiveMessage(sessionID, sender, id);
    }
    // Counts prompts and voice messages together, as both are played through PlaySound.
    size_t sounds() { return calls().count(&IQorAudioAPI::PlaySound); }
    void setCallStatus(uint32_t status) { ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, status); }

private:
    VMChatMgr* m_chats { nullptr };
};

TEST_F(VMChatMgrMessagesTest, ABlockedChatAlertsOnlyWhenTheMessageMentionsTheUser)
{
    chats();
    messenger().BlockSession("ann@x", true);
    message("ann@x", "m1", "ann@x");
    // The message still reaches the chat view, as the log line shows. Blocking holds back only the
    // alerts.
    receive("ann@x", "ann@x", "m1");
    EXPECT_EQ(bubble->popups, 0);
    EXPECT_TRUE(bubble->messageID.empty()) << "nothing composed";
    EXPECT_EQ(sounds(), 0u);
    EXPECT_FALSE(main().shouldBounce());
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat receiveMessage ann@x m1 YES YES" });

    // The user is me@x here, so this list makes the message a mention. It brings back the bubble
    // and the sound, but the dock still does not bounce for a blocked chat.
    message("ann@x", "m2", "ann@x").setAnswer(&IVelaMessage::GetAtList, std::vector<QorString> { "me@x" });
    receive("ann@x", "ann@x", "m2");
    EXPECT_EQ(bubble->popups, 1);
    EXPECT_EQ(bubble->messageID, "m2");
    EXPECT_EQ(sounds(), 1u);
    EXPECT_FALSE(main().shouldBounce());
}

TEST_F(VMChatMgrMessagesTest, InAMeetingWithMutingTheBubbleIsComposedButNotShownAndNoSoundPlays)
{
    chats();
    // The setting is stored before the notification is posted, so anything that reads it in
    // response sees the new value.
    notificationSettings().storeInCall(1);
    base::NotificationCenter::defaultCenter()->post("MuteNotifications");
    setCallStatus(2);
    message("ann@x", "m1", "ann@x").setAnswer(&IVelaMessage::GetBody, QorString("hello"));
    receive("ann@x", "ann@x", "m1");
    EXPECT_EQ(bubble->message, "hello");
    EXPECT_EQ(bubble->userName, "Ann");
    EXPECT_EQ(bubble->popups, 0);
    EXPECT_EQ(sounds(), 0u);
    // Muting in a meeting holds back the popup and the sound but not the dock bounce.
    EXPECT_TRUE(main().shouldBounce());

    // The same message is received again with only the call status changed, so the popup can have
    // no other cause. Receiving an ID twice does not suppress the second alert.
    setCallStatus(0);
    receive("ann@x", "ann@x", "m1");
    EXPECT_EQ(bubble->popups, 1) << "signed in but not in a meeting, muting changes nothing";
}

TEST_F(VMChatMgrMessagesTest, OwnMessagesGoToTheViewReadOrAsFailures)
{
    chats();
    message("ann@x", "sent", "me@x");
    // State 4 marks the own message as failed. It is received first so that the SetRead count of 0
    // is checked before the sent message raises it to 1.
    message("ann@x", "failed", "me@x").setAnswer(&IVelaMessage::GetMessageState, 4);
    receive("ann@x", "me@x", "failed");
    EXPECT_EQ(calls().count(&IVelaMessage::SetRead), 0u);
    receive("ann@x", "me@x", "sent");
    EXPECT_EQ(calls().count(&IVelaMessage::SetRead), 1u);
    EXPECT_EQ(log->lines, (std::vector<std::string> { "chat messageSendFailed ann@x failed",
                                                     "chat receiveMessage ann@x sent YES NO" }));
    // Neither count can be negative, so a sum of 0 means that there was no popup and no sound.
    EXPECT_EQ(bubble->popups + static_cast<int>(sounds()), 0);
}

TEST_F(VMChatMgrMessagesTest, MessagesThatAreNeverNewAreDropped)
{
    chats();
    // Each of the five is dropped for its own reason: a call record type, a message from history
    // synchronisation, a Vela room as the chat, an ID the session does not have, and a group whose
    // member list lacks the user.
    message("ann@x", "call", "ann@x", 53);
    message("ann@x", "synced", "ann@x").setAnswer(&IVelaMessage::IsHistorySyncMessage, true);
    messenger().addBuddy("room@x").setAnswer(&IVelaBuddy::IsVelaRoom, true);
    message("room@x", "room", "room@x");
    group("left@conference").setMembers({ &messenger().addBuddy("zed@x") });
    message("left@conference", "gone", "zed@x");
    for (auto [sessionID, sender, id] : { std::tuple("ann@x", "ann@x", "call"), std::tuple("ann@x", "ann@x", "synced"),
                                          std::tuple("room@x", "room@x", "room"), std::tuple("ann@x", "ann@x", "unknown"),
                                          std::tuple("left@conference", "zed@x", "gone") })
        receive(sessionID, sender, id);
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(bubble->popups, 0);
}

TEST_F(VMChatMgrMessagesTest, ThePromptStopsTheLastOneAndPlaysTheBuiltInSound)
{
    EXPECT_EQ(chats().promptHandle(), 0x00000000FFFFFFFFull);
    EXPECT_EQ(chats().audioHandle(), VMChatMgr::kNoSoundHandle);
    EXPECT_FALSE(chats().hasVoiceSpeaking());
    message("ann@x", "m1", "ann@x");
    receive("ann@x", "ann@x", "m1");
    const uint64_t first = chats().promptHandle();
    EXPECT_NE(first, VMChatMgr::kNoSoundHandle);
    receive("ann@x", "ann@x", "m1");
    // Each prompt asks for a stop before it plays, even the first, which passes the "no sound"
    // value 0xFFFFFFFF. The manager keeps 64-bit handles and passes on their low 32 bits.
    ASSERT_EQ(calls().count(&IQorAudioAPI::StopSound), 2u);
    EXPECT_EQ(calls().calls(&IQorAudioAPI::StopSound)[0].arguments, std::tuple(0xFFFFFFFFu));
    EXPECT_EQ(calls().calls(&IQorAudioAPI::StopSound)[1].arguments, std::tuple(uint32_t(first)))
        << "the second prompt stops the first";
    EXPECT_EQ(calls().last(&IQorAudioAPI::PlaySound).arguments, std::tuple(QorString(""), 4));
    EXPECT_TRUE(chats().hasVoiceSpeaking());

    // Handle 0 is recognised as the prompt's, so the prompt goes back to no sound. Handle 77
    // belongs to nothing the manager plays and is answered with false.
    EXPECT_TRUE(chats().audioVoiceEndWithHandle(0));
    EXPECT_EQ(chats().promptHandle(), VMChatMgr::kNoSoundHandle);
    EXPECT_FALSE(chats().audioVoiceEndWithHandle(77));
}

TEST_F(VMChatMgrMessagesTest, NoPromptWhileTheChatIsOnScreen)
{
    // The window has to be opened through the session here, because the one made during setup
    // stays hidden and a message would then cause alerts.
    chats().openSessionWindow("ann@x"); // the chat window shows it, and is the main window
    message("ann@x", "m1", "ann@x");
    receive("ann@x", "ann@x", "m1");
    EXPECT_EQ(sounds(), 0u);
    EXPECT_EQ(bubble->popups, 0) << "in view in the active application";
}

TEST_F(VMChatMgrMessagesTest, AlertTextsShowEmojiCodesAndTypeTexts)
{
    chats();
    MessageExtension_s styled;
    // Traced on "abcdefgh" with exclusive ends: 0 to 2 turns "ab" into :smile: and 6 to 8 turns
    // "gh" into :party:. The item from 2 to 4 has index 20, one past the last usable 19, and the
    // one from 4 to 9 ends beyond the 8 characters, so "cdef" stays. The codes are longer than the
    // text they replace, yet the other ranges still hit the right characters.
    styled.styleItems = { { {}, 0, 2, 0, 0, {}, {} }, { {}, 6, 8, 0, 19, {}, {} }, { {}, 2, 4, 0, 20, {}, {} },
                          { {}, 4, 9, 0, 1, {}, {} } };
    auto& text = message("ann@x", "text", "ann@x");
    text.setAnswer(&IVelaMessage::GetBody, QorString("abcdefgh"));
    // Only the address is handed over, so the extension has to stay alive until the message has
    // been received.
    text.setAnswer(&IVelaMessage::GetExtension, static_cast<void*>(&styled));
    receive("ann@x", "ann@x", "text");
    EXPECT_EQ(bubble->message, ":smile:cdef:party:") << "index 20 and an end beyond the text stay";

    session("team@conference", "");
    message("team@conference", "pic", "ann@x", 1);
    receive("team@conference", "ann@x", "pic");
    EXPECT_EQ(bubble->message, VPBundleHelper::localizedString("LN_IM_Notification_Group_Image_31106"));
    EXPECT_EQ(bubble->userName, base::stringWithFormat(VPBundleHelper::localizedString("LN_IM_Notification_Title_%@_In_%@_31106"),
                                                       { "Ann", "Group" }));

    // For type 11 the body "hi" is not shown. A fixed text takes its place, with the sender's name
    // in front.
    message("team@conference", "note", "ann@x", 11).setAnswer(&IVelaMessage::GetBody, QorString("hi"));
    receive("team@conference", "ann@x", "note");
    EXPECT_EQ(bubble->message, "Ann: [New notification]");

    auto& secret = message("ann@x", "secret", "ann@x");
    secret.setAnswer(&IVelaMessage::IsE2EMessage, true);
    // An end-to-end encrypted message in state 3 gets a general text in the bubble instead of its
    // body.
    secret.setAnswer(&IVelaMessage::GetMessageState, 3);
    receive("ann@x", "ann@x", "secret");
    EXPECT_EQ(bubble->message, VPBundleHelper::localizedString("LN_IM_Notification_Encrypted_Text_31106"));
}

TEST_F(VMChatMgrMessagesTest, AVoiceMessagePlaysAloneAndItsEndStopsTheAnimation)
{
    auto& voice = message("ann@x", "v1", "ann@x", 2);
    voice.setAnswer(&IVelaMessage::GetLocalFilePath, QorString("/tmp/v1.amr"));
    message("ann@x", "v2", "ann@x", 2);
    message("ann@x", "text", "ann@x");
    // A text message is not playable. This is checked before the first voice message, while the
    // PlaySound count must still be 0.
    chats().playAudioWithMessageID("text", "ann@x");
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlaySound), 0u);

    chats().playAudioWithMessageID("v1", "ann@x");
    EXPECT_EQ(calls().last(&IQorAudioAPI::PlaySound).arguments, std::tuple(QorString("/tmp/v1.amr"), 0));
    const uint64_t first = chats().audioHandle();
    // Starting the second voice message stops the first by its handle, so the handle is read
    // before this call replaces it.
    chats().playAudioWithMessageID("v2", "ann@x");
    EXPECT_EQ(calls().last(&IQorAudioAPI::StopSound).arguments, std::tuple(uint32_t(first)));

    EXPECT_TRUE(chats().audioVoiceEndWithHandle(chats().audioHandle()));
    EXPECT_EQ(chats().audioHandle(), VMChatMgr::kNoSoundHandle);
    // The log was not cleared, so this single line is all that both voice messages and the end of
    // the second left there.
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat stopAnimationWithID ann@x" });
}

TEST_F(VMChatMgrMessagesTest, SystemLinesReachTheViewWithoutAlerts)
{
    chats();
    // The adapter is filled by hand and has no counterpart in the messenger, so the manager works
    // from these fields alone.
    auto line = VMMessageAdapter::init();
    line->m_msgID = "sys";
    line->m_msgGroupID = "team@conference";
    line->m_msgType = 22;
    // The group's only member is another contact. That is enough to drop type 22, while type 21
    // for the same group still reaches the view.
    group("team@conference").setMembers({ &messenger().addBuddy("zed@x") });
    chats().receiveSystemMessage(line);
    EXPECT_TRUE(log->lines.empty()) << "the user is not in that group";
    line->m_msgType = 21;
    chats().receiveSystemMessage(line);
    // A null line is ignored and leaves no trace in the log.
    chats().receiveSystemMessage(nullptr);
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat receiveMessage team@conference sys YES NO" });
    EXPECT_EQ(bubble->popups + static_cast<int>(sounds()), 0);
}

} // namespace
} // namespace ptui::test
