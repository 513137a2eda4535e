#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VPTrackingButton.h"
#include "ui/Geometry.h"

class VMButton;

// The indicator strip's view of the own recording: a blinking record icon,
// "Recording..." or the paused text, and the pause/resume and stop buttons,
// which show while the toolbar shows or the pointer is over the view. It
// keeps no state of its own: every updateUI reads the recording manager.
class VMRecordingView : public VPTrackingButton {
public:
    static constexpr long kImageTag = 75;
    static constexpr long kLabelTag = 76;
    static constexpr long kPauseButtonTag = 77;
    static constexpr long kStopButtonTag = 78;

    static std::shared_ptr<VMRecordingView> create(const ui::Rect& frame);

    // Texts, images and which buttons show.
    virtual void updateUI();
    // The strip's blink timer alternates the record images.
    virtual void setRecordImage(const std::string& imageName);
    // The toolbar showed or hid.
    virtual void showActionBtn();
    virtual void hideActionBtn();
    double getNeededWidth();
    void relayout();
    void onPauseResumeButtonClicked();
    void onStopButtonClicked();
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void cleanUp() override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMRecordingView(const ui::Rect& frame);

private:
    void initSubviews();
    std::shared_ptr<VMButton> makeActionButton(double x, long tag, const char* image);
    void showButtonsAsAllowed();
    void hideButtons();
    std::shared_ptr<VMButton> button(long tag);
    bool isShown(long tag);
};
