/*
 * Draws a two-segment switch with a count badge and passes the chosen segment on to the view's
 * host. The view owns the control: setBadgeNum stores the count there and asks for a repaint, in
 * which drawRect paints the segments first and the badge over them. A user's click and a switch
 * made through navigate2SegmentedByIndex both end in onSegmentedControlClicked, which looks up the
 * host and hands it the control. After cleanUp the control is gone, so setting the badge or
 * navigating does nothing and the selected index reads -1.
 */
#include "phone/widgets/VMSegmentedView.h"

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "phone/widgets/VMSIPViewHostProtocols.h"
#include "ui/AffineTransform.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

// ---- Control ----

std::shared_ptr<VMSegmentedControlWithBadge> VMSegmentedControlWithBadge::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSegmentedControlWithBadge>(new VMSegmentedControlWithBadge(frame));
}

std::string VMSegmentedControlWithBadge::badgeText(int number) { return number >= 100 ? "99+" : std::to_string(number); }

// The width is the text plus 8 but never below 16, the badge's height, so with the corner radius
// of 8 a narrow digit sits in a circle. A text 6 wide gives x 197 and width 16; one 20 wide gives
// x 190 and width 28, centred on x 204.
ui::Rect VMSegmentedControlWithBadge::badgeRect(double textWidth)
{
    const double width = textWidth > 10.666667 ? double(float(textWidth + 8)) : 16;
    return ui::Rect(200 - textWidth / 2, kBadgeY, width, kBadgeHeight);
}

// The segments take the band from y 10 of the height less 20; the badge
// stands over them.
void VMSegmentedControlWithBadge::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double height = bounds().size.height;
    context->save();
    // At a height of 45 the scale is 25/45, so what the base class draws from 0 to 45 lands
    // between 10 and 35. The height test avoids a division by zero.
    context->concat(ui::AffineTransform::translation(0, 10).scaledBy(1, height > 0 ? (height - 20) / height : 1));
    ui::SegmentedControl::drawRect(dirtyRect);
    // badgeRect works in unscaled coordinates, so the transform has to be undone before the badge
    // is drawn.
    context->restore();
    if (m_iBadgeNum > 0)
        drawBadge();
}

void VMSegmentedControlWithBadge::drawBadge()
{
    auto* context = ui::GraphicsContext::current();
    const std::string text = badgeText(m_iBadgeNum);
    const ui::TextAttributes attributes
        = stringAttributesWithColor(ui::Color::whiteColor(), ui::Font::fontWithNameOrSystemFont("Helvetica Neue", 10), ui::TextAlignment::Left);
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(text, attributes.font);
    const ui::Rect badge = badgeRect(size.width);
    context->setFillColor(ui::Color::colorWithCalibratedRed(235 / 255.0, 90 / 255.0, 90 / 255.0, 1));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(badge, 8, 8));
    drawStringInRect(text,
                     ui::Rect(badge.origin.x + (badge.size.width - size.width) / 2, kBadgeY + (kBadgeHeight - size.height) / 2 - 1,
                              size.width, size.height),
                     &attributes);
}

// ---- View ----

std::shared_ptr<VMSegmentedView> VMSegmentedView::create(const ui::Rect& frame)
{
    auto view = std::shared_ptr<VMSegmentedView>(new VMSegmentedView(frame));
    view->initSubviews();
    return view;
}

VMSegmentedView::~VMSegmentedView() { cleanUp(); }

void VMSegmentedView::initSubviews()
{
    const ui::Size size = segmentedControlWithBadgeSize();
    // Placed by 215, not by the control's width.
    m_segmentedControl = VMSegmentedControlWithBadge::create(ui::Rect((bounds().size.width - 215) / 2, 15, size.width, size.height));
    m_segmentedControl->setSegmentStyle(ui::SegmentStyle::Rounded);
    m_segmentedControl->setSegmentCount(2);
    m_segmentedControl->setLabel(VPBundleHelper::localizedString("Keypad"), 0);
    m_segmentedControl->setLabel(VPBundleHelper::localizedString("Call History"), 1);
    // The two widths add up to 200, the x from which badgeRect places the badge; change them
    // together.
    m_segmentedControl->setWidth(100, 0);
    m_segmentedControl->setWidth(100, 1);
    m_segmentedControl->setSelectedSegment(0);
    ui::bindAction(m_segmentedControl, self<VMSegmentedView>(), &VMSegmentedView::onSegmentedControlClicked, "onSegmentedControlClicked:");
    addSubview(m_segmentedControl);
}

void VMSegmentedView::setBadgeNum(int number)
{
    if (!m_segmentedControl)
        return;
    m_segmentedControl->setIBadgeNum(number);
    // The setter only stores the number, so the repaint has to be requested here.
    m_segmentedControl->setNeedsDisplay(true);
}

long VMSegmentedView::selectedSegmentIndex() const { return m_segmentedControl ? m_segmentedControl->selectedSegment() : -1; }

void VMSegmentedView::navigate2SegmentedByIndex(long index)
{
    // Choosing the segment that is already selected stops here too, so the host is not told twice.
    if (!m_segmentedControl || index < 0 || index >= m_segmentedControl->segmentCount() || index == selectedSegmentIndex())
        return;
    m_segmentedControl->setSelectedSegment(index);
    onSegmentedControlClicked(*m_segmentedControl);
}

void VMSegmentedView::onSegmentedControlClicked(ui::Control& sender)
{
    auto* control = dynamic_cast<ui::SegmentedControl*>(&sender);
    if (auto* host = control ? sipViewHostOf<VMSegmentedViewHost>(*this) : nullptr)
        host->onSegmentedControlClicked(*control);
}

void VMSegmentedView::cleanUp()
{
    if (!m_segmentedControl)
        return;
    // Others may still hold the control through segmentedControl(), so its action is cleared
    // before this view lets go of it.
    m_segmentedControl->setTargetAction({});
    m_segmentedControl->removeFromSuperview();
    m_segmentedControl.reset();
}
