// The disk fixture machine shared by the disk model's tests and the disk
// window's: C: fixed on disk 0, which answers SMART from healthy_disk.hex,
// D: a CD drive with a disc, A: a removable drive without one.
#pragma once

#include "fakes/fake_platform.h"

namespace halvix::fakes {

FakePlatform& DiskMachine(FakePlatform& f);

}  // namespace halvix::fakes
