#pragma once

#include <string>

// A fresh identifier, never given before in this process
// ("com.vela.auto.identifier.7"), for views and items that need one.
std::string VMAutoIdentifier();
