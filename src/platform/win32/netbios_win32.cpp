// Host addresses and NetBIOS: the personal information window's sources.
#include <winsock2.h>

#include "platform/win32/network_win32.h"

#include <windows.h>
#include <nb30.h>

#include <algorithm>
#include <cstring>

namespace halvix::platform::win32 {

std::optional<std::vector<std::string>> Win32Network::hostAddresses() {
    WSADATA wsa{};
    WSAStartup(0x101, &wsa);
    std::optional<std::vector<std::string>> result;
    char name[64] = {};
    if (gethostname(name, sizeof name) == 0) {
        name[sizeof name - 1] = '\0';
        if (const hostent* host = gethostbyname(name)) {
            std::vector<std::string> addresses;
            if (host->h_addrtype == AF_INET && host->h_addr_list)
                for (char** a = host->h_addr_list; *a; ++a) {
                    in_addr address;
                    std::memcpy(&address, *a, sizeof address);
                    addresses.emplace_back(inet_ntoa(address));
                }
            result = std::move(addresses);
        }
    }
    WSACleanup();  // balances the start-up, whatever came of it
    return result;
}

std::uint8_t Win32Network::netbiosEnum(std::vector<std::uint8_t>& lanas) {
    NCB ncb;
    std::memset(&ncb, 0, sizeof ncb);
    LANA_ENUM list;
    std::memset(&list, 0, sizeof list);
    ncb.ncb_command = NCBENUM;
    ncb.ncb_buffer = reinterpret_cast<PUCHAR>(&list);
    ncb.ncb_length = sizeof list;
    const UCHAR rc = Netbios(&ncb);
    // An enumeration that failed leaves the list zeroed: no adapters.
    const std::size_t count = std::min<std::size_t>(list.length, MAX_LANA + 1);
    lanas.assign(list.lana, list.lana + count);
    return rc;
}

std::uint8_t Win32Network::netbiosReset(std::uint8_t lana) {
    NCB ncb;
    std::memset(&ncb, 0, sizeof ncb);
    ncb.ncb_command = NCBRESET;
    ncb.ncb_lana_num = lana;
    return Netbios(&ncb);
}

std::uint8_t Win32Network::netbiosAdapterAddress(std::uint8_t lana, std::array<std::uint8_t, 6>& address) {
    NCB ncb;
    std::memset(&ncb, 0, sizeof ncb);
    std::uint8_t status[60] = {};  // ADAPTER_STATUS; the address is its first six bytes
    ncb.ncb_command = NCBASTAT;
    ncb.ncb_lana_num = lana;
    std::memset(ncb.ncb_callname, ' ', NCBNAMSZ);
    ncb.ncb_callname[0] = '*';
    ncb.ncb_buffer = status;
    ncb.ncb_length = sizeof status;
    const UCHAR rc = Netbios(&ncb);
    std::memcpy(address.data(), status, address.size());
    return rc;
}

}  // namespace halvix::platform::win32
