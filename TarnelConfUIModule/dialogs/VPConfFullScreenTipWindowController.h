#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Subscriptions.h"
#include "base/Timer.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class VPCloseButton;

// A dark banner over the meeting with one short message. An automatic tip
// fades out by itself 3.5 seconds after it shows; a manual-close tip stays
// near the top of the screen, below the previous one, with a close cross.
// A click on the banner or the cross starts the fade (ten 0.05-second steps),
// after which the toolbar's tips manager shows its next tip.
class VPConfFullScreenTipWindowController : public ui::WindowController {
public:
    static constexpr long kCloseButtonTag = 100;
    static constexpr double kFadeDelay = 3.5;
    static constexpr float kFadeInterval = 0.05f;

    static std::shared_ptr<VPConfFullScreenTipWindowController> create();

    void showEnterFullscreenTip();
    // YES: the spotlight started (no tip when nobody is spotlighted).
    void showLeadModeTip(bool spotlightStarted);
    void showWithTip(const std::optional<std::string>& text, const std::shared_ptr<ui::Font>& font,
                     const std::shared_ptr<ui::Screen>& screen, bool isManualClose = false);
    void showTip(const std::shared_ptr<ui::Screen>& screen);
    void startFadeout();
    void hideTip() { cleanUp(); }
    void cleanUp();

    ui::Rect generateWindowFrameInScreen(const std::shared_ptr<ui::Screen>& screen) const;
    void updateUI();
    void addCloseBtn();
    void updateCloseBtnPosition();

    bool isShowing() const { return m_isShowing; }
    const ui::TextFieldRef& textField() const { return m_textField; }
    const std::shared_ptr<base::Timer>& timer() const { return m_timer; }
    std::shared_ptr<VPCloseButton> closeButton() const;

protected:
    VPConfFullScreenTipWindowController() = default;

private:
    void buildWindow();
    void onFadeoutTimer();
    ui::Rect closeButtonFrame() const;

    std::shared_ptr<base::Timer> m_timer;
    ui::TextFieldRef m_textField;
    bool m_isManualCloseTip { false };
    bool m_isShowing { false };
    base::Subscriptions m_fadeStart;
    base::Subscriptions m_fadeTimer;
};
