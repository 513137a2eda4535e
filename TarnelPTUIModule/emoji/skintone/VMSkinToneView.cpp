/*
 * Fills the pop-up with one sample button per tone and rearranges that row for the tone in force.
 * The view stores no pointers to the buttons: each gets a tag made from its tone, and later steps
 * find it again through that tag or turn a clicked tag back into a tone. A click writes the shared
 * tone first and then posts the notification, so an observer that reads the tone finds the new
 * one.
 */
#include "emoji/skintone/VMSkinToneView.h"

#include "base/NotificationCenter.h"
#include "emoji/skintone/SkinToneButtonLook.h"
#include "emoji/unicode/VMEmojiUnicodeData.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {
constexpr double kSkinToneViewLeft = 3;
constexpr double kSkinToneViewTop = 2;
constexpr double kSkinToneViewButtonHeight = 30;
} // namespace

std::shared_ptr<VMSkinToneView> VMSkinToneView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMSkinToneView> view(new VMSkinToneView(frame));
    view->initWithFrame();
    return view;
}

void VMSkinToneView::initWithFrame()
{
    const auto& samples = VMEmojiUnicodeData::skinToneEmojiArray();
    for (int tone = 0; tone < kToneCount; ++tone) {
        const ui::Rect frame(kSkinToneViewLeft + kButtonWidth * tone, kSkinToneViewTop, kButtonWidth, kSkinToneViewButtonHeight);
        addSubview(getVMButton(frame, samples[size_t(tone)], kToneTagBase + tone));
    }
}

VMButtonRef VMSkinToneView::getVMButton(const ui::Rect& frame, const std::string& title, long tag)
{
    auto button = skin_tone::makeSampleButton(frame, title, tag);
    ui::bindAction(button, self<VMSkinToneView>(), &VMSkinToneView::skinToneBtnClicked, "skinToneBtnClicked:");
    return button;
}

VMButtonRef VMSkinToneView::toneButton(int tone)
{
    return std::dynamic_pointer_cast<VMButton>(viewWithTag(kToneTagBase + tone));
}

void VMSkinToneView::resetBtnHoverStatus()
{
    const uint64_t current = VMEmojiUnicodeData::currentSkinTone();
    int place = 0;
    for (int tone = 0; tone < kToneCount; ++tone) {
        auto button = toneButton(tone);
        if (!button)
            continue;
        const bool isCurrent = uint64_t(tone) == current;
        // With tone 2 current, tones 0 and 1 take slots 0 and 1, tones 3 to 5 take slots 2 to 4,
        // and tone 2 goes to slot 5, at x = 3 + 36 * 5 = 183. The tags do not change, so a click
        // still yields the right tone after the move.
        const int slot = isCurrent ? kToneCount - 1 : place++;
        button->setFrameOrigin(ui::Point(kSkinToneViewLeft + kButtonWidth * slot, kSkinToneViewTop));
        button->setHovered(false);
    }
    setNeedsDisplay(true);
}

void VMSkinToneView::skinToneBtnClicked(VMButton& sender)
{
    VMEmojiUnicodeData::setCurrentSkinTone(uint64_t(sender.tag() - kToneTagBase));
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(VMEmojiUnicodeData::kSkinToneChangedNotification);
}

void VMSkinToneView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::clearColor());
    // Copy replaces the pixels with transparent ones, where SourceOver with a clear colour would
    // change nothing; the corners outside the rounded shape thus stay see-through.
    context->setCompositingOperation(ui::CompositingOperation::Copy);
    context->fillRect(bounds());
    context->setCompositingOperation(ui::CompositingOperation::SourceOver);
    context->setFillColor(ui::Color::whiteColor());
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), 3, 3));
}

void VMSkinToneView::cleanUp()
{
    for (int tone = 0; tone < kToneCount; ++tone)
        if (auto button = toneButton(tone)) {
            button->removeFromSuperview();
            button->cleanUp();
        }
}
