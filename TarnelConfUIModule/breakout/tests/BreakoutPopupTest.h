/*
 * Supplies the pop-up tests with a main dialog at a known place, list entries made without a
 * meeting, and readers that turn a list into names or typed rows. A test normally opens the dialog
 * first, then opens or fills a pop-up and compares what its list shows. Key presses go through the
 * application's event dispatch, so they take the route of real input instead of calling a handler
 * directly.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "breakout/list/VMListView.h"
#include "breakout/popups/VMBOAssignDlg.h"
#include "breakout/popups/VMBOBroadcastDlg.h"
#include "breakout/popups/VMBOExchangeDlg.h"
#include "breakout/popups/VMBOMoveToDlg.h"
#include "breakout/popups/VMBOPopupRows.h"
#include "breakout/tests/BreakoutHostTest.h"
#include "ui/Application.h"
#include "ui/Event.h"

namespace confui::test {

// The host's main dialog with its pop-ups, as the breakout manager makes
// them, over a main window F = (100, 100, 400, 500) on the 1440 x 900 screen.
// Entries for the lists are room and participant rows made as the main
// dialog makes them.
class BreakoutPopupTest : public BreakoutHostTest {
protected:
    static inline const ui::Rect kMainFrame { 100, 100, 400, 500 };

    // Opens the dialog over F with the participants given.
    VMBOMainDlg& openOverMainFrame(int participants)
    {
        // addParticipants calls no sink event, unlike joinParticipants, so the people must be in
        // the meeting before the dialog is made.
        addParticipants(participants);
        auto& dialog = openDialog();
        dialog.setFrame(kMainFrame, false);
        return dialog;
    }
    static std::shared_ptr<VMBOSessionListItem> roomEntry(const std::string& name)
    {
        auto room = VMBOSessionListItem::create();
        room->setSessionName(name);
        return room;
    }
    static std::shared_ptr<VMBOAttendeeListItem> attendeeEntry(const std::string& name)
    {
        auto info = VMBOUserInfo::create();
        info->setUserName(name);
        info->setGUID("guid-" + name);
        return VMBOAttendeeListItem::createWithInfo(info);
    }
    // `count` participants "A000", "A001" ...
    static VMBOAssignDlg::Rows attendeeEntries(int count, const std::string& prefix = "A")
    {
        VMBOAssignDlg::Rows rows;
        for (int at = 0; at < count; ++at) {
            std::string number = std::to_string(at);
            // Pads the number to three digits so that names sort in numeric order: 7 gets 3 - 1 =
            // 2 zeros and becomes "A007", 250 gets none. The min keeps the unsigned subtraction
            // from wrapping once a number has four digits.
            rows.push_back(attendeeEntry(prefix + std::string(3 - std::min<size_t>(3, number.size()), '0') + number));
        }
        return rows;
    }
    // The rows of one kind in the list, in list order.
    template <class Row>
    static std::vector<std::shared_ptr<Row>> rowsOf(const VMListView& list)
    {
        std::vector<std::shared_ptr<Row>> rows;
        for (const auto& item : list.itemArray())
            if (auto row = std::dynamic_pointer_cast<Row>(item))
                rows.push_back(row);
        return rows;
    }
    template <class Row>
    static std::vector<std::shared_ptr<Row>> shownRowsOf(const VMListView& list)
    {
        std::vector<std::shared_ptr<Row>> rows;
        // Without a display array the whole list counts as shown. A display array that is present
        // but empty gives no rows, so a search without matches is not mistaken for no search.
        for (const auto& item : list.displayArray().value_or(list.itemArray()))
            if (auto row = std::dynamic_pointer_cast<Row>(item))
                rows.push_back(row);
        return rows;
    }
    static std::vector<std::string> shownNames(const VMListView& list)
    {
        std::vector<std::string> names;
        // Exchange rows give the plain name, assign rows a "+" or "-" for their tick, and room
        // rows "[room]". Rows of other kinds are left out, so the result can be shorter than the
        // list.
        for (const auto& item : list.displayArray().value_or(list.itemArray())) {
            if (auto row = std::dynamic_pointer_cast<VMBOExchangeAttendeeItem>(item))
                names.push_back(row->attendeeItem()->userName());
            else if (auto checked = std::dynamic_pointer_cast<VMBOAssignAttendeeItem>(item))
                names.push_back((checked->isChecked() ? "+" : "-") + checked->attendeeItem()->userName());
            else if (std::dynamic_pointer_cast<VMBOExchangeSessionItem>(item))
                names.push_back("[room]");
        }
        return names;
    }
    static void pressKey(const ui::WindowRef& window, uint16_t code, const char* characters)
    {
        // The window is made key first and the event carries its number, so the key press is
        // addressed to this pop-up and not to the main dialog.
        window->makeKeyAndOrderFront();
        ui::Application::sharedApplication()->sendEvent(
            ui::Event::keyEvent(ui::EventType::KeyDown, code, characters, 0, window->windowNumber()));
    }
    static void pressEscape(const ui::WindowRef& window) { pressKey(window, ui::KeyCode::Escape, "\x1b"); }
};

} // namespace confui::test
