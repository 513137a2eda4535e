#pragma once

#include <memory>
#include <string>
#include <vector>

#include "breakout/popups/VMBOSearchListDlg.h"
#include "ui/Geometry.h"

class VMBOAttendeeListItem;
class VMBOMainDlg;
class VMBOSessionListItem;

// The arrow pop-up that lists the participants of the other rooms under
// their room names, to exchange a participant with. From 8 participants on
// a case-sensitive search shows; long lists arrive in batches every 0.3 s. A
// choice, Escape or losing the keyboard ends the showing with one report to
// the main dialog: the participant and their room, or none.
class VMBOExchangeDlg : public VMBOSearchListDlg {
public:
    // Room rows, each followed by its participant rows.
    using Rows = Entries;

    static constexpr double kBatchDelay = 0.3;
    static constexpr double kSpacerHeight = 4;

    static std::shared_ptr<VMBOExchangeDlg> create();
    ~VMBOExchangeDlg() override;

    void setSessionData(const ui::Point& tip, float buttonLength, const ui::Rect& parentRect, const Rows& rows);
    // Adds rows for the entries and answers the height they take; the room
    // of the participants that follow carries over from the last batch.
    float addSessionArrayToListView(const Rows& rows);
    void filterWithString(const std::string& text) override;
    // A row's choice.
    void onAttendeeSelected(const std::shared_ptr<VMBOAttendeeListItem>& attendee,
                            const std::shared_ptr<VMBOSessionListItem>& session);
    void windowDidResignKey() override;
    void cancelOperation() override;

    std::shared_ptr<VMBOMainDlg> parentDlg() const { return m_parentDlg.lock(); }
    void setParentDlg(const std::shared_ptr<VMBOMainDlg>& parent) { m_parentDlg = parent; }

protected:
    void addDelayedEntries(const Entries& entries) override;

private:
    VMBOExchangeDlg() : VMBOSearchListDlg(kBatchDelay, "delayAddItem") { }
    void addSpacer();
    void reportNone();

    std::weak_ptr<VMBOMainDlg> m_parentDlg;
    // While a list fills: the room of the participant entries that follow,
    // and the height added by the current call.
    std::shared_ptr<VMBOSessionListItem> m_currentSession;
    float m_addedHeight { 0 };
};
