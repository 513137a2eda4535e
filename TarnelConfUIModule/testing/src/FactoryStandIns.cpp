#include "confui/test/MainUIFactoryStandIn.h"
#include "confui/test/UIMgrFactoryStandIn.h"

namespace confui::test {

std::shared_ptr<UIMgrFactoryStandIn> UIMgrFactoryStandIn::create()
{
    return std::shared_ptr<UIMgrFactoryStandIn>(new UIMgrFactoryStandIn());
}

std::shared_ptr<MainUIFactoryStandIn> MainUIFactoryStandIn::create()
{
    return std::shared_ptr<MainUIFactoryStandIn>(new MainUIFactoryStandIn());
}

} // namespace confui::test
