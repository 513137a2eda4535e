#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMTrackingView.h"
#include "audio/captions/CaptionMouseDelegate.h"
#include "ui/LayoutManager.h"
#include "ui/ScrollView.h"
#include "ui/TextView.h"

// The caption viewer's content: a rounded black panel at 80 % opacity that
// tells its delegate when the mouse enters and leaves it.
class VPCCRecvView : public VMTrackingView {
public:
    static std::shared_ptr<VPCCRecvView> create(const ui::Rect& frame = {});

    std::shared_ptr<CaptionMouseDelegate> trackingDelegate() const { return m_delegate.lock(); }
    void setTrackingDelegate(const std::shared_ptr<CaptionMouseDelegate>& delegate) { m_delegate = delegate; }
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp() { m_delegate.reset(); }

protected:
    explicit VPCCRecvView(const ui::Rect& frame) : VMTrackingView(frame) { }

private:
    std::weak_ptr<CaptionMouseDelegate> m_delegate;
};

// The viewer's scroll view: scroll-wheel events are dropped while scrolling
// is disabled, and each scroll has the window recompute its shadow.
class VPCCScrollView : public ui::ScrollView {
public:
    static std::shared_ptr<VPCCScrollView> create(const ui::Rect& frame = {});

    bool scrollingDisabled() const { return m_scrollingDisabled; }
    void setScrollingDisabled(bool disabled) { m_scrollingDisabled = disabled; }
    void scrollWheel(const ui::Event& event) override;
    void reflectScrolledClipView(ui::ClipView& clipView) override;

protected:
    explicit VPCCScrollView(const ui::Rect& frame) : ui::ScrollView(frame) { }

private:
    bool m_scrollingDisabled { false };
};

// The latest caption line: a press on it is a press on the window behind it.
class VPMouseEvtTextView : public ui::TextView {
public:
    static std::shared_ptr<VPMouseEvtTextView> create(const ui::Rect& frame = {});
    void mouseDown(const ui::Event& event) override;

protected:
    explicit VPMouseEvtTextView(const ui::Rect& frame) : ui::TextView(frame) { }
};

// Paints every text background (the selection too) white, whatever colour
// it is asked for, so selected captions read dark on white.
class VMLayoutManager : public ui::LayoutManager {
public:
    static std::shared_ptr<VMLayoutManager> create();
    void fillBackgroundRectArray(const std::vector<ui::Rect>& rects, base::Range characterRange,
                                 const ui::ColorRef& color) override;

protected:
    VMLayoutManager() = default;
};

// The viewer's history button: a chevron only, pointing down to show the
// history (extend mode) and up to hide it.
class VMCCExtendBtn : public VMButton {
public:
    static std::shared_ptr<VMCCExtendBtn> create(const ui::Rect& frame = {});

    bool isExtendMode() const { return m_isExtendMode; }
    void update2ExtendMode(bool extend);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMCCExtendBtn(const ui::Rect& frame) : VMButton(frame) { }

private:
    bool m_isExtendMode { true };
};
