/*
 * Declares a view that holds a single colour and covers its whole bounds with it when drawn.
 */
#pragma once

#include <memory>

#include "ui/Color.h"
#include "ui/View.h"

// A plain view filled with its background colour.
class VMVideoStatusView : public ui::View {
public:
    static std::shared_ptr<VMVideoStatusView> create(const ui::Rect& frame)
    {
        return std::shared_ptr<VMVideoStatusView>(new VMVideoStatusView(frame));
    }
    const ui::ColorRef& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ui::ColorRef color);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;

private:
    // May be null, in which case drawRect leaves the view unpainted.
    ui::ColorRef m_backgroundColor;
};
