#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "audio/VMRecordBlockInfo.h"
#include "base/Object.h"
#include "ui/Geometry.h"

class VPFloatVideoPListWindow;
class VPFloatVideoPanel;
class VPUserListVideosMgr;

// What the floating video window shows (displayingVideoType).
enum VMFloatingVideoType : int32_t {
    kVMFloatingVideoTypeNone = 0,
    // The "Talking: " line with the control bar.
    kVMFloatingVideoTypeMinimal = 1,
    kVMFloatingVideoTypeSingleSmall = 2,
    kVMFloatingVideoTypeSingleLarge = 3,
    // The thumbnail strip.
    kVMFloatingVideoTypeUserList = 4,
    // The "Talking: " line alone, in meetings without video.
    kVMFloatingVideoTypeTalking = 5,
};

// Decides whether the participants' video floats above everything while the
// meeting window is in full screen or the user shares, and which kind of
// floating window it is: the speaker line, one video small or large, the
// strip, or the talking line. It owns the one floating window of the
// meeting and tells it which mode to take and when to show or hide; every
// show or hide that changes the recording layout asks the recording manager
// to read the layout again.
//
// The strip's videos manager makes it and passes it every floating event;
// the window passes it its control bar's clicks. The operations are virtual
// so that tests can put a stand-in in its place.
class VMFloatingVideoMgr : public base::Object {
public:
    // Keeps both, not retained, and makes the floating window.
    static std::shared_ptr<VMFloatingVideoMgr> create(const std::shared_ptr<VPFloatVideoPanel>& userList,
                                                      const std::shared_ptr<VPUserListVideosMgr>& videoMgr);
    ~VMFloatingVideoMgr() override;

    virtual void cleanup();

    // ---- State ----
    // The type shown, or last shown while hidden; 0 at start.
    virtual int32_t displayingVideoType() const { return m_displayingVideoType; }
    virtual bool isFloatingVideoVisible() const { return m_isFloatingVideoVisible; }
    virtual bool isInFloatingModeNow() const;
    const std::shared_ptr<VPFloatVideoPListWindow>& floatingVideoWindow() const { return m_floatingVideoWindow; }
    std::shared_ptr<VPFloatVideoPanel> userList() const { return m_userList.lock(); }
    std::shared_ptr<VPUserListVideosMgr> videoMgr() const { return m_videoMgr.lock(); }

    // ---- Showing and hiding ----
    // Shows the floating window as `type` (see displayingVideoType), or the
    // type the meeting allows in its place; with `resetOrigin` at its first
    // place.
    virtual void showWindowType(int32_t type, bool resetOrigin);
    virtual void recoverCurrentWindow();
    virtual void hideCurrentWindow();
    virtual void startFloatingVideos();
    virtual void updateFloatingModeStatus();
    virtual void updateCurrentWindowStyle();
    virtual bool shouldEnterFloatingMode() const;
    // The talking line in place of any video (meetings without video).
    virtual bool needShowTalkingView() const;
    virtual void showMinimalWindow(bool resetOrigin);
    virtual void showUserListWindow(bool resetOrigin);
    virtual void startShowingVideoList() { startFloatingVideos(); }
    virtual void stopShowingVideoList() { hideCurrentWindow(); }

    // ---- Meeting events (from the strip's videos manager) ----
    virtual void switch2Sharing(bool sharing, bool sending);
    virtual void onSharingStopped(bool fromSending);
    virtual void windowDidEnterFullScreen();
    virtual void windowDidExitFullScreen();
    virtual void onSwitchIsShowedWithSplitView(bool show);
    virtual void onSwitchShowVideoWhenSharing(bool show);
    virtual void onUserUpdated();
    virtual void onSwitchProjectorMode() { updateFloatingModeStatus(); }
    virtual void onSwitch2WallView(bool wallView);
    virtual void onSharingOnlyVideoUpdated();
    virtual void activeSpeakerChanged();
    virtual void activeVideoChanged();
    // These leave the windows as they are.
    virtual void relayoutUI() { }
    virtual void unifyWindowPositionsBeforeHiding() { }
    virtual void onSwitchMeeting2ShareOnly(bool /*shareOnly*/) { }
    virtual void onShareOnlyStarted() { }
    virtual void onShareOnlyEnded() { }
    virtual void markFloatingWindowDragged() { }

    // ---- The strip in the window ----
    virtual void floatUserList();
    virtual void restoreUserList();
    virtual bool isUserListFloating() const;
    virtual bool isVerticalUserList() const;
    virtual int32_t getVideoUserListCustomizedType() const;
    virtual void dockUserListWindow(const ui::Rect& rect);

    // ---- The control bar: each sets the window's mode and the type directly ----
    virtual void onFloatingToggleMinimize();
    virtual void onFloatingToggleSingle();
    virtual void onFloatingToggleSingleSmall();
    virtual void onFloatingToggleSingleLarge();
    virtual void onFloatingToggleUserList();
    // The strip's previous and next page.
    virtual void onFloatingToggleLeft();
    virtual void onFloatingToggleRight();

    // ---- Type switches asked by the strip and the pin manager ----
    virtual void switchSingle2Minimal() { showWindowType(kVMFloatingVideoTypeMinimal, false); }
    virtual void switchUserList2Minimal() { showWindowType(kVMFloatingVideoTypeMinimal, false); }
    virtual void switchSingle2UserList() { showWindowType(kVMFloatingVideoTypeUserList, false); }

    // ---- Tiles ----
    virtual void userRaiseHandById(uint32_t userId);
    virtual void userLowerHandById(uint32_t userId);
    virtual void lowerAllUsersHand();
    virtual void updateKubiStatusWithUserId(uint32_t userId);
    virtual void updateVideoWithId(uint32_t userId, int32_t type);
    virtual void forceUpdateAllVideos();
    virtual void destroyAllRenders();

    // ---- The recording layout ----
    // The floating window's blocks; empty where recordingBlocks has none.
    virtual std::vector<VMRecordBlockInfo> getVideosArrayForRecording() const;
    // The blocks, or nothing (nil) for the minimal type and for a hidden
    // single or list window.
    virtual std::optional<std::vector<VMRecordBlockInfo>> recordingBlocks() const;

protected:
    VMFloatingVideoMgr() = default;
    // The second step of making the manager: keeps both and makes the window.
    void initMgr(const std::shared_ptr<VPFloatVideoPanel>& userList, const std::shared_ptr<VPUserListVideosMgr>& videoMgr);
    // The floating window at `frame` for the strip manager; tests make a
    // recording one.
    virtual std::shared_ptr<VPFloatVideoPListWindow> makeFloatingWindow(const ui::Rect& frame,
                                                                        const std::shared_ptr<VPUserListVideosMgr>& videoMgr);

private:
    int32_t realTypeFor(int32_t type) const;
    void showRealType(int32_t type, bool resetOrigin);
    void showSingleWindow(int32_t type, bool resetOrigin);
    void toggleWindowMode(int32_t mode, int32_t type);
    void askRecordingLayout() const;
    bool singleViewShows(uint32_t userId) const;
    std::vector<VMRecordBlockInfo> singleVideoBlocks() const;
    std::vector<VMRecordBlockInfo> userListBlocks() const;
    double screenHeight() const;

    int32_t m_displayingVideoType { kVMFloatingVideoTypeNone };
    bool m_isFloatingVideoVisible { false };
    std::shared_ptr<VPFloatVideoPListWindow> m_floatingVideoWindow;
    std::weak_ptr<VPFloatVideoPanel> m_userList;
    std::weak_ptr<VPUserListVideosMgr> m_videoMgr;
};
