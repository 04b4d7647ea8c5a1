#include "software/startup_window.h"

namespace halvix::software {

void TfrmStartup::FormCreate() {
}

}  // namespace halvix::software
