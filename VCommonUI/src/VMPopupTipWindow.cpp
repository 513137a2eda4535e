/*
 * A borderless, translucent black window that shows one centred line of white text. The factory
 * builds the label straight after construction, and setText then relies on it to place each new
 * text.
 */
#include "VCommonUI/VMPopupTipWindow.h"

#include "ui/Color.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMPopupTipWindow> VMPopupTipWindow::create(const ui::Rect& frame)
{
    // build() makes m_label, which setText dereferences unchecked, so a window must not be handed
    // out before it has run.
    std::shared_ptr<VMPopupTipWindow> window(new VMPopupTipWindow(frame));
    window->build();
    return window;
}

VMPopupTipWindow::VMPopupTipWindow(const ui::Rect& frame)
    : ui::Window(frame, ui::WindowStyle::Borderless)
{
}

void VMPopupTipWindow::build()
{
    setOpaque(false);
    setHasShadow(true);
    setBackgroundColor(ui::Color::colorWithDeviceRed(0, 0, 0, 0.75));
    const ui::Rect bounds = contentView()->bounds();
    m_label = ui::TextField::labelWithString({});
    m_label->setAlignment(ui::TextAlignment::Center);
    m_label->setTextColor(ui::Color::whiteColor());
    m_label->setFrame(ui::Rect(0, 0, bounds.size.width, bounds.size.height));
    m_label->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    contentView()->addSubview(m_label);
}

void VMPopupTipWindow::setText(std::string text)
{
    m_label->setStringValue(text);
    // A line of the label's height, centred in the window.
    const ui::Rect bounds = contentView()->bounds();
    const double height = m_label->fittingSize().height;
    m_label->setFrame(ui::Rect(0, (bounds.size.height - height) / 2, bounds.size.width, height));
    setTitle(std::move(text));
}
