/*
 * Keeps a floating panel in step with the composition text: each new text goes to the content
 * view, the panel takes the size the view asks for, and it is then shown or, for empty text,
 * hidden. Position and size change separately, so the panel stays where it was last put while the
 * text grows.
 */
#include "sharing/viewing/VMInputMethodWindow.h"

#include "sharing/viewing/VMInputMethodView.h"
#include "ui/WindowConstants.h"

namespace {

// The window server's level key of the screen saver.
constexpr int kScreenSaverWindowLevelKey = 13;

} // namespace

std::shared_ptr<VMInputMethodWindow> VMInputMethodWindow::create()
{
    std::shared_ptr<VMInputMethodWindow> window(new VMInputMethodWindow());
    // The view is made after the constructor has run, so m_view is still null during construction;
    // setFrame therefore tests it.
    window->m_view = VMInputMethodView::create(window->frame());
    window->setContentView(window->m_view);
    return window;
}

VMInputMethodWindow::VMInputMethodWindow()
    : ui::Panel(ui::Rect(), ui::WindowStyle::NonactivatingPanel)
{
    setLevel(ui::windowLevelForKey(kScreenSaverWindowLevelKey));
}

VMInputMethodWindow::~VMInputMethodWindow()
{
    if (m_view)
        m_view->removeFromSuperview();
}

void VMInputMethodWindow::setPosition(ui::Point origin) { setFrame(origin, frame().size); }

void VMInputMethodWindow::setFrame(ui::Point origin, ui::Size size)
{
    ui::Panel::setFrame(ui::Rect(origin, size), true);
    // The view drops the origin, which is in screen terms, and stays at (0, 0) inside the panel.
    if (m_view)
        m_view->setFrame(origin, size);
}

void VMInputMethodWindow::setMarkedText(const std::string& text)
{
    if (!m_view)
        return;
    m_view->setMarkedText(text);
    // The resize comes before ordering front, so the panel does not appear at the size of the
    // previous text.
    setFrame(frame().origin, m_view->getMarkedTextSize());
    if (text.empty())
        orderOut();
    else
        orderFront();
}
