#include "phone/VVHostExports.h"

extern "C" void VVHost_GetRecommendAecOption(const char*, const char*, unsigned char*) { }
