/*
 * Keeps a tab area's views stacked at its full size, with all but the delegate's choice hidden.
 * Adding and removing change only the list and the view tree; update and a frame change both lead
 * to adjustLayout, which sets frames and visibility. Without a delegate, it leaves both as they
 * are.
 */
#include "meetingwindow/sidepanel/VMTabContent.h"

#include <algorithm>

VMTabContent::VMTabContent(const ui::Rect& frame)
    : ui::View(frame)
{
}

VMTabContentRef VMTabContent::create(const ui::Rect& frame)
{
    VMTabContentRef content(new VMTabContent(frame));
    content->init();
    return content;
}

void VMTabContent::init()
{
    m_subscriptions.observe(ui::kViewFrameDidChangeNotification, this, [this](const base::Notification&) { viewResized(); });
}

VMTabContent::~VMTabContent()
{
    // The observer holds a bare this, so it is cancelled before anything else goes.
    m_subscriptions.cancelAll();
    // The views may live on elsewhere; they leave this area with it.
    for (const auto& view : m_contentViews)
        if (view->superview().get() == this)
            view->removeFromSuperview();
}

void VMTabContent::addContentView(const ui::ViewRef& view)
{
    if (!view)
        return;
    m_contentViews.push_back(view);
    addSubview(view);
}

void VMTabContent::removeContentView(const ui::ViewRef& view)
{
    if (!view)
        return;
    // Drops every entry for the view, even if it was added twice.
    std::erase(m_contentViews, view);
    view->removeFromSuperview();
}

void VMTabContent::removeAllContentViews()
{
    for (const auto& view : m_contentViews)
        view->removeFromSuperview();
    m_contentViews.clear();
}

void VMTabContent::update() { adjustLayout(); }

void VMTabContent::viewResized() { adjustLayout(); }

void VMTabContent::adjustLayout()
{
    auto owner = delegate();
    if (!owner)
        return;
    auto current = owner->getContentView();
    for (const auto& view : m_contentViews) {
        view->setFrame(bounds());
        view->setHidden(view != current);
    }
}
