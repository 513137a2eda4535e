/*
 * Gives the participants' breakout panels one shared set-up, button style and layout arithmetic,
 * as free functions that keep no state of their own. A panel first goes through setUpPanel(), then
 * adds the buttons and texts made here to its content view. Whenever a title changes, the caller
 * measures again with buttonWidth(), centreButton() or fittingHeight(), since nothing here follows
 * later changes. showPanel() does the showing and hiding and leaves the panel's contents alone.
 */
#include "breakout/attendee/BOPanelStyle.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMLine.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "participants/VMInvisibleWindow.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace bopanel {

void setUpPanel(VMInvisibleWindow& panel, const std::string& titleKey)
{
    panel.setTitle(VPBundleHelper::localizedString(titleKey));
    panel.setOpaque(false);
    panel.setAlphaValue(1);
    panel.setLevel(VMUtil::getFloatingWindowLevel());
    panel.setReleasedWhenClosed(false);
    panel.setCollectionBehavior(0);
    panel.setHidesOnDeactivate(false);
    panel.setAutorecalculatesKeyViewLoop(true);
    panel.center();
    const double width = panel.contentView()->frame().size.width;
    // Starts at 40 and is 110 high, so it reaches the top of the 150-point panel. The line below
    // sits at 39, the topmost point of the button bar, and so takes nothing from the message area.
    auto message = VMBackgroundView::create(ui::Rect(0, kButtonBar, width, kMessageHeight));
    message->setBackgroundColor(ui::Color::whiteColor());
    panel.contentView()->addSubview(message);
    auto line = VMLine::create(ui::Rect(0, kButtonBar - 1, width, 1));
    line->setLineColor(VMColor::colorWithRGBString("BFBFBF"));
    line->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    panel.contentView()->addSubview(line);
}

std::shared_ptr<VMButton> makeBlueButton(const std::string& titleKey)
{
    auto button = VMButton::create(ui::Rect(0, kButtonY, kMinButtonWidth, kButtonHeight));
    button->setFont(ui::Font::systemFontOfSize(12));
    button->setTitle(VPBundleHelper::localizedString(titleKey));
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setNormalBackgroundColor(ui::Color::colorWithSRGBRed(0.21, 0.6, 0.99, 1));
    button->setPressBackgoundColor(ui::Color::colorWithSRGBRed(0.2, 0.56, 0.98, 1));
    button->setBorderColor(ui::Color::colorWithSRGBRed(0.2, 0.53, 0.98, 1));
    button->setButtonStyle(2);
    return button;
}

VMBOWarningViewRef makeTextView(const ui::Rect& frame, const ui::FontRef& font, const std::string& titleKey)
{
    auto view = VMBOWarningView::create(frame);
    view->setTitleFont(font);
    view->setTitleColor(darkText());
    view->setBackgroundColor(ui::Color::whiteColor());
    // An empty key leaves the title unset, for views whose text arrives later, such as a session
    // name.
    if (!titleKey.empty())
        view->setTitle(VPBundleHelper::localizedString(titleKey));
    return view;
}

double buttonWidth(const VMButton& button)
{
    const double title = ui::TextMeasurer::shared()->sizeOfString(button.title(), button.font()).width;
    // A title 60.3 wide gives 61 + 28 = 89, while one 40 wide gives 68 and is raised to 80.
    return std::max(kMinButtonWidth, std::ceil(title) + kButtonPadding);
}

void centreButton(VMButton& button, double panelWidth)
{
    const double width = buttonWidth(button);
    // Rounding up keeps the left edge on a whole point: an 89-point button in a 400-point panel
    // starts at 156, not 155.5.
    button.setFrame(ui::Rect(std::ceil((panelWidth - width) / 2), kButtonY, width, kButtonHeight));
}

void showPanel(VMInvisibleWindow& panel, bool show)
{
    if (!show) {
        panel.orderOut();
        return;
    }
    // Without a helper the panel goes to the default point.
    ui::Point origin;
    if (auto* helper = VPConfHelper::sharedConfHelper())
        origin = helper->calcWindowInitialRect(&panel).origin;
    panel.setFrameOrigin(origin);
    panel.makeKeyAndOrderFront();
    panel.makeFirstResponder(nullptr);
}

double fittingHeight(VMBOWarningView& view)
{
    // sizeToFit() may change the width too, so the width is saved first and put back. The view
    // keeps the fitted height afterwards, which is why callers only need to move its origin.
    const double width = view.frame().size.width;
    view.sizeToFit();
    const double height = view.frame().size.height;
    view.setFrameSize(ui::Size(width, height));
    return height;
}

ui::ColorRef darkText() { return VMColor::colorWithRGBString("3a3c3e"); }

std::string formatNumber(std::string format, int number)
{
    // Both characters of "%d" give way to the digits. A format without "%d" comes back unchanged,
    // and a second one would stay as text.
    if (const size_t at = format.find("%d"); at != std::string::npos)
        format.replace(at, 2, std::to_string(number));
    return format;
}

} // namespace bopanel
