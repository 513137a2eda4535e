#pragma once

#include <memory>

#include "VCommonUI/VMTrackingView.h"
#include "audio/captions/CaptionMouseDelegate.h"
#include "ui/Color.h"

// The caption area of the typing window: white, with a rounded notice box
// along its top in the notice's colours, and mouse entry and exit told to
// its delegate.
class VPCloseCaptionView : public VMTrackingView {
public:
    static std::shared_ptr<VPCloseCaptionView> create(const ui::Rect& frame = {});

    bool isShowNotification() const { return m_isShowNotification; }
    void setIsShowNotification(bool show) { m_isShowNotification = show; }
    const ui::ColorRef& notiFillColor() const { return m_notiFillColor; }
    void setNotiFillColor(ui::ColorRef color) { m_notiFillColor = std::move(color); }
    const ui::ColorRef& notiBorderColor() const { return m_notiBorderColor; }
    void setNotiBorderColor(ui::ColorRef color) { m_notiBorderColor = std::move(color); }
    std::shared_ptr<CaptionMouseDelegate> trackingDelegate() const { return m_delegate.lock(); }
    void setTrackingDelegate(const std::shared_ptr<CaptionMouseDelegate>& delegate) { m_delegate = delegate; }

    // The notice box: (5, height - 30, width - 10, 25).
    ui::Rect noticeBoxRect() const;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp() { m_delegate.reset(); }

protected:
    explicit VPCloseCaptionView(const ui::Rect& frame);

private:
    bool m_isShowNotification { false };
    ui::ColorRef m_notiFillColor;
    ui::ColorRef m_notiBorderColor;
    std::weak_ptr<CaptionMouseDelegate> m_delegate;
};
