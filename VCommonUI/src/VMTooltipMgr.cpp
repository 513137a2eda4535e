/*
 * Shows one tooltip at a time in a borderless panel that is made on the first show and reused
 * afterwards. Both public show methods first end any earlier pointer watch; the one with an effect
 * rectangle then installs an event monitor that closes the tooltip once the pointer leaves the
 * rectangle, a mouse button goes down or the window is gone. m_text follows what the panel shows,
 * so callers can ask whether a given text is already up.
 */
#include "VCommonUI/VMTooltipMgr.h"

#include <algorithm>

#include "VCommonUI/VMUtil.h"
#include "base/Singleton.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace {

constexpr ui::EventMask kWatchedEvents = ui::eventMaskFromType(ui::EventType::MouseMoved)
    | ui::eventMaskFromType(ui::EventType::LeftMouseDown) | ui::eventMaskFromType(ui::EventType::RightMouseDown)
    | ui::eventMaskFromType(ui::EventType::OtherMouseDown);

ui::Point screenLocation(const ui::Event& event)
{
    auto window = event.window();
    // An event without a window is taken to carry screen coordinates already.
    return window ? window->convertPointToScreen(event.locationInWindow()) : event.locationInWindow();
}

// The label's size: one line when it fits the maximum width, else wrapped there.
ui::Size tooltipSize(const ui::AttributedString& text)
{
    auto* measurer = ui::TextMeasurer::shared();
    // Padding lies on both sides of the text. If the maximum were 300 and the padding 5, text
    // measuring 120 would keep its width of 120, while text measuring 500 would wrap at 290.
    double innerMaximum = VMTooltipMgr::kMaximumWidth - 2 * VMTooltipMgr::kPadding;
    double width = std::min(measurer->sizeOfString(text).width, innerMaximum);
    return ui::Size(width, measurer->heightForWidth(text, innerMaximum));
}

} // namespace

VMTooltipMgr* VMTooltipMgr::sharedMgr()
{
    static base::Singleton<VMTooltipMgr> instance([] { return std::shared_ptr<VMTooltipMgr>(new VMTooltipMgr()); });
    return instance.get();
}

VMTooltipMgr::~VMTooltipMgr()
{
    stopWatching();
    if (m_panel)
        m_panel->orderOut();
}

bool VMTooltipMgr::isTooltipShowing() const { return m_panel && m_panel->isVisible(); }

bool VMTooltipMgr::isTooltipShowingWith(std::string_view text) const
{
    return isTooltipShowing() && m_text == text;
}

void VMTooltipMgr::showTooltipWithString(std::string text, ui::Point location)
{
    stopWatching();
    show(std::move(text), location);
}

void VMTooltipMgr::showTooltipWithString(std::string text, ui::Point location, ui::Rect effectRect,
                                         const ui::WindowRef& window)
{
    stopWatching();
    show(std::move(text), location);
    // An empty text closes the tooltip instead of showing it, and then there is nothing to watch
    // for.
    if (isTooltipShowing())
        watchPointer(effectRect, window);
}

void VMTooltipMgr::closeTooltip()
{
    stopWatching();
    if (m_panel)
        m_panel->orderOut();
    m_text.clear();
}

void VMTooltipMgr::show(std::string text, ui::Point location)
{
    // Empty text is a request to hide whatever is showing.
    if (text.empty()) {
        closeTooltip();
        return;
    }
    ui::AttributedString measured(text, { .font = ui::Font::systemFontOfSize(ui::Font::kSmallSystemFontSize) });
    ui::Size size = tooltipSize(measured);
    // The location is the tooltip's top left corner with y growing upwards, so the origin drops by
    // the full height. With y 500, text 20 high and padding 5, the frame starts at 470, is 30 high
    // and ends at 500.
    ui::Rect frame(location.x, location.y - size.height - 2 * kPadding, size.width + 2 * kPadding,
                   size.height + 2 * kPadding);
    if (!m_panel) {
        m_panel = ui::Panel::create(frame, ui::WindowStyle::Borderless | ui::WindowStyle::NonactivatingPanel);
        // The panel is shown again for later tooltips, so closing it must not release it.
        m_panel->setReleasedWhenClosed(false);
        // Mouse events pass through to what lies beneath, so the tooltip never takes a click
        // itself.
        m_panel->setIgnoresMouseEvents(true);
        m_panel->setLevel(VMUtil::getPopUpMenuLevel());
    }
    auto label = ui::TextField::wrappingLabelWithString(text);
    label->setFont(ui::Font::systemFontOfSize(ui::Font::kSmallSystemFontSize));
    label->setFrame(ui::Rect(kPadding, kPadding, size.width, size.height));
    auto content = ui::View::create(ui::Rect(0, 0, frame.size.width, frame.size.height));
    content->addSubview(label);
    m_panel->setFrame(frame, false);
    m_panel->setContentView(content);
    m_panel->orderFront();
    // Moved last, because the label and the measured string above still read the text.
    m_text = std::move(text);
}

void VMTooltipMgr::watchPointer(ui::Rect effectRect, const ui::WindowRef& window)
{
    m_effectRect = effectRect;
    m_window = window;
    // The monitor's handler holds the manager weakly, so an installed monitor does not keep it
    // alive.
    std::weak_ptr<VMTooltipMgr> weak = weakSelf<VMTooltipMgr>();
    m_monitor = ui::Event::addLocalMonitorForEvents(kWatchedEvents, [weak](const ui::EventRef& event) {
        auto manager = weak.lock();
        if (manager && event && manager->shouldCloseFor(*event))
            manager->closeTooltip();
        // The event is handed back whether or not the tooltip closed: the monitor only observes.
        return event;
    });
}

void VMTooltipMgr::stopWatching()
{
    // Zero means no monitor is installed, which lets this method run repeatedly and before any
    // watch.
    if (m_monitor)
        ui::Event::removeMonitor(m_monitor);
    m_monitor = 0;
    m_effectRect.reset();
    m_window.reset();
}

bool VMTooltipMgr::shouldCloseFor(const ui::Event& event) const
{
    auto window = m_window.lock();
    if (!window || !window->isVisible() || !m_effectRect)
        return true;
    if (event.type() != ui::EventType::MouseMoved)
        return true;
    // The pointer is compared in screen coordinates, so the effect rectangle must be given in them
    // too.
    return !ui::rectContainsPoint(*m_effectRect, screenLocation(event));
}
