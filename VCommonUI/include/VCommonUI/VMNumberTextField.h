#pragma once

#include <cstdint>
#include <memory>

#include "ui/TextField.h"

class VMNumberTextField;
using VMNumberTextFieldRef = std::shared_ptr<VMNumberTextField>;

// A field for a small whole number: typing takes digits only, and no more
// digits than `max` has (a typed value may still exceed `max`; whoever reads
// the field limits it). Text set by the program is taken as it is.
class VMNumberTextField : public ui::TextField {
public:
    static VMNumberTextFieldRef create(const ui::Rect& frame = {});

    int32_t max() const { return m_max; }
    void setMax(int32_t max);

protected:
    explicit VMNumberTextField(const ui::Rect& frame);

private:
    int32_t m_max { 0 };
};
