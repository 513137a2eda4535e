#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "SinkBridgeTestSupport.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "business/IVelaMessengerUI.h"
#include "business/MessengerServiceSinks.h"
#include "core/VMMessageAdapter.h"
#include "messaging/sink/VMIMMessageSink.h"
#include "sim/SimMessenger.h"

namespace ptui::test {

// The messaging sink as the running client has it: the sink of the bridge
// the module made (SinkBridgeTest), registered with the messenger's
// services; a test raises the messenger's events on it and reads what the
// real bridge, event objects, chat manager and facade made of them.
class MessagingSinkTest : public SinkBridgeTest {
protected:
    using Messenger = ns_vela_messager::IVelaMessengerUI;

    void SetUp() override
    {
        SinkBridgeTest::SetUp();
        ASSERT_NE(sink(), nullptr);
        ASSERT_EQ(messenger().uiSink(), static_cast<Messenger*>(sink())) << "loading the main window registered it";
    }

    VMIMMessageSink* sink() { return bridge ? bridge->getIMSink() : nullptr; }
    // Raises an event of the messenger on the sink it was given.
    template <class M, class... Args>
    void raise(M operation, Args&&... args)
    {
        ASSERT_TRUE(layer().raise(operation, std::forward<Args>(args)...)) << "no sink registered";
    }
    // A contact the messenger knows, with a screen name.
    sim::SimBuddy& person(const char* jid, const char* name)
    {
        auto& buddy = messenger().addBuddy(jid);
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        return buddy;
    }
    // I am me@x, known as "Me".
    void signInAsMe()
    {
        messenger().setMyself("me@x");
        person("me@x", "Me");
    }
    // The userInfo of the last notification of that name; empty when none.
    base::Dictionary info(std::string_view name)
    {
        const auto last = notes->last(name);
        if (!last) {
            ADD_FAILURE() << "no " << name << " was posted";
            return {};
        }
        return last->userInfo().value_or(base::Dictionary {});
    }
    // The system messages stored, as (session, buddy, body, type).
    std::vector<std::tuple<std::string, std::string, std::string, int32_t>> stored()
    {
        std::vector<std::tuple<std::string, std::string, std::string, int32_t>> lines;
        for (const auto& call : calls().calls(&IVelaMessenger::InsertSystemMessage))
            lines.emplace_back(std::get<0>(call.arguments).str(), std::get<1>(call.arguments).str(),
                               std::get<2>(call.arguments).str(), std::get<4>(call.arguments));
        return lines;
    }
    // The messages the chat manager handed the chat window, in order.
    const std::vector<VMChatWindowController::MessageRef>& shown() const { return chatWindow->received; }
};

} // namespace ptui::test
