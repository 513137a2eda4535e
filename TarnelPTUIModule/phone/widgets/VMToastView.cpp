/*
 * Paints a dark rounded box with a centred white message and turns a click into a request to its
 * host. A click lands on the toast itself through hitTest, goes to mouseDown and from there to
 * hideSelfView, which asks the host to close the toast.
 */
#include "phone/widgets/VMToastView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "phone/widgets/VMSIPViewHostProtocols.h"
#include "phone/widgets/VMSIPViewStyle.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMToastView> VMToastView::create(const ui::Rect& frame)
{
    auto toast = std::shared_ptr<VMToastView>(new VMToastView(frame));
    toast->initSubviews();
    return toast;
}

VMToastView::~VMToastView() { cleanUp(); }

void VMToastView::initSubviews()
{
    const ui::Size size = bounds().size;
    // The label keeps 15 points free on either side and is centred vertically: a box 45 high puts
    // it at y 15.
    m_textField = makeSIPLabel(ui::Rect(15, (size.height - 15) / 2, size.width - 30, 15), "", 13, ui::Color::whiteColor(),
                               ui::TextAlignment::Center, true);
    m_textField->setStringValue(VPBundleHelper::localizedString("Call Failed"));
    addSubview(m_textField);
}

void VMToastView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithCalibratedRed(57 / 255.0, 57 / 255.0, 77 / 255.0, 1));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), 3, 3));
}

void VMToastView::mouseDown(const ui::Event& event)
{
    hideSelfView();
    ui::View::mouseDown(event);
}

ui::ViewRef VMToastView::hitTest(ui::Point pointInSuperview)
{
    // The base result serves only as a yes or no; a hit on the label is answered with the toast,
    // so mouseDown runs here.
    return ui::View::hitTest(pointInSuperview) ? self<VMToastView>() : nullptr;
}

void VMToastView::hideSelfView()
{
    // Nothing is hidden here: without a host the toast stays as it is.
    if (auto* host = sipViewHostOf<VMToastViewHost>(*this))
        host->closeCallFailedToast();
}

void VMToastView::cleanUp()
{
    if (!m_textField)
        return;
    m_textField->removeFromSuperview();
    m_textField.reset();
}
