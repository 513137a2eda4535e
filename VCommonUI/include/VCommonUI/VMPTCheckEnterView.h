#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "VCommonUI/VMButton.h"
#include "ui/Event.h"

// A button that reports the mouse entering and leaving it (the emoji button).
class VMPTCheckEnterView : public VMButton {
public:
    using Handler = std::function<void(VMPTCheckEnterView& sender)>;

    static std::shared_ptr<VMPTCheckEnterView> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<VMPTCheckEnterView>(new VMPTCheckEnterView(frame));
    }
    // Told after the button's own hover handling.
    void setOnEntered(Handler handler) { m_onEntered = std::move(handler); }
    void setOnExited(Handler handler) { m_onExited = std::move(handler); }

    void mouseEntered(const ui::Event& event) override
    {
        VMButton::mouseEntered(event);
        report(m_onEntered);
    }
    void mouseExited(const ui::Event& event) override
    {
        VMButton::mouseExited(event);
        report(m_onExited);
    }
    void cleanUp() override
    {
        VMButton::cleanUp();
        m_onEntered = nullptr;
        m_onExited = nullptr;
    }

protected:
    explicit VMPTCheckEnterView(const ui::Rect& frame)
        : VMButton(frame)
    {
    }

private:
    // A copy is called, so that a handler may replace itself.
    void report(const Handler& handler)
    {
        if (Handler call = handler)
            call(*this);
    }

    Handler m_onEntered;
    Handler m_onExited;
};
