// A module file asking for images in every way the check must see or skip.
// VPBundleHelper::getImageByName("in_a_comment") is no request.
ui::ImageRef mwImage(std::string_view name) { return VPBundleHelper::getImageByName(name); }
void layout()
{
    phone->setImage(VPBundleHelper::getImageByName("artwork_here"));
    close->setImage(mwImage(expanded ? "themed_here" : "artwork_here.png"));
    file->setImage(VPBundleHelper::resBundleImageForResource("missing_one", "png"));
    level->setImage(VPConfImageHelper::getConfImage("temp_talk_" + std::to_string(level)));
    title->setStringValue(localized("not_an_image"));
}
