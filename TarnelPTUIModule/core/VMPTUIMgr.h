#pragma once

#include <memory>

#include "base/Object.h"
#include "core/OpenFileLimit.h"

class VMChatMgr;
class VMDirectShareMgr;
class VMDownloadMgr;
class VMIMScreenShotMgr;
class VPMainWindowController;
class VMPTAlertMgr;
class VMPTUIEventCenter;
class VMSecurityMgr;
class VMSettingWindowController;
class VPLoaderFactory;
class VPLoginWindowController;

// The UI manager the module root owns: the module's event centre on the
// bridge, the direct-share, screenshot, download and alert managers, and the
// security manager once it is first asked for. It also raises the process's
// open-file limit when it starts.
//
// The accessors the sink and the alerts reach through are virtual, so that a
// test can hand out managers of its own.
class VMPTUIMgr : public base::Object {
public:
    static constexpr int kOpenFileCount = 1024;
    // The download manager's type of the high-resolution image add-on.
    static constexpr int kRetinaResourceType = 4;

    static std::shared_ptr<VMPTUIMgr> create(std::shared_ptr<VPLoaderFactory> factory = nullptr);
    ~VMPTUIMgr() override;

    void cleanUp();
    // Asks the application to terminate.
    void terminate();

    VPLoginWindowController* getLoginWindowController();
    VPMainWindowController* getMainWindowController();
    VMSettingWindowController* getSettingWindowController();
    VMChatMgr* getChatMgr();
    // Made on first request.
    virtual VMSecurityMgr* getSecurityMgr();
    VMPTUIEventCenter* eventCenter() const { return m_eventCenter.get(); }
    virtual VMDirectShareMgr* directShareMgr() { return m_directShareMgr.get(); }
    VMIMScreenShotMgr* screenShotMgr() const { return m_screenShotMgr.get(); }
    virtual VMDownloadMgr* downloadMgr() { return m_downloadMgr.get(); }
    // The add-on downloader is not built: a test puts its own in place.
    void setDownloadMgrForTesting(std::shared_ptr<VMDownloadMgr> manager) { m_downloadMgr = std::move(manager); }
    VMPTAlertMgr* alertMgr() const { return m_alertMgr.get(); }

    // The settings window's level follows the meeting's full screen (the
    // settings window keeps its own level whatever it is told).
    void meetingEnterFullscreen();
    void meetingExitFullscreen();

    // Raises the open-file limit to at least `count`: `count`, or -1 when the
    // limit cannot be read or set.
    int increaseOpenFileMax(int count) { return increase_open_file_max(count, *m_openFileLimit); }
    void resetFileHandleCount() { increaseOpenFileMax(kOpenFileCount); }
    // Where the limit is read and set (the system's unless a test says).
    void setOpenFileLimitAccess(std::shared_ptr<OpenFileLimitAccess> access) { m_openFileLimit = std::move(access); }
    void enalbeCoreDumps() { }
    void checkRetinaResource();

protected:
    VMPTUIMgr() = default;

private:
    void init(std::shared_ptr<VPLoaderFactory> factory);
    void initObjects();

    std::shared_ptr<VPLoaderFactory> m_factory;
    std::shared_ptr<VMPTUIEventCenter> m_eventCenter;
    std::shared_ptr<VMDirectShareMgr> m_directShareMgr;
    std::shared_ptr<VMIMScreenShotMgr> m_screenShotMgr;
    std::shared_ptr<VMDownloadMgr> m_downloadMgr;
    std::shared_ptr<VMPTAlertMgr> m_alertMgr;
    std::shared_ptr<VMSecurityMgr> m_securityMgr;
    std::shared_ptr<OpenFileLimitAccess> m_openFileLimit = std::make_shared<OpenFileLimitAccess>();
};
