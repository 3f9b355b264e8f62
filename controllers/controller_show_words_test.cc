#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "controllers/controller.h"
#include "core/joined_words_test_support.h"

TEST(ControllerShowAllWords, FollowTheArchitectureCode) {
  const std::string versions = "driver model memory firmware bios monitor serial pcb pchip achip";
  struct Case {
    int code;
    std::string words;
  };
  const Case cases[] = {
      {3, versions + " allunitstatus unitstatus drivestatus"},
      {4, versions + " numports numdrives numunits allunitstatus exportjbod spinup stagger "
                     "ondegrade unitstatus drivestatus bbustatus"},
      {5, versions + " numports numdrives numunits allunitstatus exportjbod spinup stagger "
                     "unitstatus drivestatus bbustatus"},
      {6, versions + " numports numdrives numunits allunitstatus exportjbod spinup stagger "
                     "autocarve carvesize autorebuild ctlbus unitstatus drivestatus bbustatus"},
      {7, versions + " numports numdrives numunits allunitstatus exportjbod spinup stagger "
                     "autocarve carvesize autorebuild ctlbus unitstatus drivestatus bbustatus"},
      {8, versions + " ctlrphys connectioncnt drvcnt unitcnt activedrvcnt activeunitcnt "
                     "maxdrivesperunit allunitstatus spinup stagger autocarve carvesize "
                     "autorebuild ctlbus unitstatus drivestatus bbustatus"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(joined(Controller::showAllWords(c.code)), c.words) << c.code;
  }
  // Codes beyond the table take the newest family's list.
  EXPECT_EQ(Controller::showAllWords(9), Controller::showAllWords(8));
}
