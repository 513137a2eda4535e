#pragma once

// The meeting ready on two screens side by side (1440 x 900, then 1280 x 800
// to its right), in the dual-monitor style: the module opened its second
// window, whose manager, window and controllers are the module's own.

#include <memory>
#include <utility>
#include <vector>

#include "confui/test/LiveMeetingTestSupport.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMAuxWindowMainViewController.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"
#include "sharing/VPConfSendingSharingController.h"
#include "ui/Screen.h"

namespace confui::test {

// The bridge events the pre-meeting module would hear.
struct AuxBridgeTarget final : VMUIInterfaceBridgeDataProtocol {
    std::vector<std::pair<int32_t, int32_t>> events;
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override { events.emplace_back(type, subType); }
};

class SecondWindowTest : public LiveMeetingTest {
protected:
    static constexpr int32_t kScreenShare = 2;

    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeReadyOnTwoScreens();
        if (HasFatalFailure())
            return;
        aux = managers::auxUIMgr();
    }
    void TearDown() override
    {
        aux = nullptr;
        if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
            bridge->setVmPTData(nullptr);
        LiveMeetingTest::TearDown();
    }

    // The second window built again, with the meeting window where the test
    // put it and the screens as they are now.
    VMAuxUIMgr& buildAgain()
    {
        aux->cleanup();
        aux->initUI();
        return *aux;
    }
    const std::shared_ptr<VMMeetingAuxWindow>& auxWindow() const { return aux->meetingAuxWindow(); }
    ui::Rect auxContentRect() const { return auxWindow()->contentRectForFrameRect(auxWindow()->frame()); }
    static std::shared_ptr<ui::Screen> screen(size_t index) { return ui::Screen::screens().at(index); }
    // The user shares the whole of a screen, and the conference sends it.
    void shareScreen(size_t index)
    {
        auto sending = managers::sharingSendingController();
        ASSERT_NE(sending, nullptr);
        sending->startShareWithWindowID(0, static_cast<uint32_t>(screen(index)->displayId()), kScreenShare, false);
        sendShare();
        advance(0.5);
    }

    std::shared_ptr<VMAuxUIMgr> aux;
};

} // namespace confui::test
