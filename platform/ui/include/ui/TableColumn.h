#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"

namespace ui {

class TableColumn;
using TableColumnRef = std::shared_ptr<TableColumn>;
class TableView;

// Who may change a column's width, with the platform's bits: the table when
// it autoresizes its columns, the user by dragging the header.
namespace TableColumnResizing {
constexpr uint32_t None = 0;
constexpr uint32_t Autoresizing = 1;
constexpr uint32_t User = 2;
} // namespace TableColumnResizing

// One column of a table view: an identifier that cell views are made for,
// the title its header shows and a width within its limits. A column in a
// table tells the table when its width changes, so that the table lays its
// cells out again and reports the resize.
class TableColumn : public base::Object {
public:
    static TableColumnRef create(std::string identifier);

    const std::string& identifier() const { return m_identifier; }
    void setIdentifier(std::string identifier) { m_identifier = std::move(identifier); }
    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    double width() const { return m_width; }
    // Kept within the minimum and maximum width.
    void setWidth(double width);
    double minWidth() const { return m_minWidth; }
    void setMinWidth(double width);
    double maxWidth() const { return m_maxWidth; }
    void setMaxWidth(double width);
    uint32_t resizingMask() const { return m_resizingMask; }
    void setResizingMask(uint32_t mask) { m_resizingMask = mask; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }

    // The table the column is in; set by the table (not retained).
    TableView* tableView() const { return m_tableView; }
    void setTableView(TableView* table) { m_tableView = table; }

protected:
    explicit TableColumn(std::string identifier) : m_identifier(std::move(identifier)) { }

private:
    std::string m_identifier;
    std::string m_title;
    double m_width { 100 };
    double m_minWidth { 10 };
    double m_maxWidth { 1e6 };
    uint32_t m_resizingMask { TableColumnResizing::Autoresizing | TableColumnResizing::User };
    bool m_hidden { false };
    bool m_editable { true };
    TableView* m_tableView { nullptr };
};

} // namespace ui
