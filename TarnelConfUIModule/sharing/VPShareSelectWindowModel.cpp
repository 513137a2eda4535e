/*
 * Makes the entries a user can pick as a share source. An entry either takes over the fields of a
 * capture model or is filled from a table of fixed sources looked up by sharing type. Both
 * factories signal failure with a null pointer, so callers test the result before use.
 */
#include "sharing/VPShareSelectWindowModel.h"

#include <algorithm>
#include <array>
#include <limits>

#include "VCommonUI/VPBundleHelper.h"
#include "video/VPConfImageHelper.h"

namespace {

// A fixed source: its type, the key of its name, its image and the key of its help.
struct FixedSource {
    int32_t type;
    const char* nameKey;
    const char* image;
    const char* toolTipKey;
};

// The count is part of the type: a further row needs it raised, or the initializer does not
// compile. The last row is the blank filler, so ShareTypeNone is found like the others.
constexpr std::array<FixedSource, 7> kFixedSources { {
    { ShareTypeWhiteboard, "Whiteboard", "share_whiteboard", nullptr },
    { ShareTypeAirPlay, "iPhone/iPad via AirPlay", "share_airplay", nullptr },
    { ShareTypeCable, "iPhone/iPad via Cable", "share_cable", nullptr },
    { ShareTypeFrame, "LN_Share_Frame_39044", "share_frame", "LN_Share_Frame_Tooltip_21795" },
    { ShareTypeSoundOnly, "LN_Share_Sound_Only_21795", "share_audio", "LN_Share_Sound_Tooltip_21795" },
    { ShareTypeCamera, "LN_Share_Camera_21795", "share_camera", "LN_Share_Camera_Tooltip_21795" },
    { ShareTypeNone, nullptr, nullptr, nullptr },
} };

} // namespace

std::shared_ptr<VPShareSelectWindowModel> VPShareSelectWindowModel::modelWithCaptureModel(const std::shared_ptr<VMCaptureModel>& captureModel)
{
    std::shared_ptr<VPShareSelectWindowModel> model(new VPShareSelectWindowModel());
    return model->initWithCaptureModel(captureModel) ? model : nullptr;
}

bool VPShareSelectWindowModel::initWithCaptureModel(const std::shared_ptr<VMCaptureModel>& captureModel)
{
    if (!captureModel)
        return false;
    // The sharing type is not among these fields and stays 0, which no ShareSelectType uses, so it
    // has to be set separately.
    copyCaptureFields(*captureModel);
    return true;
}

std::shared_ptr<VPShareSelectWindowModel> VPShareSelectWindowModel::fixedModelWithType(int32_t sharingType)
{
    const auto source = std::find_if(kFixedSources.begin(), kFixedSources.end(),
                                      [sharingType](const FixedSource& s) { return s.type == sharingType; });
    if (source == kFixedSources.end())
        return nullptr;
    std::shared_ptr<VPShareSelectWindowModel> model(new VPShareSelectWindowModel());
    model->setSharingType(sharingType);
    model->setPID(0);
    model->setDisplayID(0);
    model->setLevel(std::numeric_limits<int32_t>::min());
    model->setOrder(std::numeric_limits<int32_t>::min());
    model->setFrame(ui::Rect());
    // The filler's keys are null pointers, so each lookup is guarded.
    if (source->nameKey)
        model->setName(VPBundleHelper::localizedString(source->nameKey));
    if (source->image)
        model->setImage(VPConfImageHelper::getConfImage(source->image));
    if (source->toolTipKey)
        model->setToolTip(VPBundleHelper::localizedString(source->toolTipKey));
    return model;
}

// Drops the help text and picture; the sharing type stays.
void VPShareSelectWindowModel::cleanUp()
{
    m_toolTip.clear();
    setImage(nullptr);
}
