#include "confui/test/MainUIMgrStandIn.h"

#include "meetingwindow/VMMainUIFactory.h"

namespace confui::test {

std::shared_ptr<MainUIMgrStandIn> MainUIMgrStandIn::create(std::shared_ptr<VMMainUIFactory> factory)
{
    return std::shared_ptr<MainUIMgrStandIn>(new MainUIMgrStandIn(factory ? std::move(factory) : VMMainUIFactory::create()));
}

} // namespace confui::test
