#include "hardware/cpu_window.h"

namespace halvix::hardware {

void TfrmCPU::FormCreate() {
    Timer1 = addTimer("Timer1", 1000, false);
}

}  // namespace halvix::hardware
