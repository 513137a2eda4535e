#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class VPMainWindowController;
class VPDirectShareControlPanel;
class VPDirectShareLoginWindow;

// Shares the screen straight to a room system while the main window is not
// there: the phone-call warning, the screen-recording permission, the
// sharing-key window, the panel shown while sharing, and the reaction to each
// share status. When the main window exists every step is handed to it.
class VMDirectShareMgr : public base::Object {
public:
    static std::shared_ptr<VMDirectShareMgr> create();
    ~VMDirectShareMgr() override;

    // The direct-share button: starts a share, or stops the one running.
    virtual void onDirectShare();
    void startDirectShare();
    void stopDirectShare();
    // The phone-call warning's continue action.
    void drectShareAction();
    virtual void shareStautsChanged(uint32_t status);
    VPDirectShareLoginWindow* getShareLoginWindow();
    VPDirectShareControlPanel* getShareControlPanel();
    void showUnableScreenRecordingAlert();
    virtual void cleanUp();

protected:
    VMDirectShareMgr() = default;
    // The two windows, made on first use.
    virtual std::shared_ptr<VPDirectShareLoginWindow> makeShareLoginWindow();
    virtual std::shared_ptr<VPDirectShareControlPanel> makeShareControlPanel();

private:
    static VPMainWindowController* mainWindow();
    // YES when the phone-call warning is shown; the share waits for it.
    bool showPhoneCallWarning();
    void stopRunningShare();
    void beginShare();
    void showKeyEntryWithError(const char* text);

    std::shared_ptr<VPDirectShareLoginWindow> m_directShareLoginWindow;
    std::shared_ptr<VPDirectShareControlPanel> m_directShareControlPanel;
};
