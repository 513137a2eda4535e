#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "qa_polls/qa/VMQAInputTextView.h"
#include "ui/View.h"

// The question input of the Q&A window: focusing it starts typing when the
// window controller is waiting for that (its startTyping flag), and the Q&A
// window then refreshes for typing.
class VMQAQuestionInputTextView : public VMQAInputTextView {
public:
    static std::shared_ptr<VMQAQuestionInputTextView> create(const ui::Rect& frame = {});
    bool becomeFirstResponder() override;

protected:
    using VMQAInputTextView::VMQAInputTextView;
};

// The white rounded, shadowed box that holds the question input.
class VMInputView : public ui::View {
public:
    static std::shared_ptr<VMInputView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};

// A button of the Q&A window with the same rounded, shadowed outline.
class VMAskButton : public VMButton {
public:
    static std::shared_ptr<VMAskButton> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VMButton::VMButton;
};
