#include "VCommonUI/VMBlockAlert.h"

#include <algorithm>

#include "VCommonUI/VPAlert.h"
#include "base/Singleton.h"

namespace {

struct ShownBlockAlerts {
    std::vector<std::shared_ptr<VMBlockAlert>> alerts;
};

ShownBlockAlerts* shownBlockAlerts()
{
    static base::Singleton<ShownBlockAlerts> instance([] { return std::make_shared<ShownBlockAlerts>(); });
    return instance.get();
}

} // namespace

std::shared_ptr<VMBlockAlert> VMBlockAlert::create()
{
    std::shared_ptr<VMBlockAlert> alert(new VMBlockAlert());
    alert->m_alert = VPAlert::create();
    return alert;
}

VMBlockAlert::~VMBlockAlert()
{
    if (m_alert)
        m_alert->close();
}

void VMBlockAlert::show()
{
    if (ShownBlockAlerts* shown = shownBlockAlerts()) {
        auto me = self<VMBlockAlert>();
        if (std::find(shown->alerts.begin(), shown->alerts.end(), me) == shown->alerts.end())
            shown->alerts.push_back(me);
    }
    m_alert->show();
}

void VMBlockAlert::close()
{
    auto keepAlive = self<VMBlockAlert>();
    m_alert->close();
    if (ShownBlockAlerts* shown = shownBlockAlerts())
        std::erase(shown->alerts, keepAlive);
}

bool VMBlockAlert::isVisible() const { return m_alert->isVisible(); }

void VMBlockAlert::forceCloseAllAlerts()
{
    // Closing changes the list: work on a copy.
    for (const auto& alert : shownAlerts())
        alert->close();
}

std::vector<std::shared_ptr<VMBlockAlert>> VMBlockAlert::shownAlerts()
{
    ShownBlockAlerts* shown = shownBlockAlerts();
    return shown ? shown->alerts : std::vector<std::shared_ptr<VMBlockAlert>> {};
}
