#include "sim/RecordedOperations.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>

#include "sim/SimBuddyGroup.h"
#include "sim/SimGroup.h"
#include "sim/SimIMItems.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

class RecordedOperationsTest : public test::BusinessTest {
protected:
    // One simulated object of each table, reached as a module reaches it (the
    // pre-meeting tables through the interface the service hands out), so
    // that an override sitting in the wrong table is caught too.
    std::map<std::type_index, void*> objectOfEachTable()
    {
        ITNPTAppAPI* pt = layer().ptAppAPI();
        IQorConfMgrAPI* conf = layer().confMgrAPI();
        IQorVideoAPI* video = conf->GetVideoObj();
        // No helper hands the older instant messaging's items out yet.
        m_imSession = std::make_unique<SimIMSession>(layer().calls(), "session");
        SimIMMessage& imMessage = m_imSession->addMessage();
        SimChatSession& chat = ptApp().messenger().addSession("s1");
        m_buddyGroup = std::make_unique<SimBuddyGroup>(layer().calls(), "group");
        m_group = std::make_unique<SimGroup>(layer().calls(), "group");
        return {
            entry<ITTNPTBuddyHelper>(pt->GetBuddyHelper()),
            entry<ITNPTRealNameAuthHelper>(pt->GetRealNameAuthHelper()),
            entry<ITNPTSettingHelper>(pt->GetSettingHelper()),
            entry<IFBAuthHelper>(pt->GetFBAuthHelper()),
            entry<ITTNIMHelper>(pt->GetIMHelper()),
            entry<IVelaMessenger>(pt->GetMessenger()),
            entry<IVelaChatSession>(&chat),
            entry<IVelaMessage>(&chat.addMessage("m1")),
            entry<IVelaBuddy>(&ptApp().messenger().addBuddy("b@x")),
            entry<ITTNBuddyItem>(&ptApp().buddyHelper().addBuddyItem("i@x")),
            entry<IVelaBuddyGroup>(m_buddyGroup.get()),
            entry<IVelaGroup>(m_group.get()),
            entry<ITTNIMSession>(m_imSession.get()),
            entry<ITTNIMMessage>(&imMessage),
            entry<ITNPTAppPrimaryAPI>(pt),
            entry<ITNPTAppUICommandLogAPI>(pt),
            entry<ITNPTAppMeetingAPI>(pt),
            entry<ITNPTAppUnusedAPI>(pt),
            entry<ITNPTAppAccountAPI>(pt),
            entry<ITNPTAppScheduleAPI>(pt),
            entry<ITNPTMeetingHelper>(pt->GetMeetingHelper()),
            entry<ITTNPTUserProfile>(pt->GetUserProfile()),
            entry<IVelaUserService>(pt->GetUserService()),
            entry<ITNPTBreakoutHelper>(pt->GetBreakoutHelper()),
            entry<ITNMeetingItem>(ptApp().currentMeetingItem()),
            entry<IQorConfMgrAPI>(conf),
            entry<IQorConfStatus>(conf->GetConfStatusObj()),
            entry<IQorConfContext>(conf->GetConfContext()),
            entry<IQorPrivacyConsent>(conf->GetPrivacyConsent()),
            entry<IQorShareAPI>(conf->GetShareObj()),
            entry<IQorShareSource>(shareSource()),
            entry<IQorAnnotationAPI>(conf->GetAnnotationObj(0)),
            entry<IQorAttentionTrackMgrAPI>(conf->GetAttentionTrackMgr()),
            entry<IQorBOMgrAPI>(conf->GetBOMgr()),
            entry<IQorRecordAPI>(conf->GetRecordObj()),
            entry<IQorUserList>(conf->GetUserList()),
            entry<IQorVideoControlAPI>(video),
            entry<IQorVideoPreferenceAPI>(video),
            entry<IQorUser>(&confApp().addUser(7)),
            entry<IQorAudioAPI>(conf->GetAudioObj()),
            entry<IVelaRaiseHandInWebinar>(conf->GetRaiseHandInWebinar()),
            entry<IVelaQAComponent>(conf->GetQAComponent()),
            entry<IVelaQABuddy>(&confApp().qaComponent().addAttendee(12, "ada@xmpp", "Ada")),
        };
    }

private:
    IQorShareSource* shareSource()
    {
        confApp().share().setSharing(7, true);
        return confApp().share().source(7);
    }

    std::unique_ptr<SimIMSession> m_imSession;
    std::unique_ptr<SimBuddyGroup> m_buddyGroup;
    std::unique_ptr<SimGroup> m_group;

    template <class Table>
    static std::pair<const std::type_index, void*> entry(Table* object)
    {
        return { typeid(Table), object };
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
    ASSERT_GT(operations.size(), 60u) << "the layer's operations are known before any call";
    for (const OperationInfo& operation : operations) {
        const std::string name = std::string(operation.table) + "::" + std::string(operation.name);
        const auto object = objects.find(operation.key.table);
        ASSERT_NE(object, objects.end()) << "no object of " << operation.table << " in this test's list";
        calls().clear();
        operation.callWithDefaults(object->second);
        const auto entries = calls().entries();
        ASSERT_EQ(entries.size(), 1u) << name;
        EXPECT_TRUE(entries[0].key == operation.key) << name << " was recorded as " << entries[0].text();
        EXPECT_EQ(entries[0].interfaceName + "::" + entries[0].operation, name);
    }
}

TEST_F(RecordedOperationsTest, ReservedSlotsAndStubbedTablesAreNotRecorded)
{
    EXPECT_FALSE(RecordedOperations::find(operationKey(&IQorConfMgrAPI::Reserved_9)));
    EXPECT_FALSE(RecordedOperations::find(operationKey(&IQorVideoPreferenceAPI::VideoPreferenceReserved_5)));
    EXPECT_TRUE(RecordedOperations::find(operationKey(&IQorConfMgrAPI::HandleUserCmd)));
    EXPECT_TRUE(RecordedOperations::find(operationKey(&IQorVideoAPI::IsHideSelfView)));
}

} // namespace
} // namespace sim
