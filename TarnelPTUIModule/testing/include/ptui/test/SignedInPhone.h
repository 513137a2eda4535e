#pragma once

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "AssistantSIPMessages.h"
#include "base/CodeBundle.h"
#include "base/RunLoop.h"
#include "core/PTManagers.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "phone/VMSIPCallDownloadMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "ptui/test/AssistantStandIn.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimPTApp.h"

namespace ptui::test {

// The SIP add-on's files in the application's bundle.
inline void installSIPAddOn()
{
    const auto bundle = base::CodeBundle::mainBundlePath();
    const auto frameworks = base::CodeBundle::privateFrameworksPath(bundle);
    std::filesystem::create_directories(frameworks / "vSIPSDK.bundle");
    std::filesystem::create_directories(frameworks / "vSipCallApp.bundle");
    const auto resources = VMSIPCallDownloadMgr::resourcesPath();
    std::filesystem::create_directories(resources);
    for (const char* file : { VMSIPCallDownloadMgr::kRootCertificateFile, VMSIPCallDownloadMgr::kDomainCertificateFile,
                              VMSIPCallDownloadMgr::kDomainKeyFile })
        std::ofstream(resources / file) << "pem";
}

// The user's phone brought up as the running client brings it up, for the
// windows that read it: a user whose web configuration has a SIP account
// signs in by e-mail in the sign-in window, the service answers the add-on
// check, the assistant starts the SIP call service and the registrar accepts
// the account; calls then connect and end as the assistant reports them.
// Made after the module is up; dropped before it goes down.
class SignedInPhone : public AssistantStandIn {
public:
    static constexpr const char* kEmail = "rui.costa@example.com";
    static constexpr const char* kPassword = "Salt-Marsh-42";
    static constexpr const char* kName = "Rui Costa";
    static constexpr const char* kSipUserName = "4155550163";
    static constexpr const char* kPeerNumber = "4155550177";
    static constexpr const char* kCallID = "call-1";

    // The assistant and the add-on in "Host.app" under `dir`; the account
    // known to the service.
    SignedInPhone(const std::filesystem::path& dir, sim::SimPTApp& ptApp)
    {
        installAssistant(dir);
        installSIPAddOn();
        ptApp.accounts().add({ kEmail, kPassword, kName, sipAccount() });
    }

    static VMSIPCallHelper& helper() { return *ptmanagers::sipCallHelper(); }

    // Signs in and runs the phone's bring-up to its registration.
    void signIn()
    {
        ptmanagers::loginController()->showLoginWindow();
        VPPTAppInterfaceAdapter::sharedPTAppHelperInstance()->LoginVelaWithEmail(kEmail, kPassword, true);
        serviceAnswers();
        serviceAnswers();
        assistantStarted();
        tick();
        assistantSays(assistantMessage<CTNMBMessage_Assistant_SIP_OnRegistrarNotification>(0, 200, Qor::CStringT<char>("OK")));
        EXPECT_TRUE(helper().isSIPRegistered()) << "the signed-in user's phone registers";
    }
    // The assistant reports the outgoing call calling (10), ringing at the
    // peer (20) or connected (50), and its SIP service's status with it.
    void callReaches(int status)
    {
        const Qor::CStringT<char> uri("sip:" + std::string(kPeerNumber) + "@sip.example.com");
        assistantSays(assistantMessage<CTNMBMessage_Assistant_SIP_OnCallStatusUpdateNotification>(
            Qor::CStringT<char>(kCallID), status, uri, Qor::CStringT<char>(kPeerNumber), Qor::CStringT<char>("Bo"), 0));
        assistantSays(assistantMessage<CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification>(status));
    }
    void callConnected() { callReaches(VMSIPCallHelper::kStatusInCall); }
    // The assistant reports the call's end (the peer hung up), the service
    // registered again.
    void callEnded()
    {
        const Qor::CStringT<char> uri("sip:" + std::string(kPeerNumber) + "@sip.example.com");
        assistantSays(assistantMessage<CTNMBMessage_Assistant_SIP_OnCallTerminatedNotification>(
            Qor::CStringT<char>(kCallID), uri, Qor::CStringT<char>(kPeerNumber), Qor::CStringT<char>("Bo"), 0, 0));
        assistantSays(assistantMessage<CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification>(VMSIPCallHelper::kStatusRegistered));
    }

    // A message of the assistant, handled as the module handles one.
    static void assistantSays(std::unique_ptr<Qor::QorMQ_Msg> msg)
    {
        arrive(std::move(msg));
        tick();
        base::RunLoop::main()->runPending();
    }

private:
    static WebSipConfig_s sipAccount()
    {
        WebSipConfig_s sip;
        sip.enabled = 1;
        sip.userName = { 1, Qor::CStringT<char>(kSipUserName) };
        sip.domain = { 1, Qor::CStringT<char>("sip.example.com") };
        sip.password = { 1, Qor::CStringT<char>("Reed-Bank-5520") };
        sip.authName = { 1, Qor::CStringT<char>(kSipUserName) };
        sip.registrarAddress = { 1, Qor::CStringT<char>("sip.example.com") };
        sip.proxy = { 1, Qor::CStringT<char>("proxy.sip.example.com") };
        sip.protocol = { 1, 1 };
        sip.registrationExpiry = { 1, 3600 };
        return sip;
    }
    static void serviceAnswers()
    {
        base::RunLoop::main()->advance(sim::SimPTApp::kReportDelay);
        base::RunLoop::main()->runPending();
    }
};

} // namespace ptui::test
