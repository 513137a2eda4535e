#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/BitmapImageRep.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

class IQorConfMgrAPI;
class IQorUser;
class IQorVideoAPI;
class VPConfVideoViewItem;

// Binds one participant's video to one on-screen view and decorates it: the
// business layer's video interface draws the pixels; the render decides who
// goes into the view, asks the interface to show, hide, resize and forget
// the video there, blends the avatar over it when the user sends no video,
// and fills the view's information strip (quality, muted microphone, name).
// Render types: 0 the active-speaker view, 2 a tile, 3 the floating window.
class VPConfVideoRender : public base::Object {
public:
    static constexpr int32_t kActiveRender = 0;
    static constexpr int32_t kTileRender = 2;
    static constexpr int32_t kFloatingRender = 3;
    static constexpr int32_t kAvatarSlot = 1;
    static constexpr int32_t kPictureRecordLength = 32;
    static constexpr double kUserInfoHideDelay = 5.0;

    // The view is held weakly: it owns the render.
    static std::shared_ptr<VPConfVideoRender> create(const std::shared_ptr<VPConfVideoViewItem>& view, int32_t renderType);

    // ---- Binding ----
    uint32_t userID() const { return m_userID; }
    void setUserID(uint32_t userId);
    int32_t renderType() const { return m_renderTyper; }
    void setRenderType(int32_t type) { m_renderTyper = type; }
    std::shared_ptr<VPConfVideoViewItem> renderView() const { return m_renderView.lock(); }
    void removeUser();
    void removeAndCleanUser();
    void resetForRecycleUse();
    void destroyRender();
    void cleanUp();

    // ---- Video ----
    void startVideo(bool show, bool clearRender);
    void showPreview(bool preview);
    void updateRenderContainer(bool force);
    void updateRenderContent(bool force);
    void onVideoSizeChanged(const ui::Rect& rect);
    void notifySizeInfo(const ui::Rect& rect);
    void updateAspectMode(uint32_t userId);

    // ---- Decorations ----
    void displayUserInfo();
    void displayUserInfoAfterDelay();
    void displayUserInfoForRenderActiveView();
    void showRender() { drawAvatar(false); }
    void showAvatar() { drawAvatar(true); }
    void drawAvatar(bool show);
    void updateUserAvatar();
    void updateWithUserId(uint32_t userId);
    void updateWithType(int32_t code);
    void setMouseHoverd(bool hovered) { m_hovered = hovered; }
    bool hovered() const { return m_hovered; }
    void updateLockBtnVisible();
    bool needToShowUserNamePSO() const;

    // ---- Queries ----
    bool isActiveVideo() const { return m_renderTyper == kActiveRender; }
    bool isPreviewing() const { return m_isPreviewing; }
    bool videoIsShowing() const { return m_showingVideo; }
    int32_t viewPortType() const { return m_viewPortType; }
    int32_t getViewPortType() const;
    bool isSameToCurrentUser(uint32_t userId) const;
    bool isSelfVideo() const;
    static bool isFreewayUserIndex(uint32_t userId) { return userId == 1; }
    bool isUserMuted() const { return m_isUserMuted; }
    const ui::ImageRef& avatarImage() const { return m_avatarImage; }
    void setAvatarImage(ui::ImageRef image) { m_avatarImage = std::move(image); }
    bool showUserNameAtTop() const { return m_showUserNameAtTop; }
    void setShowUserNameAtTop(bool atTop) { m_showUserNameAtTop = atTop; }

    // The avatar's size in the view: its own, or scaled down to fit with its
    // proportions kept.
    ui::Size calculateAvatarSize() const;

protected:
    VPConfVideoRender() = default;

private:
    // As needToShowUserNamePSO, with the two settings the caller already read.
    bool needToShowUserName(bool alwaysShow, bool toolbarHidden) const;
    void subscribeVideoNow(uint32_t userId);
    // The "always show names" setting: while one subscription of a user runs
    // (it shows the user's information two or three times), read once and
    // kept; otherwise read at each question.
    bool alwaysShowUserName() const;
    static IQorConfMgrAPI* conf();
    static IQorVideoAPI* video();
    IQorUser* currentUser() const;
    void* viewHandle() const;
    int32_t viewHeight() const;
    int32_t viewWidth() const;

    void subscribeVideo(uint32_t userId);
    void showActiveVideo(bool clearRender);
    void showAttendeeVideo(bool clearRender);
    void showFloatingVideo(bool clearRender);
    void notifyRenderSize(const ui::Rect& rect);

    void drawAvatarContent();
    void updateAvatarImage();
    ui::ImageRef composedAvatar(IQorUser& user) const;
    std::string getStringPicPath(IQorUser& user) const;
    ui::BitmapImageRepRef getAvatarRep() const;
    void addPic(int32_t index, const void* data, int32_t length);
    void showNoAvatarUserName();
    void removeNoAvatarUserName();

    int32_t setUserVideoQuality(IQorUser& user);
    int32_t setUserMuted(bool muted, int32_t audioType, int32_t offset);
    void displaySpeakerName(int32_t offset, IQorUser& user);
    int32_t addImageInfo2InfoView(const ui::BitmapImageRepRef& picture, int32_t offset);
    void scheduleUserInfoHide();

    uint32_t m_userID { 0 };
    std::weak_ptr<VPConfVideoViewItem> m_renderView;
    int32_t m_renderTyper { kTileRender };
    ui::ImageRef m_avatarImage;
    bool m_showingVideo { false };
    int32_t m_viewPortType { 0 };
    bool m_isUserMuted { false };
    bool m_isPreviewing { false };
    bool m_hovered { false };
    bool m_showUserNameAtTop { false };
    // Set only while a subscription runs.
    std::optional<bool> m_alwaysShowUserName;
    // The one pending strip refresh.
    base::Subscriptions m_delayedUserInfo;
};
