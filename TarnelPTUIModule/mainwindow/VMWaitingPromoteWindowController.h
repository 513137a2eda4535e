#pragma once

#include <memory>

#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/WindowController.h"

// The rounded card a webinar attendee sees while the host promotes them to
// panelist or changes them back to attendee: what happens, a turning image
// and "Rejoining...". The module root makes one and keeps it.
class VMWaitingPromoteWindowController : public ui::WindowController {
public:
    static constexpr const char* kRotateAnimationKey = "rotate";
    static constexpr double kIndicatorCentreY = 100;

    static std::shared_ptr<VMWaitingPromoteWindowController> create();

    // Centres and shows the window with the text for the change and starts the turning.
    virtual void showWaitingUIWithPromote(bool promote);
    virtual void close() { ui::WindowController::close(); }

    const ui::TextFieldRef& textField() const { return m_textField; }
    const ui::ImageViewRef& progressIndicator() const { return m_progressIndicator; }
    const ui::TextFieldRef& rejoinTextField() const { return m_rejoinTextField; }

protected:
    VMWaitingPromoteWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void startRotation();

    ui::TextFieldRef m_textField;
    ui::ImageViewRef m_progressIndicator;
    ui::TextFieldRef m_rejoinTextField;
};

// The card's background: the window background colour as a rectangle with
// corners of radius 6 (the window itself is clear).
class VMWaitingPromoteBgView : public ui::View {
public:
    static std::shared_ptr<VMWaitingPromoteBgView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};
