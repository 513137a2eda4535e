/*
 * Keeps prebuilt row views in a map by row index, so that they can be looked up and later detached
 * together.
 */
#include "qa_polls/polls/VMTableControl.h"

std::shared_ptr<VMTableControl> VMTableControl::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMTableControl>(new VMTableControl(frame));
}

VMTableControl::VMTableControl(const ui::Rect& frame)
    : ui::TableView(frame)
{
    setSelectionHighlightStyle(ui::TableViewSelectionHighlightStyle::None);
}

// Registering a row again replaces its map entry but leaves the earlier view wherever it is.
void VMTableControl::addRowView(const ui::ViewRef& view, long row) { m_rowViews[row] = view; }

ui::ViewRef VMTableControl::findRowView(long row) const
{
    auto found = m_rowViews.find(row);
    return found == m_rowViews.end() ? nullptr : found->second;
}

void VMTableControl::removeAllRowViews()
{
    for (const auto& [row, view] : m_rowViews) {
        (void)row;
        // Views placed under another parent are left there.
        if (view && view->superview().get() == this)
            view->removeFromSuperview();
    }
    m_rowViews.clear();
}
