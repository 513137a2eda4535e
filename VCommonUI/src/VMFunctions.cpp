#include "VCommonUI/VMFunctions.h"

#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "ui/View.h"

ui::ImageRef VMImage(std::string_view name) { return VPBundleHelper::getImageByName(name); }

ui::ImageRef VMTemplateImage(std::string_view name) { return templatedImage(VMImage(name)); }

std::string VMAutoIdentifier(ui::View* view, std::string_view owner, std::string_view name)
{
    if (!view)
        return {};
    if (view->identifier().empty())
        view->setIdentifier(std::string(owner) + "." + std::string(name));
    return view->identifier();
}
