/*
 * Measures text for laying out poll rows: one dimension is given and comes back unchanged, the
 * other is measured and rounded up; empty text gives a zero size in both.
 */
#include "qa_polls/polls/PollingUtility.h"

#include <cmath>

#include "ui/TextMeasurer.h"

namespace {

// Narrowing to float first drops tiny excesses: 20.00000001 becomes 20, not 21.
double roundedUp(double length) { return std::ceil(static_cast<float>(length)); }

} // namespace

ui::Size PollingUtility::calculateStringHeightWithWidth(const std::string& text, double width, const ui::TextAttributes& attributes)
{
    if (text.empty())
        return {};
    const ui::AttributedString attributed(text, attributes);
    const double height = ui::TextMeasurer::shared()->heightForWidth(attributed, width);
    return { width, roundedUp(height) };
}

ui::Size PollingUtility::calculateStringWidthWithHeight(const std::string& text, double height, const ui::TextAttributes& attributes)
{
    if (text.empty())
        return {};
    const ui::AttributedString attributed(text, attributes);
    const double width = ui::TextMeasurer::shared()->sizeOfString(attributed).width;
    return { roundedUp(width), height };
}
