#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/Color.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/Window.h"

// The framework's drop-down list: a borderless window under a view, listing
// text items in a table, at most `maxVisibleItems` of them without
// scrolling. A click on an item selects its row (the table posts its
// selection change as every table does) and runs the item's action. The
// window is made when the list opens and goes when it closes.
class VMDropdownList : public base::Object,
                       public ui::TableViewDataSource,
                       public ui::TableViewDelegate {
public:
    enum class Style { Light = 0, Dark = 1 };
    static constexpr double kRowHeight = 24;
    static constexpr double kTextInset = 10;

    struct Item {
        std::string title;
        ui::ColorRef hoverColor;
        ui::ColorRef textColor;
        base::Value representedObject;
        // Gets the item's row.
        std::function<void(long row)> action;
    };

    static std::shared_ptr<VMDropdownList> create(Style style = Style::Light, long maxVisibleItems = 10);
    ~VMDropdownList() override;

    Style style() const { return m_style; }
    long maxVisibleItems() const { return m_maxVisibleItems; }
    void addItem(Item item) { m_items.push_back(std::move(item)); }
    const std::vector<Item>& items() const { return m_items; }
    double minimumWidth() const { return m_minimumWidth; }
    void setMinimumWidth(double width) { m_minimumWidth = width; }

    // Opens the list with its top-left corner at the bottom-left corner of
    // `anchor` (a view in a window), in a window of the given level, as a
    // child of the anchor's window. Nothing opens without items or without
    // the anchor's window.
    bool popUpBelowView(const ui::ViewRef& anchor, int level);
    // Closes and drops the window; the items stay.
    void close();
    bool isVisible() const { return m_window && m_window->isVisible(); }
    const ui::WindowRef& window() const { return m_window; }
    const ui::TableViewRef& tableView() const { return m_tableView; }
    // -1 when none (or closed).
    long selectedRow() const { return m_tableView ? m_tableView->selectedRow() : -1; }

    // ---- The table's data source and delegate ----
    long numberOfRowsInTableView(ui::TableView&) override { return static_cast<long>(m_items.size()); }
    ui::ViewRef viewForTableColumn(ui::TableView&, ui::TableColumn*, long row) override;

protected:
    VMDropdownList(Style style, long maxVisibleItems)
        : m_style(style)
        , m_maxVisibleItems(maxVisibleItems)
    {
    }

private:
    double listWidth() const;
    void buildWindow(const ui::Rect& frame, int level);
    void itemClicked(long row);

    Style m_style;
    long m_maxVisibleItems;
    double m_minimumWidth { 0 };
    std::vector<Item> m_items;
    ui::WindowRef m_window;
    ui::TableViewRef m_tableView;
};
