/*
 * Finds the first view in a window's content tree that meets a condition or a query. A query is
 * turned into a condition through matches, and the tree is walked depth first, parents before
 * subviews.
 */
#include "ui/ViewSearch.h"

#include <memory>
#include <typeinfo>

#include "base/RuntimeClass.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ui {

namespace {

// The view must not be null; find checks the content view before starting.
ViewRef findInViewTree(const ViewRef& view, const std::function<bool(const View&)>& accept)
{
    if (accept(*view))
        return view;
    for (const auto& subview : view->subviews())
        if (auto found = findInViewTree(subview, accept))
            return found;
    return nullptr;
}

} // namespace

// For example, class Button, title OK and tag 3 give "Button 'OK' tag 3".
std::string ViewQuery::description() const
{
    std::string text = className ? *className : std::string("view");
    if (title)
        text += " '" + *title + "'";
    if (identifier)
        text += " #" + *identifier;
    if (tag)
        text += " tag " + std::to_string(*tag);
    return text;
}

ViewRef ViewSearch::find(const WindowRef& window, const std::function<bool(const View&)>& accept)
{
    auto content = window ? window->contentView() : nullptr;
    return content ? findInViewTree(content, accept) : nullptr;
}

ViewRef ViewSearch::find(const WindowRef& window, const ViewQuery& query)
{
    return find(window, [&query](const View& view) { return matches(view, query); });
}

// Fields left unset are not compared, so an empty query matches the content view itself.
bool ViewSearch::matches(const View& view, const ViewQuery& query)
{
    if (query.identifier && view.identifier() != *query.identifier)
        return false;
    if (query.className && classNameOf(view) != *query.className)
        return false;
    if (query.tag && view.tag() != *query.tag)
        return false;
    // Only buttons and boxes have a title here; other views fail a title query, even one for an
    // empty title.
    return !query.title || titleOf(view) == query.title;
}

std::optional<std::string> ViewSearch::titleOf(const View& view)
{
    if (auto* button = dynamic_cast<const Button*>(&view))
        return button->title();
    if (auto* box = dynamic_cast<const Box*>(&view))
        return box->title();
    return std::nullopt;
}

std::string ViewSearch::classNameOf(const View& view) { return base::runtimeClassName(typeid(view)); }

} // namespace ui
