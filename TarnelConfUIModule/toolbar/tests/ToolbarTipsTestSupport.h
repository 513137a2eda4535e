#pragma once

// A meeting with a toolbar controller whose toolbar view answers the button
// rectangles a test sets, a visible 800 x 600 meeting window at (100, 100),
// one 1440 x 900 screen (visible frame (0, 25, 1440, 850)), and the real tips
// manager held by the controller.

#include <memory>
#include <string>
#include <vector>

#include "confui/test/TileListStandIns.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMTipWindow.h"
#include "VCommonUI/VPBundleHelper.h"
#include "toolbar/tips/VPConfTipView.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace confui::test {

struct TipsTestToolbarView final : VPConfToolbarView {
    TipsTestToolbarView(const std::shared_ptr<VPConfToolbarController>& controller, const ui::Rect& frame)
        : VPConfToolbarView(controller, frame)
    {
    }
    using VPConfToolbarView::finishCreation;
    ui::Rect audio, audioMenu, invite, share, chat, participants, breakout, captions;
    ui::Rect audioButtonFrame() override { return audio; }
    ui::Rect audioOptionMenuButtonFrame() override { return audioMenu; }
    ui::Rect inviteButtonFrame() override { return invite; }
    ui::Rect shareButtonFrame() override { return share; }
    ui::Rect chatButtonFrame() override { return chat; }
    ui::Rect participantButtonFrame() override { return participants; }
    ui::Rect boButtonFrame() override { return breakout; }
    ui::Rect closedCaptionButtonFrame() override { return captions; }
};

struct TipsTestToolbar final : VPConfToolbarController {
    int invites { 0 };
    void onShowInvite() override { ++invites; }
};

// The tips manager of a toolbar in the meeting window: the set-up the tips
// fixtures share (each holds one besides MeetingTest).
class ToolbarTipsInWindow : public TileMeeting {
public:
    void setUpScene(sim::SimConfApp& app) override
    {
        TileMeeting::setUpScene(app);
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25, 25 } });
        VMSpeecher::clearSpokenStrings();
        m_toolbar = std::make_shared<TipsTestToolbar>();
        m_view = std::make_shared<TipsTestToolbarView>(m_toolbar, ui::Rect(0, 0, 800, 40));
        m_toolbar->setView(m_view);
        uiMgr().main->toolbar = m_toolbar;
        m_tips = VPConfToolbarTipsMgr::create();
        m_toolbar->setTipsMgr(m_tips);
        m_window = ui::Window::create(ui::Rect(100, 100, 800, 600), ui::WindowStyle::Titled);
        m_window->orderFront();
        uiMgr().main->window = m_window;
    }
    void tearDownScene() override
    {
        m_tips->cleanup();
        m_toolbar->setTipsMgr(nullptr);
        uiMgr().main->toolbar = nullptr;
        uiMgr().main->window = nullptr;
        m_window->close();
        TileMeeting::tearDownScene();
    }

    VPConfToolbarTipsMgr& tips() { return *m_tips; }

    // The tip windows shown as children of the meeting window.
    std::vector<std::shared_ptr<VMTipWindow>> shownTips() const
    {
        std::vector<std::shared_ptr<VMTipWindow>> shown;
        for (const auto& child : m_window->childWindows())
            if (auto tip = std::dynamic_pointer_cast<VMTipWindow>(child); tip && tip->isVisible())
                shown.push_back(tip);
        return shown;
    }
    static std::string textOf(const std::shared_ptr<VMTipWindow>& tip)
    {
        auto view = tip ? std::dynamic_pointer_cast<VPConfTipView>(tip->view()) : nullptr;
        return view ? view->textField()->stringValue() : std::string();
    }
    // The shown tip whose text is the localized `key`; null when none.
    std::shared_ptr<VMTipWindow> shownTip(const std::string& key) const
    {
        const std::string text = VPBundleHelper::localizedString(key);
        for (const auto& tip : shownTips())
            if (textOf(tip) == text)
                return tip;
        return nullptr;
    }
    // An indicator tip window of that tag with an empty content.
    static std::shared_ptr<VMTipWindow> indicatorWindow(long tag, int side = 3)
    {
        auto window = VMTipWindow::create(ui::View::create(ui::Rect(0, 0, 40, 20)), ui::Point(), nullptr, side, 5);
        window->setTag(tag);
        return window;
    }

    std::shared_ptr<TipsTestToolbar> m_toolbar;
    std::shared_ptr<TipsTestToolbarView> m_view;
    std::shared_ptr<VPConfToolbarTipsMgr> m_tips;
    ui::WindowRef m_window;
};

} // namespace confui::test
