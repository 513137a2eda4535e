/*
 * Runs an alert panel whose buttons each carry a block that decides whether the panel closes.
 * Setting texts or icon and adding buttons only mark the layout as stale; layoutIfNeeded() then
 * builds a new content view and resizes the panel, so the frame is up to date only after that
 * call. Buttons, layout directions and blocks sit in three parallel lists with one index, which is
 * how a clicked button finds its block. Clicks and the cancel key both end in runBlock().
 */
#include "VCommonUI/VMAlertPanel.h"

#include <algorithm>

#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"

namespace {

constexpr double kWidth = 420;
constexpr double kMargin = 20;
constexpr double kIconSize = 64;
constexpr double kGap = 8;
constexpr double kButtonGap = 12;
constexpr double kMinimumButtonWidth = 82;
constexpr const char* kReturnKey = "\r";

} // namespace

std::shared_ptr<VMAlertPanel> VMAlertPanel::create()
{
    auto panel = std::shared_ptr<VMAlertPanel>(new VMAlertPanel());
    // The shared pointer owns the panel, so closing must not release it as well.
    panel->setReleasedWhenClosed(false);
    return panel;
}

// The height of 120 is only a start value; layout() replaces it with the height the content needs.
VMAlertPanel::VMAlertPanel()
    : ui::Panel(ui::Rect(0, 0, kWidth, 120), ui::WindowStyle::Titled)
{
}

void VMAlertPanel::setImageIcon(ui::ImageRef icon)
{
    m_icon = std::move(icon);
    m_needsLayout = true;
}

void VMAlertPanel::setMessageText(std::string text)
{
    m_messageText = std::move(text);
    m_needsLayout = true;
}

void VMAlertPanel::setInfomationText(std::string text)
{
    m_infomationText = std::move(text);
    m_needsLayout = true;
}

ui::ButtonRef VMAlertPanel::addButtonWithTitle(std::string title, ActionBlock actionBlock, bool isDefault,
                                               int layoutDirection)
{
    auto button = ui::Button::buttonWithTitle(std::move(title));
    ui::bindAction(button, self<VMAlertPanel>(), &VMAlertPanel::buttonClicked, "buttonClicked:");
    // Only one button may answer Return, so a new default takes the key from the earlier one.
    if (isDefault) {
        for (const auto& other : m_buttons)
            if (other->keyEquivalent() == kReturnKey)
                other->setKeyEquivalent("");
        button->setKeyEquivalent(kReturnKey);
    }
    // These three lists must grow together, or a click would run another button's block. Any
    // direction other than from-left is stored as from-right.
    m_buttons.push_back(button);
    m_layoutDirections.push_back(layoutDirection == kLayoutFromLeft ? kLayoutFromLeft : kLayoutFromRight);
    m_blocks.push_back(std::move(actionBlock));
    m_needsLayout = true;
    return button;
}

ui::ButtonRef VMAlertPanel::addButtonWithTitle(std::string title, ActionBlock actionBlock)
{
    return addButtonWithTitle(std::move(title), std::move(actionBlock), false, kLayoutFromRight);
}

void VMAlertPanel::buttonClicked(ui::Control& button)
{
    // Matched by object identity, so two buttons with the same title still run their own blocks.
    auto found = std::find_if(m_buttons.begin(), m_buttons.end(), [&](const ui::ButtonRef& b) { return b.get() == &button; });
    if (found != m_buttons.end())
        runBlock(m_blocks[static_cast<size_t>(found - m_buttons.begin())]);
}

void VMAlertPanel::runBlock(const ActionBlock& block)
{
    // The block may drop the last outside reference to the panel; this one keeps it alive for the
    // close() below.
    auto keepAlive = shared_from_this();
    // The panel stays open unless the block sets this to true, so a button without a block does
    // nothing when clicked.
    bool shouldClose = false;
    if (block)
        block(shouldClose);
    if (shouldClose)
        close();
}

void VMAlertPanel::cancelOperation() { runBlock(m_escBlock); }

void VMAlertPanel::layoutIfNeeded()
{
    if (m_needsLayout)
        layout();
}

// Uses the current frame size, so call it after layoutIfNeeded(); a later layout changes the
// height and puts the panel off centre.
void VMAlertPanel::setFrameCenter(ui::Point center)
{
    const auto& size = frame().size;
    setFrameOrigin(ui::Point(center.x - size.width / 2, center.y - size.height / 2));
}

void VMAlertPanel::cleanUp()
{
    close();
    // The blocks are emptied but their number is kept, so the index of a button stays valid and a
    // late click finds an empty block. This also frees whatever the blocks captured.
    m_blocks.assign(m_blocks.size(), nullptr);
    m_escBlock = nullptr;
}

// The icon at the left, the two texts in a column beside it, the buttons in a
// row along the bottom.
void VMAlertPanel::layout()
{
    // With an icon the text starts at 20 + 64 + 20 = 104 and is 420 - 104 - 20 = 296 wide; without
    // one it starts at 20 and is 380 wide.
    double textX = kMargin + (m_icon ? kIconSize + kMargin : 0);
    double textWidth = kWidth - textX - kMargin;
    auto labels = makeLabels(textWidth);
    // The gap is added only between labels: heights of 16 and 28 give 16 + 8 + 28 = 52.
    double textHeight = 0;
    for (const auto& label : labels)
        textHeight += label.height + (textHeight > 0 ? kGap : 0);
    double buttonHeight = 0;
    for (const auto& button : m_buttons)
        buttonHeight = std::max(buttonHeight, button->frame().size.height);
    double upperHeight = std::max(textHeight, m_icon ? kIconSize : 0.0);
    // With an icon, a text 16 high and buttons 32 high this is 20 + 64 + 20 + 32 + 20 = 156.
    double contentHeight = kMargin + upperHeight + kMargin + buttonHeight + kMargin;

    auto content = ui::View::create(ui::Rect(0, 0, kWidth, contentHeight));
    // The y axis runs upwards, so placement starts below the upper margin and moves down; a
    // label's height is taken off first because a frame's origin is its lower edge.
    double top = contentHeight - kMargin;
    if (m_icon) {
        auto icon = ui::ImageView::imageViewWithImage(m_icon);
        icon->setFrame(ui::Rect(kMargin, top - kIconSize, kIconSize, kIconSize));
        content->addSubview(icon);
    }
    for (const auto& label : labels) {
        top -= label.height;
        label.field->setFrame(ui::Rect(textX, top, textWidth, label.height));
        content->addSubview(label.field);
        top -= kGap;
    }
    // The button objects are reused in each layout, while the icon view and labels are made anew.
    placeButtons(*content);
    setContentSize(ui::Size(kWidth, contentHeight));
    setContentView(content);
    m_needsLayout = false;
}

// The message (bold) and information labels that have text, each with the
// height its text needs at that width.
std::vector<VMAlertPanel::Label> VMAlertPanel::makeLabels(double width) const
{
    std::vector<Label> labels;
    auto add = [&](const std::string& text, const ui::FontRef& font) {
        if (text.empty())
            return;
        auto field = ui::TextField::wrappingLabelWithString(text);
        field->setFont(font);
        // Must use the same font as the field, or the frame would not fit the text.
        ui::AttributedString measured(text, { .font = font });
        labels.push_back({ field, ui::TextMeasurer::shared()->heightForWidth(measured, width) });
    };
    add(m_messageText, ui::Font::boldSystemFontOfSize(13));
    add(m_infomationText, ui::Font::systemFontOfSize(11));
    return labels;
}

void VMAlertPanel::placeButtons(ui::View& content) const
{
    // Two positions move towards each other, so the first button of each direction lies outermost.
    // Two from-right buttons of widths 82 and 100 start at 400 - 82 = 318 and at 318 - 12 - 100 =
    // 206.
    double right = kWidth - kMargin;
    double left = kMargin;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const auto& button = m_buttons[i];
        double width = std::max(button->frame().size.width, kMinimumButtonWidth);
        double height = button->frame().size.height;
        if (m_layoutDirections[i] == kLayoutFromRight) {
            button->setFrame(ui::Rect(right - width, kMargin, width, height));
            right -= width + kButtonGap;
        } else {
            button->setFrame(ui::Rect(left, kMargin, width, height));
            left += width + kButtonGap;
        }
        content.addSubview(button);
    }
}
