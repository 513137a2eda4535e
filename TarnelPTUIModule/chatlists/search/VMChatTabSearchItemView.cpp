/*
 * Shows one non-chat row of the search tab on a dark background: a section title, "No results", a
 * "View More..." line or a spinner. The type in the row's info decides which, and updateUI turns
 * it into label and spinner state. Hovering changes only the text colour of the "View More..."
 * line, through the entered and exited hooks.
 */
#include "chatlists/VMChatTabSearchItemView.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/rows/ChatListColors.h"
#include "messaging/VMChatTabSearchItemInfo.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"

namespace {

ui::ColorRef searchItemWhite(double alpha) { return ui::Color::colorWithCalibratedWhite(1, alpha); }

// Null means the type has no fixed title; updateUI then leaves the label's text and style as they
// were.
const char* searchItemTitle(uint64_t type)
{
    switch (type) {
    case VMChatTabSearchItemView::kContactsTitle:
        return "Contacts";
    case VMChatTabSearchItemView::kGroupsTitle:
        return "Groups";
    case VMChatTabSearchItemView::kNoResults:
        return "No results";
    default:
        return nullptr;
    }
}

} // namespace

std::shared_ptr<VMChatTabSearchItemView> VMChatTabSearchItemView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatTabSearchItemView> row(new VMChatTabSearchItemView(frame));
    // The label and spinner are built here, before anyone gets the row, and the other methods use
    // the spinner without a null check.
    row->awakeFromNib();
    return row;
}

void VMChatTabSearchItemView::awakeFromNib()
{
    const ui::Size size = frame().size;
    auto text = ui::TextField::labelWithString("");
    text->setFrame(ui::Rect(12, std::floor((size.height - 15) / 2), size.width - 24, 15));
    text->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(text);
    setTextField(text);
    // Both subviews are placed from the size at creation: in a row 200 wide the 16 wide spinner
    // starts at 92, and its flexible side margins keep it centred when the width changes.
    m_progress = ui::ProgressIndicator::create(ui::Rect((size.width - 16) / 2, (size.height - 16) / 2, 16, 16));
    m_progress->setStyle(ui::ProgressIndicatorStyle::Spinning);
    m_progress->setControlSize(ui::ProgressIndicatorSize::Small);
    m_progress->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin);
    m_progress->setHidden(true);
    addSubview(m_progress);
}

VMChatTabSearchItemView::~VMChatTabSearchItemView()
{
    m_progress->stopAnimation();
    m_info.reset();
}

void VMChatTabSearchItemView::updateUI()
{
    if (!m_info)
        return;
    auto text = textField();
    const uint64_t type = m_info->type();
    // Stopping first covers a row that is reused for another type; only the searching type starts
    // the spinner again.
    m_progress->stopAnimation();
    m_progress->setHidden(type != kSearching);
    text->setHidden(type == kSearching);
    if (type == kSearching) {
        m_progress->startAnimation();
    } else if (type == kViewMore) {
        text->setFont(ui::Font::boldSystemFontOfSize(11));
        // Half-transparent white is the resting colour, the same one the hover code returns to
        // when the pointer leaves.
        text->setTextColor(searchItemWhite(0.5));
        text->setStringValue(VPBundleHelper::localizedString("View More..."));
        text->setAlignment(ui::TextAlignment::Center);
    } else if (const char* title = searchItemTitle(type)) {
        text->setFont(ui::Font::systemFontOfSize(10));
        text->setTextColor(searchItemWhite(0.7));
        text->setStringValue(VPBundleHelper::localizedString(title));
        text->setAlignment(ui::TextAlignment::Left);
    }
}

void VMChatTabSearchItemView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(chatlists::calibratedRGB(43, 43, 43));
    context->fillRect(bounds());
}

void VMChatTabSearchItemView::enteredView()
{
    // Repeated enter events for the row already entered are ignored, so the base class handles
    // each entry once.
    if (isLastEnteredView())
        return;
    // The base class goes first because the colour is then chosen from entered(), which should
    // already reflect the new state.
    VMChatGroupListBaseView::enteredView();
    updateTextColorWhenLocationChange();
}

void VMChatTabSearchItemView::existedView()
{
    VMChatGroupListBaseView::existedView();
    updateTextColorWhenLocationChange();
}

void VMChatTabSearchItemView::updateTextColorWhenLocationChange()
{
    // Other types keep the colour updateUI gave them, whether the pointer is over the row or not.
    if (m_info && m_info->type() == kViewMore)
        textField()->setTextColor(searchItemWhite(entered() ? 1 : 0.5));
}

void VMChatTabSearchItemView::viewDidMoveToWindow()
{
    if (!window() && !m_progress->isHidden())
        m_progress->stopAnimation();
}
