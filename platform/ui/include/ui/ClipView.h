#pragma once

#include <memory>

#include "ui/View.h"

namespace ui {

class ClipView;
using ClipViewRef = std::shared_ptr<ClipView>;

// The window onto a scroll view's document: its bounds origin is the
// scrolled-to point of the document view, kept so that the document (plus
// the content insets) covers what is shown. A document smaller than the clip
// view sits at the origin of the scroll range: at the top when flipped, at
// the bottom when not, as on the platform. Every scroll tells the enclosing
// scroll view (reflectScrolledClipView) and, through the view, posts the
// bounds-change notification.
class ClipView : public View {
public:
    static ClipViewRef create(const Rect& frame = {});
    ~ClipView() override;

    ViewRef documentView() const { return m_documentView; }
    void setDocumentView(const ViewRef& view);
    // Follows the document view.
    bool isFlipped() const override;

    // The document's frame, grown to the clip view's size where it is smaller.
    Rect documentRect() const;
    // The part of the document shown, in the document view's coordinates.
    Rect documentVisibleRect() const;
    // The nearest bounds rect that keeps the document in view.
    Rect constrainBoundsRect(const Rect& proposed) const;
    // Scrolls so that the document's point (in the clip view's coordinates) is
    // at the bounds origin, as far as the document allows.
    void scrollToPoint(Point point);
    // Scrolls the least that shows the rect of the document view; false when
    // nothing moved.
    bool scrollRectToVisible(const Rect& rectInDocument);

    const EdgeInsets& contentInsets() const { return m_contentInsets; }
    void setContentInsets(const EdgeInsets& insets);
    bool drawsBackground() const { return m_drawsBackground; }
    void setDrawsBackground(bool draws);
    std::shared_ptr<Color> backgroundColor() const;
    void setBackgroundColor(std::shared_ptr<Color> color);

    void frameDidChange(const Rect& oldFrame) override;
    void drawRect(const Rect& dirtyRect) override;

protected:
    explicit ClipView(const Rect& frame);

private:
    void observeDocument(bool observe);
    void keepDocumentInView();
    void tellScrollView();

    ViewRef m_documentView;
    EdgeInsets m_contentInsets;
    bool m_drawsBackground { true };
    std::shared_ptr<Color> m_backgroundColor;
};

} // namespace ui
