#pragma once

#include <memory>

#include "ui/View.h"

class VMComImageButton;

// The small bar at the top right of the meeting window's video: show self
// view (102), speaker or gallery view (101), full screen (103) and the swap of
// a received share with the video (104). It draws nothing itself; the visible
// buttons sit right-aligned with 2-point gaps, full screen rightmost.
class VMConfTopbarView : public ui::View {
public:
    static constexpr long kShowSelfViewTag = 102;
    static constexpr long kWallViewTag = 101;
    static constexpr long kFullscreenTag = 103;
    static constexpr long kVideoWhenSharingTag = 104;

    static std::shared_ptr<VMConfTopbarView> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override { (void)dirtyRect; }
    void showTopbar();
    void hideTopbar();
    void updateUI();
    void onUserUpdated() { updateUI(); }
    void onConfReady() { updateUI(); }
    void onSwitchWallViewMode() { updateUI(); }
    ui::WindowRef getCurrentWindow() const { return window(); }
    // The frame of the leftmost visible button (full screen's when none is
    // further left); the zero rectangle without buttons.
    ui::Rect getLeftViewRect();
    void cleanup();

    // Button actions.
    void onSwitchShowMyselfView(ui::Control& sender);
    void onSwitchWallView(ui::Control& sender);
    void onSwitchFullscreen(ui::Control& sender);
    void onSwitchShowVideoWhenSharing(ui::Control& sender);

    // Steps of updateUI.
    void resetViewSize();
    void updateButtonShowSelfView();
    void updateButtonWallView();
    void updateButtonFullscreen();
    void updateButtonShowVideoWhenSharing();
    void resetControlSizeToFit();
    void relayout();

protected:
    explicit VMConfTopbarView(const ui::Rect& frame);

private:
    void addTopbarButtons();
    std::shared_ptr<VMComImageButton> topbarButton(long tag);
};
