#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/Forward.h"

namespace ui {

// What a search looks for: an identifier, a title (a button's or a box's),
// a class name (unqualified, "Button") and a tag, each only when given.
struct ViewQuery {
    std::optional<std::string> identifier {};
    std::optional<std::string> title {};
    std::optional<std::string> className {};
    std::optional<long> tag {};

    // "Button 'Mute' #mute", "view tag 213".
    std::string description() const;
};

// Finds views in a window's content tree as accessibility clients and UI
// scripts do, depth first (a view before its subviews, subviews back to
// front), hidden or not.
class ViewSearch {
public:
    static ViewRef find(const WindowRef& window, const std::function<bool(const View&)>& accept);
    static ViewRef find(const WindowRef& window, const ViewQuery& query);
    static bool matches(const View& view, const ViewQuery& query);

    // A button's or a box's title; nothing for other views.
    static std::optional<std::string> titleOf(const View& view);
    // The view's class without its namespaces ("VMToolbarButton").
    static std::string classNameOf(const View& view);
};

} // namespace ui
