/*
 * Builds and shows tips that are tracked by tag instead of by a window member of their own. The
 * notice that a call holds the audio comes in a toolbar and a sharing-bar variant, which share one
 * builder and one show routine, with the tag choosing parent, anchor and arrow. The push-to-talk
 * panel has no parent window and draws itself from the current microphone level. In both cases the
 * show method first looks for a live tip with the tag and builds a window only if there is none,
 * while hiding removes the tip by the same tag.
 */
#include <cmath>

#include "VCommonUI/VMBlockView.h"
#include "VCommonUI/VMDialogTipView.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VMTipWindow.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorAudioAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/TipAnchorPoint.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"
#include "video/VPConfImageHelper.h"

// The indicator tips built here: the notice that a phone call holds the
// meeting audio (over the toolbar and under the floating sharing toolbar),
// and the panel shown while push-to-talk is held.

namespace {

constexpr float kCallHoldsAudioTipDelay = 30;
constexpr double kTempUnmutePanelSide = 150;

// Any tag other than the toolbar one is taken to mean the floating sharing toolbar, and the result
// is null when its manager doesn't exist.
ui::WindowRef parentOfCallHoldsAudioTip(long tag)
{
    if (tag == VPConfToolbarTipsMgr::kCallHoldsAudioToolbarTipTag)
        return managers::confWindow();
    auto fit = managers::getFitMgr();
    return fit ? fit->toolbarWindow() : nullptr;
}

std::shared_ptr<VMDialogTipView> callHoldsAudioContent()
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont("SFUIText-Semibold", 13);
    attributes.foregroundColor = ui::Color::colorWithSRGBRed(1, 1, 1, 1);
    const ui::AttributedString text(
        VPBundleHelper::localizedString("Your audio has been switched to the connected voice call, and your audio will "
                                        "automatically reconnect back after the end of the voice call."),
        attributes);
    auto content = VMDialogTipView::create(text);
    // The text is wrapped at 200 with free height, and the view gets the width that the wrapped
    // lines really use. A widest line of 187.3 gives 188 + 10 = 198, so the minimum width stays
    // near 210 at most. It has to be set before updateUI lays the content out.
    const double width = ui::TextMeasurer::shared()->usedSize(text, { 200, ui::TextMeasurer::kUnbounded }).width;
    content->setMinWidth(std::ceil(width) + 10);
    content->updateUI();
    return content;
}

// The microphone level's picture, and under it "Temporarily unmuted".
void drawTempUnmutePanel(const ui::Rect& bounds)
{
    // Drawing needs a current graphics context, which exists only while a view is being painted.
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    // Without an audio interface the level counts as 0. The level becomes part of the image name,
    // so level 3 asks for "temp_talk_3".
    const int32_t level = audio ? audio->GetMicLevel() : 0;
    // Y grows upwards here. This starts as the panel's top edge and drops to the lower edge of the
    // picture once one is drawn, so the text is centred in whatever space is left below it.
    double textTop = bounds.origin.y + bounds.size.height;
    if (auto image = VPConfImageHelper::getConfImage("temp_talk_" + std::to_string(level))) {
        const ui::Size size = image->size();
        const double x = std::ceil(bounds.origin.x + bounds.size.width / 2 - size.width / 2);
        // The picture sits 25 below the top edge. In a panel 150 high, a picture 60 high gets its
        // lower edge at 150 - 25 - 60 = 65.
        textTop = std::ceil(bounds.origin.y + bounds.size.height - 25 - size.height);
        context->drawImage(image, ui::Rect(x, textTop, size.width, size.height));
    }
    const std::string text = VPBundleHelper::localizedString("LN_Temporarily_Unmuted_542");
    if (text.empty())
        return;
    ui::TextAttributes attributes = stringAttributesWithColor(ui::Color::whiteColor(), ui::Font::systemFontOfSize(15),
                                                              ui::TextAlignment::Center);
    attributes.paragraphStyle->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    // Wrapping at the panel width less 30 keeps at least 15 free on either side of the centred
    // text.
    const ui::Size used = ui::TextMeasurer::shared()->usedSize(ui::AttributedString(text, attributes),
                                                               { bounds.size.width - 30, ui::TextMeasurer::kUnbounded });
    // The vertical position is halfway between zero and textTop, which relies on bounds starting
    // at y 0. With textTop at 65 and text 18 high it is 23.5, rounded up to 24; with no picture
    // textTop stays 150 and the text lands at 66, the middle of the panel.
    const ui::Rect textRect(std::ceil(bounds.origin.x + bounds.size.width / 2 - used.width / 2),
                            std::ceil((textTop - used.height) / 2), used.width, used.height);
    drawStringInRect(text, textRect, &attributes);
}

} // namespace

// ---- Audio held by a phone call ----

std::shared_ptr<VMTipWindow> VPConfToolbarTipsMgr::makeCannotJoinAudioTip(long tag, const ui::WindowRef& parent) const
{
    // The tag decides the whole geometry: the toolbar notice stands on the top centre of its
    // anchor, the sharing-bar one hangs from the bottom centre, and side and arrow margin change
    // along with it.
    const bool onToolbar = tag == kCallHoldsAudioToolbarTipTag;
    const ui::Rect anchor = getTipArrowBaseRectWithTag(tag);
    auto window = VMTipWindow::create(callHoldsAudioContent(),
                                      onToolbar ? tip_anchor::topCentre(anchor) : tip_anchor::bottomCentre(anchor), parent,
                                      onToolbar ? 9 : 11, 5);
    // showIndicatorTip receives no tag of its own, so the window has to carry it for the later
    // lookups and removal by tag.
    window->setTag(tag);
    window->setBorderColor(ui::Color::colorWithSRGBRed(1, 1, 1, 1));
    // Colour channels run from 0 to 1, so 25 out of 255 is about 0.098. The divisor must stay a
    // floating-point number, as integer division would give 0.
    window->setViewBackgroundColor(ui::Color::colorWithSRGBRed(25 / 255.0, 25 / 255.0, 25 / 255.0, 1));
    window->setViewMargin(20);
    window->setBorderWidth(2);
    window->setCornerRadius(8);
    window->setHasArrow(true);
    window->setDrawsRoundCornerBesizeArrow(true);
    window->setArrowBaseWidth(22);
    window->setArrowHeight(11);
    window->setArrowMargin(onToolbar ? 20 : 50);
    window->setHasShadow(true);
    window->reDisplay();
    return window;
}

// Safe to call repeatedly, since it brings the tip in line with the current state. If audio isn't
// disabled for a phone call, or the helper is missing, a tip left over with this tag is removed. A
// live tip is only updated, without a new showIndicatorTip call, and just a missing one is built.
void VPConfToolbarTipsMgr::showCannotJoinAudioTip(long tag)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !helper->isDisableAudioForInSipCall()) {
        removeIndicatorTipWithTag(tag);
        return;
    }
    const ui::WindowRef parent = parentOfCallHoldsAudioTip(tag);
    if (getIndicatorTipWithTag(tag)) {
        updateIndicatorTipWithTag(tag);
        return;
    }
    auto window = makeCannotJoinAudioTip(tag, parent);
    // Only the toolbar variant points at the main toolbar, so only that one asks the controller to
    // show it.
    if (tag == kCallHoldsAudioToolbarTipTag)
        if (auto controller = managers::toolbarController())
            controller->showToolbar(4);
    showIndicatorTip(window, parent, kCallHoldsAudioTipDelay);
}

void VPConfToolbarTipsMgr::showCannotJoinAudioTipInToolBar() { showCannotJoinAudioTip(kCallHoldsAudioToolbarTipTag); }

void VPConfToolbarTipsMgr::hideCannotJoinAudioTipInToolBar() { removeIndicatorTipWithTag(kCallHoldsAudioToolbarTipTag); }

void VPConfToolbarTipsMgr::showCannotJoinAudioTipInFitBar() { showCannotJoinAudioTip(kCallHoldsAudioFitBarTipTag); }

void VPConfToolbarTipsMgr::hideCannotJoinAudioTipInFitBar() { removeIndicatorTipWithTag(kCallHoldsAudioFitBarTipTag); }

bool VPConfToolbarTipsMgr::isVisibleOfCannotJoinAudioTipInFitBar() const
{
    return isTipWndVisible(getIndicatorTipWithTag(kCallHoldsAudioFitBarTipTag));
}

// ---- Temporarily unmuted ----

// The bottom edge of the visible frame of the screen the user looks at: the
// meeting window's, or while sending a share without the meeting's own
// windows the shared screen.
ui::Rect VPConfToolbarTipsMgr::tempUnmuteAnchor() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto main = managers::mainUIMgr();
    auto share = managers::shareMgr();
    std::shared_ptr<ui::Screen> screen;
    // A missing share manager counts as the meeting's own windows not being shared. The screen
    // then stays null and falls through to the main screen below, as it also does when neither
    // branch finds one.
    if (helper && helper->isSendingSharing() && !(share && share->isEnableShareVelaWindows()))
        screen = share ? share->getFITScreen() : nullptr;
    else if (main)
        screen = main->getWindowScreen();
    if (!screen)
        screen = ui::Screen::mainScreen();
    if (!screen)
        return {};
    ui::Rect anchor = screen->visibleFrame();
    // With the height set to 0 the top and bottom centre are the same point on the lower edge. For
    // a visible frame at y 80 and 900 high, the panel is anchored at 80 and not at 980.
    anchor.size.height = 0;
    return anchor;
}

std::shared_ptr<VMTipWindow> VPConfToolbarTipsMgr::makeTempUnmuteTip() const
{
    auto panel = VMBlockView::create(ui::Rect(0, 0, kTempUnmutePanelSide, kTempUnmutePanelSide),
                                     [](ui::View&, const ui::Rect& bounds) { drawTempUnmutePanel(bounds); });
    // No parent is passed, so the window level is set explicitly on the next line. All arrow sizes
    // are zero and the border is off, leaving a plain rounded, translucent square with its shadow.
    auto window = VMTipWindow::create(panel, tip_anchor::topCentre(tempUnmuteAnchor()), nullptr, 3, 20);
    window->setLevel(VMUtil::getPopUpWindowLevel());
    window->setTag(kTempUnmuteTipTag);
    window->setBorderColor(nullptr);
    window->setViewBackgroundColor(ui::Color::colorWithSRGBRed(0, 0, 0, 0.3));
    window->setViewMargin(0);
    window->setBorderWidth(0);
    window->setCornerRadius(8);
    window->setHasArrow(false);
    window->setDrawsRoundCornerBesizeArrow(false);
    window->setArrowBaseWidth(0);
    window->setArrowHeight(0);
    window->setArrowMargin(0);
    window->setHasShadow(true);
    window->reDisplay();
    return window;
}

void VPConfToolbarTipsMgr::showTempUnmuteTip()
{
    // A live panel is handed to showIndicatorTip again without rebuilding it or asking for its
    // anchor anew. Both paths pass 0 where the phone call notice passes its delay of 30.
    if (auto existing = getIndicatorTipWithTag(kTempUnmuteTipTag)) {
        showIndicatorTip(existing, nullptr, 0);
        return;
    }
    showIndicatorTip(makeTempUnmuteTip(), nullptr, 0);
}

void VPConfToolbarTipsMgr::hideTempUnmuteTip() { removeIndicatorTipWithTag(kTempUnmuteTipTag); }
