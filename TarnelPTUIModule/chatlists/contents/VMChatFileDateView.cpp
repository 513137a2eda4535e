/*
 * Shows a day's date as small centred text on a rounded grey pill. create() adds the label once;
 * after that, setTimeStamp() only stores a value, and updateUI() has to follow to format it, fill
 * the label and ask for a redraw. Painting depends on the bounds alone, not on the date.
 */
#include "chatlists/contents/VMChatFileDateView.h"

#include "VCommonUI/VMDateAdditions.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"

namespace {

ui::ColorRef fileDateViewColour(double red, double green, double blue)
{
    return ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, 1);
}

} // namespace

std::shared_ptr<VMChatFileDateView> VMChatFileDateView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatFileDateView> row(new VMChatFileDateView(frame));
    row->buildField();
    return row;
}

void VMChatFileDateView::buildField()
{
    const ui::Rect frame = this->frame();
    auto field = ui::TextField::labelWithString("");
    field->setFont(ui::Font::systemFontOfSize(11));
    field->setAlignment(ui::TextAlignment::Center);
    // The label leaves one point free above and below, so the default 18-point row has a 16-point
    // label.
    field->setFrame(ui::Rect(0, 1, frame.size.width, frame.size.height - 2));
    field->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(field);
    setTextField(field);
}

// The calendar year ("yyyy"), not the week-based one: a date in the last
// days of December must not show the next year.
void VMChatFileDateView::updateUI()
{
    const base::Date date = base::Date::dateWithTimeIntervalSince1970(double(m_timeStamp / 1000));
    m_dateString = VMDateAdditions::stringWithPattern(date, "MM/dd/yyyy");
    if (auto field = textField()) {
        field->setStringValue(m_dateString);
        field->setTextColor(fileDateViewColour(147, 147, 167));
    }
    setNeedsDisplay(true);
}

void VMChatFileDateView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    // White covers the whole bounds first, so the margin and the corners outside the pill are
    // painted too. The inset of 3 and 1 turns a 290 by 18 row into a 284 by 16 pill.
    context->fillRect(bounds());
    context->setFillColor(fileDateViewColour(237, 237, 242));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(ui::rectInset(bounds(), 3, 1), 3, 3));
}
