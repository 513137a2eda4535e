/*
 * Draws the small controls of an invite window and moves the keyboard focus between its
 * pairing-code fields. The static create functions hand out each concrete control in a shared_ptr,
 * which the key handling relies on when it keeps its own field alive. The drop-down arrows go
 * through one polygon helper; the two list-opening buttons add only their shape and share the
 * colour choice. Backgrounds are filled before the triangles that lie on them, and the drawing
 * done here is skipped when there is no current graphics context.
 */
#include "mainwindow/invite/InviteControls.h"

#include <cmath>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMStringAttributes.h"
#include "ui/BezierPath.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

namespace {

ui::ColorRef inviteArrowGrey() { return NSColorRGB(116, 116, 135); }

// Joins the points in the order given and closes the outline back to the first one, so callers
// list each corner once. The colour is set on the shared context and is not restored, so a caller
// that fills something else afterwards must set its own colour.
void fillInvitePolygon(std::initializer_list<ui::Point> points, const ui::ColorRef& colour)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    // The focus ring mask also ends up here, without a context test of its own, so the test has to
    // be made in this helper.
    if (!context)
        return;
    auto path = ui::BezierPath::bezierPath();
    bool first = true;
    for (ui::Point point : points) {
        if (first)
            path->moveToPoint(point);
        else
            path->lineToPoint(point);
        first = false;
    }
    path->closePath();
    context->setFillColor(colour);
    path->fill();
}

// Moves the window's focus to `view` when it is another pairing-code field.
void focusPairingCodeField(const ui::ViewRef& view)
{
    // The neighbour in the key view loop can be a control of another kind, or null at the end of
    // the loop. The cast yields null in both cases and the focus stays where it is, so the arrow
    // keys cannot leave the code fields.
    auto field = std::dynamic_pointer_cast<VMPairingCodeTextField>(view);
    if (!field)
        return;
    if (auto window = field->window())
        window->makeFirstResponder(field);
}

} // namespace

// ---- VMCalloutTextField ----

std::shared_ptr<VMCalloutTextField> VMCalloutTextField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMCalloutTextField>(new VMCalloutTextField(frame));
}

// With paddings aside, a field 30 high and a font with ascender 12 and descender -3 give a text
// height of 15 and an offset of floor(7.5) = 7. The descender is negative, which is why it is
// subtracted. Without a font the height is 0 and the rectangle collapses to a line at mid-height.
ui::Rect VMCalloutTextField::drawingRectForBounds(const ui::Rect& bounds) const
{
    const ui::Rect inset(bounds.origin.x + paddingH(), bounds.origin.y, bounds.size.width - 2 * paddingH(), bounds.size.height);
    const auto textFont = font();
    const double textHeight = textFont ? textFont->ascender() - textFont->descender() : 0;
    // Rounding down keeps the offset inside the field whole, so the text does not start on a half
    // unit. paddingX is taken from the width only, which leaves the extra room on the right.
    return ui::Rect(inset.origin.x, inset.origin.y + std::floor((inset.size.height - textHeight) / 2),
                    inset.size.width - paddingX(), textHeight);
}

// ---- VMCountryFlagButton ----

std::shared_ptr<VMCountryFlagButton> VMCountryFlagButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMCountryFlagButton>(new VMCountryFlagButton(frame));
}

void VMCountryFlagButton::drawRect(const ui::Rect& dirtyRect)
{
    // The base class draws first, so that the triangle lies on top of whatever it paints.
    VMAudioCountryButton::drawRect(dirtyRect);
    if (isHighlighted())
        return;
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    // The triangle hangs on the right edge and is centred on the height: a button of 60 by 20 gets
    // the corners (48, 7), (58, 7) and (53, 13).
    fillInvitePolygon({ ui::Point(std::ceil(width - 12), (height - 6) / 2), ui::Point(width - 2, (height - 6) / 2),
                  ui::Point(width - 7, (height + 6) / 2) },
                inviteArrowGrey());
}

// ---- VMInviteTabButton ----

std::shared_ptr<VMInviteTabButton> VMInviteTabButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMInviteTabButton>(new VMInviteTabButton(frame));
}

void VMInviteTabButton::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box = bounds();
    const bool on = state() == ui::ControlState::On;
    if (on) {
        auto line = ui::BezierPath::bezierPath();
        line->setLineWidth(4);
        line->setLineCapStyle(ui::BezierPath::LineCapStyle::Round);
        // The line is 4 thick around y = 2, so it fills 0 to 4 and just touches the edge. It is 40
        // long whatever the button's width, and the round caps add 2 at each end.
        line->moveToPoint(ui::Point(box.midX() - 20, 2));
        line->lineToPoint(ui::Point(box.midX() + 20, 2));
        context->setStrokeColor(NSColorRGB(45, 140, 255));
        line->stroke();
    }
    auto titleFont = font() ? font() : ui::Font::systemFontOfSize(5);
    const double titleHeight = std::ceil(titleFont->ascender() - titleFont->descender());
    // The title keeps 10 free on both sides and is centred by hand: a height of 30 and a title
    // height of 15 give ceil(7.5) = 8.
    const ui::Rect titleRect(10, std::ceil((box.size.height - titleHeight) / 2), std::ceil(box.size.width - 20), titleHeight);
    ui::TextAttributes attributes = stringAttributesWithColor(
        on ? ui::Color::textColor() : ui::Color::lightGrayColor(), titleFont, ui::TextAlignment::Center);
    // A title too long for the rectangle loses its middle, so its beginning and end stay readable.
    if (attributes.paragraphStyle)
        attributes.paragraphStyle->setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    drawStringInRect(title(), titleRect, &attributes);
}

// ---- VMListArrowButton ----

ui::ColorRef VMListArrowButton::triangleColour() const
{
    return m_isSelected ? ui::Color::blackColor() : inviteArrowGrey();
}

// ---- VMCalloutMoreButton ----

std::shared_ptr<VMCalloutMoreButton> VMCalloutMoreButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMCalloutMoreButton>(new VMCalloutMoreButton(frame));
}

// The x values are fixed, so the arrow stays at the left however wide the button is; only the
// height moves it.
void VMCalloutMoreButton::fillTriangle() const
{
    const double middle = bounds().size.height / 2;
    fillInvitePolygon({ ui::Point(8, middle + 3), ui::Point(4, middle - 3), ui::Point(12, middle - 3) },
                      triangleColour());
}

void VMCalloutMoreButton::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box = bounds();
    context->setFillColor(ui::Color::whiteColor());
    ui::BezierPath::bezierPathWithRoundedRect(
        ui::Rect(box.origin.x + 2, box.origin.y + 2, box.size.width - 4, box.size.height - 4), 8, 8)
        ->fill();
    // Comes after the white box, which would otherwise cover the triangle.
    fillTriangle();
}

// ---- VMMoreButton ----

std::shared_ptr<VMMoreButton> VMMoreButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMMoreButton>(new VMMoreButton(frame));
}

void VMMoreButton::fillTriangle() const
{
    const double centre = bounds().midX();
    const double middle = bounds().size.height / 2;
    // For bounds 24 by 24 starting at x = 0 the corners are (8, 11), (16, 11) and (12, 17).
    fillInvitePolygon({ ui::Point(centre - 4, middle - 1), ui::Point(centre + 4, middle - 1), ui::Point(centre, middle + 5) },
                      triangleColour());
}

void VMMoreButton::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto circle = ui::BezierPath::bezierPathWithOvalInRect(bounds());
    circle->setLineWidth(1);
    context->setFillColor(isHighlighted() ? NSColorRGB(243, 245, 249) : ui::Color::whiteColor());
    circle->fill();
    fillTriangle();
}

// ---- VMPairingCodeTextField ----

std::shared_ptr<VMPairingCodeTextField> VMPairingCodeTextField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPairingCodeTextField>(new VMPairingCodeTextField(frame));
}

// Acts on key release, so the text tested is what the field holds by then. Delete in a field that
// still has a character leaves the focus alone.
void VMPairingCodeTextField::keyUp(const ui::Event& event)
{
    // Holds the field through the focus change, because the base class still handles the event on
    // it afterwards.
    auto keepAlive = self<VMPairingCodeTextField>();
    const uint16_t key = event.keyCode();
    if ((key == kKeyDelete && stringValue().empty()) || key == kKeyLeftArrow)
        focusPairingCodeField(previousKeyView());
    else if (key == kKeyRightArrow)
        focusPairingCodeField(nextKeyView());
    // Runs for every key, including those that moved the focus, so the base class misses no
    // release.
    VMTextField::keyUp(event);
}
