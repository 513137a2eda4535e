/*
 * Draws the day headers and the white page of the contact request window. A header keeps an
 * optional date; setting it asks for a redraw, and drawing gets the words from dayText, measures
 * them and centres a pill around them. The words are worked out at each drawing, so a header left
 * open past midnight turns from Today to Yesterday only when it is next redrawn.
 */
#include "chatwindows/requests/VMPTRequestDateView.h"

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kRequestDatePillHeight = 18;
constexpr double kRequestDatePillPadding = 20;
constexpr double kRequestDatePillRadiusX = 9;
constexpr double kRequestDatePillRadiusY = 8;

} // namespace

std::shared_ptr<VMPTRequestDateView> VMPTRequestDateView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTRequestDateView>(new VMPTRequestDateView(frame));
}

void VMPTRequestDateView::setDate(std::optional<base::Date> date)
{
    m_date = date;
    setNeedsDisplay(true);
}

std::string VMPTRequestDateView::dayText() const
{
    if (!m_date)
        return {};
    if (VMDateAdditions::isSameDayWithDate(*m_date, base::Date::now()))
        return VPBundleHelper::localizedString("Today");
    if (VMDateAdditions::howManyDaysFromToday(*m_date) == 1)
        return VPBundleHelper::localizedString("Yesterday");
    return VMDateAdditions::stringWithPattern(*m_date, "MM/dd/yyyy");
}

void VMPTRequestDateView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    // Without a date not even the empty pill is drawn.
    if (!m_date || !context)
        return;
    const std::string text = dayText();
    const auto font = ui::Font::boldSystemFontOfSize(13);
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(text, font);
    const ui::Size box = bounds().size;
    // The padding is shared by both ends: text 50 points wide in a 200 point view gets a pill from
    // x 65 to 135, with the text from 75 to 125.
    auto pill = ui::BezierPath::bezierPathWithRoundedRect(
        ui::Rect((box.width - size.width - kRequestDatePillPadding) / 2, (box.height - kRequestDatePillHeight) / 2, size.width + kRequestDatePillPadding,
                 kRequestDatePillHeight),
        kRequestDatePillRadiusX, kRequestDatePillRadiusY);
    context->setFillColor(ui::Color::colorWithCalibratedRed(230.0 / 255, 230.0 / 255, 230.0 / 255, 1));
    context->fillPath(*pill);
    const auto attributes = stringAttributesWithColor(ui::Color::whiteColor(), font, ui::TextAlignment::Natural);
    // The text sits one point off the exact vertical centre.
    drawStringInRect(text, ui::Rect((box.width - size.width) / 2, (box.height - size.height) / 2 + 1, size.width, size.height),
                     &attributes);
}

std::shared_ptr<VMPTRequestBackView> VMPTRequestBackView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTRequestBackView>(new VMPTRequestBackView(frame));
}

void VMPTRequestBackView::drawRect(const ui::Rect& dirtyRect)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        // Filling just the part to be redrawn is enough, as the page is one plain colour.
        context->fillRect(dirtyRect);
    }
}
