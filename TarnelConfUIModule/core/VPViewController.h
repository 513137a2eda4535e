#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

// The base of the module's controllers that own a view: it keeps the root
// view and lets it go in cleanUp. createView and relayoutUI do nothing here.
class VPViewController : public base::Object {
public:
    static ui::Size getBaseViewSize() { return {}; }

    const ui::ViewRef& view() const { return m_view; }
    void setView(ui::ViewRef view) { m_view = std::move(view); }

    virtual void createView() { }
    virtual void relayoutUI() { }
    virtual void cleanUp() { m_view = nullptr; }

protected:
    VPViewController() = default;

private:
    ui::ViewRef m_view;
};
