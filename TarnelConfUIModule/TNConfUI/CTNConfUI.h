#pragma once

#include <cstdint>

#include "business/IQorConfUIAPI.h"

// The in-meeting sink: the object the conference module calls with every
// meeting event, found by the host as "velaus.class.IQorConfUIAPI", and the
// holder of the conference interface that the rest of the module reaches
// through g_pConfUI. It is the third part of the module client and lives as
// long as it.
//
// Slots not handled here answer their interface's "nothing happened".
class CTNConfUI : public IQorConfUIAPI {
public:
    CTNConfUI() = default;
    ~CTNConfUI() override;
    CTNConfUI(const CTNConfUI&) = delete;
    CTNConfUI& operator=(const CTNConfUI&) = delete;

    // Null until "com.Vela.app.mainboard.notifyAfterInit" binds it; the
    // conference module keeps it.
    IQorConfMgrAPI* GetConfMgrAPI() const { return m_pConfMgrAPI; }
    void SetConfMgrAPI(IQorConfMgrAPI* api) { m_pConfMgrAPI = api; }
    // 1 once the meeting is being left; never cleared.
    uint32_t GetLeavingFlag() const { return m_leavingFlag; }
    void SetLeavingFlag(uint32_t flag) { m_leavingFlag = flag; }

private:
    IQorConfMgrAPI* m_pConfMgrAPI { nullptr };
    uint32_t m_leavingFlag { 0 };
};

// The sink of the module client that InitModule made; null before and after,
// and after a reset of the process state between tests.
extern CTNConfUI* g_pConfUI;

// g_pConfUI; logs "Assert failed: g_pConfUI. " first when it is null.
CTNConfUI* get_conf_ui_sink();
