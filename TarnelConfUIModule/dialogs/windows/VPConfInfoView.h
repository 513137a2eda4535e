#pragma once

#include <memory>
#include <string>

#include "core/VPConfView.h"
#include "ui/TextField.h"

// The meeting information label: white text centred on black.
class VPConfInfoView : public VPConfView {
public:
    static constexpr long kTextTag = 0;

    static std::shared_ptr<VPConfInfoView> create(const std::shared_ptr<base::Object>& controller, const ui::Rect& frame);

    // Ignores a missing text; otherwise shows it and centres it again.
    void setTextString(const std::optional<std::string>& text);
    void relayout();
    void drawRect(const ui::Rect& dirtyRect) override;
    const ui::TextFieldRef& textField() const { return m_textField; }

protected:
    VPConfInfoView(const std::shared_ptr<base::Object>& controller, const ui::Rect& frame)
        : VPConfView(controller, frame)
    {
    }

private:
    void initSubview();

    ui::TextFieldRef m_textField;
};
