/*
 * Forwards calls down to the pager and its events up to the target, dropping events once the
 * target is gone.
 */
#include "video/pagination/VPConfVideoPaginationWrapper.h"

// The pager just stores this pointer while being built, so no event arrives before m_target is
// set.
VPConfVideoPaginationWrapper::VPConfVideoPaginationWrapper(std::weak_ptr<VPConfVideoPaginationSinkProtocol> target)
    : m_mgr(std::make_unique<VPConfVideoPaginationMgr>(this))
    , m_target(std::move(target))
{
}

VPConfVideoPaginationWrapper::~VPConfVideoPaginationWrapper() { m_mgr.reset(); }

void VPConfVideoPaginationWrapper::setUserIDs(const std::vector<uint32_t>& ids)
{
    if (m_mgr)
        m_mgr->setUserIDs(ids);
}

void VPConfVideoPaginationWrapper::onUserUpdated()
{
    if (auto target = m_target.lock())
        target->onUserUpdated();
}

void VPConfVideoPaginationWrapper::onPageCountIndexChanged()
{
    if (auto target = m_target.lock())
        target->onPageCountIndexChanged();
}

void VPConfVideoPaginationWrapper::onPageSizeChanged()
{
    if (auto target = m_target.lock())
        target->onPageSizeChanged();
}
