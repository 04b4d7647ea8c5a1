#include "software/help_window.h"

namespace halvix::software {

void TfrmHelp::FormCreate() {
}

}  // namespace halvix::software
