/*
 * A row of segments that work as buttons, each with its own content, width, tag and state. The
 * getters and setters for one segment look it up with segment(), which logs a bad index and
 * returns null; a setter then does nothing and a getter returns an empty value. A click goes from
 * mouseUpInside through segmentAtPoint to performClickOnSegment, which changes the selection as
 * the tracking mode asks and sends the action. Hit testing and drawing both take their places from
 * rectForSegment, so they agree. m_lastSelected must be -1 or a valid index, since selectedSegment
 * uses it unchecked.
 */
#include "ui/SegmentedControl.h"

#include <algorithm>

#include "base/Log.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Image.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

namespace ui {

namespace {
constexpr double kLabelPadding = 8; // each side of a segment's content
} // namespace

SegmentedControlRef SegmentedControl::create(const Rect& frame) { return SegmentedControlRef(new SegmentedControl(frame)); }

SegmentedControlRef SegmentedControl::segmentedControlWithLabels(const std::vector<std::string>& labels,
                                                                 SegmentSwitchTracking mode, Action::Handler action,
                                                                 std::string selector)
{
    auto control = create();
    // The segments must exist before setLabel can reach them, and sizeToFit comes last because it
    // measures the labels.
    control->setSegmentCount(static_cast<long>(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i)
        control->setLabel(labels[i], static_cast<long>(i));
    control->setTrackingMode(mode);
    control->setAction(std::move(action), std::move(selector));
    control->sizeToFit();
    return control;
}

SegmentedControl::SegmentedControl(const Rect& frame)
    : Control(frame)
{
}

// The operation is only a name for the log. The pointer leads into the vector, so it must not be
// used after the number of segments changes.
const SegmentedControl::Segment* SegmentedControl::segment(long index, const char* operation) const
{
    if (index >= 0 && index < segmentCount())
        return &m_segments[static_cast<size_t>(index)];
    base::Log::error("ui", std::string("SegmentedControl::") + operation + ": no segment " + std::to_string(index)
                               + " of " + std::to_string(segmentCount()));
    return nullptr;
}

SegmentedControl::Segment* SegmentedControl::segment(long index, const char* operation)
{
    // Casting const away is allowed here because this overload runs on an object that is not
    // const.
    return const_cast<Segment*>(static_cast<const SegmentedControl*>(this)->segment(index, operation));
}

void SegmentedControl::setSegmentCount(long count)
{
    // Segments below the new count keep their state; a negative count works as 0.
    m_segments.resize(static_cast<size_t>(std::max(0L, count)));
    // Otherwise selectedSegment would read past the end of the vector.
    if (m_lastSelected >= segmentCount())
        m_lastSelected = -1;
    setNeedsDisplay(true);
}

std::string SegmentedControl::labelForSegment(long index) const
{
    auto* s = segment(index, "labelForSegment");
    return s ? s->label : std::string();
}

void SegmentedControl::setLabel(std::string label, long index)
{
    // The comma puts the assignment and the redraw both under the if, so a bad index changes
    // nothing; the setters below use the same form.
    if (auto* s = segment(index, "setLabel"))
        s->label = std::move(label), setNeedsDisplay(true);
}

std::shared_ptr<Image> SegmentedControl::imageForSegment(long index) const
{
    auto* s = segment(index, "imageForSegment");
    return s ? s->image : nullptr;
}

void SegmentedControl::setImage(std::shared_ptr<Image> image, long index)
{
    if (auto* s = segment(index, "setImage"))
        s->image = std::move(image), setNeedsDisplay(true);
}

double SegmentedControl::widthForSegment(long index) const
{
    auto* s = segment(index, "widthForSegment");
    // 0 means that the segment has no fixed width, but is also the answer for a bad index.
    return s ? s->width : 0;
}

// The width the content asks for, even when the segment has a fixed width.
double SegmentedControl::naturalWidthForSegment(long index) const
{
    auto* s = segment(index, "naturalWidthForSegment");
    return s ? naturalWidth(*s) : 0;
}

void SegmentedControl::setWidth(double width, long index)
{
    // A negative width becomes 0, which hands the segment back to the even sharing in
    // rectForSegment.
    if (auto* s = segment(index, "setWidth"))
        s->width = std::max(0.0, width), setNeedsDisplay(true);
}

bool SegmentedControl::isEnabledForSegment(long index) const
{
    auto* s = segment(index, "isEnabledForSegment");
    return s && s->enabled;
}

void SegmentedControl::setEnabled(bool enabled, long index)
{
    // This stops clicks only: setSelected can still select a disabled segment.
    if (auto* s = segment(index, "setEnabled"))
        s->enabled = enabled, setNeedsDisplay(true);
}

long SegmentedControl::tagForSegment(long index) const
{
    auto* s = segment(index, "tagForSegment");
    // A bad index cannot be told from a segment whose tag is 0, except by the log.
    return s ? s->tag : 0;
}

void SegmentedControl::setTag(long tag, long index)
{
    // The tag is not drawn, so no redraw is needed.
    if (auto* s = segment(index, "setTag"))
        s->tag = tag;
}

std::string SegmentedControl::toolTipForSegment(long index) const
{
    auto* s = segment(index, "toolTipForSegment");
    return s ? s->toolTip : std::string();
}

void SegmentedControl::setToolTip(std::string toolTip, long index)
{
    if (auto* s = segment(index, "setToolTip"))
        s->toolTip = std::move(toolTip);
}

std::string SegmentedControl::accessibilityLabelForSegment(long index) const
{
    auto* s = segment(index, "accessibilityLabelForSegment");
    // Without a label of its own for accessibility, the segment offers its visible one.
    return !s ? std::string() : s->accessibilityLabel.empty() ? s->label : s->accessibilityLabel;
}

void SegmentedControl::setAccessibilityLabel(std::string label, long index)
{
    if (auto* s = segment(index, "setAccessibilityLabel"))
        s->accessibilityLabel = std::move(label);
}

std::shared_ptr<Menu> SegmentedControl::menuForSegment(long index) const
{
    auto* s = segment(index, "menuForSegment");
    return s ? s->menu : nullptr;
}

void SegmentedControl::setMenu(std::shared_ptr<Menu> menu, long index)
{
    if (auto* s = segment(index, "setMenu"))
        s->menu = std::move(menu);
}

bool SegmentedControl::isSelectedForSegment(long index) const
{
    auto* s = segment(index, "isSelectedForSegment");
    return s && s->selected;
}

void SegmentedControl::setSelected(bool selected, long index)
{
    auto* s = segment(index, "setSelected");
    if (!s)
        return;
    // Only selecting clears the others; deselecting touches just the one segment. In a mode that
    // allows several, the rest stay as they are.
    if (selected && selectsOnlyOne())
        for (auto& other : m_segments)
            other.selected = false;
    s->selected = selected;
    if (selected)
        m_lastSelected = index;
    else if (m_lastSelected == index)
        m_lastSelected = -1;
    setNeedsDisplay(true);
}

long SegmentedControl::selectedSegment() const
{
    // Among several selected segments the one chosen last wins: with 0 and 2 on and m_lastSelected
    // at 2 the answer is 2. When m_lastSelected is -1 or names a segment that is off, the lowest
    // selected index is returned, here 0.
    if (m_lastSelected >= 0 && m_segments[static_cast<size_t>(m_lastSelected)].selected)
        return m_lastSelected;
    for (size_t i = 0; i < m_segments.size(); ++i)
        if (m_segments[i].selected)
            return static_cast<long>(i);
    return -1;
}

void SegmentedControl::setSelectedSegment(long index)
{
    // -1 clears the whole selection without a log entry. Other indexes go through setSelected, so
    // in a mode that allows several this adds to the selection.
    if (index == -1) {
        for (auto& s : m_segments)
            s.selected = false;
        m_lastSelected = -1;
        return setNeedsDisplay(true);
    }
    setSelected(true, index);
}

bool SegmentedControl::selectSegmentWithTag(long tag)
{
    for (size_t i = 0; i < m_segments.size(); ++i) {
        // Of several segments with the same tag the first is taken; when none has it, the
        // selection stays as it was.
        if (m_segments[i].tag == tag) {
            setSelected(true, static_cast<long>(i));
            return true;
        }
    }
    return false;
}

double SegmentedControl::naturalWidth(const Segment& s) const
{
    double content = 0;
    if (!s.label.empty())
        content += TextMeasurer::shared()->sizeOfString(AttributedString(s.label, textAttributes())).width;
    if (s.image)
        content += s.image->size().width;
    // A label 30 wide with an image 12 wide gives 30 + 12 + 16 = 58; an empty segment still takes
    // 16.
    return content + 2 * kLabelPadding;
}

Rect SegmentedControl::rectForSegment(long index) const
{
    if (!segment(index, "rectForSegment"))
        return {};
    // Fixed widths first; the segments of width 0 share the rest evenly.
    double fixed = 0;
    long flexible = 0;
    for (const auto& s : m_segments)
        s.width > 0 ? fixed += s.width : ++flexible;
    // In 200 points with widths 60, 0 and 0, the share is (200 - 60) / 2 = 70, so segment 2 starts
    // at 130. Fixed widths that use up the control leave a share of 0.
    double share = flexible > 0 ? std::max(0.0, bounds().width() - fixed) / static_cast<double>(flexible) : 0;
    double x = bounds().minX();
    for (long i = 0; i < index; ++i) {
        const auto& s = m_segments[static_cast<size_t>(i)];
        x += s.width > 0 ? s.width : share;
    }
    const auto& s = m_segments[static_cast<size_t>(index)];
    return { x, bounds().minY(), s.width > 0 ? s.width : share, bounds().height() };
}

long SegmentedControl::segmentAtPoint(Point point) const
{
    // The first match wins, so a point can belong to one segment only.
    for (long i = 0; i < segmentCount(); ++i)
        if (rectContainsPoint(rectForSegment(i), point))
            return i;
    return -1;
}

void SegmentedControl::performClickOnSegment(long index)
{
    auto* s = segment(index, "performClickOnSegment");
    if (!s || !s->enabled || !isEnabled())
        return;
    // The action may drop the last other reference to the control, which is still used after it.
    auto keepAlive = self<SegmentedControl>();
    switch (m_trackingMode) {
    case SegmentSwitchTracking::SelectOne:
        // Selected before the action is sent, so the handler already sees the new selection.
        setSelected(true, index);
        sendAction();
        break;
    case SegmentSwitchTracking::SelectAny:
        setSelected(!s->selected, index);
        m_lastSelected = index; // the action asks which segment was clicked
        sendAction();
        break;
    case SegmentSwitchTracking::Momentary:
    case SegmentSwitchTracking::MomentaryAccelerator:
        // The segment is on just while the action runs, so the handler can ask for
        // selectedSegment. Afterwards it is looked up again by index, not through s, because the
        // handler may have changed the number of segments.
        setSelected(true, index);
        sendAction();
        setSelected(false, index);
        break;
    }
}

void SegmentedControl::mouseUpInside(Point point)
{
    if (long index = segmentAtPoint(point); index >= 0)
        performClickOnSegment(index);
}

Size SegmentedControl::fittingSize() const
{
    double width = 0;
    for (const auto& s : m_segments)
        width += s.width > 0 ? s.width : naturalWidth(s);
    // 4 points above and below the line, and never under 24: a line of 14 gives 22 and so 24, a
    // line of 20 gives 28.
    double height = TextMeasurer::shared()->metricsOfFont(*font()).lineHeight() + 2 * 4;
    return { width, std::max(height, 24.0) };
}

void SegmentedControl::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    for (long i = 0; i < segmentCount(); ++i) {
        const auto& s = m_segments[static_cast<size_t>(i)];
        Rect place = rectForSegment(i);
        // Painted from back to front: background, border, then image and label on top.
        context->setFillColor(s.selected ? Color::selectedTextBackgroundColor() : Color::controlColor());
        context->fillRect(place);
        context->setStrokeColor(Color::gridColor());
        context->strokeRect(place);
        if (s.image)
            context->drawImage(s.image, place);
        if (s.label.empty())
            continue;
        // The label in the control's text colour, centred in its segment on one line.
        const TextDrawingAttributes text {
            .font = nullptr, .alignment = TextAlignment::Center, .centredVertically = true, .wraps = false
        };
        // The fill colour is still the segment's background at this point.
        context->setFillColor(Color::controlTextColor());
        context->drawText(s.label, place, text.toDictionary());
    }
}

} // namespace ui
