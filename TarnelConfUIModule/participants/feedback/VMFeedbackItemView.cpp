/*
 * Builds one item of the strip and keeps its stored caption, count and image in step with the
 * button and the two labels that show them. Each setter stores its value first and then passes it
 * on if the subview exists, so the setters also work once cleanUp has dropped the subviews. The
 * count comes in from the button: its title observer calls setTip, which fills the upper label.
 * Hiding the caption also moves the button and the count, by a relative step that must be taken
 * once per change.
 */
#include "participants/feedback/VMFeedbackItemView.h"

#include "participants/feedback/VMFeedbackButton.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace {

ui::TextFieldRef makeFeedbackLabel(const ui::Rect& frame, const ui::FontRef& font, uint32_t autoresizing)
{
    auto label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    label->setFont(font);
    label->setAlignment(ui::TextAlignment::Center);
    label->setTextColor(ui::Color::colorWithCalibratedRed(167 / 255.0, 167 / 255.0, 187 / 255.0, 1));
    label->setAutoresizingMask(autoresizing);
    return label;
}

} // namespace

std::shared_ptr<VMFeedbackItemView> VMFeedbackItemView::feedbcakItem()
{
    std::shared_ptr<VMFeedbackItemView> item(new VMFeedbackItemView(ui::Rect(0, 0, 60, 70)));
    item->init();
    return item;
}

// The factory calls this after the shared_ptr has been made, not from the constructor, because the
// code takes a weak_ptr to the item itself.
void VMFeedbackItemView::init()
{
    setAutoresizesSubviews(true);
    m_button = VMFeedbackButton::feedbackButtonWithFrame(ui::Rect(15, 20, 30, 30));
    m_button->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    std::weak_ptr<VMFeedbackItemView> weak = self<VMFeedbackItemView>();
    // The item owns the button and the button keeps this observer, so capturing a shared_ptr here
    // would form a cycle and neither would be freed.
    m_button->setTitleObserver([weak](const std::string& title) {
        if (auto item = weak.lock())
            item->setTip(title);
    });
    addSubview(m_button);
    m_txtTitle = makeFeedbackLabel(ui::Rect(-2, 6, 66, 14), ui::Font::systemFontOfSize(10),
                                   ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    addSubview(m_txtTitle);
    m_txtTip = makeFeedbackLabel(ui::Rect(11, 52, 37, 14), ui::Font::boldSystemFontOfSize(10),
                                 ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    addSubview(m_txtTip);
}

void VMFeedbackItemView::setupTitle(const std::string& title, const std::string& tip, const ui::ImageRef& image)
{
    setTitle(title);
    setTip(tip);
    setImage(image);
}

void VMFeedbackItemView::setImage(ui::ImageRef image)
{
    m_image = std::move(image);
    if (m_button)
        m_button->setNormalImage(m_image);
}

// The button's tool tip is the caption.
void VMFeedbackItemView::setTitle(std::string title)
{
    m_title = std::move(title);
    if (m_txtTitle)
        m_txtTitle->setStringValue(m_title);
    if (m_button)
        m_button->setToolTip(m_title);
}

void VMFeedbackItemView::setTip(std::string tip)
{
    m_tip = std::move(tip);
    if (m_txtTip)
        m_txtTip->setStringValue(m_tip);
}

void VMFeedbackItemView::setTitleHidden(bool hidden)
{
    // The shift below is relative to the present frames, so a repeated call with the same value
    // would move the icon and the count a second time.
    if (hidden == m_titleHidden)
        return;
    m_titleHidden = hidden;
    if (m_txtTitle)
        m_txtTitle->setHidden(hidden);
    if (!hidden && m_button)
        m_button->setToolTip("");
    // The view is not flipped, so a negative step moves down: hiding takes the button from y 20 to
    // 10 and the count from 52 to 42, and showing adds the same 10 back.
    shiftIconAndCount(hidden ? -kTitleHiddenShift : kTitleHiddenShift);
}

void VMFeedbackItemView::shiftIconAndCount(double dy)
{
    for (const std::shared_ptr<ui::View>& view : { std::shared_ptr<ui::View>(m_button), std::shared_ptr<ui::View>(m_txtTip) })
        if (view)
            view->setFrameOrigin({ view->frame().origin.x, view->frame().origin.y + dy });
}

void VMFeedbackItemView::cleanUp()
{
    m_image = nullptr;
    m_title.clear();
    m_tip.clear();
    if (m_button) {
        m_button->cleanUp();
        m_button->setToolTip("");
    }
    // Works on a copy of the list, since removeFromSuperview changes the subviews being walked.
    for (const auto& view : std::vector<std::shared_ptr<ui::View>>(subviews()))
        view->removeFromSuperview();
    m_button = nullptr;
    m_txtTitle = nullptr;
    m_txtTip = nullptr;
}
