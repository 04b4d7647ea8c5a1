#include "cpuid/cpu_vendor.h"

namespace halvix::cpuid {

// UMC's processors report "UMC UMC UMC " with a trailing blank: the row keeps
// it so that it matches the 12 characters they give.
const VendorRow VendorTable[7] = {
    {"GenuineIntel", "Intel Corporation"},
    {"AuthenticAMD", "Advanced Micro Devices"},
    {"CyrixInstead", "Cyrix Corporation"},
    {"CentaurHauls", "IDT/Centaur"},
    {"NexGenDriven", "NexGen Inc."},
    {"UMC UMC UMC ", "United Microelectronics Corp"},
    {"RiseRiseRise", "Rise Technology"},
};

CpuVendor LookUpVendor(std::string_view vendorString) {
    CpuVendor v;
    v.vendorString = std::string(vendorString);
    for (int i = 0; i < 7; ++i) {
        if (VendorTable[i].vendorString == vendorString) {
            v.index = i + 1;
            v.name = VendorTable[i].vendorName;
            break;
        }
    }
    return v;
}

CpuVendor ReadVendor(const CpuidRecord& record) {
    const CpuidResult r = record.leaf(kLeafVendor);
    return LookUpVendor(RegisterText(r.ebx) + RegisterText(r.edx) + RegisterText(r.ecx));
}

}  // namespace halvix::cpuid
