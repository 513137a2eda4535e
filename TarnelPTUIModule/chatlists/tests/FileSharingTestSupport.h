#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/TimeZone.h"
#include "business/FileContentMgr.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "chatlists/tests/SharedFileTestSupport.h"
#include "emoji/VMShareTokenFieldController.h"
#include "ui/Alert.h"

namespace ptui::test {

// The destination picker, not built yet: chosen destinations a test sets,
// and what it was asked.
class RecordingShareTokenField final : public VMShareTokenFieldController {
public:
    static std::shared_ptr<RecordingShareTokenField> make()
    {
        return std::shared_ptr<RecordingShareTokenField>(new RecordingShareTokenField());
    }
    void setDelegate(VMShareTokenFieldControllerDelegate* delegate) override { m_delegate = delegate; }
    void setReferenceFile(const std::shared_ptr<VMChatFileItem>& file) override { referenceFile = file; }
    void setWantsWebSearch(bool wants) override { wantsWebSearch = wants; }
    void initial() override { ++initials; }
    base::Array selections() override { return chosen; }
    // Chooses these JIDs, telling the delegate as the picker does.
    void choose(const std::vector<std::string>& jids)
    {
        chosen.clear();
        for (const auto& jid : jids)
            chosen.push_back(base::Dictionary { { "JID", jid } });
        if (m_delegate)
            m_delegate->shareTokenFieldControllerSelectionDidChanged(*this);
    }

    std::shared_ptr<VMChatFileItem> referenceFile;
    bool wantsWebSearch { false };
    int initials { 0 };
    base::Array chosen;

private:
    RecordingShareTokenField() = default;
    VMShareTokenFieldControllerDelegate* m_delegate { nullptr };
};

// What an alert showed: its message and informative text.
struct ShownAlert {
    std::string message;
    std::string informative;
};

// The module over the simulated messenger with the file "w1" (report.pdf by
// Ann), the real "Share a File" window in its shared place, the recording
// destination picker, a fixed zone (UTC), alerts answered at once, and a
// file manager that takes forwards, deletes and renames.
class FileSharingTest : public SharedFileTest {
protected:
    void SetUp() override
    {
        SharedFileTest::SetUp();
        base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("UTC"));
        VMShareTokenFieldController::setMakerForTesting([this] { return picker; });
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

    std::shared_ptr<RecordingShareTokenField> picker = RecordingShareTokenField::make();
    std::vector<ShownAlert> alerts;
};

} // namespace ptui::test
