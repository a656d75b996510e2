// The string-1 slot as vorpa-build finds it, in every binary that carries it:
// the marker once, nine digits behind it, however the binary was compiled.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win16/kernel/module.h"
#include "resources/string_table.h"
#include "tools/vorpa_build/string_slot.h"

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(StringSlot, EveryBinaryCarryingItHasExactlyOneThatTheToolAccepts) {
  const struct {
    const char* what;
    std::string path;
  } binaries[] = {
      {"the stub", std::string(VORPA_BUILD_DIR) + "/sfx/vorpa-sfx"},
      {"the stub beside the tool", std::string(VORPA_BUILD_DIR) + "/tools/vorpa-sfx"},
      {"a program linking the string table", ModuleHostPath()},
  };
  for (const auto& b : binaries) {
    SCOPED_TRACE(b.what);
    const std::vector<uint8_t> image = ReadFile(b.path);
    ASSERT_FALSE(image.empty()) << b.path;
    try {
      const size_t digits = FindStringOneDigits(image, /*unique=*/true);
      EXPECT_EQ(ReadStringOne(image, digits), 49664);
    } catch (const std::runtime_error& e) {
      ADD_FAILURE() << b.path << ": " << e.what();
    }
  }
}

}  // namespace
