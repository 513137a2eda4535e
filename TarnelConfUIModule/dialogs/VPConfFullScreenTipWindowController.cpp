/*
 * Shows a short message in a borderless banner window and fades it away. The show methods set the
 * text and font first and then call showTip, which stops earlier timers, places the window, lets
 * updateUI size it to the text and brings it to the front. The delay, a click on the banner and
 * the close button all lead to startFadeout, whose timer lowers the window's alpha until cleanUp
 * closes it. The window outlives its closing, so the same controller can show further tips.
 */
#include "dialogs/VPConfFullScreenTipWindowController.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/tips/VPCloseButton.h"
#include "dialogs/tips/VPConfFullScreenTipView.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace {

// The least height; updateUI makes the banner taller when the text needs it.
constexpr double kBannerHeight = 80;
// Distance from the top of the screen down to the banner's lower edge, as y grows upwards here.
constexpr double kManualTipTopOffset = 300;
constexpr double kManualTipGap = 10;

std::shared_ptr<ui::Font> lucidaGrande(double size) { return ui::Font::fontWithNameOrSystemFont("Lucida Grande", size); }

} // namespace

std::shared_ptr<VPConfFullScreenTipWindowController> VPConfFullScreenTipWindowController::create()
{
    // Two steps, because buildWindow calls self(), which needs a shared_ptr that already owns the
    // controller.
    std::shared_ptr<VPConfFullScreenTipWindowController> controller(new VPConfFullScreenTipWindowController());
    controller->buildWindow();
    return controller;
}

// The banner: its background view with the message in it.
void VPConfFullScreenTipWindowController::buildWindow()
{
    // Just the size matters here. With no screen the area is empty, so the width is raised to 700
    // and the origin falls at (-350, -40); showTip computes the real place.
    const ui::Rect frame = generateWindowFrameInScreen(nullptr);
    auto window = ui::Window::create(ui::Rect(ui::Point(), frame.size), ui::WindowStyle::Borderless);
    // cleanUp closes this window and a later tip uses it again, so closing must not release it.
    window->setReleasedWhenClosed(false);
    auto background = VPConfFullScreenTipView::create(ui::Rect(ui::Point(), frame.size));
    background->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    // Held weakly: the controller owns the window and so this view, and a strong reference in the
    // click handler would keep the controller alive through its own window.
    std::weak_ptr<VPConfFullScreenTipWindowController> weak = self<VPConfFullScreenTipWindowController>();
    background->setOnClick([weak] {
        if (auto controller = weak.lock())
            controller->startFadeout();
    });
    window->setContentView(background);
    // A starting frame; updateUI sets the final one for each tip.
    m_textField = ui::TextField::create(ui::Rect(20, 20, frame.size.width - 40, 40));
    m_textField->setEditable(false);
    m_textField->setSelectable(false);
    m_textField->setBordered(false);
    m_textField->setBezeled(false);
    // White words straight on the banner's dark grey: the field draws no background of its own.
    m_textField->setDrawsBackground(false);
    m_textField->setTextColor(ui::Color::whiteColor());
    background->addSubview(m_textField);
    setWindow(window);
    window->setFrame(frame, true);
    // With a clear, non-opaque window, what is seen of the banner is what its views draw.
    window->setOpaque(false);
    window->setAlphaValue(1);
    window->setBackgroundColor(ui::Color::clearColor());
}

// Showing --------------------------------------------------------------------------------------

void VPConfFullScreenTipWindowController::showEnterFullscreenTip()
{
    m_textField->setStringValue(VPBundleHelper::localizedString("Press ESC or double-click to exit full screen mode"));
    m_textField->setFont(lucidaGrande(28));
    showTip(nullptr);
}

void VPConfFullScreenTipWindowController::showLeadModeTip(bool spotlightStarted)
{
    std::string text;
    if (spotlightStarted) {
        auto* helper = VPConfHelper::sharedConfHelper();
        const std::string name = helper ? helper->getSpotlightVideoUserName() : std::string();
        // Returns before anything is changed, so a tip already showing keeps its text and its
        // timers.
        if (name.empty())
            return;
        text = VPBundleHelper::localizedString("Your microphone is muted to focus on %@ as the spotlight video");
        // Replaces the first "%@" only; a translation without it is shown as it stands.
        if (const auto at = text.find("%@"); at != std::string::npos)
            text.replace(at, 2, name);
    } else {
        text = VPBundleHelper::localizedString("Your microphone is unmuted. Spotlight video has stopped.");
    }
    m_textField->setStringValue(text);
    m_textField->setFont(lucidaGrande(22));
    showTip(nullptr);
}

void VPConfFullScreenTipWindowController::showWithTip(const std::optional<std::string>& text,
                                                      const std::shared_ptr<ui::Font>& font,
                                                      const std::shared_ptr<ui::Screen>& screen, bool isManualClose)
{
    // No text means no tip, but an empty string is still shown as an empty banner.
    if (!text)
        return;
    m_textField->setStringValue(*text);
    m_textField->setFont(font ? font : lucidaGrande(22));
    // Must be set before showTip, which reads it to decide on the close button, the timed fade and
    // the position.
    m_isManualCloseTip = isManualClose;
    showTip(screen);
}

// A new tip cancels the fade of the one before and starts its own full wait.
void VPConfFullScreenTipWindowController::showTip(const std::shared_ptr<ui::Screen>& screen)
{
    if (m_isManualCloseTip)
        addCloseBtn();
    m_fadeStart.cancelAll();
    m_fadeTimer.cancelAll();
    // Dropped with its subscription, so that startFadeout does not take the earlier fade for one
    // still running.
    m_timer = nullptr;
    // A manual-close tip gets no timer and stays until a click or hideTip ends it.
    if (!m_isManualCloseTip) {
        std::weak_ptr<VPConfFullScreenTipWindowController> weak = self<VPConfFullScreenTipWindowController>();
        m_fadeStart.afterDelay(kFadeDelay, [weak] {
            if (auto controller = weak.lock())
                controller->startFadeout();
        });
    }
    std::shared_ptr<ui::Screen> shownOn = screen;
    // Falls back to the screen of the meeting window. If there is none either, the frame is
    // computed from an empty area.
    if (!shownOn)
        if (auto main = managers::mainUIMgr())
            shownOn = main->getWindowScreen();
    auto shown = window();
    // The frame comes before updateUI, which takes the width available to the text from the
    // window.
    shown->setFrame(generateWindowFrameInScreen(shownOn), false);
    updateUI();
    shown->setLevel(VMUtil::getPopUpWindowLevel());
    // An interrupted or finished fade leaves the window nearly transparent, so full alpha is
    // restored for each tip.
    shown->setAlphaValue(1);
    shown->orderFront();
    m_isShowing = true;
}

// Banner geometry --------------------------------------------------------------------------------

// 65 % of the screen's width, between 700 and 800; centred, or, for a
// manual-close tip, near the top below the previous one.
ui::Rect VPConfFullScreenTipWindowController::generateWindowFrameInScreen(const std::shared_ptr<ui::Screen>& screen) const
{
    const ui::Rect area = screen ? screen->frame() : ui::Rect {};
    // A 1000 wide screen gives 650, raised to 700; 1920 gives 1247, cut to 800. At 1200 the result
    // is 779 and not 780, as 0.65f lies slightly below 0.65 and the product is truncated.
    const double width = std::clamp(std::trunc(area.size.width * 0.65f), 700.0, 800.0);
    ui::Rect frame(area.origin.x + (area.size.width - width) * 0.5, 0, width, kBannerHeight);
    if (!m_isManualCloseTip) {
        frame.origin.y = area.origin.y + (area.size.height - kBannerHeight) * 0.5;
        return frame;
    }
    // On a 1080 high screen starting at 0 the first manual-close tip sits at y 780.
    frame.origin.y = area.origin.y + area.size.height - kManualTipTopOffset;
    auto tips = managers::tipsMgr();
    const ui::Rect last = tips ? tips->getLastManualCloseTipWndFrame() : ui::Rect {};
    // An empty frame means there is no earlier tip to stack below. After one at y 780 the next
    // goes to 690. After one at y 60 it would go to -30, so with no room left it starts again at
    // the top position.
    if (last != ui::Rect {} && last.origin.y - kManualTipGap - kBannerHeight > 1)
        frame.origin.y = last.origin.y - kManualTipGap - kBannerHeight;
    return frame;
}

// The message takes one line, or two when it is wider than the banner allows.
void VPConfFullScreenTipWindowController::updateUI()
{
    auto shown = window();
    if (!shown)
        return;
    const ui::Size line = ui::TextMeasurer::shared()->sizeOfString(m_textField->attributedStringValue());
    ui::Rect frame = shown->frame();
    // Two lines at most: a 700 wide banner leaves 660 for the text, so text 900 wide gets two
    // lines, and so does text 2000 wide.
    const double textHeight = line.width > frame.size.width - 40 ? 2 * line.height : line.height;
    frame.size.height = std::max(kBannerHeight, 30 + textHeight);
    shown->setFrame(frame, false);
    // The field's own insets around the text come on top of the text's lines.
    const double fieldHeight = textHeight + m_textField->fittingSize().height - line.height;
    m_textField->setFrame(ui::Rect(20, (frame.size.height - fieldHeight) * 0.5, frame.size.width - 40, fieldHeight));
    if (m_isManualCloseTip)
        updateCloseBtnPosition();
}

ui::Rect VPConfFullScreenTipWindowController::closeButtonFrame() const
{
    // window() is not const, hence the cast; nothing is changed through it here.
    auto shown = const_cast<VPConfFullScreenTipWindowController*>(this)->window();
    const ui::Rect content = shown ? shown->contentView()->frame() : ui::Rect {};
    // A 12 by 12 square whose lower left corner lies 20 in from the right and top edges, which
    // leaves a gap of 8 on both sides.
    return { content.origin.x + content.size.width - 20, content.origin.y + content.size.height - 20, 12, 12 };
}

// The button is looked up by its tag in the content view, not kept in a member, so the result is
// null before addCloseBtn and after cleanUp.
std::shared_ptr<VPCloseButton> VPConfFullScreenTipWindowController::closeButton() const
{
    auto shown = const_cast<VPConfFullScreenTipWindowController*>(this)->window();
    if (!shown)
        return nullptr;
    for (const auto& view : shown->contentView()->subviews())
        if (view->tag() == kCloseButtonTag)
            return std::dynamic_pointer_cast<VPCloseButton>(view);
    return nullptr;
}

void VPConfFullScreenTipWindowController::addCloseBtn()
{
    // A second manual-close tip shown before cleanUp reuses the button already there.
    if (closeButton() || !window())
        return;
    auto button = VPCloseButton::create(closeButtonFrame());
    button->setTag(kCloseButtonTag);
    std::weak_ptr<VPConfFullScreenTipWindowController> weak = self<VPConfFullScreenTipWindowController>();
    button->setAction(
        [weak](ui::Control&) {
            if (auto controller = weak.lock())
                controller->startFadeout();
        },
        "closeBtnClicked:");
    button->setTarget(self<VPConfFullScreenTipWindowController>());
    window()->contentView()->addSubview(button);
}

void VPConfFullScreenTipWindowController::updateCloseBtnPosition()
{
    // Called after updateUI has resized the window, since the button is placed from the top right
    // corner.
    if (auto button = closeButton())
        button->setFrame(closeButtonFrame());
}

// Fading ----------------------------------------------------------------------------------------

void VPConfFullScreenTipWindowController::startFadeout()
{
    // Further clicks during a fade are ignored, so they neither restart it nor speed it up.
    if (m_timer && m_timer->isValid())
        return;
    std::weak_ptr<VPConfFullScreenTipWindowController> weak = self<VPConfFullScreenTipWindowController>();
    m_timer = m_fadeTimer.timer(kFadeInterval, true, [weak](base::Timer&) {
        if (auto controller = weak.lock())
            controller->onFadeoutTimer();
    });
}

void VPConfFullScreenTipWindowController::onFadeoutTimer()
{
    auto shown = window();
    if (!shown)
        return;
    const float alpha = static_cast<float>(shown->alphaValue()) - 0.1f;
    // Each tick takes a tenth off the alpha, and the tip ends on the tick that would bring it to 0
    // or below.
    if (alpha > 0) {
        shown->setAlphaValue(alpha);
        return;
    }
    // Runs before the tips manager is asked, so this banner is closed and no longer reported as
    // showing when the next tip is chosen.
    cleanUp();
    if (auto tips = managers::tipsMgr())
        tips->showNextTip();
}

// Ends the tip at once. Called directly or through hideTip it skips the fade and does not ask for
// the next tip; that happens just at the end of a fade.
void VPConfFullScreenTipWindowController::cleanUp()
{
    if (auto button = closeButton()) {
        button->cleanUp();
        // The target and action lead back to this controller, so they are cleared before the
        // button is removed.
        button->setTarget(nullptr);
        button->setAction(nullptr);
        button->removeFromSuperview();
    }
    m_fadeStart.cancelAll();
    m_fadeTimer.cancelAll();
    m_timer = nullptr;
    m_isShowing = false;
    close();
}
