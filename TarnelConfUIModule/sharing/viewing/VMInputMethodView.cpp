/*
 * Shows composition text in a single read-only text field that fills the view. The owner sets the
 * text, asks for the size that text needs, and then resizes the view, which passes the new size on
 * to the field.
 */
#include "sharing/viewing/VMInputMethodView.h"

#include <cmath>

#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kMinimumWidth = 50;
constexpr double kHeight = 20;

} // namespace

std::shared_ptr<VMInputMethodView> VMInputMethodView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMInputMethodView> view(new VMInputMethodView(frame));
    view->addTextField();
    return view;
}

VMInputMethodView::VMInputMethodView(const ui::Rect& frame)
    : ui::View(frame)
{
}

// Once the view is owned: the field keeps a weak reference to it.
void VMInputMethodView::addTextField()
{
    const ui::Rect frame = this->frame();
    m_textField = ui::TextField::create(ui::Rect(0, 0, frame.size.width, frame.size.height));
    m_textField->setBezeled(false);
    m_textField->setDrawsBackground(true);
    // The field only displays: the text arrives through setMarkedText, so the user can neither
    // edit nor select it.
    m_textField->setEditable(false);
    m_textField->setSelectable(false);
    m_textField->setBordered(true);
    m_textField->setTextColor(ui::Color::greenColor());
    m_textField->setBackgroundColor(ui::Color::grayColor());
    addSubview(m_textField);
}

VMInputMethodView::~VMInputMethodView()
{
    // The constructor leaves the field null and only create() adds it, hence the test.
    if (m_textField)
        m_textField->removeFromSuperview();
}

void VMInputMethodView::setFrame(ui::Point /*origin*/, ui::Size size)
{
    const ui::Rect frame(0, 0, size.width, size.height);
    ui::View::setFrame(frame);
    // The field is given no autoresizing here, so it is resized by hand together with the view.
    m_textField->setFrame(frame);
}

void VMInputMethodView::setMarkedText(const std::string& text) { m_textField->setStringValue(text); }

// Measured on one line in the default font, as the field's plain string.
ui::Size VMInputMethodView::getMarkedTextSize() const
{
    const std::string text = m_textField->stringValue();
    const double width = text.empty() ? 0 : ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(text)).width;
    // A measured width of 73.8 gives 73, while 12 or an empty text gives 50.
    return { width > kMinimumWidth ? std::trunc(width) : kMinimumWidth, kHeight };
}
