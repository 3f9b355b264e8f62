/*
 * Holds the whole message catalogue to a second, hand-readable copy of its texts. The position in
 * kExpected gives the number: entry n - 1 is message n, prefix included. One test reads the
 * messages singly, another compares the complete printout, and the rest cover numbers without an
 * entry and the single instance. All of them share the one process-wide catalogue and only read
 * it, so their order does not matter. A change to a message text has to be made in the table and
 * here alike.
 */
#include "core/message_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Every message as the user sees it.
const char* const kExpected[] = {
    "Error: (CLI:001) Only root/administrator can run this program.",
    "Error: (CLI:002) Syntax Error.",
    "Error: (CLI:003) Specified controller does not exist.",
    "Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.",
    "Error: (CLI:005) Invalid command filename.",
    "Error: (CLI:006) Specified unit does not exist.",
    "Error: (CLI:007) Invalid ID specified.",
    "Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use.",
    "Error: (CLI:009) Invalid port specified.",
    "Error: (CLI:010) Invalid number of ports specified.",
    "Error: (CLI:011) Invalid command.",
    "Error: (CLI:012) Invalid argument to the info command.",
    "Error: (CLI:013) Invalid argument to the help command.",
    "Error: (CLI:014) Invalid argument to the set command.",
    "Error: (CLI:015) Invalid argument to the alarms command.",
    "Error: (CLI:016) Invalid argument to the maint command.",
    "Error: (CLI:017) Invalid argument to the sched command.",
    "Error: (CLI:018) Invalid unit configuration detected.",
    "Error: (CLI:019) Invalid operation for the current state of the specified unit.",
    "Error: (CLI:020) Invalid operation for the current state of the specified port.",
    "Error: (CLI:021) Failed to instantiate an object.",
    "Error: (CLI:022) Failed to add drive.",
    "Error: (CLI:023) No controller detected.\nMake sure respective device drivers are loaded.",
    "Error: (CLI:024) Invalid operation(s) for the specified controller.",
    "Error: (CLI:025) Invalid operation(s) for the specified unit.",
    "Error: (CLI:026) Invalid RAID type specified.",
    "Error: (CLI:027) Invalid stripe size specified.",
    "Error: (CLI:028) Invalid AEN Code.",
    "Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.",
    "Error: (CLI:030) Invalid RAID-50 disk group.",
    "Error: (CLI:031) Invalid controller command.",
    "Error: (CLI:032) Invalid controller command syntax.",
    "Error: (CLI:033) Invalid controller command value.",
    "Error: (CLI:034) Invalid port command of the controller.",
    "Error: (CLI:035) Invalid port command.",
    "Error: (CLI:036) Invalid port command syntax.",
    "Error: (CLI:037) Invalid port command value.",
    "Error: (CLI:038) Invalid unit command.",
    "Error: (CLI:039) Invalid unit command syntax.",
    "Error: (CLI:040) Invalid unit command value.",
    "Error: (CLI:041) Invalid shell command.",
    "Error: (CLI:042) Invalid shell command URI specified.",
    "Error: (CLI:043) Invalid shell command syntax.",
    "Error: (CLI:044) Invalid shell command value.",
    "Error: (CLI:045) Invalid unit migration path.",
    "Error: (CLI:046) Invalid unit migration RAID type.",
    "Error: (CLI:047) Invalid migration excluded drive(s).",
    "Error: (CLI:048) Invalid background task slot number.",
    "Error: (CLI:049) Invalid background task time specification.",
    "Error: (CLI:050) Invalid BBU.",
    "Error: (CLI:051) Invalid BBU command.",
    "Error: (CLI:052) Invalid BBU command syntax.",
    "Error: (CLI:053) Invalid BBU command value.",
    "Error: (CLI:054) Remote services are not supported with this software.",
    "Error: (CLI:055) Invalid feature, only available with KQ_CLI_INPUT_STYLE=new",
    "Error: (CLI:056) Invalid argument to the show command.",
    "Error: (CLI:057) Invalid argument to the add command.",
    "Error: (CLI:058) Either BBU detection on the controller is disabled or BBU is not present.",
    "Error: (CLI:059) Battery Backup Unit is not present.",
    "Error: (CLI:060) Battery is not present.",
    "Error: (CLI:061) Invalid background task day specification.",
    "Error: (CLI:062) Invalid set command.",
    "Error: (CLI:063) Invalid set rebuild command.",
    "Error: (CLI:064) Invalid set verify command.",
    "Error: (CLI:065) Invalid set selftest command.",
    "Error: (CLI:066) Invalid unit show command option.",
    "Error: (CLI:067) Invalid flush command.",
    "Error: (CLI:068) Invalid start command.",
    "Error: (CLI:069) Invalid start rebuild command.",
    "Error: (CLI:070) Invalid start verify command.",
    "Error: (CLI:071) Invalid stop command.",
    "Error: (CLI:072) Invalid stop rebuild command.",
    "Error: (CLI:073) Invalid stop verify command.",
    "Error: (CLI:074) Invalid pause command.",
    "Error: (CLI:075) Invalid pause rebuild command.",
    "Error: (CLI:076) Invalid resume command.",
    "Error: (CLI:077) Invalid resume rebuild command.",
    "Error: (CLI:078) Invalid unit del command.",
    "Error: (CLI:079) Invalid unit export command.",
    "Error: (CLI:080) Invalid unit set command.",
    "Error: (CLI:081) Invalid unit set cache command.",
    "Error: (CLI:082) Invalid unit set autoverify command.",
    "Error: (CLI:083) Invalid unit set ignoreECC command.",
    "Error: (CLI:084) Invalid port show command.",
    "Error: (CLI:085) Invalid port export command.",
    "Error: (CLI:086) Invalid port set identify command.",
    "Error: (CLI:087) Invalid port set command.",
    "Error: (CLI:088) Failed to export a drive which belongs to a migrating unit.",
    "Error: (CLI:089) Invalid rescan command.",
    "Error: (CLI:090) Invalid show command.",
    "Error: (CLI:091) Invalid flush command.",
    "Error: (CLI:092) Invalid update command.",
    "Error: (CLI:093) Invalid commit command.",
    "Error: (CLI:094) Invalid OS architecture for the application.",
    "Error: (CLI:095) Failed to find the file.",
    "Error: (CLI:096) Invalid file size.",
    "Error: (CLI:097) Can not open the file specified.",
    "Error: (CLI:098) Failed to allocate the memory buffer for the specified file.",
    "Error: (CLI:099) Failed to read the data in the specified file.",
    "Error: (CLI:100) Invalid unit set name command.",
    "Error: (CLI:101) Specified unit name is too long.",
    "Error: (CLI:102) Invalid unit show name command.",
    "Error: (CLI:103) Invalid unit show serial command.",
    "Error: (CLI:104) Invalid unit show volume command.",
    "Error: (CLI:105) Invalid unit set identify command.",
    "Error: (CLI:106) Invalid unit set queuing policy command.",
    "Error: (CLI:107) Invalid unit show queuing policy command.",
    "Error: (CLI:108) Invalid unit set durasafe policy command.",
    "Error: (CLI:109) Invalid unit show durasafe policy command.",
    "Error: (CLI:110) Invalid unit set durasafe operation.  Use this command when write cache is on.",
    "Error: (CLI:111) Device not found.",
    "Error: (CLI:112) Specified enclosure does not exist.",
    "Error: (CLI:113) Specified enclosure slot does not exist.",
    "Error: (CLI:114) Specified enclosure fan does not exist.",
    "Error: (CLI:115) Invalid enclosure command syntax.",
    "Error: (CLI:116) Invalid enclosure command.",
    "Error: (CLI:117) Invalid enclosure show command.",
    "Error: (CLI:118) Invalid door command syntax.",
    "Error: (CLI:119) Invalid door command.",
    "Error: (CLI:120) Invalid slot command syntax.",
    "Error: (CLI:121) Invalid slot command.",
    "Error: (CLI:122) Invalid fan command syntax.",
    "Error: (CLI:123) Invalid fan command.",
    "Error: (CLI:124) Invalid alarm command syntax.",
    "Error: (CLI:125) Invalid alarm command.",
    "Error: (CLI:126) Invalid temperature sensor command syntax.",
    "Error: (CLI:127) Specified enclosure temperature sensor does not exist.",
    "Error: (CLI:128) Invalid power supply command syntax.",
    "Error: (CLI:129) Specified enclosure power supply does not exist.",
    "Error: (CLI:130) No mapping between the enclosure number to controller.",
    "Error: (CLI:131) Invalid object to convert.",
    "Error: (CLI:132) Invalid identify command.",
    "Error: (CLI:133) Invalid identify command syntax.",
    "Error: (CLI:134) Invalid controller LUN carving size specified.",
    "Error: (CLI:135) Invalid parity number specified.",
    "Error: (CLI:136) Invalid phy command.",
    "Error: (CLI:137) A configuration of mixed SATA and SAS drives is not supported\nby the current controller.",
    "Error: (CLI:138) Number of specified drives exceeds the limit for a unit.",
    "Error: (CLI:139) JBOD unit creation with SAS drive is not supported.",
    "Error: (CLI:140) SMART data is not supported for this drive type.",
    "Error: (CLI:141) Invalid port or drive ID specified.",
    "Error: (CLI:142) Unit cannot be created - maximum num of active drive limit reached.",
};

}  // namespace

// Goes through getMessage(), so the number format and the text are checked together. Message 7,
// for instance, must come out with "007" and the text of kExpected[6]. Texts that occur under two
// numbers, such as 67 and 91, still differ by their prefix, so a swapped pair of rows would show.
TEST(MessageCatalogTest, EveryNumberReadsToTheLetter) {
  // Counted by the compiler from the array, so it follows the list when a line is added or
  // removed.
  const int32_t count = sizeof(kExpected) / sizeof(kExpected[0]);
  // Guards the list itself. A comma left out between two lines would join them into one string and
  // give 141, and each later text would then be compared with the wrong number. ASSERT stops the
  // test here, before the loop reports a long run of misleading mismatches.
  ASSERT_EQ(142, count);
  // Message numbers begin at 1 and array positions at 0, hence the inclusive end and the n - 1
  // below.
  for (int32_t n = 1; n <= count; ++n) {
    // The comparison is by content, since one side is a std::string. EXPECT lets the loop go on,
    // so one run lists each wrong message, with its number in the failure output.
    EXPECT_EQ(kExpected[n - 1], MessageCatalog::instance()->getMessage(n))
        << "message " << n;
  }
}

// A number without an entry must give the placeholder, and no digits of the number asked for.
// Callers can therefore build an exception from any number without a check of their own.
TEST(MessageCatalogTest, NumbersOutsideTheCatalogue) {
  // 0 and 143 are the direct neighbours of the valid range 1 to 142, where an off-by-one would
  // show first. The others are a negative number, one with more than three digits, and the lowest
  // value the parameter can hold.
  for (int32_t n : {0, -1, 143, 1000, INT32_MIN}) {
    // Asking for an unknown number must not add it to the map either; an entry made that way would
    // turn up in the printout of printAll().
    EXPECT_EQ("Error: (CLI:?\?\?)", MessageCatalog::instance()->getMessage(n));
  }
}

// Compares the addresses, not the contents: a second catalogue with equal texts would fail here.
TEST(MessageCatalogTest, InstanceIsCreatedOnce) {
  EXPECT_EQ(MessageCatalog::instance(), MessageCatalog::instance());
}

// Compares the printout as one string, so a missing, additional or misplaced entry fails, as does
// a wrong line end. This also covers what the test by number cannot see: an entry in the catalogue
// outside 1 to 142.
TEST(MessageCatalogTest, PrintAllListsEveryEntryInOrder) {
  // Capturing has to begin before printAll() writes, since that method prints to standard output
  // and returns nothing to compare.
  testing::internal::CaptureStdout();
  MessageCatalog::instance()->printAll();
  // Ends the capture as well as returning the text, so it comes before the comparison; a failure
  // report then reaches the real standard output.
  const std::string printed = testing::internal::GetCapturedStdout();
  std::string expected;
  // One newline per entry, not per printed line: messages 23 and 137 hold a line break of their
  // own and take up two lines each.
  for (const char* line : kExpected) expected += std::string(line) + "\n";
  EXPECT_EQ(expected, printed);
}
