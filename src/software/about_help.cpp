#include "software/about_help.h"

#include <algorithm>

#include "common/version.h"

namespace halvix::software {

std::string AboutVersion() { return version::AboutText(version::ProgramVersion()); }

const std::vector<HelpLabel>& HelpLabels() {
    using F = HelpLabel::Font;
    static const std::vector<HelpLabel> labels = {
        {"Label1", 24, 16, 0, 0, "Using Halvix", F::Heading},
        {"Label6", 16, 48, 457, 41,
         "The begin press F5 or click the first button on the toolbar. By click the little down arrow on the left "
         "side of the first tool button you can see additional options for what to do with the System Information.",
         F::Default},
        {"Label9", 16, 112, 465, 33,
         "Other buttons on the toolbar can be clicked freely to bring up additional advanced information and tools. "
         "Please note there are more options in the pull down menus that are not on the toolbar.",
         F::Default},
        {"Label2", 16, 176, 0, 0, "Command Line Switches", F::SubHeading},
        // Eleven blanks after the first file name, two after "Example:".
        {"Label4", 16, 208, 0, 0, "/AUTO C:\\DETAILS.TXT           Example:  C:\\HALVIX.EXE /AUTO C:\\DETAILS.TXT",
         F::Default},
        {"Label5", 16, 232, 457, 33,
         "This will instruct Halvix to automatically retrieve the system information and write it to a text file "
         "specified in the second parameter.",
         F::Default},
        {"Label7", 16, 280, 0, 0, "/NOCOM", F::Default},
        {"Label8", 16, 304, 457, 41,
         "If you know that your PC or Laptop does not have the old COM ports, you can use this switch to stop Halvix "
         "from trying to communicate with it. You only need to do this if you find that your PC freezes when "
         "retrieving the System Info.",
         F::Default},
        {"Label3", 16, 360, 0, 0, nullptr, F::Link},
    };
    return labels;
}

ScreenPoint KeepInside(ScreenPoint designed, int width, int height, const ScreenRect& workArea) {
    const int x = std::max(workArea.left, std::min(designed.x, workArea.right - width));
    const int y = std::max(workArea.top, std::min(designed.y, workArea.bottom - height));
    return {x, y};
}

}  // namespace halvix::software
