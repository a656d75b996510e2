/*
 * Opens a socket to the X server named by DISPLAY and hands it to xcb. ConnectToDisplay parses the
 * name, then tries either the local socket (abstract name, then file) or TCP on port 6000 plus the
 * display number. No name lookup is done: TCP hosts can only be localhost, this host's name or a
 * numeric address. The peer that connected selects the Xauthority cookie, and xcb_connect_to_fd
 * gets that cookie, or none when the file has no entry.
 */
#include "platform/win16/display/xcb_connect.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/win16/display/xcb_auth.h"
#include "platform/win16/display/xcb_display_name.h"

namespace {
constexpr int kX11TcpPort = 6000;

// A socket address of any family with its length.
struct Address {
  // sockaddr_storage is large and aligned enough for every family used here, so one type carries
  // IPv4, IPv6 and Unix addresses.
  sockaddr_storage storage{};
  // How many bytes of storage connect and AuthAddressFor read; each builder below sets it for its
  // family.
  socklen_t length = 0;
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

std::string HostName() {
  // The extra byte, together with passing size - 1, keeps the name terminated even when
  // gethostname truncates it.
  char name[HOST_NAME_MAX + 1] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

int ConnectTo(const Address& address) {
  // SOCK_CLOEXEC keeps the X socket out of programs started with exec.
  int fd = socket(address.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, address.get(), address.length) == 0) return fd;
  // Callers receive only descriptors that connected; a failed connect closes its socket.
  close(fd);
  return -1;
}

// The length counts only the bytes used: a file path with its terminator, or an abstract name with
// its leading zero byte and no terminator. Example: "/tmp/.X11-unix/X0" is 17 bytes, giving the
// sun_path offset plus 18 either way.
Address LocalSocket(const std::string& path, bool abstract) {
  Address a;
  auto* un = reinterpret_cast<sockaddr_un*>(&a.storage);
  un->sun_family = AF_UNIX;
  // An abstract name starts with a zero byte and takes no terminator.
  size_t offset = abstract ? 1 : 0;
  // storage starts zeroed, so sun_path[0] is already the abstract name's zero byte and the byte
  // after a file path is its terminator.
  std::memcpy(un->sun_path + offset, path.data(), path.size());
  a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  return a;
}

std::optional<Address> NumericAddress(const std::string& host, int port) {
  Address a;
  auto* in = reinterpret_cast<sockaddr_in*>(&a.storage);
  // IPv4 text is tried before IPv6; only text inet_pton accepts is used, so other host names are
  // refused.
  if (inet_pton(AF_INET, host.c_str(), &in->sin_addr) == 1) {
    in->sin_family = AF_INET;
    in->sin_port = htons(static_cast<uint16_t>(port));
    a.length = sizeof(sockaddr_in);
    return a;
  }
  auto* in6 = reinterpret_cast<sockaddr_in6*>(&a.storage);
  if (inet_pton(AF_INET6, host.c_str(), &in6->sin6_addr) == 1) {
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(static_cast<uint16_t>(port));
    a.length = sizeof(sockaddr_in6);
    return a;
  }
  return std::nullopt;
}

// The server's local socket: the abstract name first, as servers on Linux
// listen there too, then the file (which may be all a chroot has).
int OpenLocalSocket(int display, Address* peer) {
  std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
  for (bool abstract : {true, false}) {
    *peer = LocalSocket(path, abstract);
    if (int fd = ConnectTo(*peer); fd >= 0) return fd;
  }
  return -1;
}

int OpenTcp(const std::string& host, int display, Address* peer, std::string* error) {
  int port = kX11TcpPort + display;
  // localhost and this machine's own name need no lookup: the loopback addresses serve both.
  bool loopback = host == "localhost" || host == HostName();
  // IPv4 loopback is tried before IPv6; the first address that connects is used.
  std::vector<std::string> candidates = loopback ? std::vector<std::string>{"127.0.0.1", "::1"}
                                                 : std::vector<std::string>{host};
  for (const std::string& candidate : candidates) {
    std::optional<Address> address = NumericAddress(candidate, port);
    // A non-numeric host ends the search at once, before any connection attempt.
    if (!address) {
      *error = "cannot look up the host \"" + host + "\"; give its numeric address in DISPLAY";
      return -1;
    }
    *peer = *address;
    if (int fd = ConnectTo(*peer); fd >= 0) {
      int on = 1;
      // TCP_NODELAY sends small X requests at once rather than holding them back to combine them.
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      return fd;
    }
  }
  *error = "cannot connect to " + host + " port " + std::to_string(port);
  return -1;
}
}  // namespace

XcbConnection ConnectToDisplay(const char* display, std::string* error) {
  // A null DISPLAY and an empty one both count as unset.
  if (!display || !*display) {
    *error = "DISPLAY is not set";
    return {};
  }
  std::optional<DisplayName> name = ParseDisplayName(display);
  if (!name) {
    *error = std::string("DISPLAY \"") + display + "\" names no display this program can reach";
    return {};
  }
  Address peer;
  int fd = -1;
  if (name->transport == DisplayName::Transport::LocalSocket) {
    fd = OpenLocalSocket(name->display, &peer);
    // OpenLocalSocket leaves error unset on failure, so the message is written here.
    if (fd < 0) *error = "cannot connect to the X server's socket for display :" + std::to_string(name->display);
  } else {
    fd = OpenTcp(name->host, name->display, &peer, error);
  }
  if (fd < 0) return {};

  // The cookie is looked up by the address that actually connected, so a loopback TCP connection
  // uses the host name's local entry.
  std::string cookie = MagicCookieFor(AuthAddressFor(peer.get(), HostName()), name->display);
  xcb_auth_info_t auth{};
  // A writable copy, since xcb_auth_info_t holds non-const pointers; method and cookie both stay
  // in scope through xcb_connect_to_fd.
  char method[] = "MIT-MAGIC-COOKIE-1";
  if (!cookie.empty()) {
    auth.name = method;
    auth.namelen = static_cast<int>(std::strlen(method));
    auth.data = cookie.data();
    auth.datalen = static_cast<int>(cookie.size());
  }
  // With no cookie, xcb gets no authorization data at all, and the server alone decides whether to
  // accept.
  xcb_connection_t* connection = xcb_connect_to_fd(fd, cookie.empty() ? nullptr : &auth);
  if (xcb_connection_has_error(connection)) {
    // xcb_connect_to_fd answers with a connection object in an error state rather than null, so it
    // is still disconnected to free it.
    xcb_disconnect(connection);
    *error = std::string("the X server of ") + display + " refused the connection" +
             (cookie.empty() ? " (no cookie for it in the Xauthority file)" : "");
    return {};
  }
  // The screen number parsed from DISPLAY is passed back, and XcbDisplay::Open uses it to pick the
  // root screen.
  return XcbConnection{connection, name->screen};
}
