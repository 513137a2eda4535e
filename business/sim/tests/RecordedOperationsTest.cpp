/*
 * Runs the simulated layer's whole list of recorded operations against live simulated objects.
 * objectOfEachTable() builds one object for each interface and maps the interface's type to it,
 * and the tests use the table in an operation's key to find the object to call. One test checks
 * that a call leaves exactly one correct log entry, another that a set answer is either read or
 * refused, and the last that reserved slots are left out. A new operation on a known interface is
 * covered without changes here, but a new interface needs an entry in the map, or the first two
 * tests stop at it.
 */
#include "sim/RecordedOperations.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>

#include "sim/Answers.h"
#include "sim/SimBuddyGroup.h"
#include "sim/SimContactItems.h"
#include "sim/SimGroup.h"
#include "sim/SimIMItems.h"
#include "sim/SimMeetingHelper.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

class RecordedOperationsTest : public test::BusinessTest {
protected:
    // One simulated object of each table, reached as a module reaches it (the
    // pre-meeting tables through the interface the service hands out), so
    // that an override sitting in the wrong table is caught too.
    // An object of a table, passed as that table's pointer, and the answers
    // it keeps (null for an object that keeps none).
    struct Reached {
        // Held as void* because the interfaces share no common type. callWithDefaults() gets this
        // pointer as it is, so it must be the address of exactly the interface it is filed under;
        // another base of the same object may lie at a different address.
        void* object { nullptr };
        // When this is null, the test of set answers skips the table, while the recording test
        // still calls it.
        Answers* answers { nullptr };
    };

    // Creates the objects in dependency order, parents before the items made from them, and then
    // lists them. The map holds plain pointers: the objects belong to the simulated layer, to
    // their parents or to this fixture, so the map must not be used after the test's layer is
    // gone. Building it calls operations itself, such as GetVideoObj, so the log and the answer
    // counters need not be empty when it returns.
    std::map<std::type_index, Reached> objectOfEachTable()
    {
        ITNPTAppAPI* pt = layer().ptAppAPI();
        IQorConfMgrAPI* conf = layer().confMgrAPI();
        // One video object serves two tables below, the control and the preference interface.
        IQorVideoAPI* video = conf->GetVideoObj();
        // No helper hands the older instant messaging's items out yet.
        m_imSession = std::make_unique<SimIMSession>(layer().calls(), "session");
        SimIMMessage& imMessage = m_imSession->addMessage();
        SimChatSession& chat = ptApp().messenger().addSession("s1");
        SimMessage& message = chat.addMessage("m1");
        SimBuddy& buddy = ptApp().messenger().addBuddy("b@x");
        SimBuddyItem& buddyItem = ptApp().buddyHelper().addBuddyItem("i@x");
        SimUser& user = confApp().addUser(7);
        SimPollDoc& pollDoc = confApp().poll().addPoll("p1", "Lunch", 1);
        SimBOObject& boRoom = confApp().boMgr().addRoom("bo-1", "Room 1");
        SimBOUser& boEntry = boRoom.addUser("g1");
        SimPollQuestion& pollQuestion = pollDoc.addQuestion("q1", "Where?");
        SimPollAnswer& pollAnswer = pollQuestion.addAnswer("a1", "Inside");
        // Sharing has to be on for participant 7 before source(7) is dereferenced on the next
        // line.
        confApp().share().setSharing(7, true);
        SimShareSource& shareSource = *confApp().share().source(7);
        m_buddyGroup = std::make_unique<SimBuddyGroup>(layer().calls(), "group");
        m_group = std::make_unique<SimGroup>(layer().calls(), "group");
        SimIMSubscription& subscription = *ptApp().imHelper().makeSubscription();
        SimSubscribeRequest& request = ptApp().messenger().addContactRequest("r@x");
        // These three switches come before the list below, which asks for the objects they make
        // available and reads answers() straight through the pointer publicRoomSearch() returns.
        ptApp().messenger().setPendingRequestsAvailable(true);
        ptApp().messenger().setBuddySearchDataAvailable(true);
        ptApp().messenger().setPublicRoomSearchAvailable(true);
        SimFile& file = ptApp().fileContentMgr().addFile("w1");
        // The event item and the template name session "s1" and message "m1", both created above.
        SimMessageEventItem& eventItem = ptApp().messageEventHelper().addItem("s1", "m1");
        SimMessageTemplate& card = ptApp().messageTemplateHelper().addTemplate("s1", "m1");
        SimTemplateHead& head = card.makeHead();
        SimTemplateFields& fields = card.body().addFields();
        SimTemplateAttachments& attachments = card.body().addAttachments();
        SimTemplateAttachmentInfo& information = attachments.makeInformation();
        SimTemplateActions& actions = card.body().addActions();
        // Apart from the meeting helper, whose history the calls clear.
        m_history = std::make_unique<SimMeetingHistoryItem>(layer().calls(), 5);
        // The list adds an answer to question "qq", so the question must exist by then.
        SimQAQuestion& qaQuestion = confApp().qaComponent().addQuestion({ "qq" });
        // Some entries create their object on the spot, such as head.makeStyle() or
        // actions.addItem(). Elements of a braced list are evaluated in order, but entries that
        // need a parent still rely on the locals above. The map keeps one entry for each type, and
        // a second entry for the same interface would be dropped without notice. An entry without
        // a second argument has no answers to check. Several entries pass the same pointer, pt or
        // video, under different interfaces, each of which gets its own address and shares one set
        // of answers.
        return {
            entry<FileContentMgr>(pt->GetFileContentMgr(), &ptApp().fileContentMgr().answers()),
            entry<IVelaFileInterface>(&file, &file.answers()),
            entry<LinkCrawler>(pt->GetLinkCrawler(), &ptApp().linkCrawler().answers()),
            entry<GroupMemberReader>(pt->GetGroupMemberReader(), &ptApp().groupMemberReader().answers()),
            entry<MessageEventHelper>(pt->GetMessageEventHelper()),
            entry<MessageEventItem>(&eventItem, &eventItem.answers()),
            entry<UnsupportMessageHelper>(pt->GetUnsupportMessageHelper()),
            entry<MessageTemplateHelper>(pt->GetMessageTemplateHelper()),
            entry<IPrivateStickerMgr>(pt->GetPrivateStickerMgr(), &ptApp().privateStickerMgr().answers()),
            entry<NotificationSettingMgr>(pt->GetNotificationSettingMgr()),
            entry<ns_vela_messager::IMessageTemplate>(&card),
            entry<ns_vela_messager::IMessageTemplateHead>(&head),
            entry<ns_vela_messager::IMessageTemplateTextStyle>(&head.makeStyle()),
            entry<ns_vela_messager::IMessageTemplateBody>(&card.body()),
            entry<ns_vela_messager::IMessageTemplateBase>(&card.body().addBlock(2)),
            entry<ns_vela_messager::IMessageTemplateMessage>(&card.body().addMessage()),
            entry<ns_vela_messager::IMessageTemplateFields>(&fields),
            entry<ns_vela_messager::IMessageTemplateFieldItem>(&fields.addItem()),
            entry<ns_vela_messager::IMessageTemplateAttachments>(&attachments),
            entry<ns_vela_messager::IMessageTemplateAttachmentInfo>(&information),
            entry<ns_vela_messager::IMessageTemplateStyledText>(&information.makeTitle()),
            entry<ns_vela_messager::IMessageTemplateActions>(&actions),
            entry<ns_vela_messager::IMessageTemplateActionItem>(&actions.addItem()),
            entry<IVelaPublicRoomSearch>(ptApp().messenger().publicRoomSearch(), &ptApp().messenger().publicRoomSearch()->answers()),
            entry<ITTNPTBuddyHelper>(pt->GetBuddyHelper(), &ptApp().buddyHelper().answers()),
            entry<ITNPTRealNameAuthHelper>(pt->GetRealNameAuthHelper(), &ptApp().realNameAuthHelper().answers()),
            entry<ITNPTSettingHelper>(pt->GetSettingHelper(), &ptApp().settingHelper().answers()),
            entry<IFBAuthHelper>(pt->GetFBAuthHelper(), &ptApp().fbAuthHelper().answers()),
            entry<ITTNIMHelper>(pt->GetIMHelper(), &ptApp().imHelper().answers()),
            entry<IVelaMessenger>(pt->GetMessenger(), &ptApp().messenger().answers()),
            entry<ITNIMSubscription>(&subscription, &subscription.answers()),
            entry<IVelaSubscribeRequest>(&request, &request.answers()),
            entry<IVelaBuddySearchData>(ptApp().messenger().buddySearchData()),
            entry<IVelaPendingRequests>(ptApp().messenger().pendingRequests()),
            entry<CallHistoryMgr>(pt->GetCallHistoryMgr()),
            entry<IVelaWebService>(pt->GetWebService()),
            entry<IVelaChatSession>(&chat, &chat.answers()),
            entry<IVelaMessage>(&message, &message.answers()),
            entry<IVelaBuddy>(&buddy, &buddy.answers()),
            entry<ITTNBuddyItem>(&buddyItem, &buddyItem.answers()),
            entry<IVelaBuddyGroup>(m_buddyGroup.get(), &m_buddyGroup->answers()),
            entry<IVelaGroup>(m_group.get(), &m_group->answers()),
            entry<ITTNIMSession>(m_imSession.get()),
            entry<ITTNIMMessage>(&imMessage, &imMessage.answers()),
            entry<ITNPTAppPrimaryAPI>(pt, &ptApp().answers()),
            entry<ITNPTAppUICommandLogAPI>(pt, &ptApp().answers()),
            entry<ITNPTAppMeetingAPI>(pt, &ptApp().answers()),
            entry<ITNPTAppUnusedAPI>(pt, &ptApp().answers()),
            entry<ITNPTAppAccountAPI>(pt, &ptApp().answers()),
            entry<ITNPTAppScheduleAPI>(pt, &ptApp().answers()),
            entry<ITNPTMeetingHelper>(pt->GetMeetingHelper(), &ptApp().meetingHelper().answers()),
            entry<ITTNPTUserProfile>(pt->GetUserProfile(), &ptApp().userProfile().answers()),
            entry<IVelaUserService>(pt->GetUserService()),
            entry<ITNPTBreakoutHelper>(pt->GetBreakoutHelper()),
            entry<ITNMeetingItem>(ptApp().currentMeetingItem(), &ptApp().currentMeetingItem()->answers()),
            entry<ITNMeetingHistoryItem>(m_history.get(), &m_history->answers()),
            entry<IQorConfMgrAPI>(conf, &confApp().answers()),
            entry<IQorConfStatus>(conf->GetConfStatusObj(), &confApp().confStatus().answers()),
            entry<IQorConfContext>(conf->GetConfContext(), &confApp().confContext().answers()),
            entry<IQorPrivacyConsent>(conf->GetPrivacyConsent(), &confApp().privacyConsent().answers()),
            entry<IQorShareAPI>(conf->GetShareObj(), &confApp().share().answers()),
            entry<IQorShareSource>(&shareSource, &shareSource.answers()),
            entry<IQorAnnotationAPI>(conf->GetAnnotationObj(0), &confApp().annotation(0).answers()),
            entry<IQorAttentionTrackMgrAPI>(conf->GetAttentionTrackMgr(), &confApp().attentionTrackMgr().answers()),
            entry<IQorBOMgrAPI>(conf->GetBOMgr()),
            entry<IQorBOObject>(&boRoom),
            entry<IQorBOUser>(&boEntry),
            entry<IQorFeedbackMgrAPI>(conf->GetFeedbackMgr()),
            entry<IQorRecordAPI>(conf->GetRecordObj(), &confApp().record().answers()),
            entry<IQorUserList>(conf->GetUserList()),
            entry<IQorVideoControlAPI>(video, &confApp().video().answers()),
            entry<IQorVideoPreferenceAPI>(video, &confApp().video().answers()),
            entry<IQorVideoBkgndImageMgr>(&confApp().video().imageMgr()),
            entry<IQorVideoBkgndImageItem>(&confApp().video().imageMgr().addImage("/bg/beach.png", 1)),
            entry<IQorUser>(&user, &user.answers()),
            entry<IQorAudioAPI>(conf->GetAudioObj(), &confApp().audio().answers()),
            entry<IVelaRaiseHandInWebinar>(conf->GetRaiseHandInWebinar()),
            entry<IVelaQAComponent>(conf->GetQAComponent(), &confApp().qaComponent().answers()),
            entry<IVelaQABuddy>(&confApp().qaComponent().addAttendee(12, "ada@xmpp", "Ada")),
            entry<IVelaQAQuestion>(&qaQuestion),
            entry<IVelaQAAnswer>(confApp().qaComponent().addAnswer("qq", { "qa" })),
            entry<IVelaChatInWebinar>(conf->GetChatInWebinar()),
            entry<IQorChatMessageItem>(&confApp().chat().addMessage("c1")),
            entry<IQorPollAPI>(conf->GetPollObj(), &confApp().poll().answers()),
            entry<IVelaPollingDoc>(&pollDoc),
            entry<IVelaPollingQuestion>(&pollQuestion),
            entry<IVelaPollingAnswer>(&pollAnswer),
        };
    }

private:
    // The objects the fixture owns because it makes them itself. Calling objectOfEachTable() again
    // in the same test replaces them and leaves dangling pointers in the earlier map.
    std::unique_ptr<SimIMSession> m_imSession;
    std::unique_ptr<SimBuddyGroup> m_buddyGroup;
    std::unique_ptr<SimGroup> m_group;
    std::unique_ptr<SimMeetingHistoryItem> m_history;

    // Table is named at each use and not deduced, so the argument is converted to that interface
    // before it becomes void*. For pt, which is listed under six interfaces, this conversion picks
    // the right part of the object each time.
    template <class Table>
    static std::pair<const std::type_index, Reached> entry(Table* object, Answers* answers = nullptr)
    {
        // typeid of the type name gives the interface itself. Asking for typeid(*object) would
        // give the simulated class behind a polymorphic interface, and lookups by
        // operation.key.table would miss.
        return { typeid(Table), { object, answers } };
    }
};

// Every operation the simulated layer records lands in the log exactly once,
// under its own table, slot and name, when called through its table. The
// operations come from the layer's own recordings: a new one is checked here
// without being listed.
TEST_F(RecordedOperationsTest, EveryRecordedOperationRecordsItselfOnceWhenCalled)
{
    const auto objects = objectOfEachTable();
    const auto operations = RecordedOperations::all();
    // Guards the loop: with an empty list it would check nothing and the test would pass.
    ASSERT_GT(operations.size(), 60u) << "the layer's operations are known before any call";
    for (const OperationInfo& operation : operations) {
        const std::string name = std::string(operation.table) + "::" + std::string(operation.name);
        const auto object = objects.find(operation.key.table);
        // Stops the test here, because the end iterator must not be dereferenced below. The text
        // names the interface that needs an entry in objectOfEachTable().
        ASSERT_NE(object, objects.end()) << "no object of " << operation.table << " in this test's list";
        // Removes what building the objects and the previous operation logged, so the count below
        // belongs to this call alone.
        calls().clear();
        operation.callWithDefaults(object->second.object);
        const auto entries = calls().entries();
        // No entry means the operation does not record itself. Two or more mean that it records
        // twice or reaches another recorded operation through its interface. This stops the test
        // on failure because entries[0] is read next.
        ASSERT_EQ(entries.size(), 1u) << name;
        // A single entry can still be the wrong one, for instance when an override records its
        // neighbour's key. The key is compared first, and the readable name separately below.
        EXPECT_TRUE(entries[0].key == operation.key) << name << " was recorded as " << entries[0].text();
        EXPECT_EQ(entries[0].interfaceName + "::" + entries[0].operation, name);
    }
}

// An operation that answers a value either answers what a test set for it or
// refuses the setting (see OwnAnswers): none ignores a set answer silently.
// As above, a new operation is checked without being listed.
TEST_F(RecordedOperationsTest, EveryOperationAnswersWhatIsSetOrRefusesTheSetting)
{
    const auto objects = objectOfEachTable();
    size_t checked = 0;
    for (const OperationInfo& operation : RecordedOperations::all()) {
        const auto object = objects.find(operation.key.table);
        ASSERT_NE(object, objects.end()) << "no object of " << operation.table << " in this test's list";
        Answers* answers = object->second.answers;
        // Operations that return nothing have no answer to set, and objects without answers have
        // nowhere to keep one.
        if (!answers || !operation.answersValue)
            continue;
        const std::string name = std::string(operation.table) + "::" + std::string(operation.name);
        // The count is taken before and after, because building the objects may already have asked
        // for this operation. If it goes from 2 to 3, this call read the answers; if it stays at
        // 2, it did not.
        const size_t asked = answers->timesAsked(operation.key);
        operation.callWithDefaults(object->second.object);
        const bool readsAnswers = answers->timesAsked(operation.key) > asked;
        // An entry among the object's own answers is what marks an operation as one that refuses a
        // setting.
        const bool refuses = answers->ownAnswers().find(operation.key) != nullptr;
        // Together the two expectations ask for exactly one of the two: with neither, a set answer
        // would have no effect and nobody would be told; with both, the operation would look for
        // an answer that can never be set.
        EXPECT_TRUE(readsAnswers || refuses) << name << " ignores its answers: declare it in its object's own answers";
        EXPECT_FALSE(readsAnswers && refuses) << name << " reads its answers, yet refuses to take one";
        ++checked;
    }
    // Keeps the skip above from hollowing out the test: should many objects lose their answers
    // pointer, the count would fall to 300 or below and fail here.
    EXPECT_GT(checked, 300u);
}

TEST_F(RecordedOperationsTest, ReservedSlotsAndStubbedTablesAreNotRecorded)
{
    // Reserved slots must not be found, while the ordinary operations at the end must be. Without
    // those, a find() that fails for everything would pass.
    EXPECT_FALSE(RecordedOperations::find(operationKey(&IQorConfMgrAPI::Reserved_9)));
    EXPECT_FALSE(RecordedOperations::find(operationKey(&IQorVideoPreferenceAPI::VideoPreferenceReserved_7)));
    EXPECT_TRUE(RecordedOperations::find(operationKey(&IQorConfMgrAPI::HandleUserCmd)));
    // Named through IQorVideoAPI, an inherited operation still yields a member pointer of the base
    // that declares it, here IQorVideoPreferenceAPI, so the lookup has to succeed by that route
    // too.
    EXPECT_TRUE(RecordedOperations::find(operationKey(&IQorVideoAPI::IsHideSelfView)));
}

} // namespace
} // namespace sim
