#pragma once
// The authorization an X server wants: an MIT-MAGIC-COOKIE-1 from the user's
// Xauthority file, found by the address the server is reached at, as xauth and
// ssh -X write the entries.
#include <sys/socket.h>

#include <cstdint>
#include <string>

// How an Xauthority entry names a server.
struct AuthAddress {
  uint16_t family = 0;
  std::string address;  // bytes of the address, or the host name for local servers
  bool operator==(const AuthAddress&) const = default;
};

constexpr uint16_t kFamilyInternet = 0, kFamilyInternet6 = 6, kFamilyLocal = 256;

// The entry's name for the server at `peer`: servers on this machine (a local
// socket or a loopback address) go by this machine's host name.
AuthAddress AuthAddressFor(const sockaddr* peer, const std::string& host_name);

// The cookie for `display` at `address` from the Xauthority file ($XAUTHORITY
// or ~/.Xauthority); empty when there is none.
std::string MagicCookieFor(const AuthAddress& address, int display);
