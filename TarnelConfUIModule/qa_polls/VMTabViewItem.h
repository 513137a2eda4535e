#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/View.h"

class VMTabViewItem;
using VMTabViewItemRef = std::shared_ptr<VMTabViewItem>;

// A page of the poll window's tab control: its view, its index (shown in the
// selector's titles), its title and an identifier unique among the pages.
class VMTabViewItem : public base::Object {
public:
    static VMTabViewItemRef create(std::string identify, std::string title = {}, ui::ViewRef view = nullptr);

    const ui::ViewRef& view() const { return m_view; }
    void setView(ui::ViewRef view) { m_view = std::move(view); }
    uint32_t index() const { return m_index; }
    void setIndex(uint32_t index) { m_index = index; }
    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    const std::string& identify() const { return m_identify; }
    void setIdentify(std::string identify) { m_identify = std::move(identify); }

private:
    VMTabViewItem() = default;

    ui::ViewRef m_view;
    uint32_t m_index { 0 };
    std::string m_title;
    std::string m_identify;
};
