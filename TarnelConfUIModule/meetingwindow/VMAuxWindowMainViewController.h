#pragma once

#include <memory>

#include "core/VPViewController.h"

class VMAuxWindowMainView;

// The controller of the second window's content view: it passes relayouts
// and the meeting's readiness to the view and runs the unpin button that the
// pin manager shows when a video is pinned to the second screen.
class VMAuxWindowMainViewController : public VPViewController {
public:
    static constexpr int kUnlockButtonTag = 100;

    static std::shared_ptr<VMAuxWindowMainViewController> create();
    static ui::Size getBaseViewSize() { return {}; }

    void initUI() { createView(); }
    void createView() override;
    void relayoutUI() override;
    void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    void windowDidResize(ui::Size /*contentSize*/) { relayoutUI(); }
    void onConfReady();

    // The unpin button (pin manager).
    virtual void showUnlockButton();
    virtual void hideUnlockButton();
    virtual void try2UpdateUnlockButton();
    void onUnlock() { unLockUser(); }
    // Unpins the user selected for the second screen.
    void unLockUser();

    std::shared_ptr<VMAuxWindowMainView> mainView() const;

protected:
    VMAuxWindowMainViewController() = default;

private:
    void addUnlockButton();
    std::shared_ptr<ui::Button> unlockButton() const;
};
