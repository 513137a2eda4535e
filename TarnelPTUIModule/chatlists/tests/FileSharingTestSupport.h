#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/TimeZone.h"
#include "business/FileContentMgr.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "chatlists/tests/SharedFileTestSupport.h"
#include "emoji/VMShareTokenFieldController.h"
#include "messaging/VPFriend.h"
#include "ui/Alert.h"

namespace ptui::test {

// What an alert showed: its message and informative text.
struct ShownAlert {
    std::string message;
    std::string informative;
};

// The module over the simulated messenger with the file "w1" (report.pdf by
// Ann), the real "Share a File" window in its shared place with its
// destination picker, a fixed zone (UTC), alerts answered at once, and a
// file manager that takes forwards, deletes and renames.
class FileSharingTest : public SharedFileTest {
protected:
    void SetUp() override
    {
        SharedFileTest::SetUp();
        base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("UTC"));
        VMFileSharingWindowController::setDefaultWindowController(nullptr);
        // The file manager takes forwards, deletes and renames.
        files().setAnswer(&FileContentMgr::ForwardFileMessage, true);
        files().setAnswer(&FileContentMgr::DeleteFile, true);
        files().setAnswer(&FileContentMgr::RenameFile, true);
        ui::Alert::setScript([this](ui::Alert& alert) {
            alerts.push_back({ alert.messageText(), alert.informativeText() });
            return ui::kAlertFirstButtonReturn;
        });
    }
    void TearDown() override
    {
        ui::Alert::setScript(nullptr);
        base::TimeZone::resetDefaultTimeZone();
        SharedFileTest::TearDown();
    }

    static VMFileSharingWindowController& sharing() { return *VMFileSharingWindowController::defaultWindowController(); }
    // The window showing the file "w1", as a file cell opens it.
    VMFileSharingWindowController& shownWith(const std::shared_ptr<VMChatFileItem>& file)
    {
        sharing().reset();
        sharing().setFile(file);
        sharing().showWindow(nullptr);
        return sharing();
    }

    static VMShareTokenFieldController& picker() { return *sharing().tokenShareVC(); }
    // The user picks these chats in the window's destination field, one
    // after the other.
    static void choose(const std::vector<std::string>& jids)
    {
        for (const auto& jid : jids) {
            auto entry = VPFriend::init();
            entry->setJID(jid);
            entry->setFriendName(jid);
            entry->setPresence(3);
            picker().addFriend(entry);
        }
    }
    std::vector<ShownAlert> alerts;
};

} // namespace ptui::test
