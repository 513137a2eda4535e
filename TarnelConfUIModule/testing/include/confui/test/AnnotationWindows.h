#pragma once

// Recording stand-ins of the two annotation windows the module does not build
// yet (the tool window and the saved notice), and the makers that put them
// in an annotation manager's place (its one injection point):
//
//   auto windows = std::make_shared<confui::test::AnnotationWindows>();
//   auto manager = VMAnnotationMgr::initWithShareView(view, windows->makers());
//   ... windows->toolWindow->calls == { "updateUI", ... }

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "annotation/VMAnnoSavedWindowCtrl.h"
#include "annotation/VMAnnoToolWindow.h"
#include "annotation/VMAnnotationMgr.h"
#include "meetingwindow/VMMenu.h"

namespace confui::test {

// A tool window of 445 x 43 that notes what the manager asks of it; its
// clear menu is whatever the test puts there.
class RecordingAnnoToolWindow final : public VMAnnoToolWindow {
public:
    static constexpr double kWidth = 445;
    static constexpr double kHeight = 43;

    static std::shared_ptr<RecordingAnnoToolWindow> create()
    {
        return std::shared_ptr<RecordingAnnoToolWindow>(new RecordingAnnoToolWindow());
    }

    void setAnnotationMgr(const std::weak_ptr<VMAnnotationMgr>& manager) override
    {
        this->manager = manager;
        calls.emplace_back("setAnnotationMgr");
    }
    void updateUI() override { calls.emplace_back("updateUI"); }
    void updateRedoUndoButtons() override { calls.emplace_back("updateRedoUndoButtons"); }
    std::shared_ptr<VMMenu> clearMenu() const override { return menu; }
    void closeClearMenu() override
    {
        calls.emplace_back("closeClearMenu");
        if (auto open = std::exchange(menu, nullptr))
            open->closeAllMenu();
    }
    void cleanUp() override { calls.emplace_back("cleanUp"); }

    std::vector<std::string> calls;
    std::weak_ptr<VMAnnotationMgr> manager;
    std::shared_ptr<VMMenu> menu;

private:
    RecordingAnnoToolWindow()
        : VMAnnoToolWindow(ui::Rect(0, 0, kWidth, kHeight))
    {
    }
};

class RecordingAnnoSavedWindowCtrl final : public VMAnnoSavedWindowCtrl {
public:
    void showSavedWindow() override { calls.emplace_back("showSavedWindow"); }
    void closeSavedWindow() override { calls.emplace_back("closeSavedWindow"); }
    void cleanUp() override { calls.emplace_back("cleanUp"); }

    std::vector<std::string> calls;
};

// The windows one manager made; the tool window exists from its first show.
struct AnnotationWindows : std::enable_shared_from_this<AnnotationWindows> {
    std::shared_ptr<RecordingAnnoToolWindow> toolWindow;
    std::shared_ptr<RecordingAnnoSavedWindowCtrl> savedWindow;

    VMAnnotationMgr::Windows makers()
    {
        std::weak_ptr<AnnotationWindows> self = shared_from_this();
        VMAnnotationMgr::Windows windows;
        windows.toolWindow = [self]() -> std::shared_ptr<VMAnnoToolWindow> {
            auto owner = self.lock();
            if (!owner)
                return nullptr;
            owner->toolWindow = RecordingAnnoToolWindow::create();
            return owner->toolWindow;
        };
        windows.savedWindowCtrl = [self](const std::shared_ptr<VMAnnotationMgr>&) -> std::shared_ptr<VMAnnoSavedWindowCtrl> {
            auto owner = self.lock();
            if (!owner)
                return nullptr;
            owner->savedWindow = std::make_shared<RecordingAnnoSavedWindowCtrl>();
            return owner->savedWindow;
        };
        return windows;
    }
};

} // namespace confui::test
