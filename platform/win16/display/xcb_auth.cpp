/*
 * Finds the Xauthority cookie for an X server. AuthAddressFor turns the connected peer's socket
 * address into the family and bytes an entry is filed under, filing loopback and local sockets
 * under this host's name. MagicCookieFor looks that address and the display number up with libXau,
 * asking only for MIT-MAGIC-COOKIE-1.
 */
#include "platform/win16/display/xcb_auth.h"

#include <X11/Xauth.h>
#include <netinet/in.h>

#include <cstring>

namespace {
constexpr char kMagicCookie[] = "MIT-MAGIC-COOKIE-1";

AuthAddress Local(const std::string& host_name) { return AuthAddress{kFamilyLocal, host_name}; }

// The address is kept as its raw network-order bytes in a string, the form Xauthority entries are
// compared in.
AuthAddress Internet(const void* bytes, size_t size, uint16_t family) {
  return AuthAddress{family, std::string(static_cast<const char*>(bytes), size)};
}
}  // namespace

AuthAddress AuthAddressFor(const sockaddr* peer, const std::string& host_name) {
  if (peer->sa_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(peer);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&in->sin_addr);
    if (bytes[0] == 127) return Local(host_name);
    return Internet(bytes, 4, kFamilyInternet);
  }
  if (peer->sa_family == AF_INET6) {
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(peer);
    const uint8_t* bytes = in6->sin6_addr.s6_addr;
    static const uint8_t kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    static const uint8_t kLoopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    if (std::memcmp(bytes, kLoopback, 16) == 0) return Local(host_name);
    // An IPv4-mapped IPv6 address (::ffff:a.b.c.d) is treated as the IPv4 address in its last four
    // bytes, matching the same entry as a plain IPv4 connection.
    if (std::memcmp(bytes, kMappedPrefix, 12) == 0) {
      if (bytes[12] == 127) return Local(host_name);
      return Internet(bytes + 12, 4, kFamilyInternet);
    }
    return Internet(bytes, 16, kFamilyInternet6);
  }
  // Any other family, such as a Unix socket, counts as local.
  return Local(host_name);
}

std::string MagicCookieFor(const AuthAddress& address, int display) {
  // The display number is matched as decimal text: display 0 as "0".
  std::string number = std::to_string(display);
  char* type = const_cast<char*>(kMagicCookie);
  int type_length = static_cast<int>(std::strlen(kMagicCookie));
  // The list of wanted types has one entry, so only an MIT-MAGIC-COOKIE-1 entry can be returned.
  Xauth* entry = XauGetBestAuthByAddr(address.family, static_cast<unsigned short>(address.address.size()),
                                      address.address.data(), static_cast<unsigned short>(number.size()),
                                      number.data(), 1, &type, &type_length);
  // No matching entry gives an empty string, which ConnectToDisplay treats as connecting without
  // authorization.
  if (!entry) return {};
  // The cookie is binary and may hold zero bytes, so it is copied by length before the entry is
  // freed.
  std::string cookie(entry->data, entry->data_length);
  XauDisposeAuth(entry);
  return cookie;
}
