/*
 * Builds capture models for the screens and windows, and passes on window images and the screen
 * recording permission. Screens are numbered by their place in the screen list. Windows come from
 * the window server's descriptions, which windowModel turns into models one at a time; entries it
 * cannot use are left out, so the result can be shorter than the server's list.
 */
#include "VCommonUI/VMCaptureHelper.h"

#include <string>

#include "devices/DisplayServices.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/SystemInfo.h"
#include "VCommonUI/VMCaptureModel.h"
#include "VCommonUI/VPBundleHelper.h"

std::vector<std::shared_ptr<VMCaptureModel>> VMCaptureHelper::getScreenShots()
{
    std::vector<std::shared_ptr<VMCaptureModel>> models;
    const auto screens = ui::Screen::screens();
    for (size_t index = 0; index < screens.size(); ++index) {
        auto model = VMCaptureModel::create();
        // Names count from 1 but the order from 0, so the first screen has the number 1 in its
        // name and order 0.
        model->setName(VPBundleHelper::localizedString("Screen") + " " + std::to_string(index + 1));
        model->setModelType(VMCaptureModel::kModelTypeScreen);
        model->setFrame(screens[index]->frame());
        model->setOrder(static_cast<int32_t>(index));
        model->setDisplayID(screens[index]->displayId());
        models.push_back(model);
    }
    return models;
}

namespace {

// A window model from a description of the window server; null without a number.
std::shared_ptr<VMCaptureModel> windowModel(const base::Dictionary& info)
{
    const base::Value* number = info.find(devices::kWindowNumberKey);
    // A number of zero is treated like a missing one.
    if (!number || number->unsignedIntValue() == 0)
        return nullptr;
    auto model = VMCaptureModel::create();
    model->setModelType(VMCaptureModel::kModelTypeWindow);
    model->setWindowID(number->unsignedIntValue());
    model->setPID(info[devices::kWindowOwnerPIDKey].intValue());
    model->setAppName(info[devices::kWindowOwnerNameKey].stringValue());
    model->setWindowName(info[devices::kWindowNameKey].stringValue());
    // An untitled window is shown under its application's name, while windowName itself stays
    // empty.
    model->setName(model->windowName().empty() ? model->appName() : model->windowName());
    model->setLevel(info[devices::kWindowLayerKey].intValue());
    // Set only when the description has an alpha; otherwise the model keeps the value it was
    // created with.
    if (const base::Value* alpha = info.find(devices::kWindowAlphaKey))
        model->setAlphaValue(alpha->doubleValue());
    ui::Rect frame;
    // The frame is set only if the bounds are a dictionary that converts; otherwise the model
    // keeps its initial frame.
    if (const auto* bounds = info[devices::kWindowBoundsKey].dictionary();
        bounds && devices::DisplayServices::rectFromDictionary(*bounds, frame))
        model->setFrame(frame);
    return model;
}

} // namespace

std::vector<std::shared_ptr<VMCaptureModel>> VMCaptureHelper::getWindowInfo(uint32_t options)
{
    std::vector<std::shared_ptr<VMCaptureModel>> models;
    for (const auto& entry : devices::DisplayServices::windowInfoList(options)) {
        // An entry of another type gives null here and is skipped, like a window without a number.
        const auto* info = entry.dictionary();
        if (auto model = info ? windowModel(*info) : nullptr)
            models.push_back(std::move(model));
    }
    return models;
}

std::shared_ptr<ui::Image> VMCaptureHelper::getWindowShot(uint32_t windowID) { return devices::DisplayServices::windowImage(windowID); }

bool VMCaptureHelper::isScreenRecordingOn() { return ui::SystemInfo::shared()->isScreenRecordingPermitted(); }
