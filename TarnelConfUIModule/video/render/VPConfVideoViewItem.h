#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/View.h"
#include "video/render/VMConfRenderAvatarView.h"
#include "video/render/VMConfRenderViewInfoTipProtocol.h"
#include "video/render/VMConfRenderViewInfoTipView.h"

class VPConfVideoRender;
class VPConfVideoViewItem;
using VPConfVideoViewItemRef = std::shared_ptr<VPConfVideoViewItem>;

// The view that holds one video: the video interface draws into its
// subviews, and the item owns the render that drives it, the information
// strip over the video and the panel that shows a name when there is no
// picture. Every place that shows a participant embeds one.
class VPConfVideoViewItem : public ui::View, public VMConfRenderViewInfoTipProtocol {
public:
    static VPConfVideoViewItemRef create(const ui::Rect& frame);
    static ui::Size getBaseViewSize() { return {}; }

    const std::shared_ptr<VPConfVideoRender>& render() const { return m_render; }
    const VMConfRenderViewInfoTipViewRef& infoView() const { return m_infoView; }
    const VMConfRenderAvatarViewRef& avatarView() const { return m_avatarView; }
    bool isActive() const { return m_isActive; }
    void setIsActive(bool active) { m_isActive = active; }
    bool activeChanged() const { return m_activeChanged; }
    void setActiveChanged(bool changed) { m_activeChanged = changed; }
    bool infoShowedBefore() const { return m_infoShowedBefore; }
    void setInfoShowedBefore(bool showed) { m_infoShowedBefore = showed; }

    void setFrame(const ui::Rect& frame) override;
    void drawRect(const ui::Rect& /*dirtyRect*/) override { }

    // ---- Forwarded to the render ----
    void setRenderType(int32_t type);
    void startVideo(bool show, bool clearRender);
    void showPreview(bool preview);
    void removeUser();
    void removeAndCleanUser();
    void destroyRender();
    uint32_t userID() const;
    void setUserID(uint32_t userId);
    void updateWithUserId(uint32_t userId);
    void updateWithType(int32_t code);
    void setMouseHoverd(bool hovered);
    bool isPreviewing() const;
    void updateAspectMode(uint32_t userId);
    void forceRenderUpdate();
    void refreshWaterMark() { }
    void setShowUserNameAtTop(bool atTop);

    // ---- The strip and the no-picture panel ----
    void addInfoItem(const VMConfRenderViewInfoTipItemRef& item) override;
    void drawAllInfos() override;
    void clearAllInfos() override;
    void updateInfoView();
    // A page arrow of the floating list lies over this much of the item's
    // left and lower edges: the name strip moves out from under it.
    void setInfoViewCover(double left, double bottom);
    void showAvatarView() override;
    void hideAvatarView() override;
    void setAvatarViewUserName(const std::string& name) override;

    void lockVideo();
    void unlockVideo();
    void resetVideoItem();
    // The owner calls it before releasing the item.
    void cleanUp();

protected:
    using ui::View::View;
    void createInfoView();
    void createRender();

private:
    std::shared_ptr<VPConfVideoRender> m_render;
    VMConfRenderViewInfoTipViewRef m_infoView;
    VMConfRenderAvatarViewRef m_avatarView;
    bool m_isActive { false };
    bool m_activeChanged { false };
    bool m_infoShowedBefore { false };
    double m_infoCoverLeft { 0 };
    double m_infoCoverBottom { 0 };
};
