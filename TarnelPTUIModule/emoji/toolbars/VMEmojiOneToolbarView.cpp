/*
 * Lays out a row of category buttons and keeps one of them highlighted. The selection changes in
 * two ways: a click goes through onBtnClicked, which informs the delegate, while
 * updateSelectedTagWhenScroll follows the list and does not inform it. Both store m_selectedTag
 * and let updateSelectedBtnBackgroundColor swap the pictures. Tags, tool tips and picture names
 * all derive from one index, so their orders must agree.
 */
#include "emoji/toolbars/VMEmojiOneToolbarView.h"

#include <array>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kEmojiOneToolbarLeft = 10;
constexpr double kEmojiOneToolbarTop = 4;
constexpr double kEmojiOneToolbarButtonSize = 28;

// Entry i belongs to the button tagged kFirstTag + i, so the array needs as many keys as there are
// tags from 300 to 309.
const std::array<const char*, 10>& emojiOneToolbarToolTipKeys()
{
    static const std::array<const char*, 10> keys {
        "LN_Emoji_Cagegory_Frequently_Label_23623", "LN_Emoji_Cagegory_People_Label_23623",
        "LN_Emoji_Cagegory_Nature_Label_23623", "LN_Emoji_Cagegory_Food_Label_23623",
        "LN_Emoji_Cagegory_Activity_Label_23623", "LN_Emoji_Cagegory_Places_Label_23623",
        "LN_Emoji_Cagegory_Objects_Label_23623", "LN_Emoji_Cagegory_Symbols_Label_23623",
        "LN_Emoji_Cagegory_Flags_Label_23623", "LN_Emoji_Cagegory_Custom_Label_23623",
    };
    return keys;
}

ui::ColorRef emojiOneToolbarBackground() { return ui::Color::colorWithDeviceRed(249 / 255.0, 249 / 255.0, 249 / 255.0, 1); }

// The index counts from 0 but the picture names from 1: state "Normal" with index 0 gives
// "Normal_1_emoji".
std::string emojiOneToolbarPicture(const char* state, long index) { return std::string(state) + "_" + std::to_string(index + 1) + "_emoji"; }

} // namespace

std::shared_ptr<VMEmojiOneToolbarView> VMEmojiOneToolbarView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMEmojiOneToolbarView> bar(new VMEmojiOneToolbarView(frame));
    bar->initWithFrame();
    return bar;
}

void VMEmojiOneToolbarView::initWithFrame()
{
    // Buttons touch each other: x is 10 + 28 * i, so the first starts at 10 and the last (i = 9)
    // at 262. With 4 points above and below, 28 fills the bar's height of 36.
    for (long i = 0; i <= kLastTag - kFirstTag; ++i) {
        const ui::Rect frame(kEmojiOneToolbarLeft + kEmojiOneToolbarButtonSize * double(i), kEmojiOneToolbarTop,
                             kEmojiOneToolbarButtonSize, kEmojiOneToolbarButtonSize);
        addSubview(getVMButton(frame, emojiOneToolbarPicture("Normal", i), emojiOneToolbarPicture("Hover", i),
                               emojiOneToolbarPicture("Hover", i), emojiOneToolbarToolTipKeys()[size_t(i)], kFirstTag + i));
    }
}

// The hover picture also shows while the button is pressed.
std::shared_ptr<VMEmojiBtn> VMEmojiOneToolbarView::getVMButton(const ui::Rect& frame, const std::string& normalIcon,
                                                               const std::string& hoverIcon, const std::string& pressedIcon,
                                                               const std::string& toolTip, long tag)
{
    auto button = VMEmojiBtn::create(frame);
    button->setTag(tag);
    button->setBordered(false);
    button->setCornerRadius(3);
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    if (!normalIcon.empty()) {
        button->setNormalImage(VPBundleHelper::getImageByName(normalIcon));
        if (!pressedIcon.empty())
            button->setPressImage(VPBundleHelper::getImageByName(pressedIcon));
    }
    // Runs after the normal picture's block on purpose of order: a hover picture replaces the
    // press picture set there, so pressedIcon counts only when hoverIcon is empty.
    if (!hoverIcon.empty()) {
        button->setHoverImage(VPBundleHelper::getImageByName(hoverIcon));
        button->setPressImage(VPBundleHelper::getImageByName(hoverIcon));
    }
    button->setBackgroundColor(emojiOneToolbarBackground());
    ui::bindAction(button, self<VMEmojiOneToolbarView>(), &VMEmojiOneToolbarView::onBtnClicked, "onBtnClicked:");
    if (!toolTip.empty())
        button->setToolTip(VPBundleHelper::localizedString(toolTip));
    return button;
}

void VMEmojiOneToolbarView::onBtnClicked(VMButton& sender)
{
    // Without a living delegate a click does nothing, not even move the highlight. The local
    // shared pointer keeps the delegate alive during the call.
    auto delegate = actionDelegate();
    if (!delegate)
        return;
    delegate->onTagSelected(sender.tag());
    // Stored after the delegate's call, so if that call scrolls the list and reports another
    // category, the clicked one still ends up selected.
    m_selectedTag = sender.tag();
    updateSelectedBtnBackgroundColor(m_selectedTag);
}

void VMEmojiOneToolbarView::updateSelectedBtnBackgroundColor(long tag)
{
    for (long t = kFirstTag; t <= kLastTag; ++t) {
        auto button = std::dynamic_pointer_cast<VMEmojiBtn>(viewWithTag(t));
        if (!button)
            continue;
        // The highlight replaces the normal picture, so it stays when the mouse leaves. A tag
        // outside 300 to 309 matches no button and clears the highlight.
        const std::string picture = emojiOneToolbarPicture(t == tag ? "Hover" : "Normal", t - kFirstTag);
        button->setNormalImage(VPBundleHelper::getImageByName(picture));
    }
    setNeedsDisplay(true);
}

void VMEmojiOneToolbarView::updateSelectedTagWhenScroll(long tag)
{
    // An unchanged tag returns early, which spares loading ten pictures again at each scroll step
    // within a category.
    if (tag > kLastTag || tag == m_selectedTag)
        return;
    m_selectedTag = tag;
    updateSelectedBtnBackgroundColor(tag);
}

// Only the top corners are rounded: the rounded shape is joined with a
// square strip along the bottom; a line closes the bar below.
void VMEmojiOneToolbarView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    const ui::Rect body(b.origin.x, b.origin.y, b.size.width, b.size.height - 1);
    auto path = ui::BezierPath::bezierPathWithRoundedRect(body, 5, 5);
    path->appendBezierPath(*ui::BezierPath::bezierPathWithRect(ui::Rect(body.origin.x, body.maxY() - 5, body.size.width, 5)));
    context->setFillColor(emojiOneToolbarBackground());
    context->fillPath(*path);
    context->setFillColor(ui::Color::colorWithDeviceRed(227 / 255.0, 227 / 255.0, 237 / 255.0, 1));
    context->fillRect(ui::Rect(b.origin.x, b.maxY() - 1, b.size.width, 1));
}

void VMEmojiOneToolbarView::cleanUp()
{
    // Dropped first, so that onBtnClicked finds no delegate and returns from then on.
    m_actionDelegate.reset();
    for (long t = kFirstTag; t <= kLastTag; ++t)
        if (auto button = std::dynamic_pointer_cast<VMButton>(viewWithTag(t))) {
            button->cleanUp();
            button->removeFromSuperview();
        }
}
