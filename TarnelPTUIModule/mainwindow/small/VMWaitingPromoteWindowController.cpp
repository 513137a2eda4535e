/*
 * Shows a small borderless card with a message and a spinning image while the user's webinar role
 * changes. loadWindow creates the card and its three views, windowDidLoad fills in the fixed text
 * and the image, and showWaitingUIWithPromote sets the message for each showing. The message, the
 * image and the rejoin line are members, so the same card can be shown again with another text.
 */
#include "mainwindow/VMWaitingPromoteWindowController.h"

#include "VCommonUI/VMSpinAnimation.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPPTUtilHelper.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Layer.h"
#include "ui/Window.h"

namespace {

constexpr double kWaitingWidth = 360;
constexpr double kWaitingHeight = 200;
constexpr double kWaitingIndicatorSize = 40;
constexpr double kWaitingCornerRadius = 6;

ui::TextFieldRef centredLine(const ui::Rect& frame, double fontSize)
{
    ui::TextFieldRef line = ui::TextField::labelWithString({});
    line->setFrame(frame);
    line->setAlignment(ui::TextAlignment::Center);
    line->setFont(ui::Font::systemFontOfSize(fontSize));
    return line;
}

} // namespace

std::shared_ptr<VMWaitingPromoteWindowController> VMWaitingPromoteWindowController::create()
{
    return std::shared_ptr<VMWaitingPromoteWindowController>(new VMWaitingPromoteWindowController());
}

void VMWaitingPromoteWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kWaitingWidth, kWaitingHeight), ui::WindowStyle::Borderless);
    // The controller keeps using the window after it is closed, so closing must not release it.
    window->setReleasedWhenClosed(false);
    // The window itself stays transparent so that the area outside the rounded corners drawn by
    // the background view shows what lies behind.
    window->setOpaque(false);
    window->setBackgroundColor(ui::Color::clearColor());
    // A borderless window has no title bar to drag, so the background takes that part.
    window->setMovableByWindowBackground(true);
    window->setContentView(VMWaitingPromoteBgView::create(ui::Rect(0, 0, kWaitingWidth, kWaitingHeight)));
    window->contentView()->setWantsLayer(true);
    m_textField = centredLine(ui::Rect(10, 140, kWaitingWidth - 20, 24), 16);
    // Centres the 40-point image: x = (360 - 40) / 2 = 160, and y is half the image's size below
    // the centre line that startRotation also uses.
    m_progressIndicator = ui::ImageView::create(ui::Rect((kWaitingWidth - kWaitingIndicatorSize) / 2,
                                                         kIndicatorCentreY - kWaitingIndicatorSize / 2,
                                                         kWaitingIndicatorSize, kWaitingIndicatorSize));
    m_progressIndicator->setWantsLayer(true);
    m_rejoinTextField = centredLine(ui::Rect(10, 30, kWaitingWidth - 20, 20), 13);
    for (const ui::ViewRef& view : { ui::ViewRef(m_textField), ui::ViewRef(m_progressIndicator), ui::ViewRef(m_rejoinTextField) })
        window->contentView()->addSubview(view);
    setWindow(window);
}

void VMWaitingPromoteWindowController::windowDidLoad()
{
    m_rejoinTextField->setStringValue(VMLocalized("Rejoining..."));
    m_progressIndicator->setImage(VPPTUtilHelper::sharedHelper()->resBundleImageForResource("jbh_transition", "png"));
}

void VMWaitingPromoteWindowController::showWaitingUIWithPromote(bool promote)
{
    // The window is fetched before the message is set, because loadWindow is what creates the text
    // field.
    ui::WindowRef card = window();
    card->center();
    m_textField->setStringValue(VMLocalized(promote ? "The host has promoted you to a panelist."
                                                     : "The host has changed your role to attendee."));
    showWindow();
    startRotation();
}

// The image turns about its centre, which stands half-way across the card, 100 points up.
void VMWaitingPromoteWindowController::startRotation()
{
    ui::Layer* layer = m_progressIndicator->layer();
    if (!layer)
        return;
    // The position says where the anchor point lies in the parent layer, so the two must be set
    // together. Changing one alone would shift the image or make it turn about another point.
    layer->anchorPoint = ui::Point(0.5, 0.5);
    layer->position = ui::Point(window()->contentView()->frame().size.width / 2, kIndicatorCentreY);
    layer->addAnimation(VMClockwiseSpinAnimation(), kRotateAnimationKey);
}

std::shared_ptr<VMWaitingPromoteBgView> VMWaitingPromoteBgView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMWaitingPromoteBgView>(new VMWaitingPromoteBgView(frame));
}

// The whole rounded card is filled whichever part was asked to be redrawn, since the shape depends
// on the full bounds.
void VMWaitingPromoteBgView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::windowBackgroundColor());
    ui::BezierPath::bezierPathWithRoundedRect(bounds(), kWaitingCornerRadius, kWaitingCornerRadius)->fill();
}
