#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/TextField.h"

namespace ui {

class SearchField;
using SearchFieldRef = std::shared_ptr<SearchField>;

// What a search field tells its delegate, besides the text-field calls of the
// editing session.
class SearchFieldDelegate : public TextFieldDelegate {
public:
    // The search action goes out with a non-empty string after an empty one.
    virtual void searchFieldDidStartSearching(SearchField&) { }
    // The search was cleared (the cancel button, Escape, or an emptied string sent).
    virtual void searchFieldDidEndSearching(SearchField&) { }
};

// A text field for a search string, with a search button at its start and a
// cancel button at its end that shows exactly while there is text. The search
// action goes out after the user pauses typing, at once on every change
// (sendsSearchStringImmediately), or only on Return (sendsWholeSearchString);
// Return and the cancel button always send it. Return also records the string
// among the recent searches, kept in the user defaults under the autosave name.
class SearchField : public TextField {
public:
    // How long typing must pause before an incremental search goes out.
    static constexpr double kIncrementalSearchDelay = 0.25;
    static constexpr long kDefaultMaximumRecents = 10;
    // The platform keeps at most this many recents whatever is asked.
    static constexpr long kMaximumRecentsLimit = 254;

    static SearchFieldRef create(const Rect& frame = {});
    ~SearchField() override;

    const ButtonRef& searchButton() const { return m_searchButton; }
    const ButtonRef& cancelButton() const { return m_cancelButton; }

    bool sendsSearchStringImmediately() const { return m_sendsImmediately; }
    void setSendsSearchStringImmediately(bool flag) { m_sendsImmediately = flag; }
    bool sendsWholeSearchString() const { return m_sendsWhole; }
    void setSendsWholeSearchString(bool flag) { m_sendsWhole = flag; }

    // Most recent first, without duplicates, at most maximumRecents.
    const std::vector<std::string>& recentSearches() const { return m_recents; }
    void setRecentSearches(std::vector<std::string> searches);
    void addRecentSearch(const std::string& search);
    long maximumRecents() const { return m_maximumRecents; }
    void setMaximumRecents(long maximum);
    // Setting a name loads the recents stored under it (when there are some)
    // and stores every later change there.
    const std::string& recentsAutosaveName() const { return m_autosaveName; }
    void setRecentsAutosaveName(std::string name);

    // The cancel button's click: empties the text as an edit (delegate and
    // notification told) and sends the action.
    void cancelSearch();
    bool isSearching() const { return m_searching; }

    bool sendAction() override;
    void setObjectValue(base::Value value) override;

protected:
    explicit SearchField(const Rect& frame) : TextField(frame) { }
    void init();

    bool runCommand(std::string_view selector) override;
    void editDidChange() override;
    Rect textRect() const override;
    void frameDidChange(const Rect& oldFrame) override;

private:
    std::shared_ptr<SearchFieldDelegate> searchDelegate() const;
    void updateCancelButton();
    void layoutButtons();
    void storeRecents() const;
    std::string defaultsKey() const;

    ButtonRef m_searchButton;
    ButtonRef m_cancelButton;
    bool m_sendsImmediately { false };
    bool m_sendsWhole { false };
    bool m_searching { false };
    bool m_cancelling { false };
    std::vector<std::string> m_recents;
    long m_maximumRecents { kDefaultMaximumRecents };
    std::string m_autosaveName;
};

} // namespace ui
