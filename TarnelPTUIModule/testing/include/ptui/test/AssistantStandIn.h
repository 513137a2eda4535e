#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AssistantStatusMessages.h"
#include "base/CodeBundle.h"
#include "base/test/FakeChildProcesses.h"
#include "phone/VMAssistantProcessHelper.h"
#include "phone/assistant/AssistantMessageFields.h"
#include "phone/assistant/VelaAssistantAppMgr.h"
#include "phone/assistant/VelaAssistantIPCServer.h"
#include "qorlib/ArchiveFormat.h"
#include "qorlib/test/FakeChannelThread.h"

namespace ptui::test {

// A message as the assistant would flatten it, fields in declaration order.
template <class Message, class... Values>
std::unique_ptr<Qor::QorMQ_Msg> assistantMessage(const Values&... values)
{
    Qor::Archive::EnsureMessageDefine<Message>();
    Message message;
    AssignMessageFields(message, values...);
    return message.BuildMsg();
}

// The assistant program as a test plays it: present in an application bundle
// of the test's own, child processes faked (the test ends them at will), and
// channel ends that open nothing (the test speaks for the assistant by
// calling the server's channel side from a thread of its own). Made after
// the module is up; dropped before it goes down.
class AssistantStandIn {
public:
    AssistantStandIn() = default;
    AssistantStandIn(const AssistantStandIn&) = delete;
    AssistantStandIn& operator=(const AssistantStandIn&) = delete;
    virtual ~AssistantStandIn() { base::CodeBundle::resetMainBundlePath(); }

    // Puts the program in "Host.app" under `dir` and the fakes in place.
    void installAssistant(const std::filesystem::path& dir)
    {
        processes = base::test::FakeChildProcesses::install();
        base::CodeBundle::setMainBundlePath(dir / "Host.app");
        const auto program = base::CodeBundle::privateFrameworksPath(dir / "Host.app") / "VelaAssistant";
        std::filesystem::create_directories(program.parent_path());
        std::ofstream(program) << "assistant";
        VelaAssistantIPCServer::setChannelMakerForTesting([this](const Qor::CStringT<char>& name, ttn_ipc::Channel::Listener* listener) {
            channels.push_back(std::make_shared<ttn_ipc::test::FakeChannelRecord>());
            return std::make_unique<ttn_ipc::test::FakeChannelThread>(name, listener, channelsOpen, channels.back());
        });
    }

    static VelaAssistantAppMgr& manager() { return *VelaAssistantAppMgr::sharedManager(); }
    static VelaAssistantIPCServer* server() { return manager().GetServer(); }
    // One idle tick of the module.
    static void tick() { VMAssistantProcessHelper::sharedInstance()->energizeIdleProcess(); }
    // What the channel thread does with a message that arrived: queue it.
    static void arrive(std::unique_ptr<Qor::QorMQ_Msg> msg)
    {
        VelaAssistantIPCServer* target = server();
        ASSERT_NE(target, nullptr);
        const int32_t type = msg ? msg->GetType() : 0;
        std::thread([&] { target->OnMessageReceived(std::move(msg), type); }).join();
    }
    static void assistantStarted() { arrive(assistantMessage<CTNMBMessage_NotifyAssistantStart>(1u, Qor::CStringT<char>("VelaAssistant"))); }
    pid_t assistantPid() const { return processes->lastPid(); }

    std::shared_ptr<base::test::FakeChildProcesses> processes;
    std::vector<std::shared_ptr<ttn_ipc::test::FakeChannelRecord>> channels;
    bool channelsOpen { true };
};

} // namespace ptui::test
