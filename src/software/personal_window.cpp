#include "software/personal_window.h"

namespace halvix::software {

void TfrmPersonal::FormCreate() {
}

}  // namespace halvix::software
