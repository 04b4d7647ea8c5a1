#include "hardware/sound_window.h"

namespace halvix::hardware {

void TfrmSound::FormCreate() {
}

}  // namespace halvix::hardware
