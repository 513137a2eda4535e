#pragma once

#include "business/CallOutCountry.h"

// A telephone country as the business layer hands it over: the dial-in
// countries and call-me countries of a meeting and the user's call-me
// history. The fields are those of a call-out country, in this order:
// country id (also the flag image's name), name, calling code (may carry
// "+"), number (may carry "+"; in a history entry the number the user was
// called at), the dial-in number the record stands for (`extra`) and the call
// type (`type`; 1 a toll-free dial-in number).
using PhoneCountryRecord = CallOutCountry_s;
