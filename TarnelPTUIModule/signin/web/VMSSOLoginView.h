#pragma once

#include <memory>

#include "ui/View.h"

// The SSO window's content view: light grey behind the web form, nothing
// behind the input form.
class VMSSOLoginView : public ui::View {
public:
    static constexpr double kWebFormGrey = 231.0 / 255.0;

    static std::shared_ptr<VMSSOLoginView> create(const ui::Rect& frame);

    bool isWebkitView() const { return m_isWebkitView; }
    void setIsWebkitView(bool flag);
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMSSOLoginView(const ui::Rect& frame);

    bool m_isWebkitView { false };
};

// A plain view that fills its bounds with opaque white.
class VMMainBackgroundView : public ui::View {
public:
    static std::shared_ptr<VMMainBackgroundView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMMainBackgroundView(const ui::Rect& frame);
};
