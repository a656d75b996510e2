/*
 * Splits a DISPLAY string into protocol, host, display and screen, then picks a transport: a local
 * socket for the unix protocol or no host, TCP for an empty, tcp or inet protocol, with localhost
 * when no host is named. Any part that fails to parse makes the whole answer nullopt.
 */
#include "platform/win16/display/xcb_display_name.h"

#include <charconv>

namespace {
// A decimal number filling all of `text`.
std::optional<int> NumberOf(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check turns down trailing text as in "1a", and value < 0 turns down the minus sign
  // that from_chars accepts.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}
}  // namespace

std::optional<DisplayName> ParseDisplayName(std::string_view text) {
  // The last colon splits off the number, so an IPv6 host such as "[::1]:0" keeps its own colons.
  size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = text.substr(0, colon), number = text.substr(colon + 1);
  std::string_view protocol;
  // A slash before the host names the protocol; IPv6 hosts hold colons but no slash.
  if (size_t slash = host.find('/'); slash != std::string_view::npos) {
    protocol = host.substr(0, slash);
    host = host.substr(slash + 1);
  }
  // A host ending in its only colon means "::" stood before the number, as in "node::0".
  if (!host.empty() && host.back() == ':' && host.find(':') == host.size() - 1) return std::nullopt;  // DECnet
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);

  DisplayName name;
  // Without a dot the screen is 0: "host:1" gives display 1, screen 0.
  std::optional<int> screen_number = 0;
  if (size_t dot = number.find('.'); dot != std::string_view::npos) {
    screen_number = NumberOf(number.substr(dot + 1));
    number = number.substr(0, dot);
  }
  std::optional<int> display = NumberOf(number);
  if (!display || !screen_number) return std::nullopt;
  name.display = *display;
  name.screen = *screen_number;

  if (protocol == "unix" || (protocol.empty() && (host.empty() || host == "unix"))) {
    name.transport = DisplayName::Transport::LocalSocket;
  } else if (protocol.empty() || protocol == "tcp" || protocol == "inet" || protocol == "inet6") {
    name.transport = DisplayName::Transport::Tcp;
    name.host = host.empty() ? "localhost" : std::string(host);
  } else {
    return std::nullopt;
  }
  return name;
}
