#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/TableCellView.h"
#include "ui/TextField.h"

class VMCountryListItemInfo;

// A row of the dial-in countries lists that follows the mouse: at most one
// row view of this kind is "entered" (highlighted) at a time in the process,
// and at most one is selected.
class VMEditCountryListBaseView : public ui::TableCellView {
public:
    ~VMEditCountryListBaseView() override;

    bool isEntered() const { return m_entered; }
    // Entering first makes the row entered before it leave; leaving frees the slot.
    virtual void setEntered(bool entered);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // The row the mouse is over, if any.
    static std::shared_ptr<VMEditCountryListBaseView> enteredView();
    static void leaveEnteredView();

    // The sheet the row reports to (not retained); the object of its notices.
    const std::weak_ptr<base::Object>& delegate() const { return m_delegate; }
    void setDelegate(const std::shared_ptr<base::Object>& delegate) { m_delegate = delegate; }

    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::TableCellView::TableCellView;

private:
    bool m_entered { false };
    bool m_selected { false };
    bool m_isMouseHover { false };
    std::weak_ptr<base::Object> m_delegate;
};

// A row of every country: a check box titled with the country's name.
class VMEditCountryListItemView : public VMEditCountryListBaseView {
public:
    static constexpr const char* kIdentifier = "EditCountries";
    static constexpr const char* kViewChangeNotification = "kNoti_Schedule_SelectedCountriesViewChange";
    // Names of this many characters or more are cut, with the whole name as tool tip.
    static constexpr size_t kLongNameLength = 21;
    static constexpr size_t kShownNameLength = 17;

    static std::shared_ptr<VMEditCountryListItemView> create(const ui::Rect& frame);

    const std::shared_ptr<VMCountryListItemInfo>& itemInfo() const { return m_itemInfo; }
    void setItemInfo(std::shared_ptr<VMCountryListItemInfo> info) { m_itemInfo = std::move(info); }
    const ui::ButtonRef& countryCheckbox() const { return m_countryCheckbox; }

    void updateUI();
    void setEntered(bool entered) override;
    // The user ticked or cleared the box: the item follows and the sheet is told.
    void clickCountryCheckbox();

protected:
    using VMEditCountryListBaseView::VMEditCountryListBaseView;

private:
    std::shared_ptr<VMCountryListItemInfo> m_itemInfo;
    ui::ButtonRef m_countryCheckbox;
};

// A row of the chosen countries: the name in grey.
class VMSelectedCountriesItemView : public ui::TableCellView {
public:
    static constexpr const char* kIdentifier = "SelectedCountries";

    static std::shared_ptr<VMSelectedCountriesItemView> create(const ui::Rect& frame);

    const std::string& countryName() const { return m_countryName; }
    void setCountryName(std::string name) { m_countryName = std::move(name); }
    const ui::TextFieldRef& countryTextField() const { return m_countryTextField; }
    void updateUI();

protected:
    using ui::TableCellView::TableCellView;

private:
    ui::TextFieldRef m_countryTextField;
    std::string m_countryName;
};
