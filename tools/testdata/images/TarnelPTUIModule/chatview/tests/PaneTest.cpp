// Requests an image by a literal name from a test source.
auto image = VPBundleHelper::getImageByName("only_in_a_test");
