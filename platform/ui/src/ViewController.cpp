/*
 * Loads a view on first use and takes a place in the responder chain between that view and its
 * superview, or the window for a content view.
 */
#include "ui/ViewController.h"

#include "ui/View.h"
#include "ui/Window.h"

namespace ui {

std::shared_ptr<ViewController> ViewController::create()
{
    return std::shared_ptr<ViewController>(new ViewController());
}

ViewRef ViewController::view()
{
    if (!m_view) {
        loadView();
        // If loadView set nothing, an empty view stands in, so viewDidLoad finds one.
        if (!m_view)
            setView(View::create());
        viewDidLoad();
    }
    return m_view;
}

void ViewController::setView(const ViewRef& view)
{
    // The old view must not keep passing events here.
    if (m_view && m_view != view)
        m_view->setNextResponder(nullptr);
    m_view = view;
    if (view)
        view->setNextResponder(self<ViewController>());
}

void ViewController::loadView() { setView(View::create()); }

ResponderRef ViewController::nextResponder() const
{
    if (auto next = Responder::nextResponder())
        return next;
    if (!m_view)
        return nullptr;
    if (auto parent = m_view->superview())
        return parent;
    auto w = m_view->window();
    return w && w->contentView() == m_view ? ResponderRef(w) : nullptr;
}

} // namespace ui
