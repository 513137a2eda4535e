#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Strings.h"
#include "base/Value.h"

namespace ui {
class WindowController;
}
class VMAlternateHostSearchListWindowController;
class VMAlternateHostTextView;

// Joins a window's alternative-hosts field to its drop-down list: fills the
// list from the contacts and the addresses of earlier meetings, places it
// under the typed text, turns an entry into a chip, and reads the chips'
// addresses back. The schedule window and the personal meeting ID window
// each own one for their field.
class VMAlternateHostController : public base::Object {
public:
    static constexpr double kListGapBelowText = 15;

    // Neither the window controller nor the text view is retained.
    static std::shared_ptr<VMAlternateHostController>
    initWithScheduleWindowController(const std::shared_ptr<ui::WindowController>& host,
                                     const std::shared_ptr<VMAlternateHostTextView>& textView);
    ~VMAlternateHostController() override;

    void initAlternatehostSearchListWithString(const std::string& key, base::Range textRange);
    void showAlternateHostSearchListWindowWithTextView(base::Range textRange);
    void selectUserInAlternateHostSearchList(const base::Dictionary& userInfo, base::Range textRange);
    void closeAlternateHostSearchListWindow();
    // The chips' addresses in text order, each once; chips without one left out.
    std::vector<std::string> getInvitedUserInfoFromView() const;
    // Null until the first search.
    const std::shared_ptr<VMAlternateHostSearchListWindowController>& alternateHostSearchListWindow() const
    {
        return m_alternateHostSearchListWindow;
    }
    void cleanup();

protected:
    VMAlternateHostController() = default;

private:
    std::vector<base::Dictionary> matchingContacts(const std::string& key) const;
    std::vector<base::Dictionary> historyEntries() const;

    std::shared_ptr<VMAlternateHostSearchListWindowController> m_alternateHostSearchListWindow;
    std::weak_ptr<ui::WindowController> m_scheduleWindowController;
    std::weak_ptr<VMAlternateHostTextView> m_textView;
};
