#pragma once
// Where DISPLAY points: [protocol/]host:display[.screen], as X clients read it.
#include <optional>
#include <string>
#include <string_view>

struct DisplayName {
  enum class Transport { LocalSocket, Tcp };
  Transport transport = Transport::LocalSocket;
  std::string host;  // for Tcp: a name or a numeric address, without brackets
  int display = 0;
  int screen = 0;
};

// nullopt for text that names no display this program can reach (DECnet,
// unknown protocols, no display number).
std::optional<DisplayName> ParseDisplayName(std::string_view text);
