#pragma once

#include <string>

// A fresh identifier, never given before in this process
// ("com.vela.auto.identifier.7"), for touch-bar items and views that need one.
std::string VMAutoIdentifier();
