/*
 * Shows a titled panel with a title, a description and a row of buttons, and reports the index of
 * a clicked button to its delegate. The labels are made before create() hands the window out, so
 * the setters can use them without a check; they are placed once, from the size of the content
 * view at that time. The buttons are built anew whenever the titles are set. A click does not
 * close the window here; that is left to the delegate.
 */
#include "VCommonUI/VMAlertWindow.h"

#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kAlertMargin = 20;
constexpr double kAlertButtonGap = 10;
constexpr double kAlertTitleHeight = 20;

ui::TextFieldRef alertWindowLabel(const ui::Rect& frame, const ui::FontRef& font)
{
    auto label = ui::TextField::create(frame);
    label->setEditable(false);
    label->setSelectable(false);
    label->setBordered(false);
    label->setDrawsBackground(false);
    label->setFont(font);
    return label;
}

} // namespace

std::shared_ptr<VMAlertWindow> VMAlertWindow::create(const ui::Rect& contentRect)
{
    std::shared_ptr<VMAlertWindow> alert(new VMAlertWindow(contentRect));
    alert->initSubviews();
    return alert;
}

VMAlertWindow::VMAlertWindow(const ui::Rect& contentRect)
    : ui::Panel(contentRect, ui::WindowStyle::Titled)
{
}

// Title at the top, the description under it, the buttons along the bottom.
void VMAlertWindow::initSubviews()
{
    setReleasedWhenClosed(false);
    const ui::ViewRef content = contentView();
    const double width = content->frame().size.width;
    const double height = content->frame().size.height;
    m_titleField = alertWindowLabel(ui::Rect(kAlertMargin, height - kAlertMargin - kAlertTitleHeight, width - 2 * kAlertMargin, kAlertTitleHeight),
                              ui::Font::boldSystemFontOfSize(14));
    // For a content height of 200 the title spans 160 to 180 and the description ends at 200 - 20
    // - 20 - 8 = 152. Its lower edge stays 8 above the button height plus margin.
    const double descriptionTop = height - kAlertMargin - kAlertTitleHeight - 8;
    const double descriptionBottom = kAlertMargin + kButtonHeight + 8;
    m_descriptionField = alertWindowLabel(ui::Rect(kAlertMargin, descriptionBottom, width - 2 * kAlertMargin, descriptionTop - descriptionBottom),
                                    ui::Font::systemFontOfSize(12));
    m_descriptionField->setTextColor(ui::Color::colorWithSRGBRed(0, 0, 0, 0.7));
    m_descriptionField->setWraps(true);
    content->addSubview(m_titleField);
    content->addSubview(m_descriptionField);
}

void VMAlertWindow::setAlertTitle(const std::string& title) { m_titleField->setStringValue(title); }

void VMAlertWindow::setAlertDescription(const ui::AttributedString& description)
{
    m_descriptionField->setAttributedStringValue(description);
}

void VMAlertWindow::setButtonTitles(const std::vector<std::string>& titles)
{
    // The content view holds the old buttons too, so clearing the list alone would leave them on
    // screen.
    for (const auto& button : m_buttons)
        button->removeFromSuperview();
    m_buttons.clear();
    for (size_t index = 0; index < titles.size(); ++index) {
        // This origin is provisional: layoutButtons() sets the final one for each button.
        auto button = ui::Button::create(ui::Rect(0, kAlertMargin, kButtonWidth, kButtonHeight));
        button->setBezelStyle(ui::BezelStyle::Rounded);
        button->setTitle(titles[index]);
        // The tag is the place of the title in the list, and it is what the delegate receives: 0
        // for the first title, whatever the position on screen.
        button->setTag(static_cast<long>(index));
        ui::bindAction(button, self<VMAlertWindow>(), &VMAlertWindow::buttonClicked, "onAlertBtnClicked:");
        m_buttons.push_back(button);
        contentView()->addSubview(button);
    }
    if (!m_buttons.empty()) {
        // The first title answers Escape and the last one Return. With a single title both lines
        // hit the same button, and the later one wins: it answers Return and not Escape.
        m_buttons.front()->setKeyEquivalent("\x1b");
        m_buttons.back()->setKeyEquivalent("\r");
    }
    layoutButtons();
}

// From the right edge leftwards, the last button rightmost.
void VMAlertWindow::layoutButtons()
{
    // With a content width of 400 the last button ends at 380, and each earlier one ends 10 to the
    // left of its neighbour's left edge.
    double right = contentView()->frame().size.width - kAlertMargin;
    for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
        (*it)->setFrameOrigin(ui::Point(right - kButtonWidth, kAlertMargin - 6));
        right -= kButtonWidth + kAlertButtonGap;
    }
}

void VMAlertWindow::buttonClicked(ui::Button& button)
{
    // Without a delegate the click has no effect.
    if (auto delegate = privateDelegate())
        delegate->onAlertBtnClicked(button.tag());
}

// Cuts both ways a click could be reported, the delegate and the button bindings, but does not
// close the window. To use the window again, set the delegate and then the titles, which binds new
// buttons.
void VMAlertWindow::cleanUp()
{
    m_privateDelegate.reset();
    for (const auto& button : m_buttons) {
        button->setAction(nullptr);
        button->setTarget(nullptr);
    }
}
