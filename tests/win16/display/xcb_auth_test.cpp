// Which Xauthority entry authorizes a connection, read through libXau from a
// file written here.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/un.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/win16/display/xcb_auth.h"

namespace {
// Families as xauth writes them into the file.
constexpr uint16_t kFileInternet = 0, kFileLocal = 256, kFileWild = 0xFFFF;

// Builds the peer address passed to AuthAddressFor: nullptr gives the Unix-socket family with an
// empty path, text that parses as IPv4 fills a sockaddr_in, and anything else must parse as IPv6
// or the case fails.
sockaddr_storage Peer(const char* text) {
  sockaddr_storage storage{};
  if (!text) {
    reinterpret_cast<sockaddr_un*>(&storage)->sun_family = AF_UNIX;
  } else if (auto* in = reinterpret_cast<sockaddr_in*>(&storage); inet_pton(AF_INET, text, &in->sin_addr) == 1) {
    in->sin_family = AF_INET;
  } else {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
    EXPECT_EQ(inet_pton(AF_INET6, text, &in6->sin6_addr), 1) << text;
    in6->sin6_family = AF_INET6;
  }
  return storage;
}

TEST(XcbAuth, ServersOnThisMachineGoByItsHostName) {
  struct Case {
    const char* peer;  // nullptr: the local socket
    AuthAddress expected;
  };
  // Loopback in any form, including the IPv4-mapped IPv6 address, maps to the local family with
  // the host name passed in; other peers map to their raw network-order address bytes, 4 for IPv4
  // (mapped ones included) and 16 for IPv6.
  const Case cases[] = {
      {nullptr, {kFamilyLocal, "thishost"}},
      {"127.0.0.1", {kFamilyLocal, "thishost"}},
      {"127.0.1.1", {kFamilyLocal, "thishost"}},
      {"::1", {kFamilyLocal, "thishost"}},
      {"::ffff:127.0.0.1", {kFamilyLocal, "thishost"}},
      {"10.1.2.3", {kFamilyInternet, std::string("\x0A\x01\x02\x03", 4)}},
      {"::ffff:10.1.2.3", {kFamilyInternet, std::string("\x0A\x01\x02\x03", 4)}},
      {"2001:db8::5", {kFamilyInternet6, std::string("\x20\x01\x0d\xb8\0\0\0\0\0\0\0\0\0\0\0\x05", 16)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.peer ? c.peer : "local socket");
    sockaddr_storage peer = Peer(c.peer);
    EXPECT_EQ(AuthAddressFor(reinterpret_cast<const sockaddr*>(&peer), "thishost"), c.expected);
  }
}

// Points XAUTHORITY at a fresh per-process file for each test and puts the previous value back
// afterwards, so libXau sees only the entries written by Add.
class XauthorityFile : public testing::Test {
 protected:
  void SetUp() override {
    // Naming the directory by process id keeps test processes running at the same time from
    // sharing one file.
    dir_ = std::filesystem::temp_directory_path() / ("vorpa-xauth-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "Xauthority").string();
    const char* old = std::getenv("XAUTHORITY");
    if (old) saved_ = old;
    // The file itself is created only by the first Add, so a test that adds nothing runs with
    // XAUTHORITY naming a file that does not exist.
    setenv("XAUTHORITY", path_.c_str(), 1);
  }
  void TearDown() override {
    // saved_ tells an unset variable apart from one that was set, so TearDown either restores the
    // old value or removes the variable.
    if (saved_) setenv("XAUTHORITY", saved_->c_str(), 1);
    else unsetenv("XAUTHORITY");
    std::filesystem::remove_all(dir_);
  }
  // One entry in the file's format: big-endian counted fields.
  void Add(uint16_t family, const std::string& address, const std::string& number, const std::string& name,
           const std::string& data) {
    // Append mode adds each entry after the earlier ones, in the order the test calls Add.
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    // The family is written high byte first: kFileLocal, 256, becomes the bytes 0x01 0x00.
    out.put(static_cast<char>(family >> 8)).put(static_cast<char>(family & 0xFF));
    for (const std::string* field : {&address, &number, &name, &data}) {
      // Each field is a 16-bit length, high byte first, followed by the bytes themselves:
      // "cookie-0" is written as 0x00 0x08 and then its 8 characters.
      out.put(static_cast<char>(field->size() >> 8)).put(static_cast<char>(field->size() & 0xFF));
      out << *field;
    }
  }
  std::filesystem::path dir_;
  std::string path_;
  std::optional<std::string> saved_;
};

TEST_F(XauthorityFile, GivesTheCookieOfTheDisplayAtThatAddress) {
  const std::string kCookie = "MIT-MAGIC-COOKIE-1";
  // The entries cover two displays on one host, the same display on another host, an internet
  // address, a non-cookie method and a wildcard family with an empty address.
  Add(kFileLocal, "thishost", "0", kCookie, "cookie-0");
  Add(kFileLocal, "thishost", "10", kCookie, "cookie-10");  // as ssh -X writes it
  Add(kFileLocal, "otherhost", "10", kCookie, "other-10");
  Add(kFileInternet, "\x0A\x01\x02\x03", "10", kCookie, "inet-10");
  Add(kFileLocal, "thishost", "11", "XDM-AUTHORIZATION-1", "not-a-cookie");
  Add(kFileWild, "", "12", kCookie, "wild-12");
  struct Case {
    AuthAddress address;
    int display;
    const char* expected;
  };
  // An empty expectation means no usable entry: an address with no entry, a display whose only
  // entry uses another method, or a display number with no entry; the wildcard entry matches any
  // address for display 12.
  const Case cases[] = {
      {{kFamilyLocal, "thishost"}, 10, "cookie-10"},
      {{kFamilyLocal, "thishost"}, 0, "cookie-0"},
      {{kFamilyLocal, "otherhost"}, 10, "other-10"},
      {{kFamilyInternet, "\x0A\x01\x02\x03"}, 10, "inet-10"},
      {{kFamilyInternet, "\x0A\x01\x02\x04"}, 10, ""},
      {{kFamilyLocal, "thishost"}, 11, ""},  // only another method for it
      {{kFamilyLocal, "thishost"}, 12, "wild-12"},
      {{kFamilyLocal, "thishost"}, 13, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "display " << c.display << " at " << c.address.address);
    EXPECT_EQ(MagicCookieFor(c.address, c.display), c.expected);
  }
}

TEST_F(XauthorityFile, NoFileMeansNoCookie) {
  EXPECT_EQ(MagicCookieFor({kFamilyLocal, "thishost"}, 0), "");
}
}  // namespace
