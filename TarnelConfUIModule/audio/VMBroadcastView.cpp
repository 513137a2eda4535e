/*
 * Builds a one-line bar from a label and a button, and switches it between a practice and a
 * broadcasting look. The button's hidden flag is the only record of which look is current:
 * showBroadcastButton and hideBroadcastButton test it to ignore repeated calls, resetLayout leaves
 * a hidden button out of the width, and drawRect picks the colours from it. Both switches flip the
 * flag first and then go through setNotice, which sets the text, lays the bar out again and asks
 * for a redraw. A click only sends a command to the conference.
 */
#include "audio/VMBroadcastView.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VMConfHelper.h"
#include "toolbar/VPConfButtonContainer.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"

namespace {

// Both notices are passed to localizedString as lookup keys, so a changed wording here also needs
// its entry in the translations.
constexpr const char* kPracticeModeNotice = "Practice Mode Only: Attendees cannot join until you broadcast";
constexpr const char* kBroadcastingNotice = "The webinar is now broadcasting to all attendees";
// Asks the conference to end the practice session and let attendees in.
constexpr int32_t kBroadcastWebinarCmd = 102;
// Used once before the first visible view and once after each visible view.
constexpr double kBroadcastBarPadding = 16;

} // namespace

std::shared_ptr<VMBroadcastView> VMBroadcastView::create(const ui::Rect& frame)
{
    // A shared_ptr owns the bar before initSubviews runs, because that step hands
    // self<VMBroadcastView>() to the button's action. It cannot move into the constructor.
    std::shared_ptr<VMBroadcastView> bar(new VMBroadcastView(frame));
    bar->initSubviews();
    return bar;
}

// The positions given here are provisional, since resetLayout recomputes them; the sizes are kept
// and decide the bar's width. Nothing hides the button, so a new bar starts in practice mode.
void VMBroadcastView::initSubviews()
{
    const double height = frame().size.height;
    m_label = ui::TextField::labelWithString(VPBundleHelper::localizedString(kPracticeModeNotice));
    m_label->setTag(kLabelTag);
    m_label->setFont(ui::Font::systemFontOfSize(13));
    m_label->setTextColor(ui::Color::whiteColor());
    m_label->setFrame(ui::Rect(16, (height - 17) / 2, 17, 17));
    m_label->sizeToFit();
    addSubview(m_label);

    m_button = VMButton::create(ui::Rect(49, (height - 28) / 2, 80, 28));
    m_button->setTag(kBroadcastButtonTag);
    m_button->setTitle(VPBundleHelper::localizedString("Broadcast"));
    m_button->setFont(ui::Font::systemFontOfSize(13));
    m_button->setButtonStyle(VMButton::kStyleRounded);
    m_button->setNormalTitleColor(ui::Color::orangeColor());
    m_button->setPressTitleColor(ui::Color::whiteColor());
    m_button->setNormalBackgroundColor(ui::Color::whiteColor());
    m_button->setPressBackgoundColor(ui::Color::colorWithDeviceWhite(0.75, 1));
    ui::Rect buttonFrame = m_button->frame();
    // A long translated title widens the button, a short one leaves it at 80 points.
    buttonFrame.size.width = std::max(80.0, m_button->fittingSize().width);
    m_button->setFrame(buttonFrame);
    ui::bindAction(m_button, self<VMBroadcastView>(), &VMBroadcastView::onBroadcastButtonClicked, "onBroadcastButtonClicked:");
    addSubview(m_button);
}

void VMBroadcastView::resetLayout()
{
    // With a label 400 wide and a button 80 wide, the width is 16 + 416 + 96 = 528. In a parent
    // 1000 wide the bar starts at x = 236. With the button hidden the same label gives 432.
    double width = kBroadcastBarPadding;
    for (const auto& view : subviews())
        if (!view->isHidden())
            width += view->frame().size.width + kBroadcastBarPadding;
    const auto parent = superview();
    // Without a superview the parent counts as zero-sized, so the origin turns negative; the
    // layout has to be repeated once the bar is in its strip.
    const ui::Size parentSize = parent ? parent->bounds().size : ui::Size();
    setFrame(ui::Rect((parentSize.width - width) / 2, (parentSize.height - kBarHeight) / 2, width, kBarHeight));
    // Second pass, with the same padding and the same test for hidden views as the width above, so
    // that the contents fill the bar exactly: label at 16, button at 16 + 400 + 16 = 432, right
    // edge at 512 plus 16 of padding.
    double x = kBroadcastBarPadding;
    for (const auto& view : subviews()) {
        if (view->isHidden())
            continue;
        const ui::Size size = view->frame().size;
        // A text sits two points lower than centred, on the button's baseline.
        const double lift = view == m_label ? 2 : 0;
        view->setFrame(ui::Rect(x, (kBarHeight - size.height) / 2 + lift, size.width, size.height));
        x += size.width + kBroadcastBarPadding;
    }
}

// Uses m_label unchecked: callers have tested m_button, which initSubviews creates after the
// label.
void VMBroadcastView::setNotice(const char* text, bool practice)
{
    m_label->setStringValue(VPBundleHelper::localizedString(text));
    m_label->setTextColor(practice ? ui::Color::whiteColor() : ui::Color::blackColor());
    // Has to come before resetLayout, which reads the label's width from its frame.
    m_label->sizeToFit();
    resetLayout();
    setNeedsDisplay(true);
}

void VMBroadcastView::showBroadcastButton()
{
    if (!m_button || !m_button->isHidden())
        return;
    m_button->setHidden(false);
    setNotice(kPracticeModeNotice, true);
}

void VMBroadcastView::hideBroadcastButton()
{
    if (!m_button || m_button->isHidden())
        return;
    // Hidden before setNotice, so that the new layout closes the gap the button leaves and the
    // redraw comes out green.
    m_button->setHidden(true);
    setNotice(kBroadcastingNotice, false);
    // In any other superview the notice simply stays, as no hiding is scheduled.
    auto strip = std::dynamic_pointer_cast<VPConfButtonContainer>(superview());
    if (!strip)
        return;
    // A weak reference, so the pending call does not keep the strip alive; if the strip is gone by
    // then, nothing happens.
    std::weak_ptr<VPConfButtonContainer> weak = strip;
    // Performed on the strip, so that the strip's clean-up cancels it.
    base::RunLoop::main()->performAfterDelay(std::weak_ptr<const void>(strip), "hideBroadcastView", base::Value(),
                                             kBroadcastingNoticeDelay, [weak] {
                                                 if (auto owner = weak.lock())
                                                     owner->hideBroadcastView();
                                             });
}

// The bar does not change here: it keeps its practice look until hideBroadcastButton is called.
void VMBroadcastView::onBroadcastButtonClicked()
{
    if (IQorConfMgrAPI* api = VMConfHelper::getConfApi())
        api->HandleConfCmd(kBroadcastWebinarCmd);
}

// Unhooks the button's action and takes both views out of the bar. The members stay set, so a
// second call does no harm.
void VMBroadcastView::cleanUp()
{
    if (m_button) {
        m_button->setTarget({});
        m_button->setAction({}, "");
        m_button->removeFromSuperview();
    }
    if (m_label)
        m_label->removeFromSuperview();
}

// Orange while practising, green once broadcasting: a border colour with the
// fill one point inside it.
void VMBroadcastView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // A bar without a button counts as broadcasting.
    const bool practice = m_button && !m_button->isHidden();
    const ui::Rect outer = bounds();
    const ui::Rect inner(outer.origin.x + 1, outer.origin.y + 1, outer.size.width - 2, outer.size.height - 2);
    context->setFillColor(practice ? ui::Color::colorWithDeviceRed(0.99, 0.46, 0.10, 1)
                                   : ui::Color::colorWithDeviceRed(0.26, 0.83, 0.09, 1));
    ui::BezierPath::bezierPathWithRoundedRect(outer, 3, 3)->fill();
    context->setFillColor(practice ? ui::Color::colorWithDeviceRed(0.99, 0.51, 0.09, 1)
                                   : ui::Color::colorWithDeviceRed(0.33, 0.90, 0.10, 1));
    ui::BezierPath::bezierPathWithRoundedRect(inner, 3, 3)->fill();
}
