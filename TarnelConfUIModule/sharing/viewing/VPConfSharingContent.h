#pragma once

#include <memory>

#include "ui/View.h"

class VPConfSharingMainViewController;

// The document view of a received share's scroll view, lying over the render
// view: flipped, taking the keyboard without a focus ring, and telling the
// sharing hub when it does. Mouse and key events go on along the responder
// chain (the scroll view, then the controller's main view).
//
// Turning its events into remote control of the sharer's computer, and the
// input-method window for composed text, come with the remote-control input.
class VPConfSharingContent : public ui::View {
public:
    static std::shared_ptr<VPConfSharingContent> create(const ui::Rect& frame);
    ~VPConfSharingContent() override;

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    bool becomeFirstResponder() override;

    std::shared_ptr<VPConfSharingMainViewController> shareMgr() const { return m_shareMgr.lock(); }
    void setShareMgr(const std::shared_ptr<VPConfSharingMainViewController>& controller) { m_shareMgr = controller; }
    void cleanUp() { m_shareMgr.reset(); }

    ui::WindowRef getCurrentWindow() const { return window(); }
    // The level of the view's window (0 without one).
    int windowLevel() const;

protected:
    explicit VPConfSharingContent(const ui::Rect& frame);

private:
    std::weak_ptr<VPConfSharingMainViewController> m_shareMgr;
};
