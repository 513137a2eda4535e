#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/VPAppAdapterBase.h"
#include "qorlib/QorString.h"

class ITNPTAppUICommandLogAPI;

// Reports the user's actions to the business layer's usage log: which window
// or menu the user worked in, with a command code and a parameter text. The
// reports change nothing in the module; without the interface they are
// dropped.
class VPLogUICommandAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VPLogUICommandAdapter> create();

    ITNPTAppAPI* getLogUICommand() const { return getptAppAPI(); }

    void iconTray(int command, std::string_view param);
    void settingDlg(int command, std::string_view param);
    void startGroupVideo(int command, uint32_t buddyCount, uint32_t emailCount);
    void buddyList(int command, std::string_view param);
    void chatWindow(int command, std::string_view param);
    void MainWindow(int command, std::string_view param);
    void bubbleWindow(int command, std::string_view param);
    void loginWindow(int command, std::string_view param);
    void inviteBuddyWindow(int command, std::string_view param);
    void CallingWindow(int command, std::string_view param);

protected:
    VPLogUICommandAdapter() = default;

private:
    void report(void (ITNPTAppUICommandLogAPI::*operation)(int32_t, const Qor::CStringT<char>&), int command,
                std::string_view param);
};
