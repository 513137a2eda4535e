#pragma once

#include <cstdint>

#include "base/Object.h"
#include "ui/Geometry.h"

class IQorShareAPI;
class VPConfSharingView;

// What a received share's render view says to the share interface: the
// subscription of the view to a user's share, the view mode, the frame-rate
// level, the view's size and the visible part of the content; and whether
// the view shows the content or the starting-to-view page. Once the content
// shows it applies the settings that put the window in full screen or
// maximise it. The view owns it; it keeps the view without owning it.
class VPConfSharingRender : public base::Object {
public:
    explicit VPConfSharingRender(VPConfSharingView* view) : m_view(view) { }

    uint32_t userID() const { return m_userID; }
    void setUserID(uint32_t userId);
    void removeUser();
    bool everShownSharingContent() const { return m_everShownSharingContent; }
    void setEverShownSharingContent(bool shown) { m_everShownSharingContent = shown; }
    // The source a subscription names: 1 when the share interface asks for
    // source one, else `userId`.
    static uint32_t subscriptionSource(IQorShareAPI& share, uint32_t userId);

    void showSharingRender(bool show);
    void onUserReceivingStatusChanged(uint32_t userId);
    void showRenderView();
    void showWaitingInformation();

    void setViewMode(int32_t mode1, int32_t mode2);
    void setShareViewFrameRate(uint8_t level);
    void onViewSizeChanged(const ui::Rect& rect);
    void onSharingWindowZooming(const ui::Rect& visibleRect);
    void destroyRender();
    void cleanUp();

private:
    // Content state of the current user's share; false when the share
    // interface, the user or the source is missing.
    bool contentState(int32_t* state) const;

    VPConfSharingView* m_view { nullptr };
    uint32_t m_userID { 0 };
    bool m_everShownSharingContent { false };
};
