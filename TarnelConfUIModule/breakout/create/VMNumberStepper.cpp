/*
 * Builds a small number field with up and down buttons and keeps the view around it laid out as
 * the number changes. The field's text is the one store of the number: reads parse it, and button
 * clicks write it back as text. Clicks and edits both end in relayoutSuperview(), which calls the
 * superview's reLayout() if it implements VMNumberStepperRelayout. Because init() binds actions to
 * the stepper's own shared pointer, create() runs it once the object has an owner.
 */
#include "breakout/create/VMNumberStepper.h"

#include <charconv>
#include <string>

#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kStepperTriangleWidth = 5;
constexpr double kStepperTriangleHeight = 3;
// The up-arrow and down-arrow function keys, as key equivalents.
constexpr const char* kStepperUpArrowKey = "\xEF\x9C\x80";
constexpr const char* kStepperDownArrowKey = "\xEF\x9C\x81";

} // namespace

// Spaces at both ends are dropped, then the rest must be one whole number up to its last
// character: " 12 " gives 12, while "12a", "1.5" and a lone "+" give 0. A number too large for 32
// bits also gives 0.
int32_t VMNumberStepperParse(const std::string& text)
{
    size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return 0;
    const size_t end = text.find_last_not_of(' ') + 1;
    // std::from_chars accepts a minus sign but no plus, so the plus is stepped over here.
    if (text[start] == '+')
        ++start;
    int32_t value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last)
        return 0;
    return value;
}

// ---- Buttons and frame ----

std::shared_ptr<VMStepperButton> VMStepperButton::create(const ui::Rect& frame, bool isupper)
{
    std::shared_ptr<VMStepperButton> button(new VMStepperButton(frame));
    button->setIsupper(isupper);
    return button;
}

void VMStepperButton::drawRect(const ui::Rect& dirtyRect)
{
    VMButton::drawRect(dirtyRect);
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    // In an 11 by 11 button the centre is 5.5, so the triangle spans x 3 to 8 and y 4 to 7.
    const double left = b.midX() - kStepperTriangleWidth / 2;
    const double right = b.midX() + kStepperTriangleWidth / 2;
    // The button is flipped: a smaller y is higher up.
    const double top = b.midY() - kStepperTriangleHeight / 2;
    const double bottom = b.midY() + kStepperTriangleHeight / 2;
    auto path = ui::BezierPath::bezierPath();
    if (m_isupper) {
        path->moveToPoint({ left, bottom });
        path->lineToPoint({ right, bottom });
        path->lineToPoint({ b.midX(), top });
    } else {
        path->moveToPoint({ left, top });
        path->lineToPoint({ right, top });
        path->lineToPoint({ b.midX(), bottom });
    }
    path->closePath();
    context->setFillColor(ui::Color::colorWithCalibratedWhite(0.24, 1));
    context->fillPath(*path);
}

std::shared_ptr<VMNumberStepperFourgroundView> VMNumberStepperFourgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMNumberStepperFourgroundView>(new VMNumberStepperFourgroundView(frame));
}

void VMNumberStepperFourgroundView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // A 2-point stroke lies half on each side of its path, so the 1-point inset keeps it inside
    // the bounds.
    auto path = ui::BezierPath::bezierPathWithRoundedRect(ui::rectInset(bounds(), 1, 1), 3, 3);
    path->setLineWidth(2);
    context->setStrokeColor(ui::Color::colorWithSRGBRed(0.22, 0.75, 0.99, 1));
    context->strokePath(*path);
}

ui::ViewRef VMNumberStepperFourgroundView::hitTest(ui::Point) { return nullptr; }

// ---- Stepper ----

std::shared_ptr<VMNumberStepper> VMNumberStepper::create(const ui::Rect& frame)
{
    std::shared_ptr<VMNumberStepper> stepper(new VMNumberStepper(frame));
    stepper->init();
    return stepper;
}

void VMNumberStepper::init()
{
    m_max = kDefaultMax;
    m_upButton = VMStepperButton::create(ui::Rect(37, 13, 11, 11), true);
    m_downButton = VMStepperButton::create(ui::Rect(37, 2, 11, 11), false);
    for (const auto& button : { m_upButton, m_downButton }) {
        button->setNormalBackgroundColor(ui::Color::colorWithCalibratedWhite(0.92, 1));
        // The platform's control-highlight shades.
        button->setPressBackgoundColor(ui::Color::colorWithCalibratedWhite(0.8, 1));
        button->setHoverBackgroundColor(ui::Color::colorWithCalibratedWhite(0.86, 1));
        addSubview(button);
    }
    m_upButton->setKeyEquivalent(kStepperUpArrowKey);
    m_downButton->setKeyEquivalent(kStepperDownArrowKey);
    m_numbertext = VMNumberTextField::create(ui::Rect(10, 3, 26, 18));
    m_numbertext->setEditable(true);
    m_numbertext->setSelectable(true);
    m_numbertext->setBordered(false);
    m_numbertext->setMax(kDefaultMax);
    addSubview(m_numbertext);
    // Added last so that it draws above the field and buttons; its hitTest() returns null, so it
    // takes no clicks from them.
    addSubview(VMNumberStepperFourgroundView::create(bounds()));
    auto me = self<VMNumberStepper>();
    ui::bindAction(m_upButton, me, &VMNumberStepper::onUpButtonClicked, "onUpButtonClicked");
    ui::bindAction(m_downButton, me, &VMNumberStepper::onDownButtonClicked, "onDownButtonClicked");
    ui::bindAction(m_numbertext, me, &VMNumberStepper::onSessionCountChanged, "onSessionCountChanged");
}

int32_t VMNumberStepper::value() const { return m_numbertext ? VMNumberStepperParse(m_numbertext->stringValue()) : 0; }

void VMNumberStepper::writeValue(int32_t value)
{
    if (m_numbertext)
        m_numbertext->setStringValue(std::to_string(value));
    relayoutSuperview();
}

void VMNumberStepper::relayoutSuperview()
{
    // A null superview, or one without the interface, gives a null cast and nothing happens.
    if (auto* owner = dynamic_cast<VMNumberStepperRelayout*>(superview().get()))
        owner->reLayout();
}

void VMNumberStepper::onUpButtonClicked()
{
    const int32_t current = value();
    // A count already over the limit comes down to it: with a limit of 50, both 49 and 73 become
    // 50.
    writeValue(current >= m_max ? m_max : current + 1);
}

// An empty or unreadable field reads as 0, and 0 - 1 is raised to 1, so a click then shows 1.
void VMNumberStepper::onDownButtonClicked() { writeValue(std::max(1, value() - 1)); }

void VMNumberStepper::onSessionCountChanged() { relayoutSuperview(); }
