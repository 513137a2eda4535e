#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/TableCellView.h"
#include "ui/TextField.h"

// A cell of the remote-control list: one participant's name, faint white on
// the dark list, cut with an ellipsis 30 points before the window's edge.
class VMTableviewCell : public ui::TableCellView {
public:
    static std::shared_ptr<VMTableviewCell> create(const ui::Rect& frame = {});
    ~VMTableviewCell() override;

    const ui::TextFieldRef& nameField() const { return m_nameField; }
    float windowWidth() const { return m_windowWidth; }
    void setWindowWidth(float width) { m_windowWidth = width; }
    // Nil shows an empty row.
    void setNameFieldString(const std::optional<std::string>& name);
    void updateWidth();

protected:
    explicit VMTableviewCell(const ui::Rect& frame) : ui::TableCellView(frame) { }
    void init();

private:
    ui::TextFieldRef m_nameField;
    float m_windowWidth { 0 };
};
