#pragma once

#include <memory>
#include <string>

#include "toolbar/buttons/VMToolbarButton.h"

// The toolbar's record button. While a recording runs it splits into a left
// half (pause or resume) and a right half (stop), each with its own images,
// its own hover and pressed look and its own tooltip, shown through the
// shared tooltip manager as the pointer enters the half. Not recording, it
// is an ordinary toolbar button.
class VMToolbarRecordButton : public VMToolbarButton {
public:
    static std::shared_ptr<VMToolbarRecordButton> create(const ui::Rect& frame = {});
    ~VMToolbarRecordButton() override;

    ui::ImageRef pauseResumeNormalImage() const { return m_pauseResumeNormalImage; }
    void setPauseResumeNormalImage(ui::ImageRef image) { m_pauseResumeNormalImage = std::move(image); }
    ui::ImageRef pauseResumeHoverImage() const { return m_pauseResumeHoverImage; }
    void setPauseResumeHoverImage(ui::ImageRef image) { m_pauseResumeHoverImage = std::move(image); }
    ui::ImageRef pauseResumePressImage() const { return m_pauseResumePressImage; }
    void setPauseResumePressImage(ui::ImageRef image) { m_pauseResumePressImage = std::move(image); }
    ui::ImageRef stopNormalImage() const { return m_stopNormalImage; }
    void setStopNormalImage(ui::ImageRef image) { m_stopNormalImage = std::move(image); }
    ui::ImageRef stopHoverImage() const { return m_stopHoverImage; }
    void setStopHoverImage(ui::ImageRef image) { m_stopHoverImage = std::move(image); }
    ui::ImageRef stopPressImage() const { return m_stopPressImage; }
    void setStopPressImage(ui::ImageRef image) { m_stopPressImage = std::move(image); }

    // Whether to draw the split look. Setting it does not redraw: whoever
    // switches it redraws the button.
    bool isRecording() const { return m_isRecording; }
    void setIsRecording(bool recording) { m_isRecording = recording; }
    bool isMouseInLeftPart() const { return m_isMouseInLeftPart; }
    bool isMouseInRightPart() const { return m_isMouseInRightPart; }

    const std::string& leftBtnCustomTooltip() const { return m_leftBtnCustomTooltip; }
    void setLeftBtnCustomTooltip(std::string tooltip);
    const std::string& rightBtnCustomTooltip() const { return m_rightBtnCustomTooltip; }
    void setRightBtnCustomTooltip(std::string tooltip);

    // Closes the half tooltip (when the button has one) and forgets which
    // half the pointer was in.
    void reset();

    ui::ImageRef getDisplayPauseResumeRecordImage() const;
    ui::ImageRef getDisplayStopRecordImage() const;

    void updateTrackingAreas() override;
    void mouseExited(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    // While hovered or pressed: the button's background colour over the whole
    // button (when it has one), then the half under the pointer in the
    // pressed grey or the state's background colour.
    void drawSeperateBackground();

protected:
    explicit VMToolbarRecordButton(const ui::Rect& frame) : VMToolbarButton(frame) { }

private:
    // The halves in screen coordinates, and in the button's bounds.
    ui::Rect leftPartInScreen() const;
    ui::Rect rightPartInScreen() const;
    ui::Rect leftPartInBounds() const;
    ui::Rect rightPartInBounds() const;
    static bool pointerIn(const ui::Rect& screenRect);
    // Records whether the pointer is in a half; on entering, shows its tooltip.
    void trackPart(bool inside, bool& flag, const std::string& tooltip);

    ui::ImageRef m_pauseResumeNormalImage;
    ui::ImageRef m_pauseResumeHoverImage;
    ui::ImageRef m_pauseResumePressImage;
    ui::ImageRef m_stopNormalImage;
    ui::ImageRef m_stopHoverImage;
    ui::ImageRef m_stopPressImage;
    bool m_isRecording { false };
    bool m_isMouseInLeftPart { false };
    bool m_isMouseInRightPart { false };
    std::string m_leftBtnCustomTooltip;
    std::string m_rightBtnCustomTooltip;
};
