/*
 * Stacks a header and a list of row views, rebuilding the whole arrangement on each update. An
 * update measures the views, takes out all subviews, resizes the stack and puts back the header
 * and, unless folded, the list. m_status decides between folded (1) and full (0), and both the
 * measuring and the placing read it. The zoom calls, insertView and removeView update at once, so
 * the owner only has to read the new frame afterwards and fit its window to it.
 */
#include "chatlists/VMFileTransmissionStackView.h"

#include <algorithm>

#include "ui/Color.h"
#include "ui/Layer.h"
#include "ui/ScrollView.h"

namespace {
constexpr double kCornerRadius = 3;
}

std::shared_ptr<VMFileTransmissionStackView> VMFileTransmissionStackView::create(const std::vector<ui::ViewRef>& views)
{
    std::shared_ptr<VMFileTransmissionStackView> stack(new VMFileTransmissionStackView(ui::Rect()));
    stack->setViews(views);
    return stack;
}

VMFileTransmissionStackView::VMFileTransmissionStackView(const ui::Rect& frame)
    : ui::View(frame)
    , m_contentView(ui::View::create())
{
}

VMFileTransmissionStackView::~VMFileTransmissionStackView() { removeAllSubviews(); }

void VMFileTransmissionStackView::update()
{
    if (m_drawBackground)
        applyBackground();
    const Measure size = measure();
    removeAllSubviews();
    const double headerHeight = m_headerView ? m_headerView->bounds().size.height : 0;
    // The stack is only as tall as the header and the views allowed to show; the full list height
    // is used for the content view alone.
    setFrameSize({ size.width, headerHeight + size.visible });
    setNeedsDisplay(true);
    if (m_headerView) {
        m_headerView->setFrameOrigin({ 0, 0 });
        addSubview(m_headerView);
    }
    if (m_status == 0)
        placeList(size, headerHeight);
}

void VMFileTransmissionStackView::applyBackground()
{
    setWantsLayer(true);
    layer()->cornerRadius = kCornerRadius;
    layer()->masksToBounds = true;
    m_contentView->setWantsLayer(true);
    m_contentView->layer()->backgroundColor = ui::Color::colorWithCalibratedRed(1.0, 1.0, 1.0, 1.0);
}

// With a header 30 high, five views of 50 and a limit of three, the total is 280 and the visible
// part 150, so the stack becomes 180 high and the content 250. The width comes from the header if
// there is one, else from the widest view. When folded, visible stays 0.
VMFileTransmissionStackView::Measure VMFileTransmissionStackView::measure() const
{
    Measure size;
    if (m_status == 1) {
        if (m_headerView) {
            size.width = m_headerView->bounds().size.width;
            size.total = m_headerView->bounds().size.height;
        }
        return size;
    }
    if (m_headerView) {
        size.width = m_headerView->bounds().size.width;
        size.total = m_headerView->bounds().size.height;
    }
    for (size_t i = 0; i < m_views.size(); ++i) {
        const ui::Size viewSize = m_views[i]->bounds().size;
        if (!m_headerView)
            size.width = std::max(size.width, viewSize.width);
        size.total += viewSize.height;
        if (i < m_maxVisibelViewNumber)
            size.visible += viewSize.height;
    }
    return size;
}

// Both loops run over copies, since removing a child changes the list being read. The rows are
// taken out of the content view as well, so views no longer in m_views do not linger there.
void VMFileTransmissionStackView::removeAllSubviews()
{
    for (const auto& child : std::vector<ui::ViewRef>(m_contentView->subviews()))
        child->removeFromSuperview();
    for (const auto& child : std::vector<ui::ViewRef>(subviews()))
        child->removeFromSuperview();
    m_scrollView.reset();
}

// The list's height is the total less the header's: the header is measured
// into the total but sits outside the content view.
void VMFileTransmissionStackView::placeList(const Measure& size, double headerHeight)
{
    const double contentHeight = size.total - headerHeight;
    m_contentView->setFrame(ui::Rect(0, 0, size.width, contentHeight));
    if (m_scrollable) {
        m_scrollView = ui::ScrollView::create(ui::Rect(0, headerHeight, size.width, size.visible));
        m_scrollView->setBorderType(ui::BorderType::NoBorder);
        m_scrollView->setHasVerticalScroller(true);
        m_scrollView->setAutohidesScrollers(true);
        m_scrollView->setDocumentView(m_contentView);
        m_contentView->scrollPoint({ 0, contentHeight });
        addSubview(m_scrollView);
    } else {
        addSubview(m_contentView);
    }
    stackViews();
}

// Each view starts where the one before it ended: heights of 50, 60 and 50 give y 0, 50 and 110.
void VMFileTransmissionStackView::stackViews()
{
    double y = 0;
    for (const auto& view : m_views) {
        view->setFrameOrigin({ 0, y });
        m_contentView->addSubview(view);
        y += view->frame().size.height;
    }
}

void VMFileTransmissionStackView::zoomToHeaderOnly()
{
    m_status = 1;
    update();
}

void VMFileTransmissionStackView::zoomToFullSize()
{
    m_status = 0;
    update();
}

void VMFileTransmissionStackView::insertView(const ui::ViewRef& view, size_t index)
{
    if (!view)
        return;
    // An index past the end appends: 9 in a list of three becomes 3.
    m_views.insert(m_views.begin() + static_cast<long>(std::min(index, m_views.size())), view);
    update();
}

void VMFileTransmissionStackView::removeView(const ui::ViewRef& view)
{
    // All entries equal to the view are removed; if there are none, the stack is merely laid out
    // again.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    update();
}
