#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "breakout/create/VMNumberStepper.h"
#include "ui/Matrix.h"
#include "ui/TextField.h"
#include "ui/View.h"

// The create dialog's content: the suggested room count in a stepper inside
// "Assign %d participants into 5 Rooms:", how many participants each room
// gets, and the choice between automatic and manual assignment.
class VMBOCreateSessionView : public ui::View, public VMNumberStepperRelayout {
public:
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 180;

    static std::shared_ptr<VMBOCreateSessionView> create(const ui::Rect& frame = ui::Rect(0, 40, kWidth, kHeight));

    int32_t totalAttendeeCount() const { return m_totalAttendeeCount; }
    // The first count also writes the suggested room count into the stepper.
    void setTotalAttendeeCount(int32_t count);
    // The suggested room count for the participant count.
    int32_t autoCreateSessionCount() const;
    static int32_t suggestedSessionCount(int32_t participants);
    // The stepper's number; 0 when empty, not a number, or without a stepper.
    int32_t getSessionCount() const;
    bool isAutomatic() const;
    // The stepper's limit (50 without a stepper).
    int32_t maxSessionCount() const { return m_assignLabelMiddle ? m_assignLabelMiddle->max() : VMNumberStepper::kDefaultMax; }
    const std::optional<std::string>& leftFormatString() const { return m_leftFormatString; }
    void setLeftFormatString(std::optional<std::string> format) { m_leftFormatString = std::move(format); }
    const std::optional<std::string>& rightFormatString() const { return m_rightFormatString; }
    void setRightFormatString(std::optional<std::string> format) { m_rightFormatString = std::move(format); }

    void reLayout() override;

    const ui::TextFieldRef& sessionCountLabel() const { return m_sessionCountLabel; }
    const ui::MatrixRef& matrix() const { return m_matrix; }
    const ui::TextFieldRef& assignLabelLeft() const { return m_assignLabelLeft; }
    const std::shared_ptr<VMNumberStepper>& assignLabelMiddle() const { return m_assignLabelMiddle; }
    const ui::TextFieldRef& assignLabelRight() const { return m_assignLabelRight; }

protected:
    explicit VMBOCreateSessionView(const ui::Rect& frame) : ui::View(frame) { }
    void init();

private:
    void buildTemplateRow();
    void layoutPerRoomLine();
    void layoutMatrix();
    void layoutTemplateRow();

    ui::TextFieldRef m_sessionCountLabel;
    ui::MatrixRef m_matrix;
    ui::TextFieldRef m_assignLabelLeft;
    std::shared_ptr<VMNumberStepper> m_assignLabelMiddle;
    ui::TextFieldRef m_assignLabelRight;
    std::optional<std::string> m_leftFormatString;
    std::optional<std::string> m_rightFormatString;
    int32_t m_totalAttendeeCount { 0 };
    int32_t m_prefered_count { 0 };
};
