#pragma once

#include <memory>

#include "core/VPConfView.h"

class VMAuxWindowMainViewController;
class VMButton;

// The second window's content view (flipped): a dark background under the
// speaker, share and gallery views, with a full-screen (or maximise) button
// at the top right and, left of it, a gallery/speaker switch that shows
// while the local user sends a share and someone else sends video.
class VMAuxWindowMainView : public VPConfView {
public:
    static constexpr int kFullscreenButtonTag = 101;
    static constexpr int kGalleryViewButtonTag = 103;

    static std::shared_ptr<VMAuxWindowMainView> create(const std::shared_ptr<VMAuxWindowMainViewController>& controller,
                                                       const ui::Rect& frame);
    // The look the second window's overlay buttons share.
    static void applyCommonLook(VMButton& button);

    void onConfReady();
    void relayoutUI() override;
    ui::Rect getFullscreenButtonRect() const;
    ui::Rect getGalleryViewButtonRect() const;
    void updateButtonFullscreen();
    void updateButtonGalleryView();
    void onSwitchFullscreen();
    void onSwitchGalleyView();
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VPConfView::VPConfView;

private:
    std::shared_ptr<VMButton> addOverlayButton(int tag, const char* image, const std::string& toolTip, void (VMAuxWindowMainView::*action)(),
                                               const char* selector);
    std::shared_ptr<VMButton> buttonWithTag(int tag);
};
