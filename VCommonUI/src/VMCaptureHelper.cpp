#include "VCommonUI/VMCaptureHelper.h"

#include <string>

#include "ui/Screen.h"
#include "VCommonUI/VMCaptureModel.h"
#include "VCommonUI/VPBundleHelper.h"

std::vector<std::shared_ptr<VMCaptureModel>> VMCaptureHelper::getScreenShots()
{
    std::vector<std::shared_ptr<VMCaptureModel>> models;
    const auto screens = ui::Screen::screens();
    for (size_t index = 0; index < screens.size(); ++index) {
        auto model = VMCaptureModel::create();
        model->setName(VPBundleHelper::localizedString("Screen") + " " + std::to_string(index + 1));
        model->setModelType(VMCaptureModel::kModelTypeScreen);
        model->setFrame(screens[index]->frame());
        model->setOrder(static_cast<int32_t>(index));
        model->setDisplayID(screens[index]->displayId());
        models.push_back(model);
    }
    return models;
}
