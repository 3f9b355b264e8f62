// Configuration page parsing and element places, on small byte fixtures.
#include "library/backend/enclosure/ses_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "library/messages/last_error.h"

namespace {

// A configuration page: the enclosure descriptor (36 bytes after its
// 4-byte head) and one 4-byte header per (type, count).
std::vector<uint8_t> ConfigPage(const std::vector<std::pair<uint8_t, uint8_t>>& headers,
                                int length_bias = 0) {
  // The head takes 8 bytes and the enclosure descriptor 4 + 36, so the type headers begin at byte
  // 48.
  std::vector<uint8_t> page(8 + 40, 0);
  page[0] = 0x01;
  page[10] = static_cast<uint8_t>(headers.size());
  page[11] = 36;
  std::memcpy(&page[20], "VENDOR01", 8);
  std::memcpy(&page[28], "PRODUCT-SIXTEEN!", 16);
  std::memcpy(&page[44], "REV1", 4);
  for (const auto& h : headers) page.insert(page.end(), {h.first, h.second, 0, 0});
  // The length field leaves out the first four bytes. Two headers make a 56-byte page with length
  // 52; a bias of -6 turns that into 46, so the page claims to end at byte 50, inside its first
  // header.
  const int length = static_cast<int>(page.size()) - 4 + length_bias;
  page[2] = static_cast<uint8_t>(length >> 8);
  page[3] = static_cast<uint8_t>(length);
  return page;
}

KQ_ElementEntry Parsed(const std::vector<uint8_t>& page, int* result) {
  // Cleared here because the parser leaves the entry alone when it refuses a page.
  KQ_ElementEntry entry = {};
  *result = parse_ses_configuration_page(page.data(), static_cast<uint32_t>(page.size()), &entry);
  return entry;
}

TEST(SesConfiguration, IdentityAndCountsPerKind) {
  // Starts at the failure value, so the 0 expected below must come from the parser.
  int result = -1;
  const KQ_ElementEntry e = Parsed(ConfigPage({{0x0E, 1}, {0x01, 12}, {0x17, 2}, {0x03, 2},
                                               {0x02, 2}, {0x04, 3}, {0x06, 1}}),
                                   &result);
  ASSERT_EQ(0, result);
  EXPECT_EQ(0, std::memcmp(e.vendor, "VENDOR01", 8));
  EXPECT_EQ(0, std::memcmp(e.product, "PRODUCT-SIXTEEN!", 16));
  EXPECT_EQ(0, std::memcmp(e.revision, "REV1", 4));
  EXPECT_EQ(7, e.headers);
  EXPECT_EQ(14, e.counts[kElementDevice]);  // 0x01 and 0x17 together
  EXPECT_EQ(2, e.counts[kElementCooling]);
  EXPECT_EQ(2, e.counts[kElementPowerSupply]);
  EXPECT_EQ(3, e.counts[kElementTemperature]);
  EXPECT_EQ(1, e.counts[kElementAlarm]);
  // Places: enclosure 0-1, slots 2-14, array devices 15-17, fans 18-20, ...
  EXPECT_EQ(1, ses_element_index(e, kElementEnclosure, 0));
  EXPECT_EQ(3, ses_element_index(e, kElementDevice, 0));
  EXPECT_EQ(14, ses_element_index(e, kElementDevice, 11));
  // The slots hold device numbers 0 to 11, so number 12 is the first array device. It sits one
  // past that group's own leading element at 15.
  EXPECT_EQ(16, ses_element_index(e, kElementDevice, 12));
  EXPECT_EQ(19, ses_element_index(e, kElementCooling, 0));
  // Two fans means numbers 0 and 1; number 2 must not run on into the next group.
  EXPECT_EQ(-1, ses_element_index(e, kElementCooling, 2));
  EXPECT_EQ(-1, ses_element_index(e, kElementDoorLock, 0));
}

// A kind listed twice keeps both groups: low numbers map to the first
// group, high ones to the second, never into the headers between them.
TEST(SesConfiguration, RepeatedKindKeepsEachGroupsPlace) {
  int result = -1;
  const KQ_ElementEntry e =
      Parsed(ConfigPage({{0x03, 2}, {0x04, 1}, {0x03, 3}, {0x02, 1}, {0x02, 1}}), &result);
  ASSERT_EQ(0, result);
  EXPECT_EQ(5, e.counts[kElementCooling]);
  EXPECT_EQ(2, e.counts[kElementPowerSupply]);  // added, not overwritten
  EXPECT_EQ(1, ses_element_index(e, kElementCooling, 0));
  EXPECT_EQ(2, ses_element_index(e, kElementCooling, 1));
  // The groups start at 0, 3, 5, 9 and 11, each with one leading element for the whole group. Fan
  // 2 is the first of the second fan group, hence 5 + 1 = 6, and fan 4 is 8.
  EXPECT_EQ(6, ses_element_index(e, kElementCooling, 2));
  EXPECT_EQ(8, ses_element_index(e, kElementCooling, 4));
  EXPECT_EQ(-1, ses_element_index(e, kElementCooling, 5));
  EXPECT_EQ(10, ses_element_index(e, kElementPowerSupply, 0));
  // Adjacent groups of one kind stay separate too: index 11 is the second group's leading element
  // and is skipped.
  EXPECT_EQ(12, ses_element_index(e, kElementPowerSupply, 1));
}

TEST(SesConfiguration, HostilePagesAreRefusedWithoutReadingPastThem) {
  struct Case {
    const char* what;
    std::vector<uint8_t> page;
    // Kept apart from the vector's size so that a case can pretend fewer bytes arrived.
    uint32_t received;
  };
  std::vector<uint8_t> headers_past = ConfigPage({{0x03, 2}});
  headers_past[10] = 200;  // 200 headers claimed, one present
  std::vector<uint8_t> long_descriptor = ConfigPage({{0x03, 2}});
  // The descriptor would end at byte 8 + 4 + 250 = 262 of a 52-byte page, and the headers would be
  // looked for there.
  long_descriptor[11] = 250;
  const std::vector<Case> cases = {
      {"headers past the page", headers_past, static_cast<uint32_t>(headers_past.size())},
      {"descriptor past the page", long_descriptor,
       static_cast<uint32_t>(long_descriptor.size())},
      {"page shorter than its descriptor", ConfigPage({}), 10},
      {"page length shorter than its headers", ConfigPage({{0x03, 2}, {0x04, 2}}, -6), 56},
  };
  for (const Case& c : cases) {
    KQ_ElementEntry entry = {};
    // A marker value: if it survives, the parser did not write this count before refusing the
    // page.
    entry.counts[kElementCooling] = 7;
    EXPECT_EQ(-1, parse_ses_configuration_page(c.page.data(), c.received, &entry)) << c.what;
    EXPECT_EQ(0x7Eu, last_error().library_code) << c.what;
    EXPECT_EQ(7, entry.counts[kElementCooling]) << c.what << ": entry left as it was";
  }
}

TEST(SesConfiguration, TooManyGroupsOfKnownKindsAreRefused) {
  // The headers announce zero elements, so the refusal has to come from the number of groups and
  // not from an element total.
  std::vector<std::pair<uint8_t, uint8_t>> headers(KQ_ElementEntry::kMaxGroups + 1, {0x03, 0});
  int result = 0;
  Parsed(ConfigPage(headers), &result);
  EXPECT_EQ(-1, result);
}

TEST(SesStatusPage, ElementsPastThePageOrItsLengthAreNotRead) {
  std::vector<uint8_t> page(8 + 4 * 3, 0xAA);
  page[0] = 0x02;
  page[2] = 0;
  page[3] = static_cast<uint8_t>(page.size() - 4);
  // The received count of 2048 exceeds the 20-byte vector, so here the length field is the only
  // bound. Element 2 occupies bytes 16 to 19 and fits; element 3 would end at 24.
  EXPECT_EQ(page.data() + 8 + 8, ses_page_element(page.data(), 2048, 2));
  EXPECT_EQ(nullptr, ses_page_element(page.data(), 2048, 3));
  // A length that claims more than arrived counts only what arrived.
  page[2] = 0x40;
  // The length is now 0x4010, far more than the 20 bytes that arrived, so the received count
  // becomes the bound.
  EXPECT_EQ(nullptr, ses_page_element(page.data(), static_cast<uint32_t>(page.size()), 3));
  EXPECT_NE(nullptr, ses_page_element(page.data(), static_cast<uint32_t>(page.size()), 2));
}

}  // namespace
