// Locale over Win32.
#pragma once

#include "platform/locale.h"

namespace halvix::platform::win32 {

class Win32Locale : public Locale {
public:
    char decimalSeparator() override;
    char thousandSeparator() override;
    std::string shortDate(const LocalTime& time) override;
    std::string longTime(const LocalTime& time) override;
    int compare(const std::string& a, const std::string& b) override;
    std::uint32_t ansiCodePage() override;
    std::string ansiToUtf8(std::string_view text) override;
};

}  // namespace halvix::platform::win32
