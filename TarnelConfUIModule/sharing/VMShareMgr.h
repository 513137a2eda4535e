#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "ui/Forward.h"

class IQorShareEventSink;
class VMFitMgr;
class VMRemoteControlMgr;
class VMShareAudioMgr;
class VMShareCameraMgr;
class VMTrustComputerIndication;
class VPConfSharingMainViewController;
class VPShareSelectWindowController;
class VPShareSettingWndCtrl;

// The sharing hub: everything about screen sharing passes through it. It
// owns the status-bar manager, the computer-sound share manager and the share
// event sink (made at start) and the share-select, advanced options, camera
// and trust windows (made on first use); answers the share state from the
// share interface and the meeting context; decides what the Share button
// does; and turns the share events into UI changes, routing a received share
// to the meeting window or the second-monitor window. Main thread only.
//
// The UI manager makes it with create() and calls cleanUp at the end of the
// meeting's UI. Its operations are virtual so that tests of its neighbours
// can answer for it.
class VMShareMgr : public base::Object {
public:
    static std::shared_ptr<VMShareMgr> create();
    ~VMShareMgr() override;

    // ---- Life cycle ----
    virtual void cleanUp();
    // Edition hooks; nothing in this module.
    virtual void updateStatusBarMenuPSO() { }
    virtual void cleanUpStatusBarPSO() { }
    // The sink registered with the share interface; null after cleanUp.
    IQorShareEventSink* shareEventSink() const { return m_shareEventSink; }

    // The neighbours the hub makes: the status-bar manager (at start) and the
    // select, options, camera and trust windows (on first use). Without a
    // maker the windows are the real ones; tests give makers of recording
    // ones.
    struct Makers {
        std::function<std::shared_ptr<VMFitMgr>()> fitMgr;
        std::function<std::shared_ptr<VPShareSelectWindowController>()> selectShareMgr;
        std::function<std::shared_ptr<VPShareSettingWndCtrl>()> shareSettingMgr;
        std::function<std::shared_ptr<VMShareCameraMgr>()> shareCameraMgr;
        std::function<std::shared_ptr<VMTrustComputerIndication>()> cableShareTrustWindow;
    };
    // A maker of the status-bar manager replaces the one made at start.
    void setMakers(Makers makers);

    // ---- State ----
    virtual int32_t getShareSettingType() const;
    virtual void setShareSettingType(int32_t type);
    virtual uint32_t getActiveShareId() const;
    // How many shares are being received (the user's own excluded).
    virtual int32_t getShareSourceCount() const;
    virtual int32_t getMyShareType() const;
    virtual bool isSenderSupportAnnotation(uint32_t sourceId) const;
    virtual bool isScreenShareDisabled() const;
    virtual bool canShareCamera() const;
    virtual bool canShareComputerAudioOnly() const;
    virtual bool canShareFrame() const;
    virtual bool isMultiShareDisabled() const;
    // Whether the user shares a screen on which the meeting's own windows may show.
    virtual bool isEnableShareVelaWindows() const;
    virtual std::shared_ptr<ui::Screen> getSharedScreen() const;
    virtual std::shared_ptr<VPConfSharingMainViewController> getReceivingShareMgrWithUserId(int32_t userId) const;
    virtual std::vector<std::shared_ptr<VPConfSharingMainViewController>> getReceivingShareMgrArrayWithUserId(int32_t userId) const;
    // -1 unless sending or receiving; the own id for a null view.
    virtual int32_t getShareSourceIdWithShareView(const ui::ViewRef& view) const;
    // The next share worth showing; 0 when none.
    virtual uint32_t getAvaliableViewShareUserId() const;
    virtual void setShareUserIdBeforeISend(int32_t userId) { m_shareIdBeforeISending = userId; }
    virtual uint32_t getShareUserIdBeforeISend() const;
    virtual bool isManualExitFullscreen() const { return m_isManualExitFullscreen; }
    // The user left full screen by hand.
    virtual void setIsManualExitFullscreen(bool manual) { m_isManualExitFullscreen = manual; }
    virtual bool isManualExitMaxWindow() const { return m_isManualExitMaxWindow; }
    virtual void setIsManualExitMaxWindow(bool manual) { m_isManualExitMaxWindow = manual; }
    virtual int32_t tmpRequestControlUserId() const { return m_tmpRequestControlUserId; }
    virtual void setTmpRequestControlUserId(int32_t userId) { m_tmpRequestControlUserId = userId; }

    // ---- Windows ----
    // The Share button: the select window, or an alert saying why not.
    virtual void showSelectShareWindow();
    virtual void showSelections(int tab);
    virtual void closeSelectShareWindow();
    virtual bool isSelectShareWindowShowing() const;
    virtual void closeSelectShareWindowIfNeed();
    virtual std::shared_ptr<VPShareSelectWindowController> selectShareMgr() const { return m_selectShareMgr; }
    virtual void showShareSettingWindow();
    virtual void closeShareSettingWindow();
    virtual void updateShareSettingWindow();
    virtual bool isShareSettingWindowShowing() const;
    // Sets the type (0 one sharer at a time, 3 several at once), asking first
    // when going from several sharers to one would stop shares.
    virtual void checkAndSetShareSettingType(int32_t type);
    virtual void showCableShareTrustWindow();
    virtual void closeCableShareTrustWindow();
    virtual bool isCableShareWindowShowing() const;
    virtual void closeAllWindows();

    // ---- Status bar (the fit manager) ----
    // The fit manager (status window and floating toolbar); null while none exists.
    virtual std::shared_ptr<VMFitMgr> getFitMgr() const { return m_fitMgr; }
    // The screen the local share fits; null when none.
    virtual std::shared_ptr<ui::Screen> getFITScreen() const;
    virtual void showFitBar();
    virtual void showFitBarForNotify();
    virtual void hideFitBar();
    virtual void resetFitLocationIfNeeded();
    virtual void updateBadge();
    virtual void shareCaptureChanged();
    // The sharing status bar over the shared screen (the fit manager's status window); null while none shows.
    virtual ui::WindowRef sharingStatusWindow() const;

    // ---- Sending ----
    virtual void startSendingShare();
    virtual void stopSendingShare();
    virtual void updateMeetingStateWhenChangeShareModel();
    virtual void stopShare();
    virtual void shareDefaultMonitor();
    virtual void shareCaptureWindowChangedWithNewId(int32_t newId, int32_t oldId);
    virtual void resetWindowFilterStatus();
    virtual void filterWindow(const ui::WindowRef& window, bool shouldFilter);

    // ---- Receiving (from the sink) ----
    virtual void newShareSourceStartedWithUserId(uint32_t userId);
    virtual void shareSourceStoppedWithUserId(uint32_t userId);
    virtual void shareSourceContentReceivedWithUserId(uint32_t userId);
    virtual void shareSourceContentSizeChangedWithUserId(uint32_t userId);
    virtual void shareSourceSendStatusChangedWithUserId(uint32_t userId);
    virtual void shareSettingTypeChangedWithNewType(int32_t type);
    virtual void shareSourceRemoteControlSupportPropertyChangedWithShareSourceId(uint32_t sourceId, bool supported);
    virtual void shareSourceAnnotationSupportPropertyChangeWithShareSourceId(uint32_t sourceId, bool supported);

    // ---- Camera ----
    // The manager of a shared camera; null when none.
    virtual std::shared_ptr<VMShareCameraMgr> shareCameraMgr() const { return m_shareCameraMgr; }
    virtual void startShareCurrentCamera(bool current);
    virtual void stopShareCamera();

    // ---- Computer sound (the computer-sound share manager) ----
    virtual std::shared_ptr<VMShareAudioMgr> shareAudioMgr() const { return m_shareAudioMgr; }
    virtual void onStartSendPureComputerAudio();
    virtual void onStopSendPureComputerAudio();
    virtual void onStartViewPureComputerAudio(uint32_t userId);
    virtual void onStopViewPureComputerAudio(uint32_t userId);

    // ---- Remote control and remote support ----
    virtual std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr() const;
    virtual void windowDidBecomeKey(const ui::WindowRef& window);
    virtual void windowDidResignKey(const ui::WindowRef& window);
    virtual void viewDidBecomeFirstResponderWithShareSourceId(uint32_t sourceId, const ui::WindowRef& window);
    virtual void syncWithShareSourceId(uint32_t sourceId, const ui::ViewRef& renderView, bool focused);
    // Approves a request to control this computer (type 1 desktop, 2 an
    // application, 3 a restart).
    virtual void prepareStartShareWithRequestUserId(int32_t userId, int type);
    virtual void setAutoShareControllerId(uint32_t userId);

    // ---- Other ----
    virtual void updateIsManualExitMaxWinowFlagByWindow(const ui::WindowRef& window);
    // Mouse moves of the whole session.
    virtual void receiveCGEvent(const ui::Event& event);

protected:
    // Nothing is made here: create() runs initObjects.
    VMShareMgr() = default;
    void initObjects();

private:
    void keyWindowStatusChangedWithWindow(const ui::WindowRef& window, bool isKeyWindow);
    void viewNewShare(uint32_t userId);
    void moveLastShareToSecondMonitor();
    void replaceStoppedShare(uint32_t userId);
    void updateAttention() const;
    void makeSelectShareMgr();
    void makeShareSettingMgr();

    std::shared_ptr<VMFitMgr> m_fitMgr;
    std::shared_ptr<VMShareCameraMgr> m_shareCameraMgr;
    std::shared_ptr<VPShareSelectWindowController> m_selectShareMgr;
    std::shared_ptr<VPShareSettingWndCtrl> m_shareSettingMgr;
    bool m_isManualExitFullscreen { false };
    bool m_isManualExitMaxWindow { false };
    int32_t m_tmpRequestControlUserId { 0 };
    IQorShareEventSink* m_shareEventSink { nullptr };
    int32_t m_shareIdBeforeISending { 0 };
    bool m_isEnableShareVelaWindows { false };
    std::shared_ptr<VMTrustComputerIndication> m_cableShareTrustWindow;
    std::shared_ptr<VMShareAudioMgr> m_shareAudioMgr;
    Makers m_makers;
};
