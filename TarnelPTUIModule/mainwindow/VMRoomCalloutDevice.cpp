/*
 * Makes a callout device with no texts and zero numbers.
 */
#include "mainwindow/VMRoomCalloutDevice.h"

std::shared_ptr<VMRoomCalloutDevice> VMRoomCalloutDevice::create()
{
    return std::shared_ptr<VMRoomCalloutDevice>(new VMRoomCalloutDevice());
}
