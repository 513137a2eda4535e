#pragma once

// A second-monitor window manager on the real factory (its speaker, share
// and gallery controllers the real ones), on two screens side by side
// (1440 x 900, then 1280 x 800 to its right), in the dual-monitor style with
// the meeting ready.

#include <algorithm>
#include <memory>
#include <string>

#include "confui/test/MainWindowStandIns.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMAuxWindowMainViewController.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"
#include "ui/Screen.h"

namespace confui::test {

// The bridge events the pre-meeting module would hear.
struct AuxBridgeTarget final : VMUIInterfaceBridgeDataProtocol {
    std::vector<std::pair<int32_t, int32_t>> events;
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override { events.emplace_back(type, subType); }
};

// The second window's set-up, held beside MainWindowScene by the fixtures of
// the second window's tests (a helper, not a fixture of its own).
class AuxWindowBench {
protected:
    // Two screens side by side, the meeting window built, the meeting ready
    // in the dual-monitor style.
    void setUpAux(WindowTestUIState& state, Journal& journal, VMMainUIMgr& main)
    {
        m_auxState = &state;
        m_auxJournal = &journal;
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 23 },
                                 ui::ScreenDescription { ui::Rect(1440, 0, 1280, 800) } });
        main.initUI();
        state.confReady = true;
        state.dualMode = true;
    }
    void tearDownAux()
    {
        if (aux)
            aux->cleanup();
        m_auxState->realAux = nullptr;
        if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
            bridge->setVmPTData(nullptr);
    }

    // Builds the second window; the meeting window is where the test put it.
    VMAuxUIMgr& makeAux()
    {
        aux = VMAuxUIMgr::create();
        m_auxState->realAux = aux;
        aux->initUI();
        m_auxJournal->clear();
        return *aux;
    }
    const std::shared_ptr<VMMeetingAuxWindow>& auxWindow() const { return aux->meetingAuxWindow(); }
    ui::Rect auxContentRect() const { return auxWindow()->contentRectForFrameRect(auxWindow()->frame()); }
    std::shared_ptr<ui::Screen> screen(size_t index) const { return ui::Screen::screens().at(index); }
    bool has(const std::string& line) const { return std::find(m_auxJournal->begin(), m_auxJournal->end(), line) != m_auxJournal->end(); }

    std::shared_ptr<VMAuxUIMgr> aux;

private:
    WindowTestUIState* m_auxState { nullptr };
    Journal* m_auxJournal { nullptr };
};

// The meeting window's scene with the second window's set-up.
class AuxWindowTest : public MeetingTest, public MainWindowScene, protected AuxWindowBench {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        setUpAux(*uiMgr, journal, main());
    }
    void TearDown() override
    {
        tearDownAux();
        MeetingTest::TearDown();
    }
};

} // namespace confui::test
