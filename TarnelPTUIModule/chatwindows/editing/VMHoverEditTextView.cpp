/*
 * Turns a row's text field into an editor in place, with a separate edit button that trails the
 * text. Field and button are held weakly, so the methods lock them and skip whatever is gone. A
 * value observer on the field moves the button when the text changes. Starting an edit saves the
 * old text and installs a mouse monitor; endEditing undoes both, and cancelEditing puts the saved
 * text back before calling it.
 */
#include "chatwindows/editing/VMHoverEditTextView.h"

#include "VCommonUI/VMMaxLengthTextField.h"
#include "ui/Event.h"
#include "ui/TextMeasurer.h"
#include "ui/ValueObservation.h"
#include "ui/Window.h"

namespace {

constexpr double kHoverEditInlineGap = 20;
constexpr double kHoverEditTrailingGap = 10;

} // namespace

std::shared_ptr<VMHoverEditTextView> VMHoverEditTextView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMHoverEditTextView>(new VMHoverEditTextView(frame));
}

VMHoverEditTextView::~VMHoverEditTextView()
{
    // shared_from_this() cannot be used in a destructor, so the observer is identified by the raw
    // pointer.
    if (auto field = m_textField.lock())
        ui::removeValueObserver(*field, static_cast<const base::Object*>(this));
    m_originStringValue.reset();
    removeMonitor();
}

// Borderless and not selectable until edited; the button follows the text.
void VMHoverEditTextView::setTextField(const std::shared_ptr<VMMaxLengthTextField>& field)
{
    // The old field is unregistered before it is replaced, so that its changes no longer move the
    // button. Passing null just detaches.
    if (auto old = m_textField.lock())
        ui::removeValueObserver(*old, static_cast<const base::Object*>(this));
    m_textField = field;
    if (!field)
        return;
    field->setBordered(false);
    field->setSelectable(false);
    field->setMax(kMostNameLength);
    std::weak_ptr<VMHoverEditTextView> weak = self<VMHoverEditTextView>();
    ui::addValueObserver(*field, std::static_pointer_cast<const void>(shared_from_this()), [weak](const base::Value&) {
        if (auto row = weak.lock())
            row->updateEditButton();
    });
}

void VMHoverEditTextView::setButton(const ui::ButtonRef& button)
{
    m_button = button;
    std::weak_ptr<VMHoverEditTextView> weak = self<VMHoverEditTextView>();
    if (button)
        button->setAction([weak](ui::Control&) {
            if (auto row = weak.lock())
                row->beginEditing();
        }, "performEdit:");
}

void VMHoverEditTextView::updateEditButton()
{
    auto field = m_textField.lock();
    auto edit = m_button.lock();
    if (!field || !edit)
        return;
    const double width = ui::TextMeasurer::shared()->sizeOfString(field->stringValue(), field->font()).width;
    // A text 100 wide gives 120. At 428 or more, a field at x 0 that is 430 wide gives 440. The
    // row's own x is then added, which puts the result in the coordinates of the row's parent.
    const double x = width < kWidestInlineText ? width + kHoverEditInlineGap : field->frame().origin.x + field->frame().size.width + kHoverEditTrailingGap;
    edit->setFrameOrigin(ui::Point(x + frame().origin.x, edit->frame().origin.y));
    if (auto parent = edit->superview()) {
        // The local strong reference keeps the button alive between removal and re-adding, as the
        // row holds it only weakly.
        edit->removeFromSuperview();
        parent->addSubview(edit);
    }
}

void VMHoverEditTextView::beginEditing()
{
    auto field = m_textField.lock();
    // A second call during an edit would overwrite the saved text with half-typed text.
    if (!field || field->isEditable())
        return;
    field->setEditable(true);
    field->setBezeled(true);
    if (auto shown = window())
        shown->makeFirstResponder(field);
    if (auto edit = m_button.lock())
        edit->setHidden(true);
    m_originStringValue = field->stringValue();
    installMonitor();
}

void VMHoverEditTextView::endEditing()
{
    if (auto shown = window())
        shown->makeFirstResponder(nullptr);
    if (auto field = m_textField.lock()) {
        field->setEditable(false);
        field->setBezeled(false);
        field->setNeedsDisplay(true);
    }
    if (auto edit = m_button.lock())
        edit->setHidden(false);
    // With no saved text, a later cancelEditing, also reached through updateUI, leaves the field's
    // text alone.
    m_originStringValue.reset();
    removeMonitor();
}

void VMHoverEditTextView::cancelEditing()
{
    if (auto field = m_textField.lock(); field && m_originStringValue)
        field->setStringValue(*m_originStringValue);
    endEditing();
}

// A click outside the row commits the text as Return would, then editing ends.
void VMHoverEditTextView::installMonitor()
{
    // A second monitor would overwrite the id of the first, which could then no longer be removed.
    if (m_localMouseDownEventMonitor)
        return;
    std::weak_ptr<VMHoverEditTextView> weak = self<VMHoverEditTextView>();
    m_localMouseDownEventMonitor = ui::Event::addLocalMonitorForEvents(kOutsideClickMask, [weak](const ui::EventRef& event) {
        auto row = weak.lock();
        if (!row || !event)
            return event;
        // A click in another window counts as outside, whatever its coordinates.
        const bool inside = event->window() && event->window() == row->window()
            && ui::rectContainsPoint(row->bounds(), row->convertPointFromView(event->locationInWindow(), nullptr));
        if (inside)
            return event;
        // The delegate is told first, while the field is still editable; endEditing then closes
        // the edit. The event is returned either way, so the click still reaches its target.
        if (auto field = row->textField())
            if (auto delegate = field->delegate())
                delegate->doCommandBySelector(*field, "insertNewline:");
        row->endEditing();
        return event;
    });
}

void VMHoverEditTextView::removeMonitor()
{
    if (!m_localMouseDownEventMonitor)
        return;
    ui::Event::removeMonitor(m_localMouseDownEventMonitor);
    m_localMouseDownEventMonitor = 0;
}
