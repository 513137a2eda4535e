#pragma once

#include <memory>

#include "ui/TextField.h"
#include "ui/WindowController.h"

namespace base {
class Timer;
}
class VMAnnotationMgr;
class VMAnnoSavedView;
class VMButton;
namespace ui {
class ImageView;
}

// The light-green notice under the annotation tool window that says a
// whiteboard or a screen was saved and offers to show its folder. It is
// right-aligned under the tool window, moves with it, and closes itself 5
// seconds after the last save.
class VMAnnoSavedWindowCtrl : public ui::WindowController {
public:
    static constexpr double kAutoCloseSeconds = 5.0;
    static constexpr double kSpacing = 5;

    // Builds the notice's window, not yet shown.
    static std::shared_ptr<VMAnnoSavedWindowCtrl> initWithManager(const std::shared_ptr<VMAnnotationMgr>& manager);

    // Words the message for the picture just saved, places the notice under
    // the tool window and (re)starts the 5-second timer.
    void showSavedWindow();
    void closeSavedWindow();
    ui::Point getWindowOrgin() const;
    void onAutoCloseTimer();
    // Opens the local save folder in the file manager; the notice stays.
    void showInFinder();
    void cleanUp();

    std::shared_ptr<VMAnnotationMgr> annoManager() const { return m_annoManager.lock(); }
    const std::shared_ptr<base::Timer>& autoCloseTimer() const { return m_autoCloseTimer; }
    const ui::TextFieldRef& savedInfo() const { return m_savedInfo; }
    const std::shared_ptr<VMButton>& showInFinderButton() const { return m_showInFinderButton; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return m_imageView; }

    void loadWindow() override;
    void windowDidLoad() override;

protected:
    VMAnnoSavedWindowCtrl() = default;

private:
    // Whether the picture the manager saves is a whiteboard.
    bool savesWhiteboard() const;
    void setMessage();
    void layOut();

    std::weak_ptr<VMAnnotationMgr> m_annoManager;
    std::shared_ptr<VMAnnoSavedView> m_savedView;
    std::shared_ptr<ui::ImageView> m_imageView;
    ui::TextFieldRef m_savedInfo;
    std::shared_ptr<VMButton> m_showInFinderButton;
    std::shared_ptr<base::Timer> m_autoCloseTimer;
};
