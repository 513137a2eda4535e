// The tool tip of a sender's header in the message lists.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMPTIMHeaderCell.h"
#include "VCommonUI/VMTooltipMgr.h"
#include "ui/Event.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace {
// Left mouse down, right mouse down, right mouse up, mouse moved (and bit 0,
// which names no event): the events that may end a header's tool tip.
constexpr ui::EventMask kHeaderToolTipEvents = 59;
constexpr double kToolTipCloseDelay = 0.5;

// The character's rectangle in the list's coordinates.
ui::Rect headerToolTipRect(ui::TextView& list, uint64_t index)
{
    auto layout = list.layoutManager();
    const base::Range glyphs = layout->glyphRangeForCharacterRange({ index, 1 });
    ui::Rect rect = layout->boundingRectForGlyphRange(glyphs, list.textContainer().get());
    const ui::Point origin = list.textContainerOrigin();
    rect.origin.x += origin.x;
    rect.origin.y += origin.y;
    return rect;
}
} // namespace

std::optional<std::string> VMChatViewController::willDisplayToolTip(ui::TextView& textView,
                                                                    std::optional<std::string> proposed,
                                                                    uint64_t charIndex)
{
    // The input boxes the pane also answers keep their own tool tips.
    if (!isMessageList(textView))
        return proposed;
    const auto& storage = textView.textStorage();
    if (charIndex >= storage->length() || storage->characters()[charIndex] != char16_t(ui::kAttachmentCharacter))
        return std::nullopt;
    const auto attachment = storage->attributesAtIndex(charIndex).attachment;
    // The live list's header cell is a kind of the history list's.
    if (!attachment || !std::dynamic_pointer_cast<VMPTIMHeaderCell>(attachment->cell))
        return std::nullopt;
    if (VMTooltipMgr* tooltips = VMTooltipMgr::sharedMgr())
        tooltips->showTooltipWithString(proposed.value_or(""), ui::Event::mouseLocation());
    if (m_mouseMoveEventMonitor) {
        m_mouseMoveEventMonitor();
        m_mouseMoveEventMonitor = nullptr;
    }
    ui::WindowRef window = view() ? view()->window() : nullptr;
    ui::Rect rect = textView.convertRectToView(headerToolTipRect(textView, charIndex), nullptr);
    watchHeaderToolTip(window ? window->convertRectToScreen(rect) : rect);
    return std::nullopt;
}

// Moves inside the header keep the tool tip; any other watched event closes
// it half a second later and ends the watch.
void VMChatViewController::watchHeaderToolTip(const ui::Rect& screenRect)
{
    std::weak_ptr<VMChatViewController> weak = self<VMChatViewController>();
    const uint64_t monitor = ui::Event::addLocalMonitorForEvents(kHeaderToolTipEvents, [weak, screenRect](const ui::EventRef& event) {
        auto pane = weak.lock();
        if (!pane || !event)
            return event;
        if (event->type() == ui::EventType::MouseMoved && ui::rectContainsPoint(screenRect, ui::Event::mouseLocation()))
            return event;
        VMTooltipMgr* tooltips = VMTooltipMgr::sharedMgr();
        if (tooltips && tooltips->isTooltipShowing())
            pane->afterDelay("closeTooltip", kToolTipCloseDelay, [] {
                if (VMTooltipMgr* shown = VMTooltipMgr::sharedMgr())
                    shown->closeTooltip();
            });
        if (pane->m_mouseMoveEventMonitor) {
            pane->m_mouseMoveEventMonitor();
            pane->m_mouseMoveEventMonitor = nullptr;
        }
        return event;
    });
    m_mouseMoveEventMonitor = [monitor] { ui::Event::removeMonitor(monitor); };
}
