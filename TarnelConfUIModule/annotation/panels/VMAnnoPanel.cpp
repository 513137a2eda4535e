/*
 * Builds the window, the background and the image buttons that the annotation panels have in
 * common. Construction takes two steps: the constructor sets the window's behaviour, then
 * initPanel installs the content view. That content view is the shared state: addToolButton puts
 * buttons into it and buttonWithTag searches it, so both need initPanel to have run.
 */
#include "annotation/panels/VMAnnoPanel.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Gradient.h"
#include "ui/GraphicsContext.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

constexpr double kCornerRadius = 4;

} // namespace

VMAnnoPanel::VMAnnoPanel(const ui::Rect& contentRect, std::string_view titleKey)
    : ui::Panel(contentRect, ui::WindowStyle::NonactivatingPanel)
    , m_titleKey(titleKey)
{
    setCollectionBehavior(ui::WindowCollectionBehavior::FullScreenAuxiliary);
    setReleasedWhenClosed(false);
    setLevel(VMUtil::getPopUpWindowLevel());
    // Both this and the clear colour are needed for the area outside the background's rounded
    // corners to show what lies behind the panel.
    setOpaque(false);
    setBackgroundColor(ui::Color::clearColor());
}

void VMAnnoPanel::initPanel()
{
    setTitle(VPBundleHelper::localizedString(m_titleKey));
    // Only the size is used, because the content view's own frame starts at (0, 0).
    const ui::Rect content = contentRectForFrameRect(frame());
    setContentView(VMAnnoPanelBgView::create(ui::Rect(0, 0, content.size.width, content.size.height)));
}

std::shared_ptr<VMButton> VMAnnoPanel::buttonWithTag(long tag) const
{
    // Looks at direct subviews only and returns the first match, so tags have to be unique within
    // a panel.
    for (const auto& view : contentView()->subviews())
        if (auto button = std::dynamic_pointer_cast<VMButton>(view); button && button->tag() == tag)
            return button;
    return nullptr;
}

std::shared_ptr<VMButton> VMAnnoPanel::addToolButton(const ui::Rect& frame, long tag, const ui::ImageRef& image,
                                                     const ui::ImageRef& pressImage, const std::string& title)
{
    // Leaves 24 by 24 points between the margins of a 40 point button.
    constexpr double kInnerMargin = 8;
    auto button = VMButton::create(frame);
    button->setButtonType(ui::ButtonType::MomentaryLight);
    // The visible title is emptied; the text is given only as the accessibility description below.
    button->setTitle("");
    button->setNormalImage(image);
    button->setPressImage(pressImage);
    button->setLeftMargin(kInnerMargin);
    button->setRightMargin(kInnerMargin);
    button->setTopMargin(kInnerMargin);
    button->setBottomMargin(kInnerMargin);
    button->setTag(tag);
    button->setAccessibilityDescription(title);
    contentView()->addSubview(button);
    return button;
}

std::shared_ptr<VMAnnoPanelBgView> VMAnnoPanelBgView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAnnoPanelBgView>(new VMAnnoPanelBgView(frame));
}

void VMAnnoPanelBgView::drawRect(const ui::Rect&)
{
    // The dirty rectangle is ignored and the whole bounds are repainted, since the gradient has to
    // span the full height.
    drawRoundedGradient(bounds(), ui::Color::colorWithDeviceRed(0.13, 0.13, 0.13, 1), ui::Color::colorWithDeviceRed(0.27, 0.27, 0.27, 1),
                        ui::Color::colorWithDeviceRed(0.13, 0.13, 0.13, 1));
}

void VMAnnoPanelBgView::drawRoundedGradient(const ui::Rect& outer, const ui::ColorRef& edge, const ui::ColorRef& top,
                                            const ui::ColorRef& bottom)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(edge);
    // The edge colour fills the whole shape first, and the gradient then covers all but a one
    // point rim. For 210 by 130 the inner rectangle is 208 by 128 at (1, 1).
    ui::BezierPath::bezierPathWithRoundedRect(outer, kCornerRadius, kCornerRadius)->fill();
    const ui::Rect inner(outer.origin.x + 1, outer.origin.y + 1, outer.size.width - 2, outer.size.height - 2);
    const auto gradient = ui::Gradient::create(top, bottom);
    // The angle of -90 runs the gradient downwards, from the first colour to the second.
    gradient->drawInBezierPath(*ui::BezierPath::bezierPathWithRoundedRect(inner, kCornerRadius, kCornerRadius), -90);
}
