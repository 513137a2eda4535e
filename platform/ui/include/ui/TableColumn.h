#pragma once

#include <memory>
#include <string>

#include "base/Object.h"

namespace ui {

class TableColumn;
using TableColumnRef = std::shared_ptr<TableColumn>;

// One column of a table view: an identifier that cell views are made for,
// a title and a width within its limits.
class TableColumn : public base::Object {
public:
    static TableColumnRef create(std::string identifier);

    const std::string& identifier() const { return m_identifier; }
    void setIdentifier(std::string identifier) { m_identifier = std::move(identifier); }
    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    double width() const { return m_width; }
    // Kept within the minimum and maximum width.
    void setWidth(double width);
    double minWidth() const { return m_minWidth; }
    void setMinWidth(double width);
    double maxWidth() const { return m_maxWidth; }
    void setMaxWidth(double width);
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }

protected:
    explicit TableColumn(std::string identifier) : m_identifier(std::move(identifier)) { }

private:
    std::string m_identifier;
    std::string m_title;
    double m_width { 100 };
    double m_minWidth { 10 };
    double m_maxWidth { 1e6 };
    bool m_hidden { false };
    bool m_editable { true };
};

} // namespace ui
