#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMMaxLengthTextField.h"
#include "participants/VMInvisibleWindow.h"
#include "ui/Geometry.h"

// The borderless blue panel in which every participant reads a broadcast the
// host sent to all rooms. It shows at the place the caller chooses, sized to
// the text, without taking the keyboard, and hides 15 seconds after the
// latest message.
class VMBOInfomationDlg : public VMInvisibleWindow {
public:
    static constexpr double kAutoHideDelay = 15;
    // The text is measured within this width and height.
    static constexpr double kTextWidth = 370;
    static constexpr double kTextHeight = 1024;

    static std::shared_ptr<VMBOInfomationDlg> create();
    ~VMBOInfomationDlg() override;

    // Puts the text in the field and answers the size its cell needs, plus
    // 10 in each direction: what the caller places.
    ui::Size getWindowSizeWithString(const std::string& line);
    // Shows the text at `location` (the panel's origin, in screen
    // coordinates) and restarts the 15 seconds.
    void popupWithInfomation(const std::string& line, const ui::Point& location);
    // Hides the panel and cancels the pending automatic hide.
    void orderOut() override;
    void autoHide();

    const std::shared_ptr<VMMaxLengthTextField>& textField() const { return m_textField; }
    void setTextField(std::shared_ptr<VMMaxLengthTextField> field) { m_textField = std::move(field); }

private:
    VMBOInfomationDlg();
    void init();
    ui::Size measureText(const std::string& line);
    void cancelAutoHide();

    std::shared_ptr<VMMaxLengthTextField> m_textField;
};
