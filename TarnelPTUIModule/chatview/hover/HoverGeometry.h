#pragma once

// Small rules the hover buttons of the message list are placed by.
namespace chat_hover {

// The list keeps button positions in single precision.
inline double single(double value) { return static_cast<float>(value); }

} // namespace chat_hover
