#include "report/summary_report_window.h"

namespace halvix::report {

void TQuickReport4::FormCreate() {
}

}  // namespace halvix::report
