#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaFileInterface.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "business/MessengerUIRecords.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/Time.h"
#include "sim/SimBuddy.h"
#include "sim/SimChatSession.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimMessage.h"
#include "sim/SimMessenger.h"
#include "ui/TextMeasurer.h"

namespace ptui::test {

// The module signed in as "me@x" over the simulated messenger, which answers
// searches through its sink (and so through the "kIM_" notifications of the
// messaging bridge); files of Ann's and Bob's that tests add; the manual clock.
class ChatSearchTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;
    using Messenger = ns_vela_messager::IVelaMessengerUI;
    // 14 Nov 2023 12:00 UTC.
    static constexpr int64_t kNoon = 1699963200000;

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Me"));
        // The messenger looks the user up among its buddies too, as the owner of the user's files.
        messenger().addBuddy(QorString("me@x")).setAnswer(&IVelaBuddy::GetScreenName, QorString("Me"));
        messenger().addBuddy(QorString("ann@x")).setAnswer(&IVelaBuddy::GetScreenName, QorString("Ann"));
        messenger().addBuddy(QorString("bob@x")).setAnswer(&IVelaBuddy::GetScreenName, QorString("Bob"));
        messenger().setAnswer(&IVelaMessenger::SearchMessages, true);
        files().setAnswer(&FileContentMgr::SearchFiles, true);
        facade().getMySelfJID();
        // The messenger's sink is registered as at the messenger's sign-in.
        if (auto helper = ptmanagers::imMessageHelper())
            helper->resetIMSink();
    }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    sim::SimFileContentMgr& files() { return ptApp().fileContentMgr(); }
    VMMessengerAdapter& facade() { return *VPPTAppInterfaceAdapter::sharedMessengerAdapter(); }

    // A document (type 2) of `owner` shared at `time` (ms) into Ann's chat.
    sim::SimFile& addFile(const std::string& id, int64_t time, const std::string& owner = "ann@x", int32_t type = 2)
    {
        sim::SimFile& file = files().addFile(QorString(id), QorString("ann@x"), QorString("m-" + id));
        file.setAnswer(&IVelaFileInterface::GetFileName, QorString(id + ".pdf"));
        file.setAnswer(&IVelaFileInterface::GetOwnerJID, QorString(owner));
        file.setAnswer(&IVelaFileInterface::GetFileType, type);
        file.setAnswer(&IVelaFileInterface::GetTimeStamp, time);
        return file;
    }

    // The messenger's answers, raised on its sink.
    void answerMessages(const std::string& requestID, uint32_t result, int hits)
    {
        std::vector<MessageSearchResult_s> found;
        for (int i = 0; i < hits; ++i) {
            MessageSearchResult_s hit;
            hit.sessionID = QorString("ann@x");
            hit.messageID = QorString("m" + std::to_string(i));
            hit.senderJID = QorString("ann@x");
            hit.senderName = QorString("Ann");
            hit.body = QorString("hello number " + std::to_string(i));
            hit.searchKey = QorString("hello");
            hit.timeStamp = kNoon - i * 60000LL;
            hit.positions = { 0, 5 };
            found.push_back(hit);
        }
        raiseOnSink(&Messenger::OnMessageSearchReturn, QorString(requestID), result, found);
    }
    void answerFiles(const std::string& requestID, uint32_t result, const std::vector<std::string>& ids)
    {
        std::vector<FileSearchResult_s> found;
        for (const auto& id : ids)
            found.push_back({ QorString(id), QorString("hello"), { { 1, { 0, 5 }, QorString("hello") } } });
        raiseOnSink(&Messenger::OnFileSearchReturn, QorString(requestID), result, found);
    }
    void answerContext(const std::string& requestID, const std::string& sessionID, const std::vector<std::string>& guids)
    {
        std::set<QorString> ids;
        for (const auto& guid : guids)
            ids.emplace(guid);
        raiseOnSink(&Messenger::OnMessageContextReturn, QorString("key"), QorString(requestID), QorString(sessionID), ids);
    }
    // A message of Ann's chat with that GUID at that time (ms).
    void addMessage(const std::string& guid, int64_t time)
    {
        if (!m_session)
            m_session = &messenger().addSession(QorString("ann@x"));
        auto& message = m_session->addMessage(QorString("id-" + guid));
        message.setAnswer(&IVelaMessage::GetXMPPGuid, QorString(guid));
        message.setAnswer(&IVelaMessage::GetTimeStamp, Qor::Time::FromMilliseconds(time));
    }

private:
    sim::SimChatSession* m_session { nullptr };

    template <class M, class... Args>
    void raiseOnSink(M operation, Args&&... args)
    {
        ASSERT_TRUE(layer().raise(operation, std::forward<Args>(args)...)) << "the messenger's sink is registered";
    }
};

} // namespace ptui::test
