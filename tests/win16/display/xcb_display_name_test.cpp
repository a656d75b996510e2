// DISPLAY as X clients read it.
#include <gtest/gtest.h>

#include "platform/win16/display/xcb_display_name.h"

namespace {
using Transport = DisplayName::Transport;

TEST(DisplayName, NamesTheSocketOrTheTcpServer) {
  struct Case {
    const char* text;
    Transport transport;
    const char* host;
    int display, screen;
  };
  // Forms with no host, and the unix prefixes, use the local socket; any host, localhost included,
  // means TCP. An empty host after tcp/ becomes localhost, brackets around IPv6 are dropped, and
  // the last colon splits an unbracketed "::1:7" into host "::1" and display 7. An omitted screen
  // is 0.
  const Case cases[] = {
      {":0", Transport::LocalSocket, "", 0, 0},
      {":1.2", Transport::LocalSocket, "", 1, 2},
      {"unix:3", Transport::LocalSocket, "", 3, 0},
      {"unix/:4", Transport::LocalSocket, "", 4, 0},
      {"localhost:10.0", Transport::Tcp, "localhost", 10, 0},  // what ssh -X sets
      {"127.0.0.1:5", Transport::Tcp, "127.0.0.1", 5, 0},
      {"[::1]:7", Transport::Tcp, "::1", 7, 0},
      {"::1:7", Transport::Tcp, "::1", 7, 0},
      {"tcp/localhost:2", Transport::Tcp, "localhost", 2, 0},
      {"tcp/:2", Transport::Tcp, "localhost", 2, 0},
      {"inet6/[fe80::1]:0.1", Transport::Tcp, "fe80::1", 0, 1},
      {"build-host:12", Transport::Tcp, "build-host", 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<DisplayName> name = ParseDisplayName(c.text);
    // ASSERT_TRUE returns from the whole test, so a case that fails to parse ends the loop before
    // the empty optional is dereferenced.
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(name->transport, c.transport);
    EXPECT_EQ(name->host, c.host);
    EXPECT_EQ(name->display, c.display);
    EXPECT_EQ(name->screen, c.screen);
  }
}

TEST(DisplayName, RefusesWhatNamesNoReachableDisplay) {
  // Refused: no colon, a missing or non-numeric display, a dot with no screen or a bad screen, a
  // negative display, a double colon after a plain host, an unsupported transport prefix, and a
  // bare host.
  for (const char* text : {"", "0", ":", ":x", ":1.", ":1.x", ":-1", "host::0", "decnet/host:0", "localhost"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseDisplayName(text).has_value());
  }
}
}  // namespace
