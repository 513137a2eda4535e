#pragma once

#include <memory>

#include "ui/ExpandingTextField.h"

// What a VPEditTextField asks of its delegate when it is clicked.
class VPEditTextFieldDelegate {
public:
    virtual ~VPEditTextFieldDelegate() = default;
    virtual void clickedNameField() = 0;
};

// A text field that does not start editing when clicked: a click goes to its
// delegate's clickedNameField (when it has one) and nowhere else.
class VPEditTextField : public ui::ExpandingTextField {
public:
    static std::shared_ptr<VPEditTextField> create(const ui::Rect& frame = {});

    // Not retained.
    void setClickDelegate(const std::shared_ptr<VPEditTextFieldDelegate>& delegate) { m_clickDelegate = delegate; }
    void mouseDown(const ui::Event& event) override;

protected:
    explicit VPEditTextField(const ui::Rect& frame);

private:
    std::weak_ptr<VPEditTextFieldDelegate> m_clickDelegate;
};
