#include "VCommonUI/VMWindowWidges.h"

#include "ui/Window.h"

std::shared_ptr<VMWindowWidges> VMWindowWidges::create(const ui::Rect& frame)
{
    std::shared_ptr<VMWindowWidges> widges(new VMWindowWidges(frame));
    widges->init();
    return widges;
}

void VMWindowWidges::init()
{
    m_closeButton = makeButton(0, "close", [](ui::Window& window) { window.performClose(); });
    m_miniaturizeButton = makeButton(1, "miniaturize", [](ui::Window& window) { window.miniaturize(); });
    m_zoomButton = makeButton(2, "zoom", [](ui::Window& window) { window.zoom(); });
}

// A button at its place from the left that acts on the window the widgets are in.
ui::ButtonRef VMWindowWidges::makeButton(int place, const char* identifier, void (*act)(ui::Window&))
{
    auto button = ui::Button::create(ui::Rect(place * (kButtonSize + kButtonSpacing), 0, kButtonSize, kButtonSize));
    button->setBordered(false);
    button->setIdentifier(identifier);
    std::weak_ptr<VMWindowWidges> weak = self<VMWindowWidges>();
    button->setAction([weak, act](ui::Control&) {
        auto widges = weak.lock();
        if (auto window = widges ? widges->window() : nullptr)
            act(*window);
    });
    addSubview(button);
    return button;
}
