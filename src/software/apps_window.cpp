#include "software/apps_window.h"

namespace halvix::software {

void TfrmUnistall::FormCreate() {
}

}  // namespace halvix::software
