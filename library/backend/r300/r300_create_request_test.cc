// The descriptor lists of the create requests, byte for byte where it
// matters: shapes per type, RAID-50 groups, the first volume, the limit.
#include "library/backend/r300/r300_create_request.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/messages/last_error.h"

namespace {

KQ_ObjectIdList Drives(int n, int first_port = 0) {
  KQ_ObjectIdList list;
  reset_id_list(&list);
  for (int i = 0; i < n; ++i) {
    KQ_ObjectId d = KQ_ObjectId::Empty();
    d.bytes[0] = kKindPort;
    d.bytes[1] = 0;
    d.bytes[2] = static_cast<uint8_t>(first_port + i);
    append_id(&list, d);
  }
  return list;
}

// (childCount, configType) of every descriptor.
std::vector<std::pair<int, int>> Shape(const KQ_CreateRequest& r) {
  std::vector<std::pair<int, int>> out;
  for (uint32_t at = 0; at < r.length; at += 20) out.push_back({r.bytes[at], r.bytes[at + 1]});
  return out;
}

using Shapes = std::vector<std::pair<int, int>>;

TEST(CreateRequestTest, FlatTypes) {
  KQ_CreateRequest r;
  KQ_ObjectIdList five = Drives(5, 2);
  ASSERT_EQ(0, create_request(&five, 5, 7, 0, 0, &r));
  EXPECT_EQ((Shapes{{5, 5}, {0, 12}, {0, 12}, {0, 12}, {0, 12}, {0, 12}}), Shape(r));
  EXPECT_EQ(7, r.bytes[2]);
  EXPECT_EQ(2, r.bytes[20 + 3]);   // first drive's port
  EXPECT_EQ(6, r.bytes[100 + 3]);  // last drive's port

  ASSERT_EQ(0, create_request(&five, 7, 7, 0, 0, &r));
  EXPECT_EQ((Shapes{{5, 7}, {0, 48}, {0, 12}, {0, 12}, {0, 12}, {0, 12}, {0, 12}}), Shape(r));
  EXPECT_EQ(1, r.bytes[18]);  // one element descriptor follows

  KQ_ObjectIdList two = Drives(2);
  ASSERT_EQ(0, create_request(&two, 2, 9, 0, 0, &r));
  EXPECT_EQ(0, r.bytes[2]) << "a mirror has no stripe";
}

TEST(CreateRequestTest, FirstVolumeGoesInBlocks) {
  KQ_CreateRequest r;
  KQ_ObjectIdList three = Drives(3);
  ASSERT_EQ(0, create_request(&three, 5, 7, 0, 0, &r));
  EXPECT_EQ(80u, r.length);
  ASSERT_EQ(0, create_request(&three, 5, 7, 0, 1, &r));
  ASSERT_EQ(100u, r.length);
  EXPECT_EQ(0x80, r.bytes[81]);
  EXPECT_EQ(2, r.bytes[92]);
  // A reconfigured unit keeps its volumes.
  ASSERT_EQ(0, create_request(&three, 5, 7, 1, 1, &r));
  EXPECT_EQ(80u, r.length);
  ASSERT_EQ(0, create_request(&three, 5, 7, 0, 0x180000000ULL, &r));
  EXPECT_EQ(3, r.bytes[96]);  // 0x300000000 blocks: high word 3
}

TEST(CreateRequestTest, GroupedTypes) {
  KQ_CreateRequest r;
  KQ_ObjectIdList six = Drives(6);
  ASSERT_EQ(0, create_grouped_request(&six, 6, 7, 0, 0, 0, &r));
  EXPECT_EQ((Shapes{{3, 0}, {2, 2}, {0, 12}, {0, 12}, {2, 2}, {0, 12}, {0, 12}, {2, 2},
                    {0, 12}, {0, 12}}),
            Shape(r));
  EXPECT_EQ(7, r.bytes[2]);

  KQ_ObjectIdList twelve = Drives(12);
  ASSERT_EQ(0, create_grouped_request(&twelve, 8, 7, 0, 0, 4, &r));
  EXPECT_EQ(3, r.bytes[0]);
  EXPECT_EQ(0, r.bytes[2]) << "RAID 50 keeps its stripe in the sub-units";
  EXPECT_EQ(4, r.bytes[20]);
  EXPECT_EQ(5, r.bytes[21]);
  EXPECT_EQ(7, r.bytes[22]);
  EXPECT_EQ(320u, r.length);

  clear_last_error();
  EXPECT_EQ(-1, create_grouped_request(&twelve, 8, 7, 0, 0, 5, &r));
  EXPECT_EQ(0x23u, last_error().library_code);

  KQ_ObjectIdList eight = Drives(8);
  ASSERT_EQ(0, create_grouped_request(&eight, 8, 7, 0, 0, 3, &r));
  EXPECT_EQ(2, r.bytes[0]);
  EXPECT_EQ(4, r.bytes[20]);
}

TEST(CreateRequestTest, Raid50GroupTable) {
  struct Case {
    uint32_t n, g, size;
  } cases[] = {{6, 0, 3}, {9, 16, 3}, {8, 3, 4}, {10, 3, 5}, {12, 6, 6}, {12, 8, 0},
               {14, 7, 7}, {21, 3, 0}, {15, 5, 5}, {16, 8, 8}, {16, 16, 0}, {32, 16, 16},
               {18, 9, 9}, {20, 10, 10}, {22, 11, 11}, {24, 12, 12}, {26, 13, 13},
               {27, 9, 9}, {28, 14, 14}, {30, 15, 15}, {7, 3, 0}, {36, 3, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(c.size, raid50_subunit_size(c.n, c.g)) << c.n << " drives, group " << c.g;
}

// 128 drives and their unit do not fit the 2000-byte request.
TEST(CreateRequestTest, TooManyDescriptorsAreRefused) {
  KQ_CreateRequest r;
  KQ_ObjectIdList all = Drives(128);
  clear_last_error();
  EXPECT_EQ(-1, create_request(&all, 0, 7, 0, 0, &r));
  EXPECT_EQ(0x1Au, last_error().library_code);
  KQ_ObjectIdList most = Drives(99);
  EXPECT_EQ(0, create_request(&most, 0, 7, 0, 0, &r));
  EXPECT_EQ(-1, create_request(&most, 0, 7, 0, 4, &r)) << "no room for the volume";
}

TEST(CreateRequestTest, SingleDrive) {
  KQ_CreateRequest r;
  KQ_ObjectIdList one = Drives(1, 9);
  ASSERT_EQ(0, create_single_request(&one, 13, &r));
  EXPECT_EQ((Shapes{{0, 13}}), Shape(r));
  EXPECT_EQ(9, r.bytes[3]);
}

}  // namespace
