#pragma once

#include <memory>

#include "ui/Color.h"
#include "ui/View.h"

// A usage bar of the statistics pane: the bounds in the background colour,
// the left `usage` part of them in the foreground colour.
class VMDiagnosticBar : public ui::View {
public:
    static std::shared_ptr<VMDiagnosticBar> create(const ui::Rect& frame = {});

    float usage() const { return m_usage; }
    void setUsage(float usage) { m_usage = usage; }
    ui::ColorRef foregroundColor() const { return m_foregroundColor; }
    void setForegroundColor(ui::ColorRef color) { m_foregroundColor = std::move(color); }
    ui::ColorRef backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ui::ColorRef color) { m_backgroundColor = std::move(color); }

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMDiagnosticBar(const ui::Rect& frame) : ui::View(frame) { }

    float m_usage { 0 };
    ui::ColorRef m_foregroundColor;
    ui::ColorRef m_backgroundColor;
};
