#pragma once
// Private to video/.
