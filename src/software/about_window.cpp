#include "software/about_window.h"

namespace halvix::software {

void TAboutBox::FormCreate() {
}

}  // namespace halvix::software
