#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VCommonUI/VMCaptureModel.h"

// The sharing types a share source starts (the sharing hub's table).
enum ShareSelectType : int32_t {
    ShareTypeNone = -1,
    ShareTypeWindow = 1,
    ShareTypeScreen = 2,
    ShareTypeWhiteboard = 3,
    ShareTypeAirPlay = 4,
    ShareTypeCamera = 5,
    ShareTypeCable = 7,
    ShareTypeFrame = 8,
    ShareTypeSoundOnly = 10,
};

// A share source the user may choose in the share-select window or on the
// touch bar: a screen or window made from a capture model, or one of the
// fixed sources (whiteboard, AirPlay, cable, portion of screen, computer
// sound, camera, and the blank filler), with the sharing type choosing it
// starts and, for the sources of the second tab, a help text.
class VPShareSelectWindowModel : public VMCaptureModel {
public:
    // Null for a null capture model.
    static std::shared_ptr<VPShareSelectWindowModel> modelWithCaptureModel(const std::shared_ptr<VMCaptureModel>& captureModel);
    // A fixed source of that type: its name and image (looked up by key),
    // its help text, no process, screen or window, the lowest level and
    // order, a zero frame. The blank filler (ShareTypeNone) has an empty
    // name and no image; an unknown type gives null.
    static std::shared_ptr<VPShareSelectWindowModel> fixedModelWithType(int32_t sharingType);

    // Copies the capture model's fields; NO for a null capture model.
    bool initWithCaptureModel(const std::shared_ptr<VMCaptureModel>& captureModel);
    void cleanUp();

    int32_t sharingType() const { return m_sharingType; }
    void setSharingType(int32_t type) { m_sharingType = type; }
    const std::string& toolTip() const { return m_toolTip; }
    void setToolTip(std::string toolTip) { m_toolTip = std::move(toolTip); }

protected:
    VPShareSelectWindowModel() = default;

private:
    int32_t m_sharingType { 0 };
    std::string m_toolTip;
};
