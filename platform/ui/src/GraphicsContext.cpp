/*
 * Records drawing calls as a list of operations instead of painting them. Each operation copies
 * the transform, shadow, compositing mode and view in force at that moment, so later state changes
 * do not affect it. Saved states form a stack that save and restore share with enterView and
 * leaveView, so the calls must nest properly. The current context is a per-thread pointer, set for
 * the lifetime of a CurrentScope.
 */
#include "ui/GraphicsContext.h"

namespace ui {

namespace {
thread_local GraphicsContext* t_current = nullptr;
} // namespace

GraphicsContext* GraphicsContext::current() { return t_current; }

// Scopes may nest: each remembers the context it replaced and puts it back, so they must end in
// reverse order on the thread that created them.
GraphicsContext::CurrentScope::CurrentScope(GraphicsContext* context)
    : m_previous(t_current)
{
    t_current = context;
}

GraphicsContext::CurrentScope::~CurrentScope() { t_current = m_previous; }

void GraphicsContext::saveGraphicsState()
{
    if (t_current)
        t_current->save();
}

void GraphicsContext::restoreGraphicsState()
{
    if (t_current)
        t_current->restore();
}

// Callers fill in the fields specific to their kind through the returned reference before they
// record anything else.
DrawOperation& GraphicsContext::record(Kind kind, const Rect& rect)
{
    auto& op = m_operations.emplace_back();
    op.kind = kind;
    op.rect = rect;
    op.ctm = m_state.ctm;
    op.shadow = m_state.shadow;
    op.compositing = m_state.compositing;
    op.view = m_view;
    return op;
}

void GraphicsContext::enterView(const AffineTransform& transform)
{
    // When only drawing is recorded, the view's transform still reaches each operation through its
    // ctm, but no Save or Concat entry appears in the list.
    if (!m_recordsOnlyDrawing) {
        save();
        concat(transform);
        return;
    }
    m_saved.push_back(m_state);
    m_state.ctm = m_state.ctm.prepending(transform);
}

void GraphicsContext::leaveView()
{
    if (!m_recordsOnlyDrawing) {
        restore();
        return;
    }
    if (m_saved.empty())
        return;
    m_state = m_saved.back();
    m_saved.pop_back();
}

void GraphicsContext::save()
{
    m_saved.push_back(m_state);
    record(Kind::Save);
}

void GraphicsContext::restore()
{
    // An unmatched restore is ignored and leaves no operation behind.
    if (m_saved.empty())
        return;
    // The state is put back before recording, so the Restore operation carries the transform and
    // shadow that hold after it.
    m_state = m_saved.back();
    m_saved.pop_back();
    record(Kind::Restore);
}

void GraphicsContext::setShadow(std::optional<Shadow> shadow)
{
    m_state.shadow = std::move(shadow);
    record(Kind::SetShadow);
}

void GraphicsContext::concat(const AffineTransform& transform)
{
    // Updated before recording: the operation's ctm already includes the transform that it also
    // stores separately.
    m_state.ctm = m_state.ctm.prepending(transform);
    record(Kind::Concat).transform = transform;
}

void GraphicsContext::clipToRect(const Rect& rect)
{
    // The clip is kept in base coordinates so that it stays valid when the transform changes,
    // while the operation keeps the caller's rectangle. Clips only shrink: 0 to 10 followed by 5
    // to 15 leaves 5 to 10.
    Rect inBase = m_state.ctm.transformRect(rect);
    m_state.clip = m_state.clip ? rectIntersection(*m_state.clip, inBase) : inBase;
    record(Kind::Clip, rect);
}

void GraphicsContext::clipToPath(const BezierPath& path)
{
    // The state narrows by the path's bounds only; the exact shape travels in the operation.
    Rect inBase = m_state.ctm.transformRect(path.bounds());
    m_state.clip = m_state.clip ? rectIntersection(*m_state.clip, inBase) : inBase;
    record(Kind::Clip, path.bounds()).path = path.copy();
}

void GraphicsContext::fillRect(const Rect& rect) { record(Kind::FillRect, rect).color = m_state.fillColor; }

void GraphicsContext::strokeRect(const Rect& rect, double lineWidth)
{
    auto& op = record(Kind::StrokeRect, rect);
    op.color = m_state.strokeColor;
    op.lineWidth = lineWidth;
}

void GraphicsContext::fillPath(const BezierPath& path)
{
    auto& op = record(Kind::FillPath, path.bounds());
    op.path = path.copy();
    op.color = m_state.fillColor;
}

void GraphicsContext::strokePath(const BezierPath& path)
{
    auto& op = record(Kind::StrokePath, path.bounds());
    op.path = path.copy();
    op.color = m_state.strokeColor;
    op.lineWidth = path.lineWidth();
}

void GraphicsContext::drawImage(std::shared_ptr<Image> image, const Rect& destination, const Rect& source,
                                double fraction, CompositingOperation compositing, bool respectFlipped)
{
    auto& op = record(Kind::DrawImage, destination);
    op.image = std::move(image);
    op.sourceRect = source;
    op.fraction = fraction;
    // Replaces the mode that record() took from the state with the one given for this image.
    op.compositing = compositing;
    op.respectFlipped = respectFlipped;
}

void GraphicsContext::drawText(std::string text, const Rect& rect, base::Dictionary attributes)
{
    auto& op = record(Kind::DrawText, rect);
    op.text = std::move(text);
    op.attributes = std::move(attributes);
    // The fill colour is stored beside the attributes, as for filled shapes.
    op.color = m_state.fillColor;
}

void GraphicsContext::drawLinearGradient(std::vector<std::shared_ptr<Color>> colors, std::vector<double> locations,
                                         const Rect& rect, double angle)
{
    auto& op = record(Kind::Gradient, rect);
    op.colors = std::move(colors);
    op.locations = std::move(locations);
    op.angle = angle;
}

std::vector<DrawOperation> GraphicsContext::operationsOf(const View* view) const
{
    std::vector<DrawOperation> result;
    for (const auto& op : m_operations)
        if (op.view == view)
            result.push_back(op);
    return result;
}

std::vector<GraphicsContext::Kind> GraphicsContext::kinds() const
{
    std::vector<Kind> result;
    for (const auto& op : m_operations)
        result.push_back(op.kind);
    return result;
}

} // namespace ui
