/*
 * Wraps a VPAlert and keeps a shared list of the alerts on show, through which they can be found
 * by identifier or closed together. The list holds strong references, so a listed alert lives on
 * after its creator lets go of it, until close takes it off. Showing an alert on its own lists it;
 * running it as a sheet does not.
 */
#include "VCommonUI/VMBlockAlert.h"

#include <algorithm>

#include "VCommonUI/VPAlert.h"
#include "ui/Alert.h"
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

// Closes the inner alert directly: close() needs a shared pointer to this object, which can no
// longer be had during destruction.
VMBlockAlert::~VMBlockAlert()
{
    if (m_alert)
        m_alert->close();
}

void VMBlockAlert::show()
{
    listAsShown();
    m_alert->show();
}

void VMBlockAlert::listAsShown()
{
    // The list can be unavailable, so the result is tested at each use. An alert shown twice is
    // entered once.
    if (ShownBlockAlerts* shown = shownBlockAlerts()) {
        auto me = self<VMBlockAlert>();
        if (std::find(shown->alerts.begin(), shown->alerts.end(), me) == shown->alerts.end())
            shown->alerts.push_back(me);
    }
}

void VMBlockAlert::close()
{
    // The list may hold the last reference; without this one, erasing the entry could destroy the
    // object in the middle of its own method.
    auto keepAlive = self<VMBlockAlert>();
    m_alert->close();
    if (ShownBlockAlerts* shown = shownBlockAlerts())
        std::erase(shown->alerts, keepAlive);
}

void VMBlockAlert::forceClose()
{
    m_alert->cleanUp();
    close();
}

std::shared_ptr<VMBlockAlert> VMBlockAlert::fetchAlertWithIdentifier(const std::string& identifier)
{
    for (const auto& alert : shownAlerts())
        if (!identifier.empty() && alert->identifier() == identifier)
            return alert;
    return nullptr;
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

std::shared_ptr<VMBlockAlert> VMBlockAlert::alertWithFirstButton(const std::string& first, const std::string& second,
                                                                 const std::optional<std::string>& third)
{
    auto alert = create();
    // Answers count up from ui::kAlertFirstButtonReturn in the order of the buttons. An absent
    // third title adds no button, while an empty string still does.
    long answer = ui::kAlertFirstButtonReturn;
    for (const std::string* title : { &first, &second, third ? &*third : nullptr })
        if (title)
            alert->m_alert->addButtonWithTitle(*title, answer++);
    return alert;
}

void VMBlockAlert::setMessageText(const std::string& text) { m_alert->setAlertTitle(text); }

void VMBlockAlert::setInformativeText(const std::string& text) { m_alert->setAlertContent(text); }

void VMBlockAlert::setTextColor(const ui::ColorRef& color) { m_alert->nativeAlert().setTextColor(color); }

void VMBlockAlert::setAccessoryView(const ui::ViewRef& view) { m_alert->nativeAlert().setAccessoryView(view); }

const std::vector<ui::ButtonRef>& VMBlockAlert::buttons() const { return m_alert->buttons(); }

void VMBlockAlert::makePrimaryButtonAtIndex(size_t index) { m_alert->makeDefaultButtonAtIndex(index); }

void VMBlockAlert::showSheetModalForWindow(const ui::WindowRef& window, CompletionHandler handler)
{
    // The accessory view alone: the texts are dropped.
    if (m_onlyAccessoryView) {
        m_alert->setAlertTitle({});
        m_alert->setAlertContent({});
    }
    if (window) {
        m_alert->beginSheetModalForWindow(window, std::move(handler));
        return;
    }
    // Answered or not, the alert leaves the list when it closes.
    std::weak_ptr<VMBlockAlert> weak = self<VMBlockAlert>();
    // The handler goes to m_alert, which this alert owns; a strong pointer in it could keep the
    // alert alive through itself.
    m_alert->showWithCompletion([weak, handler = std::move(handler)](long response) {
        // Closing comes before the caller's handler, which therefore no longer finds this alert in
        // the list. The handler runs even if the alert is already gone.
        if (auto alert = weak.lock())
            alert->close();
        if (handler)
            handler(response);
    });
    listAsShown();
}
