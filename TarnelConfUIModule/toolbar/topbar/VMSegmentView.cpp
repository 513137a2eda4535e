/*
 * Keeps the subview list as the sole record of the row, so order, count and lookup by tag are all
 * read from it. Adding, removing and retitling end in relayout, which resizes the view and places
 * the items again. While painting, an item asks back for its index and the segment count to pick
 * its corners, so a change to the list also alters how its neighbours draw.
 */
#include "toolbar/topbar/VMSegmentView.h"

#include "toolbar/topbar/VMSegmentItem.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMSegmentView> VMSegmentView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSegmentView>(new VMSegmentView(frame));
}

void VMSegmentView::addItem(const std::shared_ptr<VMSegmentItem>& item)
{
    if (!item || isItemExisted(item.get()))
        return;
    addSubview(item);
    relayout();
}

void VMSegmentView::insetItem(const std::shared_ptr<VMSegmentItem>& item, int index)
{
    if (!item || isItemExisted(item.get()))
        return;
    const int count = getSegmentCount();
    if (index == 0)
        addSubview(item, ui::WindowOrderingMode::Below, nullptr);
    else if (index > 0 && index < count - 1)
        addSubview(item, ui::WindowOrderingMode::Above, subviews()[static_cast<size_t>(index - 1)].get());
    else
        addSubview(item);
    relayout();
}

void VMSegmentView::removeItemWithTag(long tag)
{
    if (auto item = itemWithTag(tag))
        item->removeFromSuperview();
    relayout();
}

std::shared_ptr<VMSegmentItem> VMSegmentView::itemWithTag(long tag) const
{
    for (const auto& view : subviews())
        if (auto item = std::dynamic_pointer_cast<VMSegmentItem>(view); item && item->tag() == tag)
            return item;
    return nullptr;
}

int VMSegmentView::indexForItem(const VMSegmentItem* item) const
{
    const auto& views = subviews();
    for (size_t i = 0; i < views.size(); ++i)
        if (views[i].get() == item && dynamic_cast<const VMSegmentItem*>(views[i].get()))
            return static_cast<int>(i);
    return -1;
}

bool VMSegmentView::isItemExisted(const VMSegmentItem* item) const
{
    // Compares tags, not pointers: a different item that carries a tag already in the row counts
    // as present, and the add methods then ignore it.
    return item && itemWithTag(item->tag()) != nullptr;
}

double VMSegmentView::getNeededWidth() const
{
    if (subviews().empty())
        return kEmptyWidth;
    // The empty row has returned above, so the unsigned size() - 1 cannot wrap. Widths 40, 50 and
    // 60 give 2 + 150 = 152.
    double width = kGap * static_cast<double>(subviews().size() - 1);
    for (const auto& view : subviews())
        width += view->frame().size.width;
    return width;
}

void VMSegmentView::relayout()
{
    setFrameSize(ui::Size(getNeededWidth(), frame().size.height));
    const bool gaps = subviews().size() > 1;
    double x = 0;
    // Loops over a copy, so a change to the subview list during setFrame cannot invalidate the
    // iteration. Widths 40, 50 and 60 land at x 0, 41 and 92.
    for (const auto& view : std::vector<ui::ViewRef>(subviews())) {
        const auto size = view->frame().size;
        view->setFrame(ui::Rect(x, 0, size.width, size.height));
        x += size.width + (gaps ? kGap : 0);
    }
}

void VMSegmentView::changeTitle(const std::string& title, long tag)
{
    auto item = itemWithTag(tag);
    if (title.empty() || !item || item->title() == title)
        return;
    item->setTitle(title);
    // Must come before relayout, which reads the item's frame width.
    item->widthToFit();
    relayout();
}

void VMSegmentView::changeSelectStatus(bool selected, long tag)
{
    auto item = itemWithTag(tag);
    if (!item || item->isSelected() == selected)
        return;
    item->setSelected(selected);
    item->setNeedsDisplay(true);
}

void VMSegmentView::cleanUp()
{
    while (!subviews().empty()) {
        // This reference keeps the item alive while it is being removed. The loop ends because
        // each removal shortens the list.
        auto first = subviews().front();
        if (auto control = std::dynamic_pointer_cast<ui::Control>(first))
            control->setTargetAction({});
        first->removeFromSuperview();
    }
}
