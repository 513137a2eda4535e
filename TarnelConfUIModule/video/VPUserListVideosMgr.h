#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/VMRecordBlockInfo.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "video/pagination/VPConfVideoPaginationSinkProtocol.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

class VMFloatingVideoMgr;
class VPConfVideoPaginationWrapper;
class VPFloatVideoPanel;

// The model behind the meeting window's strip of thumbnail videos: which
// participants it shows and in which pages, which tile is marked as the
// active speaker and which one the user selected, whether the strip lives in
// the meeting window, the second window or the floating window, and the
// recording layout's blocks of the visible tiles. The strip view draws; the
// floating video manager runs the floating windows.
//
// The operations are virtual so that tests can put a stand-in in its place.
class VPUserListVideosMgr : public base::Object, public VPUserListVideosMgrProtocol, public VPConfVideoPaginationSinkProtocol {
public:
    static std::shared_ptr<VPUserListVideosMgr> create();
    ~VPUserListVideosMgr() override;

    virtual void createVideos();
    virtual void cleanUp();
    // The strip view.
    virtual std::shared_ptr<VPFloatVideoPanel> userList() const { return m_userList; }
    virtual std::shared_ptr<VMFloatingVideoMgr> floatingVideoMgr() const { return m_floatingVideoMgr; }
    void setFloatingVideoMgr(std::shared_ptr<VMFloatingVideoMgr> manager) { m_floatingVideoMgr = std::move(manager); }
    // The floating video window's bar stays shown (YES) or hides by itself;
    // nothing without the window.
    void updateFloatingWindowBarShowing(bool show);
    // The last tile's frame in the strip view; zero without the view.
    virtual ui::Rect getLastVideoRect() const;

    // ---- Pages ----
    virtual void updateVideoUsers();
    virtual void toggleNoVideoUsers() { updateVideoUsers(); }
    virtual void updateFloatVideoUser() { onUserUpdated(); }
    std::vector<uint32_t> getDisplayingUserIDs() const override;
    std::vector<uint32_t> getTotalUsersIDs() const;
    bool isFirstPage() const override;
    bool isLastPage() const;
    bool needScrollPageLeft() const override;
    bool needScrollPageRight() const override;
    void scrollLeft() override;
    void scrollRight() override;
    bool setMaxCountPerPage(int32_t count) override;
    void onUserUpdated() override;
    void onPageCountIndexChanged() override { }
    void onPageSizeChanged() override;

    // ---- Active speaker and selection ----
    int32_t activeVideoForUserList() const { return m_activeVideoForUserList; }
    uint32_t getSelectedUserID() const override { return m_selectedUserID; }
    void setSelectedByID(uint32_t userId, bool selected) override;
    bool isSelectedByID(uint32_t userId) const;
    void cleanSelectedUser() override { setSelectedByID(m_selectedUserID, false); }
    virtual void cancelPinnedVideo() { cleanSelectedUser(); }
    bool needSetActiveOnUserList() const;
    void resetActiveIDOnUserList();
    void clearActiveIDOnUserList();
    void updateUserListItemSelectableStatus();
    void updateSelectedUserExistingStatus();
    virtual bool isVideoItemSelectable() const;

    // ---- Where the strip lives ----
    void updateUserListStyle();
    void floatUserList();
    void restoreUserList();
    void restoreUserListToAuxWindow();
    void updateVideoListFixedStatus();
    void updateMainWindowVideoList();
    virtual void updateVideoListStatus();
    virtual void relayoutUI();
    virtual void startShowingVideoList();
    virtual void stopShowingVideoList();
    virtual void lockThumbnailVideosOnMainWindow();
    virtual void unlockThumbnailVideosOnMainWindow();
    virtual void windowDidEnterFullScreen();
    virtual void windowDidExitFullScreen();
    virtual ui::Size getThumbViewCurrentSingleVideoSize() const;
    virtual ui::Rect getThumbViewCurrentRect() const;
    virtual void windowDidMove();
    virtual void windowWillResize(const ui::WindowRef& window, ui::Size size);
    virtual void windowDidResize();
    virtual void setActiveSpeakerName() { }

    // ---- Meeting events ----
    virtual void onConfReady() { updateMainWindowVideoList(); }
    // From the notification hub, after users' video states changed.
    virtual void updateMigratingStatus();
    void onConfUserLeft();
    void onActiveVideoForUserList(int32_t userId);
    void updateImageOnVideo(uint32_t userId);
    virtual void switch2Sharing(bool sharing, int32_t status);
    virtual void onSwitchIsShowedWithSplitView(bool show);
    virtual void onSwitchShowVideoWhenSharing(bool show);
    virtual void onSwitch2WallView(bool wallView);
    void switch2WallViewOnWindowMode(bool wallView);
    virtual void onSharingStopped(bool fromSending);
    virtual void onSharingOnlyVideoUpdated();
    virtual void onSwitchMeeting2ShareOnly(bool shareOnly);
    virtual void onSwitchProjectorMode();
    virtual void userRaiseHandById(uint32_t userId);
    virtual void userLowerHandById(uint32_t userId);
    virtual void lowerAllUsersHand();
    virtual void updateKubiStatusWithUserId(uint32_t userId);

    // ---- Floating video, passed to the floating video manager ----
    virtual void dockUserListWindow(const ui::Rect& rect);
    virtual void forceUpdateAllVideos();
    virtual void updateVideoWithId(uint32_t userId, int32_t type);
    virtual void destroyAllRenders();
    bool isUserListFloating() const;
    bool isVerticalUserList() const override;
    uint32_t getFloatSingleVideoID() const override;

    // ---- The recording layout ----
    virtual std::vector<VMRecordBlockInfo> getVideosArrayForRecording() const;

    // What the floating video window asks (VPFloatVideoPListWindow).
    std::shared_ptr<VMFloatingVideoMgr> getControlBarDelegate() const override { return m_floatingVideoMgr; }
    void markFloatingWindowDragged() override { }

protected:
    VPUserListVideosMgr() = default;
    // The second step of making the manager: its pager and its observers.
    void initManager();

private:
    std::vector<uint32_t> currentVideoUserList() const;
    std::vector<uint32_t> filterDisplayingUserIDs(std::vector<uint32_t> ids) const;
    void moveUserListTo(const ui::ViewRef& target, bool aboveSpeaker, const ui::ViewRef& speaker);
    template <class Action>
    void forEachShownTile(uint32_t userId, Action action) const;

    std::shared_ptr<VPConfVideoPaginationWrapper> m_paginationWrapper;
    std::shared_ptr<VPFloatVideoPanel> m_userList;
    std::shared_ptr<VMFloatingVideoMgr> m_floatingVideoMgr;
    uint32_t m_selectedUserID { 0 };
    int32_t m_activeVideoForUserList { 0 };
    bool m_userListIsHiddenByShowVideoWhenSharing { false };
    base::Subscriptions m_subscriptions;
};
