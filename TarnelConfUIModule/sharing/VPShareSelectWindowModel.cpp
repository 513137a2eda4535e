#include "sharing/VPShareSelectWindowModel.h"

std::shared_ptr<VPShareSelectWindowModel> VPShareSelectWindowModel::modelWithCaptureModel(const std::shared_ptr<VMCaptureModel>& captureModel)
{
    if (!captureModel)
        return nullptr;
    std::shared_ptr<VPShareSelectWindowModel> model(new VPShareSelectWindowModel());
    model->copyCaptureFields(*captureModel);
    return model;
}
