#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Forward.h"
#include "settings/statistics/VMDiagnosticInfo.h"

class IQorAudioAPI;
class IQorConfMgrAPI;
class IQorConfStatus;
class IQorShareAPI;
class IQorUser;
class IQorVideoAPI;
class VMSettingWindowController;
class VMDiagnosticViewController;
class DiagnosticCellStyle;

// The meeting statistics of the Settings window's statistics pane: reads the
// conference's statistics records and turns the figures into table rows of
// coloured texts (audio, video, screen sharing, overall) and the machine's
// summary. Nothing is kept between refreshes; every table is built anew.
class VMDiagnosticMgr : public base::Object {
public:
    using InfoArray = std::optional<std::vector<VMDiagnosticInfo>>;

    static std::shared_ptr<VMDiagnosticMgr> create();
    ~VMDiagnosticMgr() override;

    // The statistics pane's view, loaded on first use.
    ui::ViewRef getDiagnosticView();
    VMDiagnosticViewController* diagnosticViewController() const { return m_diagnosticViewController.get(); }
    // The window height the selected page of the pane needs.
    double getNeededWindowHeight();
    // Reads every table again and shows it.
    void updateDiagnosticInfo();
    // Has the Settings window follow the pane's height.
    void updateWindowHeight();
    void cleanUp();

    void setDelegate(VMSettingWindowController* delegate) { m_delegate = delegate; }
    VMSettingWindowController* delegate() const { return m_delegate; }

    // The meeting's interfaces; null outside a meeting.
    IQorConfMgrAPI* getConfApi();
    IQorAudioAPI* getAudioApi();
    IQorVideoAPI* getVideoApi();
    IQorShareAPI* getShareApi();
    IQorConfStatus* getConfStatus();
    IQorUser* getMySelf();

    // The tables; none without the interface behind them.
    InfoArray getAudioDiagnosticInfoArray();
    InfoArray getVideoDiagnosticInfoArray();
    InfoArray getScreenShareDiagnosticInfoArray();
    InfoArray getOverallDiagnosticInfoArray();
    std::optional<VMDiagnosticOverallInfo> getOverallDiagnosticInfo();
    static std::string getNetWorkStringByType(int32_t type);

protected:
    VMDiagnosticMgr();
    void init();

private:
    struct Totals {
        int64_t send { 0 };
        int64_t receive { 0 };
    };
    Totals bandwidthTotals();
    VMDiagnosticInfo bandwidthRow(const Totals& totals) const;
    std::vector<VMDiagnosticInfo> networkRows();

    std::shared_ptr<VMDiagnosticViewController> m_diagnosticViewController;
    VMSettingWindowController* m_delegate { nullptr };
    std::unique_ptr<DiagnosticCellStyle> m_style;
};
