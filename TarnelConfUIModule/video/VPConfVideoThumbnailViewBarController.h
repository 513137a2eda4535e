#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/VMRecordBlockInfo.h"
#include "core/VPViewController.h"
#include "ui/Geometry.h"

class VPConfVideoMainViewController;
class VPFloatVideoPanel;
class VPUserListVideosMgr;

// The meeting's one controller of the thumbnail strip (the row of small
// videos beside the active speaker, which can also float in its own window
// while sharing). It is a thin front of the strip's videos manager: it adds
// the embedding queries and the rule for showing the floating video window,
// and otherwise passes each call on.
//
// The queries are virtual so that window tests put a controller with chosen
// answers in the UI manager's place.
class VPConfVideoThumbnailViewBarController : public VPViewController {
public:
    // Made with `videosMgr` (none: the strip's manager, once it exists);
    // its strip view goes into the meeting window below the speaker view.
    static std::shared_ptr<VPConfVideoThumbnailViewBarController> create(std::shared_ptr<VPUserListVideosMgr> videosMgr = nullptr);

    // The strip of the fixed-size layout: 880 x 110.
    static ui::Size getBaseViewSize();
    // The vertical floating list: 244 x 602.
    static ui::Size getBaseViewSizeLarge();

    const std::shared_ptr<VPUserListVideosMgr>& videosMgr() const { return m_videosMgr; }
    std::shared_ptr<VPFloatVideoPanel> stripView() const;
    std::shared_ptr<VPConfVideoMainViewController> getMainViewController() const;

    // ---- Own rules ----
    void onSwitch2WallView(bool wallView);
    // The strip shows, framed, in the meeting window / the second-monitor window.
    virtual bool isEmbed2MainWnd() const;
    virtual bool isEmbed2AuxWnd() const;
    bool isListLayout() const;
    bool isThumbVideoOnMainWindow() const;
    // The last tile's frame, in the coordinates of the strip's superview.
    virtual ui::Rect getLastVideoRectInContentView() const;
    // Whether the floating video window should show.
    bool isFloatVideoShouldShow() const;
    void addToolbar() { }
    void removeToolbar() { }
    virtual void windowWillMove() { }

    // ---- The floating-video manager's answers ----
    void activeSpeakerChanged();
    bool isUserListFloating() const;
    int32_t getFloatingShowType() const;

    // ---- Passed on to the videos manager ----
    void relayoutUI() override;
    void switch2Sharing(bool sharing, int32_t status);
    void updateFloatVideoUser();
    void updateVideoUsers();
    void toggleNoVideoUsers();
    void cleanSelectedUser();
    void windowDidEnterFullScreen();
    void windowDidExitFullScreen();
    virtual void stopShowingVideoList();
    virtual void startShowingVideoList();
    bool isVideoItemSelectable() const;
    void cancelPinnedVideo();
    virtual void lockThumbnailVideosOnMainWindow();
    virtual void unlockThumbnailVideosOnMainWindow();
    void onSwitchMeeting2ShareOnly(bool shareOnly);
    void onSwitchIsShowedWithSplitView(bool split);
    void onSwitchShowVideoWhenSharing(bool showVideo);
    void onSharingStopped(bool stopped);
    void onConfReady();
    void onSharingOnlyVideoUpdated();
    void dockUserListWindow(const ui::Rect& rect);
    virtual void updateVideoListStatus();
    void onSwitchProjectorMode();
    void destroyAllRenders();
    void forceUpdateAllVideos();
    void updateVideoWithId(uint32_t userId, int32_t type);
    void userRaiseHandById(uint32_t userId);
    void userLowerHandById(uint32_t userId);
    virtual void lowerAllUsersHand();
    void updateKubiStatusWithUserId(uint32_t userId);
    std::vector<VMRecordBlockInfo> getVideosArrayForRecording() const;
    virtual ui::Size getThumbViewCurrentSingleVideoSize() const;
    virtual ui::Rect getThumbViewCurrentRect() const;
    virtual void windowDidMove();
    virtual void windowWillResize(const std::shared_ptr<ui::Window>& window, ui::Size size);
    virtual void windowDidResize();
    void updateFloatingSpeakerName();
    void onChangeConfWindowSize();

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    void cleanUp() override;

protected:
    VPConfVideoThumbnailViewBarController() = default;

private:
    void createMgr(std::shared_ptr<VPUserListVideosMgr> videosMgr);
    bool isEmbedIn(const std::shared_ptr<ui::Window>& window) const;

    std::shared_ptr<VPUserListVideosMgr> m_videosMgr;
};
