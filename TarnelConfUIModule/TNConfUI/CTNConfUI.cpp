#include "TNConfUI/CTNConfUI.h"

#include "qorlib/Logging.h"

CTNConfUI* g_pConfUI = nullptr;

CTNConfUI* get_conf_ui_sink()
{
    QOR_LOG_ASSERT(g_pConfUI);
    return g_pConfUI;
}

CTNConfUI::~CTNConfUI()
{
    // A second InitModule may have put its own sink in g_pConfUI: destroying
    // this older one must not leave the live one unreachable.
    if (g_pConfUI == this)
        g_pConfUI = nullptr;
}
