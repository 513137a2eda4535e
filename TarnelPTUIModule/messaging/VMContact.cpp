/*
 * Creates contacts whose five texts stay nil until set.
 */
#include "messaging/VMContact.h"

std::shared_ptr<VMContact> VMContact::init() { return std::shared_ptr<VMContact>(new VMContact()); }
