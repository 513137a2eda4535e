/*
 * Makes the editing page for a group through a replaceable maker held in a function-local static.
 * Until setMaker supplies one, initWithGroupAdapter returns null.
 */
#include "chatwindows/VMChatEditingViewController.h"

namespace {

VMChatEditingViewController::Maker& editingPageMaker()
{
    static VMChatEditingViewController::Maker maker;
    return maker;
}

} // namespace

std::shared_ptr<VMChatEditingViewController> VMChatEditingViewController::initWithGroupAdapter(const GroupRef& group)
{
    return editingPageMaker() ? editingPageMaker()(group) : nullptr;
}

void VMChatEditingViewController::setMaker(Maker maker)
{
    editingPageMaker() = std::move(maker);
}
