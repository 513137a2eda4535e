#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMBOPopupDlg.h"
#include "ui/Forward.h"
#include "ui/SearchField.h"

class VMListView;

// The arrow pop-up with a searchable list that the exchange and assign
// pop-ups share: a search field at the top, a list made anew for every
// showing, long lists filled in batches of 100 on the main run loop, and a
// search that waits until the list is complete.
class VMBOSearchListDlg : public VMBOPopupDlg {
public:
    using Entries = std::vector<ui::ViewRef>;

    static constexpr double kWidth = 242;
    static constexpr double kHeight = 600;
    static constexpr double kListWidth = 229;
    static constexpr double kRowHeight = 24;
    // A list of this many entries or more is filled in batches.
    static constexpr size_t kBatchThreshold = 201;
    static constexpr size_t kBatchSize = 100;
    // Fewer remaining entries than this are added together.
    static constexpr size_t kLastBatchLimit = 151;
    static constexpr double kSearchRetryDelay = 0.03;
    // With more rows than this the search field shows.
    static constexpr size_t kSearchFieldFrom = 8;
    // The margins around the list with and without the search field.
    static constexpr double kMarginsWithSearch = 42;
    static constexpr double kMarginsWithoutSearch = 12;

    ~VMBOSearchListDlg() override;

    const std::shared_ptr<ui::SearchField>& searchField() const { return m_searchField; }
    const std::shared_ptr<VMListView>& listView() const { return m_listView; }
    const Entries& delayArray() const { return m_delayArray; }
    void setDelayArray(Entries entries) { m_delayArray = std::move(entries); }

    // Drops the list view for a new one.
    void reCreateListView();
    // Places the list under the search field, or over the whole height.
    void sizeToFit();
    // Adds the next batch; schedules the one after it while many remain.
    void delayAddItem();
    // Filters once the list is complete.
    void onSearch();
    virtual void filterWithString(const std::string& text) = 0;
    // Cancels the batches and searches, empties the search text and drops
    // the list view.
    virtual void cleanUp();

protected:
    VMBOSearchListDlg(double batchDelay, const char* batchKey);
    void init();
    // Keeps all entries but the first batch for later, or none at all when
    // the list is short: answers what is to be added now.
    Entries takeFirstBatch(const Entries& entries);
    // Adds later batches' entries to the list.
    virtual void addDelayedEntries(const Entries& entries) = 0;
    // Shows the search field and answers the margins around the list.
    double showSearchFieldForRowCount(size_t rows);
    // The pop-up's height becomes min(content, main window) without display;
    // the list follows.
    void setContentHeight(double content, const ui::Rect& mainFrame);
    // The arrow placement at the height set; the list and the search field
    // then stand inside the bubble's box.
    void place(const ui::Point& tip, float buttonLength, const ui::Rect& mainFrame);
    // Answers YES the first time in a showing: each showing ends with one
    // report only.
    bool beginReport();
    void beginShowing() { m_reported = false; }

private:
    double m_batchDelay;
    const char* m_batchKey;
    std::shared_ptr<ui::SearchField> m_searchField;
    std::shared_ptr<VMListView> m_listView;
    Entries m_delayArray;
    bool m_reported { false };
};

// Inserts the row after the last row whose name sorts before `name` (a
// plain, case-sensitive comparison): the rows stay sorted by name, and a name
// equal to some already there goes before them.
template <class Row, class NameOf>
void insertSortedByName(std::vector<Row>& rows, const Row& row, const NameOf& nameOf)
{
    const std::string& name = nameOf(row);
    const auto at = std::lower_bound(rows.begin(), rows.end(), name,
                                     [&nameOf](const Row& listed, const std::string& sought) { return nameOf(listed) < sought; });
    rows.insert(at, row);
}
