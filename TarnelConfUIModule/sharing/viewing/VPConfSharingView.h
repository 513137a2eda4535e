#pragma once

#include <cstdint>
#include <memory>

#include "base/Value.h"
#include "ui/View.h"

class VMConfSharingWaterMarkView;
class VPConfSharingMainViewController;
class VPConfSharingRender;
class VPStartViewSharingIndicator;

// A view the renderer draws into that can hold its frames still (the render
// view passes lockVideo and unlockVideo to such subviews).
class VPVideoLocking {
public:
    virtual void lockVideo() = 0;
    virtual void unlockVideo() = 0;

protected:
    ~VPVideoLocking() = default;
};

// The view a received share is drawn in, handed to the share interface. It
// is flipped and draws nothing itself; every subview (the renderer's, the
// starting-to-view page, the watermark) covers its bounds. Its binder talks
// to the share interface; its controller owns it.
class VPConfSharingView : public ui::View {
public:
    static std::shared_ptr<VPConfSharingView> create(const ui::Rect& frame);
    ~VPConfSharingView() override;

    static ui::Size getBaseViewSize() { return { 880, 495 }; }

    bool isFlipped() const override { return true; }
    void setFrame(const ui::Rect& frame) override;
    void cleanUp();

    std::shared_ptr<VPConfSharingMainViewController> shareMgr() const { return m_shareMgr.lock(); }
    void setShareMgr(const std::shared_ptr<VPConfSharingMainViewController>& controller) { m_shareMgr = controller; }
    const std::shared_ptr<VPStartViewSharingIndicator>& waitingView() const { return m_waitingView; }
    const std::shared_ptr<VMConfSharingWaterMarkView>& waterMarkView() const { return m_waterMarkView; }
    VPConfSharingRender* render() const { return m_render.get(); }
    bool isRenderUsingRetina() const { return m_isRenderUsingRetina; }
    bool getIsRenderUsingRetina() const { return m_isRenderUsingRetina; }
    void setIsRenderUsingRetina(bool retina) { m_isRenderUsingRetina = retina; }

    // ---- Forwarded to the binder ----
    uint32_t userID() const;
    void setUserID(uint32_t userId);
    void removeUser();
    void onUserReceivingStatusChanged(uint32_t userId);
    void setShareViewFrameRate(uint8_t level);
    void onViewSizeChanged(const ui::Rect& rect);
    void onSharingWindowZooming(const ui::Rect& visibleRect);
    void destroyRender();
    void setShareViewMode1(int32_t mode1, int32_t mode2);
    void showSharingView(bool show);

    // ---- Page, window, watermark ----
    void startWaitingPage();
    void stopWaitingPage();
    void lockVideo();
    void unlockVideo();
    void enterFullScreen();
    void enterMaxWindow();
    void showWaterMarkView();
    void hideWaterMarkView();
    void updateWaterMarkRect();
    // From the renderer: passed to the controller.
    void receiveCommand(base::Array* command);

protected:
    explicit VPConfSharingView(const ui::Rect& frame);

private:
    void createRender();
    void createWaitingView();
    void updateOpenGLViewRect(const ui::Rect& rect);
    void fillWithSubviews(const ui::Rect& rect);
    // The meeting window or the second-monitor window this view is in; null otherwise.
    ui::WindowRef meetingWindow() const;

    std::unique_ptr<VPConfSharingRender> m_render;
    std::shared_ptr<VPStartViewSharingIndicator> m_waitingView;
    std::shared_ptr<VMConfSharingWaterMarkView> m_waterMarkView;
    std::weak_ptr<VPConfSharingMainViewController> m_shareMgr;
    bool m_isRenderUsingRetina { false };
};
