#include "hardware/memory_window.h"

namespace halvix::hardware {

void TfrmMemory::FormCreate() {
}

}  // namespace halvix::hardware
