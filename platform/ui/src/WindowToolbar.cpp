/*
 * Attaches a toolbar to a window and keeps its strip view in place, growing or shrinking the frame
 * so that the content keeps its size. Changes in the toolbar come back through its change handler
 * to layoutToolbarStrip.
 */
#include "ToolbarStripView.h"
#include "ui/Toolbar.h"
#include "ui/Window.h"

// The toolbar strip under the title bar.
namespace ui {

void Window::setToolbar(std::shared_ptr<Toolbar> toolbar)
{
    if (toolbar == m_toolbar)
        return;
    // Measured before m_toolbar changes, while the frame still matches the old toolbar.
    const Size contentSize = contentRectForFrameRect(m_frame).size;
    if (m_toolbar)
        m_toolbar->setChangeHandler(nullptr);
    m_toolbar = std::move(toolbar);
    dropToolbarStrip();
    if (m_toolbar) {
        std::weak_ptr<Window> weakWindow = self<Window>();
        m_toolbar->setChangeHandler([weakWindow] {
            if (auto window = weakWindow.lock())
                window->layoutToolbarStrip();
        });
    }
    Rect frame = frameRectForContentRect(Rect(m_frame.origin, contentSize));
    // Keeps the top edge still: with y 100 and height 300 the top is 400, so a new height of 340
    // gives y 60.
    frame.origin.y = m_frame.maxY() - frame.size.height;
    lookChanged();
    setFrame(frame, false);
    layoutToolbarStrip();
}

void Window::dropToolbarStrip()
{
    if (!m_toolbarStripView)
        return;
    // The window is told while the strip is still attached and alive.
    viewWillLeave(*m_toolbarStripView);
    m_toolbarStripView->setWindowRecursively(nullptr);
    m_toolbarStripView.reset();
}

void Window::layoutToolbarStrip()
{
    const double height = toolbarStripHeight();
    if (height <= 0) {
        dropToolbarStrip();
        return;
    }
    const Rect content = contentRectForFrameRect(Rect(Point {}, m_frame.size));
    const Rect place(0, content.maxY(), m_frame.size.width, height);
    if (!m_toolbarStripView) {
        m_toolbarStripView = ToolbarStripView::create(place, m_toolbar);
        m_toolbarStripView->setWindowRecursively(self<Window>());
    } else {
        m_toolbarStripView->setFrame(place);
    }
    std::static_pointer_cast<ToolbarStripView>(m_toolbarStripView)->layoutItems();
    lookChanged();
}

} // namespace ui
