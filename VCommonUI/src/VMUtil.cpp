#include "VCommonUI/VMUtil.h"

#include "base/RegularExpression.h"
#include "ui/AttributedString.h"
#include "ui/SystemInfo.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

constexpr const char* kEmailPattern = "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{1,30}";

} // namespace

int VMUtil::getNormalWindowLevel() { return ui::WindowLevel::Normal; }
int VMUtil::getFloatingWindowLevel() { return ui::WindowLevel::Floating; }
int VMUtil::getModalPanelWindowLevel() { return ui::WindowLevel::ModalPanel; }
int VMUtil::getPopUpWindowLevel() { return ui::WindowLevel::MainMenu + 3; }
int VMUtil::getPopUpMenuLevel() { return ui::WindowLevel::PopUpMenu; }

bool VMUtil::isValidEmail(std::string_view text)
{
    static const auto expression = base::RegularExpression::create(kEmailPattern);
    return !text.empty() && expression && expression->matchesEntireString(text);
}

int VMUtil::getSystemVersion()
{
    auto* info = ui::SystemInfo::shared();
    auto version = info ? info->operatingSystemVersion() : ui::SystemInfo::kDefaultVersion;
    if (version.majorVersion > 10)
        return static_cast<int>(version.majorVersion + 5);
    return static_cast<int>(version.minorVersion);
}

double VMUtil::heightForWidth(double width, const ui::AttributedString& text)
{
    return ui::TextMeasurer::shared()->heightForWidth(text, width);
}

double VMUtil::widthForHeight(double height, const ui::AttributedString& text)
{
    (void)height; // a height limit never makes text wrap
    return ui::TextMeasurer::shared()->sizeOfString(text).width;
}

ui::Rect VMUtil::getScreenCoordinatesRectForView(const ui::View* view)
{
    if (!view || !view->window())
        return {};
    return view->convertRectToScreen(view->bounds());
}

ui::EventRef VMUtil::vmEventWithEvent(const ui::EventRef& event, ui::Point newLocation)
{
    if (!event)
        return nullptr;
    return event->withLocation(newLocation, event->windowNumber());
}
