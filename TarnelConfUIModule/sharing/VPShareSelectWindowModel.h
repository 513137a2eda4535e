#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VCommonUI/VMCaptureModel.h"

// A share source the user may choose, made from a capture model, with the
// sharing type choosing it starts.
//
// Only what the meeting touch bar uses is built: the selection window's
// tooltip and fixed items are not.
class VPShareSelectWindowModel : public VMCaptureModel {
public:
    // Null for a null capture model.
    static std::shared_ptr<VPShareSelectWindowModel> modelWithCaptureModel(const std::shared_ptr<VMCaptureModel>& captureModel);

    int32_t sharingType() const { return m_sharingType; }
    void setSharingType(int32_t type) { m_sharingType = type; }

protected:
    VPShareSelectWindowModel() = default;

private:
    int32_t m_sharingType { 0 };
};
