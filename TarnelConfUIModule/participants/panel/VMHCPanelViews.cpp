/*
 * Small views of the participants panel that draw themselves with the current graphics context and
 * skip drawing when there is none. Each is made through a static create() that returns a shared
 * pointer. The tip view needs a second step there, because its text field is added after
 * construction and lives until cleanUp().
 */
#include "participants/panel/VMHCPanelViews.h"

#include <cmath>

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

std::shared_ptr<VMHCContainView> VMHCContainView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMHCContainView>(new VMHCContainView(frame));
}

void VMHCContainView::viewDidMoveToWindow()
{
    if (auto ownWindow = window())
        ownWindow->recalculateKeyViewLoop();
}

std::shared_ptr<VMHCTopView> VMHCTopView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMHCTopView>(new VMHCTopView(frame));
}

void VMHCTopView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect& b = bounds();
    context->setFillColor(ui::Color::colorWithSRGBRed(0.949, 0.949, 0.969, 1));
    // The line lies inside the bounds: a bar 40 high is filled from y 39 to 40.
    context->fillRect(ui::Rect(b.origin.x, b.origin.y + b.size.height - 1, b.size.width, 1));
}

std::shared_ptr<VMHCTipView> VMHCTipView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMHCTipView> view(new VMHCTipView(frame));
    view->init();
    return view;
}

void VMHCTipView::init()
{
    const ui::Size size = bounds().size;
    // Centres a 17-point line and rounds up to a whole point: a height of 28 gives ceil(5.5) = 6.
    // Ten points stay free on either side.
    m_tipTextField = ui::TextField::create(ui::Rect(10, std::ceil((size.height - 17) / 2), size.width - 20, 17));
    m_tipTextField->setTextColor(ui::Color::whiteColor());
    m_tipTextField->setBackgroundColor(ui::Color::controlColor());
    m_tipTextField->setBordered(false);
    m_tipTextField->setBezeled(false);
    m_tipTextField->setAlignment(ui::TextAlignment::Center);
    m_tipTextField->setEnabled(false);
    m_tipTextField->setEditable(false);
    m_tipTextField->setSelectable(false);
    // The width follows the tip, and the flexible margins above and below keep the text centred
    // when the height changes.
    m_tipTextField->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin
                                        | ui::Autoresizing::MaxYMargin);
    addSubview(m_tipTextField);
}

void VMHCTipView::setTipString(const std::string* tip)
{
    if (m_tipTextField)
        m_tipTextField->setStringValue(tip ? *tip : std::string());
}

void VMHCTipView::cleanUp()
{
    // The member is emptied before the field is removed, so a second call does nothing and a later
    // setTipString() is ignored.
    if (auto field = std::exchange(m_tipTextField, nullptr))
        field->removeFromSuperview();
}

void VMHCTipView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // Half the height as corner radius makes the ends semicircles: 14 for a tip 28 high.
    const double radius = bounds().size.height / 2;
    context->setFillColor(ui::Color::colorWithDeviceRed(0.47, 0.47, 0.47, 0.9));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), radius, radius));
}

std::shared_ptr<VMAutoTipButton> VMAutoTipButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAutoTipButton>(new VMAutoTipButton(frame));
}

std::string VMAutoTipButton::toolTip() const
{
    if (!m_toolTip.empty())
        return m_toolTip;
    // Measured on each call, so the answer follows later changes of title or width.
    if (getTitleStringWidth() > frame().size.width)
        return title();
    return {};
}
