#pragma once

// The meeting the caption tests run in: the module brought up as the host
// does, the local user in a meeting of three, the meeting's own UI (its
// caption manager, meeting window, toolbar and sharing hub with its floating
// sharing toolbar, and its alert manager), and made ready.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/VMClosedCaptionMgr.h"
#include "audio/captions/VMCCRecvWndCtrl.h"
#include "audio/captions/VPCloseCaptionWindowController.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "ReadyMeetingBringUp.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/MeetingTest.h"
#include "VCommonUI/VMTipWindow.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "core/MeetingManagers.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimShare.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimUser.h"
#include "toolbar/VPConfTipView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace confui::test {

class CaptionMeetingTest : public MeetingTest {
protected:
    static constexpr uint32_t kMyId = 16778240;
    static constexpr uint32_t kOtherId = kMyId + 1;
    static constexpr uint32_t kThirdId = kMyId + 2;

    // A fixture whose meeting the conference has not made ready yet says so.
    virtual bool readyAtStart() const { return true; }
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        bringUpReadyMeeting(layer(), kMyId, main, ui, readyAtStart());
        if (HasFatalFailure())
            return;
        // A participant unless a test makes the local user the host.
        setHost(kMyId, false);
    }
    void TearDown() override
    {
        main = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    std::shared_ptr<VMClosedCaptionMgr> captions() const { return ui->closedCaptionMgr(); }
    VPCloseCaptionWindowController& typing() const { return *captions()->closedCaptionWindowController(); }
    VMCCRecvWndCtrl& viewer() const { return *captions()->ccRecvWndCtrl(); }
    sim::SimUser& user(uint32_t userId) { return *confApp().user(userId); }

    void setHost(uint32_t userId, bool host) { user(userId).info().host = host; }
    void setTypist(uint32_t userId, bool typist) { user(userId).info().ccEditor = typist; }
    void setService(const std::string& url)
    {
        confApp().confContext().answers().set(&IQorConfContext::GetClosedCaptionGatewayURL, IQorConfMgrAPI::QorString(url));
    }
    void setCanSave(bool canSave) { confApp().confContext().answers().set(&IQorConfContext::IsCanSaveClosedCaption, canSave); }
    void setSendAccepted(bool accepted) { confApp().answers().set(&IQorConfMgrAPI::SendCCMessage, accepted); }
    void setCaptionButtonAllowed(bool allowed) { confApp().answers().set(&IQorConfMgrAPI::CanShowCCButton, allowed); }
    // A caption line as the business layer reports it: kept in the history, then handed in.
    void receiveLine(const std::string& text)
    {
        confApp().addCaptionLine(text);
        captions()->ccMessageReceivedWithString(text, std::nullopt);
    }
    // This user sends a share: the sharing hub shows the floating toolbar.
    void sendShare()
    {
        confApp().share().setShareStatus(2);
        managers::shareMgr()->startSendingShare();
    }
    // The caption tip on the floating sharing toolbar; "<no tip>" when none shows.
    static std::string sharingToolbarTip()
    {
        auto fit = managers::shareMgr()->getFitMgr();
        auto toolbar = fit ? fit->fitToolbarWindow() : nullptr;
        auto tip = toolbar ? toolbar->ccTipWindow() : nullptr;
        auto content = tip ? std::dynamic_pointer_cast<VPConfTipView>(tip->view()) : nullptr;
        return content && tip->parentWindow() == toolbar ? content->textField()->stringValue() : std::string("<no tip>");
    }
    static void hideSharingToolbarTip() { managers::shareMgr()->getFitMgr()->hideCCTip(); }
    // The business layer's assignment event for that user.
    void typistChanged(uint32_t userId) { captions()->ccEditorDidChangedWithUserId(userId); }

    std::vector<int32_t> userCommands()
    {
        std::vector<int32_t> codes;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::HandleUserCmd))
            codes.push_back(std::get<0>(call.arguments));
        return codes;
    }

    // A shown window above the meeting window holding a label with that text.
    bool meetingWindowShowsText(const std::string& text) const
    {
        auto meeting = main->confWindow();
        if (!meeting)
            return false;
        for (const auto& child : meeting->childWindows())
            if (child->isVisible() && viewHoldsText(child->contentView(), text))
                return true;
        return false;
    }
    static bool viewHoldsText(const ui::ViewRef& view, const std::string& text)
    {
        if (!view)
            return false;
        if (auto field = std::dynamic_pointer_cast<ui::TextField>(view); field && field->stringValue() == text)
            return true;
        for (const auto& sub : view->subviews())
            if (viewHoldsText(sub, text))
                return true;
        return false;
    }

    std::shared_ptr<VMMainUIMgr> main;
    std::shared_ptr<VPConfUIMgr> ui;
};

} // namespace confui::test
