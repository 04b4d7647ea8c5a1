// The system's answers as JSON and back, one pair of functions per record of
// the platform seam, so that recording and replaying write and read the same.
#pragma once

#include "capture/capture_codec.h"
#include "platform/platform.h"

namespace halvix::capture {

Json ToJson(const Codec& c, const platform::VersionInfo& v);
platform::VersionInfo VersionOf(const Codec& c, const Json& j);
Json ToJson(const platform::MemoryStatus& m);
platform::MemoryStatus MemoryOf(const Json& j);
Json ToJson(const platform::SystemInfo& s);
platform::SystemInfo SystemInfoOf(const Json& j);
Json ToJson(const platform::PowerStatus& p);
platform::PowerStatus PowerOf(const Json& j);
Json ToJson(const platform::DiskSpace& d);
platform::DiskSpace DiskSpaceOf(const Json& j);
Json ToJson(const platform::ClusterSpace& d);
platform::ClusterSpace ClusterSpaceOf(const Json& j);
Json ToJson(const Codec& c, const platform::VolumeInfo& v);
platform::VolumeInfo VolumeOf(const Codec& c, const Json& j);
Json ToJson(const platform::LocalTime& t);
platform::LocalTime LocalTimeOf(const Json& j);

// {"type": n, "hex": bytes, "text": UTF-8 (text types only, for the reader)}.
Json ToJson(const Codec& c, const platform::RegistryValue& v);
platform::RegistryValue RegistryValueOf(const Json& j);
// {"text", "exact": hex}: the exact name is the system's own bytes.
Json ToJson(const Codec& c, const platform::RegistryName& n);
platform::RegistryName RegistryNameOf(const Codec& c, const Json& j);

Json ToJson(const Codec& c, const platform::DisplayDevice& d);
platform::DisplayDevice DisplayDeviceOf(const Codec& c, const Json& j);
Json ToJson(const Codec& c, const platform::WmiResult& r);
platform::WmiResult WmiResultOf(const Codec& c, const Json& j);
Json ToJson(const platform::CpuidResult& r);
platform::CpuidResult CpuidOf(const Json& j);
Json ToJson(const Codec& c, const platform::OpenRequest& r);

Json TextList(const Codec& c, const std::vector<std::string>& texts);
std::vector<std::string> TextListOf(const Codec& c, const Json& j);

const char* RootName(platform::RootKey root);
const char* ViewName(platform::RegistryView view);
const char* AccessName(platform::RegistryAccess access);

}  // namespace halvix::capture
