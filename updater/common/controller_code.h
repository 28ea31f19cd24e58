// The parts of an instrument an update is for, as the update buttons name them.
#pragma once

namespace zu {

enum ControllerCode { ControllerUc1 = 1, ControllerUc2 = 2, ControllerHmi = 3, ControllerUc3 = 4 };

}  // namespace zu
