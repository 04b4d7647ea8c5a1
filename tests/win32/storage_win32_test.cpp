// The storage records against the system headers, and the disk window's model
// over the real system.
#include <gtest/gtest.h>

#include <windows.h>

#include <winioctl.h>
#include <ntddscsi.h>

#include <cstddef>

#include "common/text.h"
#include "hardware/disk_view.h"
#include "platform/win32/win32_platform.h"
#include "storage/ata_commands.h"
#include "storage/device_number.h"
#include "storage/nvme_health.h"
#include "storage/scsi_pass_through.h"
#include "storage/storage_property.h"

namespace halvix::storage {
namespace {

TEST(StorageWin32, RequestCodesAreTheSystemHeadersOnes) {
    EXPECT_EQ(SMART_GET_VERSION, kDfpGetVersion);
    EXPECT_EQ(SMART_SEND_DRIVE_COMMAND, kDfpSendDriveCommand);
    EXPECT_EQ(SMART_RCV_DRIVE_DATA, kDfpReceiveDriveData);
    EXPECT_EQ(IOCTL_STORAGE_GET_DEVICE_NUMBER, kIoctlStorageGetDeviceNumber);
    EXPECT_EQ(IOCTL_SCSI_PASS_THROUGH, kIoctlScsiPassThrough);
    EXPECT_EQ(IOCTL_SCSI_PASS_THROUGH_DIRECT, kIoctlScsiPassThroughDirect);
    EXPECT_EQ(IOCTL_SCSI_MINIPORT, kIoctlScsiMiniport);
    EXPECT_EQ(FILE_DEVICE_DISK, kFileDeviceDisk);
    EXPECT_EQ(static_cast<std::uint32_t>(SEM_FAILCRITICALERRORS), platform::kSemFailCriticalErrors);
}

TEST(StorageWin32, SmartRecordsAreTheSystemHeadersOnes) {
    EXPECT_EQ(sizeof(GETVERSIONINPARAMS), kGetVersionSize);
    EXPECT_EQ(offsetof(GETVERSIONINPARAMS, bIDEDeviceMap), 3u);
    // Both records end in a one-byte placeholder for their data.
    EXPECT_EQ(sizeof(SENDCMDINPARAMS) - 1, kSendCmdInSize);
    EXPECT_EQ(offsetof(SENDCMDINPARAMS, irDriveRegs), 4u);
    EXPECT_EQ(offsetof(SENDCMDINPARAMS, bDriveNumber), 12u);
    EXPECT_EQ(sizeof(IDEREGS), sizeof(AtaRegisters));
    EXPECT_EQ(offsetof(IDEREGS, bDriveHeadReg), 5u);
    EXPECT_EQ(offsetof(IDEREGS, bCommandReg), 6u);
    EXPECT_EQ(offsetof(SENDCMDOUTPARAMS, bBuffer), kSendCmdOutHeaderSize);
    EXPECT_EQ(offsetof(SENDCMDOUTPARAMS, DriverStatus) + offsetof(DRIVERSTATUS, bDriverError), 4u);
    EXPECT_EQ(sizeof(STORAGE_DEVICE_NUMBER), kStorageDeviceNumberSize);
    EXPECT_EQ(offsetof(STORAGE_DEVICE_NUMBER, DeviceNumber), 4u);
    EXPECT_EQ(sizeof(SRB_IO_CONTROL), kSrbIoControlSize);
}

TEST(StorageWin32, PassThroughRecordIsTheSystemHeadersOne) {
    const PassThroughRecord r = PassThroughRecordFor(sizeof(void*));
    EXPECT_EQ(r.recordSize, sizeof(SCSI_PASS_THROUGH));
    EXPECT_EQ(r.dataField, offsetof(SCSI_PASS_THROUGH, DataBufferOffset));
    EXPECT_EQ(r.senseOffsetField, offsetof(SCSI_PASS_THROUGH, SenseInfoOffset));
    EXPECT_EQ(r.cdbOffset, offsetof(SCSI_PASS_THROUGH, Cdb));
    EXPECT_EQ(r.recordSize, sizeof(SCSI_PASS_THROUGH_DIRECT));
    EXPECT_EQ(r.dataField, offsetof(SCSI_PASS_THROUGH_DIRECT, DataBuffer));
}

TEST(StorageWin32, StoragePropertyRecordsAreTheSystemHeadersOnes) {
    EXPECT_EQ(IOCTL_STORAGE_QUERY_PROPERTY, kIoctlStorageQueryProperty);
    EXPECT_EQ(IOCTL_DISK_GET_LENGTH_INFO, kIoctlDiskGetLengthInfo);
    EXPECT_EQ(IOCTL_DISK_GET_DRIVE_GEOMETRY, kIoctlDiskGetDriveGeometry);
    EXPECT_EQ(static_cast<std::uint32_t>(StorageDeviceProperty), kStorageDeviceProperty);
    EXPECT_EQ(static_cast<std::uint32_t>(StorageAdapterProtocolSpecificProperty), kStorageAdapterProtocolSpecificProperty);
    EXPECT_EQ(static_cast<std::uint32_t>(StorageDeviceProtocolSpecificProperty), kStorageDeviceProtocolSpecificProperty);
    EXPECT_EQ(sizeof(STORAGE_PROPERTY_QUERY), kPropertyQuerySize);
    EXPECT_EQ(offsetof(STORAGE_DEVICE_DESCRIPTOR, RemovableMedia), 10u);
    EXPECT_EQ(offsetof(STORAGE_DEVICE_DESCRIPTOR, VendorIdOffset), 12u);
    EXPECT_EQ(offsetof(STORAGE_DEVICE_DESCRIPTOR, ProductIdOffset), 16u);
    EXPECT_EQ(offsetof(STORAGE_DEVICE_DESCRIPTOR, ProductRevisionOffset), 20u);
    EXPECT_EQ(offsetof(STORAGE_DEVICE_DESCRIPTOR, SerialNumberOffset), 24u);
    EXPECT_EQ(offsetof(STORAGE_DEVICE_DESCRIPTOR, BusType), 28u);
    EXPECT_EQ(offsetof(STORAGE_DEVICE_DESCRIPTOR, RawDeviceProperties), 36u);
    EXPECT_EQ(static_cast<std::uint32_t>(BusTypeUsb), static_cast<std::uint32_t>(BusType::Usb));
    EXPECT_EQ(sizeof(GET_LENGTH_INFORMATION), kLengthInfoSize);
    EXPECT_EQ(sizeof(DISK_GEOMETRY), kDiskGeometrySize);
    EXPECT_EQ(offsetof(DISK_GEOMETRY, TracksPerCylinder), 12u);
    EXPECT_EQ(offsetof(DISK_GEOMETRY, BytesPerSector), 20u);
}

TEST(StorageWin32, ProtocolSpecificRecordsAreTheSystemHeadersOnes) {
    EXPECT_EQ(static_cast<std::uint32_t>(ProtocolTypeNvme), kProtocolTypeNvme);
    EXPECT_EQ(static_cast<std::uint32_t>(NVMeDataTypeLogPage), kNvmeDataTypeLogPage);
    EXPECT_EQ(sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA), kProtocolSpecificDataSize);
    EXPECT_EQ(offsetof(STORAGE_PROTOCOL_SPECIFIC_DATA, ProtocolDataOffset), 16u);
    EXPECT_EQ(offsetof(STORAGE_PROTOCOL_SPECIFIC_DATA, ProtocolDataLength), 20u);
    EXPECT_EQ(offsetof(STORAGE_PROPERTY_QUERY, AdditionalParameters) + sizeof(STORAGE_PROTOCOL_SPECIFIC_DATA) + 512,
              kNvmeLogQuerySize);
    EXPECT_EQ(sizeof(STORAGE_PROTOCOL_DATA_DESCRIPTOR), 48u);
    EXPECT_EQ(offsetof(STORAGE_PROTOCOL_DATA_DESCRIPTOR, ProtocolSpecificData), 8u);
}

}  // namespace
}  // namespace halvix::storage

namespace halvix::hardware {
namespace {

TEST(DiskModelWin32, DriveCShowsWhatTheSystemReports) {
    platform::win32::Win32Platform w;
    const DriveList list = ListDrives(w.platform.system);
    ASSERT_TRUE(list.selected.has_value());
    EXPECT_EQ(list.entries[*list.selected], "C:");

    const UINT before = SetErrorMode(0);
    SetErrorMode(before);
    const DiskView v = ShowDrive(w.platform, list.entries[*list.selected]);
    EXPECT_EQ(SetErrorMode(before), before);  // the mode IsDriveReady set was put back

    ULARGE_INTEGER available{}, total{}, totalFree{};
    ASSERT_TRUE(GetDiskFreeSpaceExA("C:\\", &available, &total, &totalFree));
    char label[256] = {}, fs[256] = {};
    DWORD serial = 0, maxLength = 0, flags = 0;
    ASSERT_TRUE(GetVolumeInformationA("C:\\", label, 255, &serial, &maxLength, &flags, fs, 255));
    char full[MAX_PATH] = {};
    GetFullPathNameA("C:", MAX_PATH, full, nullptr);

    EXPECT_TRUE(v.ready);
    EXPECT_EQ(v.entry, std::string("C: [") + label + "]");
    EXPECT_EQ(v.driveType, std::string("Fixed - ") + fs);
    EXPECT_EQ(v.unc, full);
    EXPECT_EQ(v.serial, VolumeSerialText(serial));
    EXPECT_EQ(v.capacity, text::GroupThousands(total.QuadPart, w.platform.locale.thousandSeparator()) + " bytes");
    ASSERT_EQ(v.flags.size(), 12u);
    EXPECT_EQ(v.flags[6].checked, maxLength == 255);
    EXPECT_EQ(v.flags[0].checked, (flags & FILE_CASE_PRESERVED_NAMES) != 0);
}

}  // namespace
}  // namespace halvix::hardware
