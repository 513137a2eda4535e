#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"

// The control of one answer of a poll question (a radio button, a check box
// or a plain button), knowing the id of its answer.
class ChoiceButton : public ui::Button {
public:
    static std::shared_ptr<ChoiceButton> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<ChoiceButton>(new ChoiceButton(frame));
    }

    const std::string& choiceID() const { return m_choiceID; }
    void setChoiceID(std::string choiceID) { m_choiceID = std::move(choiceID); }

protected:
    explicit ChoiceButton(const ui::Rect& frame) : ui::Button(frame) { }

private:
    std::string m_choiceID;
};
