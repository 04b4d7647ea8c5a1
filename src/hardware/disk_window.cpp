#include "hardware/disk_window.h"

namespace halvix::hardware {

void TfrmDisk::FormCreate() {
}

}  // namespace halvix::hardware
