#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "video/pagination/IConfVideoPaginationSink.h"
#include "video/pagination/VPConfVideoPaginationMgr.h"
#include "video/pagination/VPConfVideoPaginationSinkProtocol.h"

// Owns a pager, is its sink and passes each of its events on to the owner
// (held weakly), so that a pager never calls an owner that is gone.
class VPConfVideoPaginationWrapper final : public IConfVideoPaginationSink {
public:
    explicit VPConfVideoPaginationWrapper(std::weak_ptr<VPConfVideoPaginationSinkProtocol> target = {});
    ~VPConfVideoPaginationWrapper() override;

    VPConfVideoPaginationMgr* mgr() const { return m_mgr.get(); }
    void setTarget(std::weak_ptr<VPConfVideoPaginationSinkProtocol> target) { m_target = std::move(target); }
    void setUserIDs(const std::vector<uint32_t>& ids);

    void onUserUpdated() override;
    void onPageCountIndexChanged() override;
    void onPageSizeChanged() override;

private:
    std::unique_ptr<VPConfVideoPaginationMgr> m_mgr;
    std::weak_ptr<VPConfVideoPaginationSinkProtocol> m_target;
};
