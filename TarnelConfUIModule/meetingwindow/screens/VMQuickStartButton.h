#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMButton.h"

// A large button of the quick-start screen: an image on top, the title under
// it, and an optional green subtitle under the title (drawn top-down).
class VMQuickStartButton : public VMButton {
public:
    // Widest a button grows for its subtitle.
    static constexpr double kMaxWidth = 230;

    static std::shared_ptr<VMQuickStartButton> create(const ui::Rect& frame);

    const std::optional<std::string>& subTitle() const { return m_subTitle; }
    void setSubTitle(std::optional<std::string> subTitle) { m_subTitle = std::move(subTitle); }
    // The widest of title, subtitle and the present width, never above 230.
    double getBtnWidth() const;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMQuickStartButton(const ui::Rect& frame)
        : VMButton(frame)
    {
    }

private:
    ui::ImageRef imageToDraw() const;
    ui::ColorRef titleColorToDraw() const;

    std::optional<std::string> m_subTitle;
};
