/*
 * Extends the open panel with a warning strip laid over the top of its content. The caller's
 * message is kept aside and drawn in the strip, while the panel's own message line receives only
 * blank filler that makes room for it. Showing the strip, changing its text or resizing the window
 * while it is visible measures the text again and picks a matching strip height and filler.
 * Content must be set up before the strip is added, and after cleanup the show and hide calls do
 * nothing.
 */
#include "settings/record/VMOpenPanel.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMBlockView.h"
#include "VCommonUI/VMStringAttributes.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kHiddenStripHeight = 52;

// Strip heights by the needed height (text + 20), with the message line that
// makes the same room.
struct VMOpenPanelStrip {
    double neededAbove;
    double height;
    const char* filler;
};
// Ordered from tallest to smallest, because the first entry whose limit is exceeded wins.
constexpr VMOpenPanelStrip kVMOpenPanelStrips[] = {
    { 69, 81, "\n\n\n" },
    { 52, 69, "\n\n" },
    { 38, 52, "\n" },
};
// Used when the needed height is 38 or less.
constexpr VMOpenPanelStrip kVMOpenPanelSmallestStrip { 0, 38, " " };

} // namespace

// Setup runs here and not in the constructor because init takes weak references to the panel,
// which need an owning shared pointer.
std::shared_ptr<VMOpenPanel> VMOpenPanel::create()
{
    std::shared_ptr<VMOpenPanel> panel(new VMOpenPanel());
    panel->setUpContent();
    panel->init();
    return panel;
}

VMOpenPanel::VMOpenPanel() = default;

VMOpenPanel::~VMOpenPanel() { cleanUp(); }

void VMOpenPanel::init()
{
    ui::OpenPanel::setMessage("");
    initTipView();
    ui::ParagraphStyle style;
    style.setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    style.setMinimumLineHeight(18);
    style.setAlignment(ui::TextAlignment::Left);
    m_attribute.paragraphStyle = style;
    m_attribute.font = ui::Font::systemFontOfSize(13);
    std::weak_ptr<VMOpenPanel> weak = self<VMOpenPanel>();
    // The subscription holds the panel weakly, so it does not keep it alive.
    m_subscriptions.observe(ui::WindowNotification::DidResize, static_cast<const ui::Window*>(this), [weak](const base::Notification&) {
        if (auto panel = weak.lock())
            panel->p_windowDidResize();
    });
}

void VMOpenPanel::initTipView()
{
    const ui::Rect content = contentView()->bounds();
    std::weak_ptr<VMOpenPanel> weak = self<VMOpenPanel>();
    m_tipView = VMBlockView::create(
        ui::Rect(content.origin.x, content.origin.y + content.size.height - kHiddenStripHeight, content.size.width,
                 kHiddenStripHeight),
        [weak](ui::View&, const ui::Rect& bounds) {
            if (auto panel = weak.lock())
                panel->drawTip(bounds);
        });
    m_tipView->setHidden(true);
    // The width follows the window and the margin below the strip stretches, which keeps it at the
    // top edge.
    m_tipView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    contentView()->addSubview(m_tipView);
}

// Replaces the panel's message with stored text. A hidden strip is not measured now; showTipView
// does that later.
void VMOpenPanel::setMessage(std::string message)
{
    if (message == m_tipMessage)
        return;
    m_tipMessage = std::move(message);
    if (m_tipView && !m_tipView->isHidden())
        updateTipViewSize();
}

void VMOpenPanel::showTipView()
{
    if (!m_tipView || !m_tipView->isHidden())
        return;
    // Sized before it is revealed, so it does not appear with an outdated height.
    updateTipViewSize();
    m_tipView->setHidden(false);
}

void VMOpenPanel::hideTipView()
{
    if (!m_tipView || m_tipView->isHidden())
        return;
    // Takes the filler away too, or the blank room would remain.
    ui::OpenPanel::setMessage("");
    m_tipView->setHidden(true);
}

ui::Rect VMOpenPanel::rectForTitle(const ui::AttributedString* title, const ui::Rect& bounds)
{
    if (!title)
        return ui::Rect();
    // The text wraps at 550 at most, or 60 less than the bounds if that is smaller: 640 wide gives
    // 550, 500 wide gives 440.
    const double maxWidth = std::min(550.0, bounds.size.width - 60);
    const ui::Size used = ui::TextMeasurer::shared()->usedSize(*title, ui::Size(maxWidth, ui::TextMeasurer::kUnbounded));
    return ui::Rect(0, 0, std::ceil(used.width + 10), std::ceil(used.height));
}

void VMOpenPanel::updateTipViewSize()
{
    if (m_tipMessage.empty() || !m_tipView)
        return;
    const ui::Rect content = contentView()->bounds();
    const ui::AttributedString text(m_tipMessage, m_attribute);
    const double needed = rectForTitle(&text, content).size.height + 20;
    VMOpenPanelStrip strip = kVMOpenPanelSmallestStrip;
    // Text 36 high needs 56, which is not above 69 but is above 52, so the strip is 69 high with
    // two line breaks as filler. A need of exactly 38 falls through to the smallest strip.
    for (const VMOpenPanelStrip& candidate : kVMOpenPanelStrips)
        if (needed > candidate.neededAbove) {
            strip = candidate;
            break;
        }
    ui::OpenPanel::setMessage(strip.filler);
    // Measured down from the top of the content, so a taller strip grows downwards.
    m_tipView->setFrame(ui::Rect(m_tipView->frame().origin.x, content.origin.y + content.size.height - strip.height,
                                 content.size.width, strip.height));
}

void VMOpenPanel::drawTip(const ui::Rect& bounds)
{
    const ui::AttributedString text(m_tipMessage, m_attribute);
    ui::Rect place = rectForTitle(&text, bounds);
    // Text too tall for the strip is limited to leave 20 free: in the tallest strip, 81, it gets
    // 61. The result is then centred both ways.
    place.size.height = std::min(place.size.height, bounds.size.height - 20);
    place.origin.x = bounds.origin.x + (bounds.size.width - place.size.width) / 2;
    place.origin.y = bounds.origin.y + (bounds.size.height - place.size.height) / 2;
    drawStringInRect(m_tipMessage, place, &m_attribute);
}

void VMOpenPanel::p_windowDidResize()
{
    if (m_tipView && !m_tipView->isHidden())
        updateTipViewSize();
}

// Also run by the destructor, so it has to bear being called twice. The drawing block is removed
// before the strip leaves its parent, so a strip held elsewhere no longer draws through this
// panel.
void VMOpenPanel::cleanUp()
{
    m_subscriptions.cancelAll();
    if (auto strip = std::exchange(m_tipView, nullptr)) {
        strip->setDrawingBlock(nullptr);
        strip->removeFromSuperview();
    }
    m_attribute = ui::TextAttributes();
    m_tipMessage.clear();
}
