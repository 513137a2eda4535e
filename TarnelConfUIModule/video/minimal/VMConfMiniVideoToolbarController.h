#pragma once

#include <memory>

#include "core/VPViewController.h"
#include "ui/Geometry.h"

class VMConfActiveSpeakerTipView;
class VMConfMinimalVideoMgr;
class VMConfMiniVideoToolbar;

// The minimal panel's mini toolbar: its strip of buttons, which it sends on to
// the audio and video managers, the minimal-mode manager (its sink) and the
// meeting window's manager, and the "Talking: " line that replaces the
// buttons in compact mode while the pointer is outside the panel.
class VMConfMiniVideoToolbarController : public VPViewController {
public:
    static ui::Size getBaseViewSize() { return { 242, 40 }; }

    static std::shared_ptr<VMConfMiniVideoToolbarController> create(const ui::ViewRef& parentView,
                                                                    const std::shared_ptr<VMConfMinimalVideoMgr>& sink);

    std::shared_ptr<VMConfMiniVideoToolbar> toolbarView() const;
    const std::shared_ptr<VMConfActiveSpeakerTipView>& speakerLine() const { return m_speakerLine; }
    ui::Rect getActiveSpeakerNameRect() const;

    void showMinibar();
    void hideMinibar();
    void onSwitchUILayout();
    void onMuteAudio();
    void onMuteVideo();
    void onExitMinimalMode();
    void updateAudio();
    void updateVideo();
    void updateSpeakerName();
    void updateStyle2CompactMode(bool compact) { updateButtons2CompactMode(compact); }
    void updateButtons2CompactMode(bool compact);
    void setIsCompactTracking(bool inside);
    void showControlUIStyle();
    void showActiveSpeakerStyle();
    void showActiveSpeakerIndicator(bool show);
    void updateToolbarButtons();
    bool isCompactMode() const;
    void relayoutUI() override { }
    void cleanUp() override;

protected:
    VMConfMiniVideoToolbarController() = default;

private:
    void createSelfView(const ui::ViewRef& parentView);
    void createActiveSpeakerIndicator();

    std::weak_ptr<VMConfMinimalVideoMgr> m_sink;
    std::shared_ptr<VMConfActiveSpeakerTipView> m_speakerLine;
};
