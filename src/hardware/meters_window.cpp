#include "hardware/meters_window.h"

namespace halvix::hardware {

void TfrmMeters::FormCreate() {
    Timer1 = addTimer("Timer1", 1000, false);
}

}  // namespace halvix::hardware
