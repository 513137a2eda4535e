#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/SearchField.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class VMAvailableDialinCountryContent;
class VMCountryListItemInfo;
class VMEditCountryScrollView;

// The sheet in which the dial-in countries of a meeting are chosen: every
// country in a searchable list of check boxes on the left, the chosen ones by
// name on the right, and whether toll-free numbers are listed. The schedule
// window and the personal meeting ID window each own one; Done hands the
// choice back through the content and "kNoti_Schedule_SelectedCountriesChanged".
class VMEditCountriesWindowController : public ui::WindowController,
                                        public ui::SearchFieldDelegate,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
public:
    using ItemList = std::vector<std::shared_ptr<VMCountryListItemInfo>>;
    static constexpr const char* kSelectedCountriesChangedNotification = "kNoti_Schedule_SelectedCountriesChanged";
    static constexpr uint64_t kMaxSearchLength = 256;
    static constexpr double kCountryRowHeight = 20;
    static constexpr double kSelectedRowHeight = 17.5;
    static constexpr double kRehoverDelay = 0.1;
    static constexpr const char* kRehoverKey = "enterRowUnderMouse";

    static std::shared_ptr<VMEditCountriesWindowController> initWithParentWindow(const ui::WindowRef& parent);
    ~VMEditCountriesWindowController() override;

    void loadWindow() override;
    void windowDidLoad() override;

    // Back to the account's countries and its default choice.
    void initializeItems();
    void initCountriesWithProfile();
    // Takes a meeting's choice; the list of countries stays the account's.
    void updateCountriesContent(const std::shared_ptr<VMAvailableDialinCountryContent>& content);
    void refreshUIItems();
    void showWindowSheet();
    void clickDoneButton();
    void clickCancelButton();
    void applyUISettings();
    void cleanUp();

    // Return: toggles the highlighted search result.
    void changeCheckStatusOnSelectedCell();
    void updateCurSelectedCountriesArrayWithCode(const std::string& code, bool selected);

    const std::shared_ptr<VMAvailableDialinCountryContent>& countryContent() const { return m_countryContent; }
    void setCountryContent(std::shared_ptr<VMAvailableDialinCountryContent> content) { m_countryContent = std::move(content); }
    const std::vector<std::string>& curSelectedCountries() const { return m_curSelectedCountries; }
    const ItemList& allCountries() const { return m_allCountries; }
    const ItemList& searchCountries() const { return m_searchCountries; }
    bool isSearching() const { return m_isSearching; }

    // Outlets of the layout.
    const ui::SearchFieldRef& searchField() const { return m_searchField; }
    const ui::ButtonRef& includeTollfreeNumberBtn() const { return m_includeTollfreeNumberBtn; }
    const ui::ButtonRef& doneButton() const { return m_doneBtn; }
    const ui::ButtonRef& cancelButton() const { return m_cancelBtn; }
    const ui::TextFieldRef& errorForNoSelectedField() const { return m_errorForNoSelectedField; }
    const ui::TableViewRef& allCountriesView() const { return m_allCountriesView; }
    const ui::TableViewRef& selectedCountriesView() const { return m_selectedCountriesView; }
    const std::shared_ptr<VMEditCountryScrollView>& allCountriesScrollView() const { return m_allCountriesScrollView; }

    // The country list scrolled: its row under the mouse is highlighted 0.1 s
    // after the last scroll, or the highlight goes when the mouse is over no row.
    void countryListDidScroll();
    void enterRowUnderMouse();

    // ---- Search field ----
    void controlTextDidChange(ui::TextField& field) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;

    // ---- Tables ----
    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView& table, long row) override;
    bool shouldSelectRow(ui::TableView&, long) override { return false; }

protected:
    VMEditCountriesWindowController() = default;

private:
    void selectedCountriesViewChanged(const base::Notification& notification);
    void reloadSelectionFromContent();
    void checkDoneButton();
    void searchTextChanged();
    void moveEntered(int step);
    const ItemList& shownCountries() const { return m_isSearching ? m_searchCountries : m_allCountries; }
    long firstEnteredRow() const;
    long lastEnteredRow() const;
    void endSearch();
    // Ends the sheet on its window and closes it.
    void closeSheet();

    std::weak_ptr<ui::Window> m_parentWindow;
    std::shared_ptr<VMAvailableDialinCountryContent> m_countryContent;
    ItemList m_allCountries;
    ItemList m_searchCountries;
    std::vector<std::string> m_curSelectedCountries;
    bool m_isSearching { false };
    base::Subscriptions m_subscriptions;

    ui::BoxRef m_mainBox;
    ui::BoxRef m_selectedAreaBox;
    ui::BoxRef m_bottomBox;
    ui::TextFieldRef m_headTitleField;
    ui::TextFieldRef m_headDesField;
    ui::TextFieldRef m_displaySelectedLabel;
    ui::TextFieldRef m_errorForNoSelectedField;
    ui::SearchFieldRef m_searchField;
    ui::ButtonRef m_includeTollfreeNumberBtn;
    ui::ButtonRef m_cancelBtn;
    ui::ButtonRef m_doneBtn;
    ui::TableViewRef m_allCountriesView;
    std::shared_ptr<VMEditCountryScrollView> m_allCountriesScrollView;
    ui::TableViewRef m_selectedCountriesView;
};
