#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ui/ScrollView.h"

namespace ui {

enum class ScrollEdge { Top, Bottom };

class EdgeScrollView;
using EdgeScrollViewRef = std::shared_ptr<EdgeScrollView>;

// A scroll view that reports a vertical wheel pushing past the top or the
// bottom of its document to its handler instead of scrolling: the user asks
// for more than there is. Other wheels scroll as in any scroll view, and
// without a handler every wheel does.
class EdgeScrollView : public ScrollView {
public:
    using EdgeHandler = std::function<void(ScrollEdge)>;

    static EdgeScrollViewRef create(const Rect& frame = {});

    void setEdgeHandler(EdgeHandler handler) { m_edgeHandler = std::move(handler); }
    // The edge a vertical wheel of that delta (positive: towards the top)
    // pushes past: the document cannot scroll that way any further. None
    // for a zero delta, or while the view has no document.
    std::optional<ScrollEdge> edgePassedBy(double deltaY) const;

    void scrollWheel(const Event& event) override;

protected:
    explicit EdgeScrollView(const Rect& frame);
    // The second step of create for subclasses: the clip view.
    static void setUp(EdgeScrollView& view);

private:
    EdgeHandler m_edgeHandler;
};

} // namespace ui
