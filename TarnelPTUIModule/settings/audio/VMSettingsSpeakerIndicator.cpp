/*
 * Draws a hint balloon with an arrow, both chosen by one testing flag. The two hints are empty
 * until awakeFromNib loads them, and setIsTesting then flips the flag and asks for a redraw.
 * drawRect works everything out again from the bounds on each pass, so no geometry is kept between
 * passes. getStringHeight measures with the same font and width as drawRect, so the two must
 * change together.
 */
#include "settings/audio/VMSettingsSpeakerIndicator.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/AttributedString.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kSpeakerBalloonInset = 8;
// Must stay below the inset of 8: the tip rises 6 above the balloon body, which leaves 2 inside
// the view's bounds.
constexpr double kSpeakerBalloonArrow = 6;
constexpr double kSpeakerBalloonArrowFromLeft = 55;
constexpr double kSpeakerBalloonArrowFromRight = 35;
// Taken once from the whole width, so a view 300 wide wraps its text at 290.
constexpr double kSpeakerBalloonTextMargin = 10;

ui::FontRef speakerBalloonFont() { return ui::Font::fontWithNameOrSystemFont("Lucida Grande", 13); }

} // namespace

std::shared_ptr<VMSettingsSpeakerIndicator> VMSettingsSpeakerIndicator::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSettingsSpeakerIndicator>(new VMSettingsSpeakerIndicator(frame));
}

VMSettingsSpeakerIndicator::~VMSettingsSpeakerIndicator() { cleanup(); }

void VMSettingsSpeakerIndicator::awakeFromNib()
{
    m_testIndicatorString = VPBundleHelper::localizedString("Click Test Speaker to make sure you can hear others");
    m_selectIndicatorString =
        VPBundleHelper::localizedString("If you can not hear the test sound, select a different speaker");
}

void VMSettingsSpeakerIndicator::setIsTesting(bool testing)
{
    // The flag selects both the string and the arrow's side, so the whole view is redrawn rather
    // than a part of it.
    m_isTesting = testing;
    setNeedsDisplay(true);
}

double VMSettingsSpeakerIndicator::getStringHeight() const
{
    ui::TextAttributes look;
    look.font = speakerBalloonFont();
    const double width = bounds().size.width - kSpeakerBalloonTextMargin;
    return ui::TextMeasurer::shared()
        ->usedSize(ui::AttributedString(currentString(), look), ui::Size(width, ui::TextMeasurer::kUnbounded))
        .height;
}

double VMSettingsSpeakerIndicator::arrowX() const
{
    // With bounds 300 wide at origin 0 the inset rect runs from 8 to 292, so the tip is at 8 + 55
    // = 63 when idle and at 292 - 35 = 257 while testing. The truncation keeps the tip on a whole
    // coordinate.
    const ui::Rect r = ui::rectInset(bounds(), kSpeakerBalloonInset, kSpeakerBalloonInset);
    const double x = m_isTesting ? r.origin.x + r.size.width - kSpeakerBalloonArrowFromRight
                                 : r.origin.x + kSpeakerBalloonArrowFromLeft;
    return std::trunc(x);
}

void VMSettingsSpeakerIndicator::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect r = ui::rectInset(bounds(), kSpeakerBalloonInset, kSpeakerBalloonInset);
    const double top = r.origin.y + r.size.height;
    const double right = r.origin.x + r.size.width;
    const double arrow = arrowX();
    // The outline runs from the origin corner up the left side, along the edge with the larger y,
    // where the arrow interrupts it, and down the right side. closePath adds the last edge.
    ui::BezierPathRef shape = ui::BezierPath::bezierPath();
    shape->moveToPoint(ui::Point(r.origin.x, r.origin.y));
    shape->lineToPoint(ui::Point(r.origin.x, top));
    shape->lineToPoint(ui::Point(arrow - kSpeakerBalloonArrow, top));
    shape->lineToPoint(ui::Point(arrow, top + kSpeakerBalloonArrow));
    shape->lineToPoint(ui::Point(arrow + kSpeakerBalloonArrow, top));
    shape->lineToPoint(ui::Point(right, top));
    shape->lineToPoint(ui::Point(right, r.origin.y));
    shape->closePath();
    shape->setLineWidth(1);
    context->setFillColor(ui::Color::colorWithCalibratedRed(254.0 / 255, 251.0 / 255, 213.0 / 255, 1));
    // The fill goes before the stroke, as it would otherwise cover the inner half of the outline.
    context->fillPath(*shape);
    context->setStrokeColor(ui::Color::colorWithCalibratedWhite(49.0 / 255, 1));
    context->strokePath(*shape);

    const ui::Rect b = bounds();
    ui::TextAttributes look;
    look.font = speakerBalloonFont();
    const ui::Size text = ui::TextMeasurer::shared()->usedSize(
        ui::AttributedString(currentString(), look),
        ui::Size(b.size.width - kSpeakerBalloonTextMargin, ui::TextMeasurer::kUnbounded));
    ui::TextDrawingAttributes drawing;
    drawing.font = look.font;
    // Text is drawn in the fill colour.
    const ui::ColorRef textColor = ui::Color::colorWithCalibratedWhite(0.2, 1);
    context->setFillColor(textColor);
    base::Dictionary attributes = drawing.toDictionary();
    attributes.set("NSColor", base::Value(textColor));
    // The measured box is centred in the full bounds, not in the inset balloon, and then moved by
    // 1 in y.
    context->drawText(currentString(),
                      ui::Rect(b.origin.x + (b.size.width - text.width) / 2,
                               b.origin.y + (b.size.height - text.height) / 2 + 1, text.width, text.height),
                      std::move(attributes));
}

void VMSettingsSpeakerIndicator::cleanup()
{
    // Clearing twice does no harm, so an owner may call this before the destructor does.
    m_testIndicatorString.clear();
    m_selectIndicatorString.clear();
}
