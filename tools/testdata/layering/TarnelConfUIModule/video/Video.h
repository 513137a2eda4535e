#pragma once
// A subsystem's public face: any subsystem may include it.
