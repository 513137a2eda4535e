#pragma once

#include <memory>

#include "VCommonUI/VMTrackingBaseView.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/Image.h"

class VPHUDWindowController;

// A pop-up's content: the three-part background, drawn at `fadeValue`
// (lighter while hovered), and the close button, shown while hovered. A
// mouse-up inside it is a click on the pop-up.
class VPHUDWindowView : public VMTrackingBaseView {
public:
    static constexpr double kBackgroundInset = 10;
    static constexpr float kHoveredAlpha = 0.6f;

    static std::shared_ptr<VPHUDWindowView> create(const ui::Rect& frame);

    // Loads the background pieces and the close button's image; 0.8 to start.
    void awakeFromNib();
    void fadeOutView(float value);
    float fadeValue() const { return m_fadeValue; }
    void clickView();
    void cleanup() override;

    void setWindowController(const std::weak_ptr<VPHUDWindowController>& controller) { m_windowController = controller; }
    void setCloseButton(const ui::ButtonRef& button) { m_closeButton = button; }
    void setHovered(bool hovered) override;
    void mouseUp(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

    const ui::ImageRef& backgroundImageLeft() const { return m_backgroundImageLeft; }
    const ui::ImageRef& backgroundImageMiddle() const { return m_backgroundImageMiddle; }
    const ui::ImageRef& backgroundImageRight() const { return m_backgroundImageRight; }

protected:
    explicit VPHUDWindowView(const ui::Rect& frame)
        : VMTrackingBaseView(frame)
    {
    }

private:
    std::weak_ptr<VPHUDWindowController> m_windowController;
    ui::ButtonRef m_closeButton;
    ui::ImageRef m_backgroundImage;
    ui::ImageRef m_backgroundImageLeft;
    ui::ImageRef m_backgroundImageMiddle;
    ui::ImageRef m_backgroundImageRight;
    float m_fadeValue { 0 };
};
