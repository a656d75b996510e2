// The buffered byte source and sink on their own: size clamping, refills that
// keep unread bytes, short deliveries, and when the write routine is called.
#include "codec/byte_source_sink.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

struct ReadCall {
  ptrdiff_t offset;  // destination, counted from InBuf
  uint16_t wanted;
  bool operator==(const ReadCall&) const = default;
};

class ByteSourceSink : public testing::Test {
 protected:
  void Open(uint16_t read_size, uint16_t write_size) {
    SetReadBuffer(read_size);
    SetWriteBuffer(write_size);
    ObtainIOBuffers();
    ResetIOPositions();
  }
  void TearDown() override {
    ReleaseIOBuffers();
    GetProc = nullptr;
    PutProc = nullptr;
  }
  // The read routine delivers 0, 1, 2, ... up to `limit` bytes in all.
  void SourceCounting(size_t limit) {
    GetProc = [this, limit](uint8_t* buffer, uint16_t count, uint16_t& done) {
      reads.push_back({buffer - InBuf, count});
      done = static_cast<uint16_t>(std::min<size_t>(count, limit - next));
      for (uint16_t i = 0; i < done; ++i) buffer[i] = static_cast<uint8_t>(next++);
    };
  }
  void SinkRecording() {
    PutProc = [this](uint8_t* buffer, uint16_t count, uint16_t& done) {
      writes.emplace_back(buffer, buffer + count);
      done = count;
    };
  }
  std::vector<ReadCall> reads;
  std::vector<std::vector<uint8_t>> writes;
  size_t next = 0;
};

TEST_F(ByteSourceSink, SizesAreClampedToTheLimits) {
  const struct {
    uint16_t asked, set;
  } cases[] = {{0, 16}, {15, 16}, {16, 16}, {1024, 1024}, {32768, 32768}, {32769, 32768}, {65535, 32768}};
  for (const auto& c : cases) {
    SetReadBuffer(c.asked);
    SetWriteBuffer(c.asked);
    EXPECT_EQ(FReadBufSize, c.set) << c.asked;
    EXPECT_EQ(FWriteBufSize, c.set) << c.asked;
  }
}

TEST_F(ByteSourceSink, LargerRequestMovesUnreadBytesToTheFront) {
  Open(16, 16);
  SourceCounting(1000);
  uint8_t dest[16];
  uint16_t got = 0;
  GetBytesBuff(dest, 14, got);
  ASSERT_EQ(got, 14);
  GetBytesBuff(dest, 3, got);  // 2 held: 14 and 15
  EXPECT_EQ(got, 3);
  EXPECT_EQ(std::vector<uint8_t>(dest, dest + 3), (std::vector<uint8_t>{14, 15, 16}));
  EXPECT_EQ(reads, (std::vector<ReadCall>{{0, 16}, {2, 14}}));
  EXPECT_EQ(GetPosn, 4);
  EXPECT_EQ(IOGetBuf, 16);
}

TEST_F(ByteSourceSink, ShortAndEmptyDeliveries) {
  Open(16, 16);
  SourceCounting(18);
  uint8_t dest[16];
  uint16_t got = 99;
  GetBytesBuff(dest, 14, got);
  GetBytesBuff(dest, 3, got);  // 2 held, the source has 2 more: 4 valid in all
  EXPECT_EQ(got, 3);
  GetBytesBuff(dest, 3, got);  // 1 held, nothing more to come
  EXPECT_EQ(got, 1);
  EXPECT_EQ(dest[0], 17);
  GetBytesBuff(dest, 1, got);  // used up: the routine is asked again, reports 0
  EXPECT_EQ(got, 0);
  GetBytesBuff(dest, 1, got);  // and again
  EXPECT_EQ(got, 0);
  EXPECT_EQ(reads.size(), 5u);
  EXPECT_EQ(reads.back(), (ReadCall{0, 16}));
}

TEST_F(ByteSourceSink, InputRemainsRefillsWithoutConsuming) {
  Open(16, 16);
  SourceCounting(17);
  EXPECT_TRUE(InputRemains());
  uint8_t byte = 0;
  uint16_t got = 0;
  for (int i = 0; i < 16; ++i) GetBytesBuff(&byte, 1, got);
  EXPECT_EQ(byte, 15);
  EXPECT_TRUE(InputRemains());  // refills: 16 arrives
  GetBytesBuff(&byte, 1, got);
  EXPECT_EQ(byte, 16);
  EXPECT_FALSE(InputRemains());
  EXPECT_EQ(reads.size(), 3u);
}

TEST_F(ByteSourceSink, WriteRoutineRunsOnlyWhenAByteNoLongerFits) {
  Open(1024, 1024);
  SinkRecording();
  uint16_t put = 0;
  for (int i = 0; i < 1024; ++i) {
    const uint8_t b = static_cast<uint8_t>(i);
    PutBytesBuff(&b, 1, put);
  }
  EXPECT_TRUE(writes.empty());
  const uint8_t last = 0xAB;
  PutBytesBuff(&last, 1, put);
  ASSERT_EQ(writes.size(), 1u);
  ASSERT_EQ(writes[0].size(), 1024u);
  EXPECT_EQ(writes[0][1023], 0xFF);
  FlushOutput();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[1], std::vector<uint8_t>{0xAB});
}

TEST_F(ByteSourceSink, ZeroCountPutFlushesAndKeepsThePosition) {
  Open(16, 16);
  SinkRecording();
  uint16_t put = 77;
  const uint8_t bytes[3] = {1, 2, 3};
  PutBytesBuff(bytes, 3, put);
  EXPECT_EQ(put, 3);
  put = 77;
  PutBytesBuff(bytes, 0, put);
  EXPECT_EQ(put, 77);
  EXPECT_EQ(PutPosn, 4);
  PutBytesBuff(bytes, 0, put);  // the same bytes once more: the flush does not reset
  EXPECT_EQ(writes, (std::vector<std::vector<uint8_t>>{{1, 2, 3}, {1, 2, 3}}));
}

}  // namespace
