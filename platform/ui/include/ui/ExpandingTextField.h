#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/TextField.h"

namespace ui {

// A text field that can offer expansion tool tips: when its text does not
// fit, pointing at it shows the whole text as a tool tip over the field.
class ExpandingTextField : public TextField {
public:
    static std::shared_ptr<ExpandingTextField> create(const Rect& frame = {});

    bool allowsExpansionToolTips() const { return m_allowsExpansionToolTips; }
    void setAllowsExpansionToolTips(bool flag) { m_allowsExpansionToolTips = flag; }
    // The expansion tool tip shown now: the whole text while it is cut
    // (wider than one line, or taller than a wrapping field) and the field
    // allows it and is not being edited; none otherwise.
    std::optional<std::string> expansionToolTip() const;

protected:
    explicit ExpandingTextField(const Rect& frame);

private:
    bool m_allowsExpansionToolTips { false };
};

} // namespace ui
