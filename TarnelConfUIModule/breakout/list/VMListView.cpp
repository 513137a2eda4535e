/*
 * Stacks row views from top to bottom inside a scrolling document view and sizes the document to
 * fit them. m_itemArray holds the order, and the document's subviews must hold the same rows, so
 * add and remove rows through these methods, which change both together. reLayout() places either
 * the whole list or, when m_displayArray is set, just the rows in it. After changes made with
 * reLayout false, the caller has to call reLayout() itself.
 */
#include "breakout/list/VMListView.h"

#include <algorithm>
#include <string>

#include "base/CodeBundle.h"
#include "base/Log.h"
#include "ui/ClipView.h"
#include "breakout/list/VMFlippedView.h"
#include "breakout/list/VMListItemView.h"

std::shared_ptr<VMListView> VMListView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMListView> list(new VMListView(frame));
    list->init();
    return list;
}

VMListView::VMListView(const ui::Rect& frame)
    : ui::ScrollView(frame)
{
}

void VMListView::init()
{
    setContentView(ui::ClipView::create());
    setHasHorizontalScroller(false);
    setHasVerticalScroller(true);
    setAutohidesScrollers(true);
    auto document = VMFlippedView::create(ui::Rect(ui::Point(), frame().size));
    document->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    setDocumentView(document);
}

void VMListView::insertItem(const ui::ViewRef& item, size_t index, bool reLayout)
{
    // A null row or one already listed is ignored, so a row has one place in the list; to move it,
    // remove it first.
    if (!item || std::ranges::find(m_itemArray, item) != m_itemArray.end())
        return;
    // An index past the end appends.
    m_itemArray.insert(m_itemArray.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_itemArray.size())), item);
    item->setAutoresizingMask(item->autoresizingMask() | ui::Autoresizing::WidthSizable);
    if (auto document = documentView())
        document->addSubview(item);
    if (reLayout)
        this->reLayout();
}

void VMListView::addItem(const ui::ViewRef& item, bool reLayout) { insertItem(item, m_itemArray.size(), reLayout); }

void VMListView::removeItem(const ui::ViewRef& item, bool reLayout)
{
    const auto found = std::ranges::find(m_itemArray, item);
    if (found == m_itemArray.end())
        return;
    m_itemArray.erase(found);
    item->removeFromSuperview();
    if (reLayout)
        this->reLayout();
}

void VMListView::removeItemAtIndex(size_t index, bool reLayout)
{
    if (index >= m_itemArray.size())
        return;
    // The copy keeps the row alive: removeItem() takes a reference and still uses it after erasing
    // the array element.
    removeItem(ui::ViewRef(m_itemArray[index]), reLayout);
}

void VMListView::setRowFrame(ui::View& row, const ui::Rect& frame)
{
    // Rows already in place are left alone, so m_framesSet counts just the real changes since the
    // last reLayout() began.
    if (row.frame() == frame)
        return;
    row.setFrame(frame);
    ++m_framesSet;
}

void VMListView::reLayout()
{
    ++m_layoutCount;
    m_framesSet = 0;
    if (m_displayArray)
        layoutFiltered();
    else
        layoutAll();
    if (auto document = documentView())
        document->setNeedsDisplay(true);
}

void VMListView::layoutAll()
{
    auto document = documentView();
    if (!document)
        return;
    if (m_itemArray.size() != document->subviews().size()) {
        // Rows and subviews out of step: say so and keep the old layout.
        const std::string bundle = base::CodeBundle::mainBundlePath().stem().string();
        base::Log::error("VMListView", bundle + "  VMListView Error: [self.itemArray count]=" + std::to_string(m_itemArray.size())
                                           + " while [[self.documentView subviews] count]="
                                           + std::to_string(document->subviews().size()) + " ");
        return;
    }
    const double width = document->frame().size.width;
    double y = 0;
    double height = 0;
    double border = 0;
    for (size_t index = 0; index < m_itemArray.size(); ++index) {
        ui::View& row = *m_itemArray[index];
        // Hidden rows take no space and keep their old frame.
        if (row.isHidden())
            continue;
        double overlap = 0;
        if (auto* item = dynamic_cast<VMListItemView*>(&row)) {
            // After a 30-point row at y 0 with border 3, a row with border 2 overlaps by 2 and
            // starts at 0 + 30 - 2 = 28. The first row meets border 0, so it starts at 0.
            overlap = std::min<double>(border, item->overlayBoarder());
            border = item->overlayBoarder();
        }
        y = y + height - overlap;
        height = row.frame().size.height;
        setRowFrame(row, ui::Rect(0, y, width, height));
        if (auto* margin = dynamic_cast<VMBOMarginListItem*>(&row))
            margin->setIsLast(index + 1 == m_itemArray.size());
    }
    const ui::Rect documentFrame(0, 0, contentSize().width, y + height);
    if (document->frame() != documentFrame)
        document->setFrame(documentFrame);
}

void VMListView::layoutFiltered()
{
    auto document = documentView();
    if (!document)
        return;
    for (const ui::ViewRef& row : m_itemArray) {
        ui::Rect frame = row->frame();
        // Each row is first parked just above the top, a 30-point row at y -30, so rows outside
        // m_displayArray end up out of sight.
        frame.origin.y = -frame.size.height;
        setRowFrame(*row, frame);
    }
    const double width = document->frame().size.width;
    double y = 0;
    for (const ui::ViewRef& row : *m_displayArray) {
        // Hidden rows stay parked, and rows the document does not hold are passed over.
        if (!row || row->isHidden() || row->superview() != document)
            continue;
        const double height = row->frame().size.height;
        setRowFrame(*row, ui::Rect(0, y, width, height));
        y += height;
    }
    document->setFrame(ui::Rect(0, 0, contentSize().width, y));
}

void VMListView::scrollWheel(const ui::Event& event)
{
    ui::ScrollView::scrollWheel(event);
    // The action runs after the base class has handled the event, and not once its target is gone
    // or while the scroller is hidden.
    if (!m_target.expired() && m_action && !verticalScroller().hidden)
        m_action();
}
