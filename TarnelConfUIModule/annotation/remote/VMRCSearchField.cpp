/*
 * Draws the search field of the remote-control window with a rounded translucent grey background
 * and places its text. The field's drawRect hands over to its cell, which paints the background
 * and then calls back into the field for the standard interior.
 */
#include "annotation/remote/VMRCSearchField.h"

#include "VCommonUI/VMColor.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kRCSearchCornerRadius = 4;
// The text is 40 narrower than the field and starts at 22, which leaves 18 free on the right: a
// field 200 wide has text from 22 to 182.
constexpr double kRCSearchTextLeft = 22;
constexpr double kRCSearchTextTop = 2;
constexpr double kRCSearchTextRoom = 40;

} // namespace

void VMRCSearchFieldCell::drawInteriorWithFrame(const ui::Rect& cellFrame, VMRCSearchField& controlView) const
{
    // The background must come first, or it would cover the text.
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(NSColorRGBA(213, 213, 214, 0.8));
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(controlView.bounds(), kRCSearchCornerRadius, kRCSearchCornerRadius));
    }
    controlView.drawStandardInterior(cellFrame);
}

ui::Rect VMRCSearchFieldCell::searchTextRectForBounds(const ui::Rect& bounds) const
{
    return ui::Rect(kRCSearchTextLeft, kRCSearchTextTop, bounds.size.width - kRCSearchTextRoom, bounds.size.height);
}

std::shared_ptr<VMRCSearchField> VMRCSearchField::create(const ui::Rect& frame)
{
    std::shared_ptr<VMRCSearchField> field(new VMRCSearchField(frame));
    field->init();
    return field;
}

// Every remote-control search field draws with its own cell; another class
// given here is not taken.
void VMRCSearchField::setCellClass(const std::type_info&) { }

void VMRCSearchField::drawRect(const ui::Rect&) { m_cell.drawInteriorWithFrame(bounds(), *this); }
