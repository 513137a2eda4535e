#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMExternalDeviceHelperProtocol.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "business/ITNPTAppAPI.h"
#include "business/IQorAudioAPI.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/InvitationItem.h"
#include "core/PTManagers.h"
#include "core/VPInvitationItemAdapter.h"
#include "core/VPLoader.h"
#include "mainwindow/VPCMDWindowManager.h"
#include "mainwindow/VPCMDWindowModel.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/calls/VPCMDWindowController.h"
#include "messaging/VMChatMgr.h"
#include "core/VPPTMediaHelper.h"
#include "phone/VMSIPCallHelper.h"
#include "sim/SimConfApp.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/RecordingDeviceHost.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/QorString.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/VPAudioExternalDeviceHelper.h"
#include "signin/VPLoginWindowController.h"

namespace mainwindow::test {

// The pre-meeting module brought up as the host does, signed in as far as
// the main window, whose own incoming-call manager is the one under test;
// the ring is the module's own media helper, heard in the simulated audio
// layer, as are the phone's own tones; the headset is recorded in its place,
// do-not-disturb is a snooze of the simulated notification settings; the phone is the module's own.
class CMDWindowTest : public ptui::test::PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        VMChatMgr::Makers chatMakers;
        chatMakers.notifySettingHelper = [settings = dnd] { return settings; };
        ptui::test::installRootWith({ phone, nullptr, VMChatMgr::create(chatMakers), nullptr, nullptr });
        // Loud enough for the phone's own hang-up tone to sound.
        confApp().audio().setVolumes(100, 0);
        deviceHost = ptui::test::RecordingDeviceHost::install({});
        headset = VPAudioExternalDeviceHelper::create();
        VMUIInterfaceBridge::sharedBridge()->setVmPExternalDeviceHelper(headset);
        auto& login = *ptmanagers::loginController();
        login.setMakers({ [this] {
                             m_main = VPMainWindowController::create();
                             return m_main;
                         },
                          nullptr });
        login.createMainWindow();
    }

    void TearDown() override
    {
        if (m_main)
            m_main->cleanUp();
        m_main.reset();
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    VPMainWindowController& main() { return *m_main; }
    VPCMDWindowManager& manager() { return *m_main->invitationCallMgr(); }
    VPCMDWindowController& window(size_t index) { return *manager().controllers().at(index); }

    // An invitation into a meeting from a caller, as the main window makes
    // its model.
    static std::shared_ptr<VPCMDWindowModel> invitation(const std::string& jid, const std::string& name, int64_t meeting,
                                                        int64_t callFlags = 0)
    {
        InvitationItem item {};
        item.senderJID = Qor::CStringT<char>(jid);
        item.senderUserName = Qor::CStringT<char>(name);
        item.meetingNumber = meeting;
        item.callFlags = callFlags;
        auto model = VPCMDWindowModel::create();
        auto adapter = VPInvitationItemAdapter::initWithInvitationItem(&item);
        model->setFriendId(jid);
        model->setTitle(name);
        model->setPhotoUrl("/photos/" + jid + ".png");
        model->setMeetingNumber(meeting);
        model->setMeetingInfo(adapter);
        return model;
    }

    // The ring sounds the module's media helper has played, and whether one
    // rings now (played and not stopped; a ring played again stops the one
    // before).
    size_t ringsPlayed() { return calls().count(&IQorAudioAPI::PlaySound); }
    bool ringing() { return ringsPlayed() > calls().count(&IQorAudioAPI::StopSound); }

    void setCallStatus(uint32_t status) { ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, status); }
    void setActiveMeeting(uint64_t number) { ptApp().setActiveMeeting(number); }

    // The module's headset bridge on a recording device host (these tests are
    // about the call windows, not a device); the call states it sent.
    std::shared_ptr<ptui::test::RecordingDeviceHost::Log> deviceHost;
    std::shared_ptr<VPAudioExternalDeviceHelper> headset;
    std::vector<uint32_t> headsetStates() const
    {
        std::vector<uint32_t> states;
        for (const auto& [kind, value] : deviceHost->sent)
            if (kind == VVState_CallState)
                states.push_back(value);
        return states;
    }
    // The module's own phone; the SIP service's status says whether a call runs.
    std::shared_ptr<VMSIPCallHelper> phone = VMSIPCallHelper::create();
    // The hang-up tones the phone played, one for each call the user ended.
    int hangUpTonesPlayed()
    {
        int played = 0;
        for (const auto& call : calls().calls(&IQorAudioAPI::PlaySound))
            played += call.arg<0>().str().ends_with("/Hangup") ? 1 : 0;
        return played;
    }
    void setPhoneCall(bool inCall)
    {
        phone->onSIPServiceStatusChanged(inCall ? VMSIPCallHelper::kStatusInCall : VMSIPCallHelper::kStatusRegistered);
    }
    // The chat manager's notification settings over the simulated manager.
    std::shared_ptr<VMNotificationSettingHelper> dnd = VMNotificationSettingHelper::create();

private:
    std::shared_ptr<VPMainWindowController> m_main;
};

} // namespace mainwindow::test
