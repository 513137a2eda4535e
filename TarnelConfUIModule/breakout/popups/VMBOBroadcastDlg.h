#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMBOPopupDlg.h"
#include "VCommonUI/VMBackgroundWithLineView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMMaxLengthTextField.h"
#include "ui/Geometry.h"

class VMBOMainDlg;

// The arrow pop-up in which the host writes a message of at most 140
// characters to every room. "Broadcast" (or Return) hides it and hands the
// text to the main dialog; Escape and losing the keyboard only hide it. It
// always opens with an empty text.
class VMBOBroadcastDlg : public VMBOPopupDlg {
public:
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 240;
    static constexpr uint64_t kMaxLength = 140;

    static std::shared_ptr<VMBOBroadcastDlg> create();
    ~VMBOBroadcastDlg() override;

    // Stands above `point` with the arrow pointing down at it; the rectangle
    // is not used.
    void setAttachPoint(const ui::Point& point, const ui::Rect& parentRect);
    // Empties the text, then shows the pop-up with the keyboard in the text,
    // or hides it.
    void showWindow(bool show);
    void onBroadcastButtonClick();

    const std::shared_ptr<VMMaxLengthTextField>& broadcastTextField() const { return m_broadcastTextField; }
    void setBroadcastTextField(std::shared_ptr<VMMaxLengthTextField> field) { m_broadcastTextField = std::move(field); }
    const std::shared_ptr<VMButton>& broadcastButton() const { return m_broadcastButton; }
    const VMBackgroundWithLineViewRef& textBox() const { return m_textBox; }
    std::shared_ptr<VMBOMainDlg> parentDlg() const { return m_parentDlg.lock(); }
    void setParentDlg(const std::shared_ptr<VMBOMainDlg>& parent) { m_parentDlg = parent; }

private:
    VMBOBroadcastDlg();
    void init();
    void buildButton(double bottom);

    VMBackgroundWithLineViewRef m_textBox;
    std::shared_ptr<VMMaxLengthTextField> m_broadcastTextField;
    std::shared_ptr<VMButton> m_broadcastButton;
    std::weak_ptr<VMBOMainDlg> m_parentDlg;
};
