#pragma once
// The URL Standard's readings of IP addresses in hosts. IPv4 accepts every form browsers
// accept (decimal, octal with a leading zero, hexadecimal with "0x", and one to four parts);
// IPv6 accepts compression and an embedded dotted IPv4 tail.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commands/result.h"

namespace inkharbor::url {

// Whether a domain's last label is a number, which makes the whole domain an IPv4 address
// (that must then parse as one).
bool endsInNumber(std::string_view domain);

Result<std::uint32_t> parseIpv4(std::string_view text);
std::string serializeIpv4(std::uint32_t address);

using Ipv6Address = std::array<std::uint16_t, 8>;

// Parses the text between the brackets of an IPv6 host.
Result<Ipv6Address> parseIpv6(std::string_view text);
// The shortest form, without brackets: lower-case hex, the first longest run of two or more
// zero pieces compressed to "::".
std::string serializeIpv6(const Ipv6Address& address);

}  // namespace inkharbor::url
