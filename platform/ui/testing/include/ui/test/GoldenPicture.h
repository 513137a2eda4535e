#pragma once

#include <filesystem>
#include <string>

#include "ui/BitmapImageRep.h"

namespace ui::test {

// Compares a picture with the golden picture committed as <folder>/<name>.png,
// within a tolerance for antialiasing that differs a little between library
// versions: a pixel may be off by a few steps, and a few edge pixels by more.
// A difference fails the test and keeps the picture drawn now in the
// temporary folder ("golden-actual-<name>.png"). With VELA_UPDATE_GOLDENS set,
// the picture drawn now becomes the golden one.
void expectMatchesGolden(const BitmapImageRepRef& actual, const std::filesystem::path& folder, const std::string& name);

} // namespace ui::test
