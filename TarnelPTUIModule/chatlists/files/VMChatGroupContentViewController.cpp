/*
 * Creates a session's contents page through a maker function registered with setMaker, which must
 * be called first: until then initWithSessionID returns null.
 */
#include "chatlists/VMChatGroupContentViewController.h"

namespace {

VMChatGroupContentViewController::Maker& contentsPageMaker()
{
    // Being local, it is constructed on first use, so setMaker works even during static
    // initialisation.
    static VMChatGroupContentViewController::Maker maker;
    return maker;
}

} // namespace

std::shared_ptr<VMChatGroupContentViewController>
VMChatGroupContentViewController::initWithSessionID(const std::string& sessionID)
{
    return contentsPageMaker() ? contentsPageMaker()(sessionID) : nullptr;
}

void VMChatGroupContentViewController::setMaker(Maker maker)
{
    contentsPageMaker() = std::move(maker);
}
