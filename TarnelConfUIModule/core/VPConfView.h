#pragma once

#include <memory>

#include "ui/View.h"

// The module's base view: flipped (origin at the top left), knowing the
// controller that made it without keeping it.
class VPConfView : public ui::View {
public:
    bool isFlipped() const override { return true; }

    std::shared_ptr<base::Object> controller() const { return m_controller.lock(); }
    void setController(const std::shared_ptr<base::Object>& controller) { m_controller = controller; }
    virtual void relayoutUI() { }
    virtual void cleanUp() { m_controller.reset(); }

protected:
    VPConfView(const std::shared_ptr<base::Object>& controller, const ui::Rect& frame)
        : ui::View(frame)
        , m_controller(controller)
    {
    }

private:
    std::weak_ptr<base::Object> m_controller;
};
