#include "hardware/devices_window.h"

namespace halvix::hardware {

void TfrmDevices::FormCreate() {
}

}  // namespace halvix::hardware
