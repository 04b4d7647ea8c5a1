#include "hardware/display_window.h"

namespace halvix::hardware {

void TfrmDisplay::FormCreate() {
}

}  // namespace halvix::hardware
