#pragma once

// A second-monitor window manager over recording speaker, share and gallery
// controllers, on two screens side by side (1440 x 900, then 1280 x 800 to
// its right), in the dual-monitor style with the meeting ready.

#include <memory>

#include "confui/test/MainWindowStandIns.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMAuxWindowMainViewController.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"

namespace confui::test {

struct AuxRecordingFactory final : VMMainUIFactory {
    Journal* journal { nullptr };
    std::shared_ptr<RecordingActiveController> active;
    std::shared_ptr<RecordingSharingController> sharing;
    std::shared_ptr<RecordingWallController> wall;

    std::shared_ptr<VPConfVideoActiveFrameViewController> createActiveVideoController(const ui::ViewRef& parent) override
    {
        active = makeRecorder<RecordingActiveController>(*journal, "auxActive");
        giveView(*active, parent);
        return active;
    }
    std::shared_ptr<VPConfSharingMainViewController> createSharingViewController(const ui::ViewRef& parent) override
    {
        sharing = makeRecorder<RecordingSharingController>(*journal, "auxSharing");
        giveView(*sharing, parent);
        return sharing;
    }
    std::shared_ptr<VMConfWallViewController> createWallViewController(const ui::ViewRef& parent) override
    {
        wall = makeRecorder<RecordingWallController>(*journal, "auxWall");
        giveView(*wall, parent);
        return wall;
    }
};

// The bridge events the pre-meeting module would hear.
struct AuxBridgeTarget final : VMUIInterfaceBridgeDataProtocol {
    std::vector<std::pair<int32_t, int32_t>> events;
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override { events.emplace_back(type, subType); }
};

class AuxWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 23 },
                                 ui::ScreenDescription { ui::Rect(1440, 0, 1280, 800) } });
        main().initUI();
        uiMgr->confReady = true;
        uiMgr->dualMode = true;
        auxFactory = std::shared_ptr<AuxRecordingFactory>(new AuxRecordingFactory());
        auxFactory->journal = &journal;
    }
    void TearDown() override
    {
        if (aux)
            aux->cleanup();
        uiMgr->realAux = nullptr;
        if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
            bridge->setVmPTData(nullptr);
        MainWindowTest::TearDown();
    }

    // Builds the second window; the meeting window is where the test put it.
    VMAuxUIMgr& makeAux()
    {
        aux = VMAuxUIMgr::create(auxFactory);
        uiMgr->realAux = aux;
        aux->initUI();
        journal.clear();
        return *aux;
    }
    const std::shared_ptr<VMMeetingAuxWindow>& auxWindow() const { return aux->meetingAuxWindow(); }
    ui::Rect auxContentRect() const { return auxWindow()->contentRectForFrameRect(auxWindow()->frame()); }
    std::shared_ptr<ui::Screen> screen(size_t index) const { return ui::Screen::screens().at(index); }
    bool has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }

    std::shared_ptr<AuxRecordingFactory> auxFactory;
    std::shared_ptr<VMAuxUIMgr> aux;
};

} // namespace confui::test
