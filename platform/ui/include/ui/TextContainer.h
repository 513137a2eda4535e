#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Geometry.h"

namespace ui {

class LayoutManager;
class TextView;

// The region text is laid out in: a width lines wrap within (less the line
// fragment padding on each side) and a height lines stop at (the text goes on
// in the layout manager's next container). Either may be
// TextMeasurer::kUnbounded. A text view can make the width follow its own.
class TextContainer : public base::Object {
public:
    static std::shared_ptr<TextContainer> create(Size size = {});

    Size containerSize() const { return m_size; }
    void setContainerSize(Size size);
    // Blank space at each end of every line fragment (the platform's default is 5).
    double lineFragmentPadding() const { return m_lineFragmentPadding; }
    void setLineFragmentPadding(double padding);

    bool widthTracksTextView() const { return m_widthTracksTextView; }
    void setWidthTracksTextView(bool flag) { m_widthTracksTextView = flag; }
    bool heightTracksTextView() const { return m_heightTracksTextView; }
    void setHeightTracksTextView(bool flag) { m_heightTracksTextView = flag; }

    std::shared_ptr<LayoutManager> layoutManager() const { return m_layoutManager.lock(); }
    // The text view that shows this container (not retained); set by the view.
    std::shared_ptr<TextView> textView() const { return m_textView.lock(); }
    void setTextView(const std::shared_ptr<TextView>& view) { m_textView = view; }
    // Puts another layout manager in the place of this container's: the new
    // one takes over all the old one's containers, its text storage and its
    // display callback; the old one leaves the storage. A container without a
    // manager simply joins the new one.
    void replaceLayoutManager(const std::shared_ptr<LayoutManager>& manager);

private:
    friend class LayoutManager;
    explicit TextContainer(Size size) : m_size(size) { }
    void changed();

    Size m_size;
    double m_lineFragmentPadding { 5 };
    bool m_widthTracksTextView { false };
    bool m_heightTracksTextView { false };
    std::weak_ptr<LayoutManager> m_layoutManager;
    std::weak_ptr<TextView> m_textView;
};

using TextContainerRef = std::shared_ptr<TextContainer>;

} // namespace ui
