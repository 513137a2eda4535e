#pragma once

// Recording neighbours of the remote-control manager for the windows the
// module does not build yet (the presenter's remote-control window and the
// remote-support participant list), and the share view fixture's real
// remote-control manager put back in place.

#include <memory>
#include <string>
#include <vector>

#include "annotation/VMRemoteControlUserListWindowController.h"
#include "annotation/VMRemoteControlWindowController.h"
#include "base/test/NotificationRecorder.h"
#include "core/ConfTipNotifications.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/tests/ShareViewTestSupport.h"
#include "ui/Panel.h"
#include "ui/TextField.h"

namespace confui::test {

struct RecordingRemoteControlWindow final : VMRemoteControlWindowController {
    explicit RecordingRemoteControlWindow(std::shared_ptr<ShareViewLog> l) : log(std::move(l)) { }
    ui::WindowRef window() const override { return panel; }
    float getshowWindowWidth() const override { return 320; }
    std::shared_ptr<ui::TextField> controllerTextField() const override { return field; }
    void setIsBeingControled(bool controlled) override { log->push_back(controlled ? "beingControled:YES" : "beingControled:NO"); }
    void updateUI() override { log->push_back("window.updateUI"); }
    void updateWindowFrameWhileUserJoin(uint32_t id, const std::string& name) override
    {
        log->push_back("join " + std::to_string(id) + " " + name);
    }
    void updateWindowFrameWhileUserLeft(uint32_t id, const std::string& name) override
    {
        log->push_back("left " + std::to_string(id) + " " + name);
    }
    void userNameChange(uint32_t id, const std::string& name) override { log->push_back("rename " + std::to_string(id) + " " + name); }
    void close() override { log->push_back("window.close"); }
    void cleanUp() override { log->push_back("window.cleanUp"); }
    std::shared_ptr<ShareViewLog> log;
    std::shared_ptr<ui::Panel> panel { ui::Panel::create(ui::Rect(0, 0, 100, 100), 0) };
    std::shared_ptr<ui::TextField> field { ui::TextField::create() };
};

struct RecordingSupportListWindow final : VMRemoteControlUserListWindowController {
    explicit RecordingSupportListWindow(std::shared_ptr<ShareViewLog> l) : log(std::move(l)) { }
    void setType(int type) override { log->push_back("list.setType " + std::to_string(type)); }
    void updateUI() override { log->push_back("list.updateUI"); }
    void deselectAll() override { log->push_back("list.deselectAll"); }
    ui::WindowRef window() const override { return panel; }
    std::shared_ptr<ShareViewLog> log;
    std::shared_ptr<ui::Panel> panel { ui::Panel::create(ui::Rect(0, 0, 240, 300), 0) };
};

// The made manager back in the meeting window's controller, with recording
// windows.
struct RemoteControlSetUp {
    std::shared_ptr<VMRemoteControlMgr> manager;
    std::shared_ptr<RecordingRemoteControlWindow> window;
    std::shared_ptr<RecordingSupportListWindow> list;

    void install(VPConfSharingMainViewController& controller, const std::shared_ptr<VMRemoteControlMgr>& made,
                 const std::shared_ptr<ShareViewLog>& log)
    {
        manager = made;
        controller.setRemoteControlMgr(made);
        window = std::make_shared<RecordingRemoteControlWindow>(log);
        list = std::make_shared<RecordingSupportListWindow>(log);
        manager->setWindowMakers({ [w = window] { return w; }, [l = list] { return l; } });
    }
};

} // namespace confui::test
