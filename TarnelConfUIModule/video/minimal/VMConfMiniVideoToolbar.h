#pragma once

#include <memory>

#include "core/VPConfView.h"

class VMMouseDownCanMoveWindowButton;

// The minimal panel's control strip: collapse or expand, mute or unmute,
// start or stop video and exit, each 60 pt wide, on a 70 % black background
// outside compact mode. Its buttons send their actions to its controller.
class VMConfMiniVideoToolbar : public VPConfView {
public:
    enum Tag : long { kSwitchUITag = 101, kAudioTag = 102, kVideoTag = 103, kExitTag = 104 };

    static std::shared_ptr<VMConfMiniVideoToolbar> create(const std::shared_ptr<base::Object>& controller,
                                                          const ui::Rect& frame);

    bool drawBackground() const { return m_drawBackground; }
    std::shared_ptr<VMMouseDownCanMoveWindowButton> buttonWithTag(long tag);
    void drawRect(const ui::Rect& dirtyRect) override;

    void updateButtons2CompactMode(bool compact);
    void updateButtonSwitchUI(bool compact);
    void updateButtonAudio();
    void updateButtonVideo();
    void updateButtonExitMinimal();
    void showControlButtons(bool show);
    void showButtonWithTag(long tag, bool show);

protected:
    using VPConfView::VPConfView;

private:
    void addToolbarButtons();
    void addButton(long tag, double x, const char* image, const char* toolTip);
    void setButtonLook(long tag, const char* image, const char* toolTip);

    bool m_drawBackground { false };
};
