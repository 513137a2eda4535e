#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "sharing/VMShareCameraMgr.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMShareCameraView;

// The window of a shared second camera. It renders the chosen camera through
// the video interface (render kind 2) into its render view, offers "Switch
// Camera" while several cameras exist, takes two thirds of the shared
// screen's size, and stops the whole share when the user closes it. The
// camera last rendered stays chosen between shares. Built in code.
class VMShareCameraWindowController : public ui::WindowController,
                                      public ui::WindowDelegate,
                                      public VMShareCameraMgr {
public:
    // One camera of the video interface's list.
    struct CameraDevice {
        std::string deviceId;
        int32_t inUse { 0 };
    };

    static std::shared_ptr<VMShareCameraWindowController> create();

    // ---- What the hub asks ----
    ui::WindowRef window() const override;
    void cameraChangedWithResult(int32_t result) override;
    bool startShareCamera(bool current) override;
    bool stopShareCamera() override;
    void adjustWindowFrame() override;
    void showWindow() override;
    void orderOut() override;
    std::shared_ptr<ui::Screen> getShareCameraScreen() const override;
    void cleanUp() override;

    // Renders that device without making it the chosen one; NO for an empty id or name.
    bool startShareCameraWithDeviceId(const std::string& deviceId, const std::string& deviceName);
    std::optional<CameraDevice> getCurrentShareCamera() const;
    std::optional<CameraDevice> getNextShareCamera() const;
    bool isCurrentCameraExist() const;
    void updateSwitchCameraButton();
    void showSwitchCameraButton();
    void hideSwitchCameraButton();
    void onSwitchCameraButtonClicked();
    // The render view took a new size: the video interface renders at it.
    void viewSizeChangedWithRect(const ui::Rect& rect);

    const std::optional<std::string>& curCameraId() const { return m_curCameraId; }
    std::shared_ptr<VMShareCameraView> getRenderView() const;
    // The Switch Camera button (tag 2); null until first shown.
    VMButtonRef switchCameraButton() const;

    void loadWindow() override;
    void windowWillClose(ui::Window& window) override;

protected:
    // Nothing is made here: create() loads the window and its render view.
    VMShareCameraWindowController() = default;

private:
    void initSubviews();
    VMButtonRef addCameraButton();
    std::vector<CameraDevice> cameraList() const;
    void* renderHandle() const;

    std::optional<std::string> m_curCameraId;
};
