// A port's performance-monitor statistics: instantaneous and running
// average rates, the response-time histogram, long command times, and
// clearing them.
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "core/table_cells.h"
#include "core/word_table.h"
#include "devices/port.h"
#include "library/api/api_drives.h"
#include "library/api/api_statistics.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/id_list_count.h"

namespace {

constexpr uint32_t kLongCommandBuffer = 1000;
constexpr int kInvalidPortSetMessage = 87;

uint32_t U32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

// The upper bound in ms of histogram bins 1 to 37.
int binBound(int bin) {
  if (bin <= 10) return bin;
  if (bin <= 19) return (bin - 9) * 10;
  if (bin <= 28) return (bin - 18) * 100;
  return (bin - 27) * 1000;
}

std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The statistics types beside the instantaneous rates, which any other
// type word shows.
struct StatsType {
  const char* word;
  void (Port::*show)(bool header, int onDisk);
  int onDisk;
};

const StatsType kStatsTypes[] = {
    {"ra", &Port::showRunningAverageStats, 0},
    {"raondisk", &Port::showRunningAverageStats, 1},
    {"lct", &Port::showLongCommandTimes, 0},
    {"lctondisk", &Port::showLongCommandTimes, 1},
    {"histdata", &Port::showResponseHistogram, 0},
    {"histdataondisk", &Port::showResponseHistogram, 1},
};

}  // namespace

void Port::clearPmstat(std::istream& rest) {
  if (atEndAfterBlanks(rest)) {
    clearPerformanceStats("ra");
    return;
  }
  std::string word;
  while (rest >> word) {
    if (word == "help" || word == "?") {
      Shell::getHelp()->helpPortSet("pmstat");
    } else if (word == "type=ra") {
      clearPerformanceStats("ra");
    } else if (word == "type=lct") {
      clearPerformanceStats("lct");
    } else {
      throw KQ_Exception(kInvalidPortSetMessage);
    }
  }
}

void Port::clearPerformanceStats(const std::string& kind) {
  const bool lct = kind == "lct";
  std::cout << "Clearing Port Performance Monitor "
            << (lct ? "long command times " : "running average ") << "statistics on "
            << path_ << " .... ";
  if (clear_port_pmstat(id_.lo(), id_.hi(), lct ? 1 : 0, 0) != 0) {
    std::cout << "Failed.";
    throwLastLibraryError();
  }
  std::cout << "Done." << std::endl;
}

void Port::showPmstat(std::istream& rest) {
  if (atEndAfterBlanks(rest)) {
    showPerformanceStats("inst", true);
    return;
  }
  std::string word;
  while (rest >> word) {
    if (word == "help" || word == "?") {
      Shell::getHelp()->helpPortShow("pmstat");
      return;
    }
    if (word == "type=lct") {
      showPerformanceStats("lct", true);
      continue;
    }
    const std::string type = word.compare(0, 5, "type=") == 0 ? word.substr(5) : "inst";
    showPerformanceStats(type, true);
    return;
  }
}

void Port::showPerformanceStats(const std::string& type, bool header) {
  const StatsType* row = rowNamed(kStatsTypes, type);
  if (row == nullptr) {
    showInstantStats(header);
  } else {
    (this->*row->show)(header, row->onDisk);
  }
}

void Port::printRateStatsHeader() {
  std::cout << std::endl
            << "                               Queue           Xfer         Resp" << std::endl
            << "Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)" << std::endl
            << std::string(69, '-') << std::endl;
}

void Port::printStatsPortHeader() {
  std::cout << std::endl
            << std::string(30, ' ') << std::endl
            << "Port   Status           Unit   " << std::endl
            << std::string(30, '-') << std::endl;
}

void Port::printCommandTimesHeader() {
  std::cout << std::endl
            << std::endl
            << "                     Resp" << std::endl
            << "Date       Time      Time(ms) --------- CDB / ATA Task File (hex) -----------"
            << std::endl
            << std::string(78, '-') << std::endl;
}

void Port::printHistogramHeader() {
  std::cout << std::endl
            << std::endl
            << "Bin     Response Time(ms)      IO Count" << std::endl
            << std::string(47, '-') << std::endl;
}

bool Port::printStatsRowPrefix() {
  uint8_t status = 0;
  if (get_drive_status(id_.lo(), id_.hi(), &status) != 0) throwLastLibraryError();
  if ((status & 0x80) == 0) {
    std::cout << TableCells::cellFromString(name_, 7)
              << TableCells::cellFromString(Controller::driveStatusText(status), 17)
              << TableCells::cellFromString("-", 7);
    return false;
  }
  std::string unitName, unitStatus;
  getUnitInfo(unitName, unitStatus);
  const bool useUnitStatus = status == 0xFF && unitName.size() > 1 && unitName != "u?";
  std::cout << TableCells::cellFromString(name_, 7)
            << TableCells::cellFromString(
                   useUnitStatus ? unitStatus : Controller::driveStatusText(status), 17)
            << TableCells::cellFromString(unitName, 7);
  return unitName != "-";
}

void Port::showRateRow(bool header, int source) {
  if (header) printRateStatsHeader();
  if (!printStatsRowPrefix()) {
    std::cout << TableCells::cellFromString("-", 8) << TableCells::cellFromString("-", 8)
              << TableCells::cellFromString("-", 13) << TableCells::cellFromString("-", 10)
              << std::endl;
    return;
  }
  KQ_PortPerfStats stats;
  const int result = source < 0
                         ? get_port_pmstat_instant(id_.lo(), id_.hi(), &stats)
                         : get_port_pmstat_running_average(id_.lo(), id_.hi(),
                                                           static_cast<uint8_t>(source), &stats);
  if (result != 0) throwLastLibraryError();
  std::cout << TableCells::cellFromUnsigned(stats.queue_depth, 8)
            << TableCells::cellFromUnsigned(stats.iops, 8)
            << TableCells::cellFromString(
                   formatted("%.3f", static_cast<float>(stats.rate_kbps) / 1024), 13)
            << TableCells::cellFromUnsigned(stats.response_ms, 10) << std::endl;
}

void Port::showInstantStats(bool header) { showRateRow(header, -1); }

void Port::showRunningAverageStats(bool header, int onDisk) { showRateRow(header, onDisk); }

void Port::showResponseHistogram(bool header, int onDisk) {
  if (header) {
    printStatsPortHeader();
    printStatsRowPrefix();
    printHistogramHeader();
  }
  KQ_PortHistogram histogram;
  if (get_port_pmstat_histogram(id_.lo(), id_.hi(), static_cast<uint8_t>(onDisk), &histogram) !=
      0) {
    throwLastLibraryError();
  }
  for (int bin = 1; bin <= 37; ++bin) {
    std::cout << TableCells::cellFromInt(bin, 8) << TableCells::cellFromInt(binBound(bin), 23)
              << TableCells::cellFromUnsigned(histogram.counts[bin - 1], 13) << std::endl;
  }
  std::cout << TableCells::cellFromString("38", 8) << TableCells::cellFromString("10000+", 23)
            << TableCells::cellFromUnsigned(histogram.counts[37], 13) << std::endl;
}

void Port::showLongCommandTimes(bool header, int onDisk) {
  KQ_PmstatConfig config = {};
  if (controller_->getPmstatConfig(&config) == 0 && pmstat_config_max_extended(config) == 0) {
    return;
  }
  std::unique_ptr<KQ_LongCommandRecord[]> records(new KQ_LongCommandRecord[kLongCommandBuffer]());
  if (get_port_pmstat_long_commands(id_.lo(), id_.hi(), static_cast<uint8_t>(onDisk),
                                    records.get(), kLongCommandBuffer) != 0) {
    throwLastLibraryError();
  }
  const uint32_t count = pmstat_config_max_extended(config);
  bool inUnit = false;
  if (header) {
    printStatsPortHeader();
    inUnit = printStatsRowPrefix();
    printCommandTimesHeader();
  }
  for (uint32_t i = 0; i < count && i < kLongCommandBuffer; ++i) {
    const uint8_t* r = records[i].bytes;
    const time_t when = static_cast<time_t>(U32(r + 20));
    char date[32] = "0000-00-00 00:00:00";
    struct tm local;
    if (when != 0 && localtime_r(&when, &local) != nullptr) {
      std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    }
    std::cout << TableCells::cellFromText(date, 21);
    if (!inUnit) {
      std::cout << TableCells::cellFromString("-", 9) << TableCells::cellFromString("-", 47)
                << std::endl;
      continue;
    }
    const uint32_t start = U32(r + 12), end = U32(r + 16);
    // A 32-bit stamp counter that wrapped between start and end.
    const uint32_t ticks = end >= start ? end - start : 0xFFFFFFFFu - start + end;
    std::cout << TableCells::cellFromString(
        formatted("%06.3f", static_cast<float>(ticks) / 1000), 9);
    for (int b = 0; b < 16; ++b) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02x", r[24 + b]);
      std::cout << TableCells::cellFromText(hex, 3);
    }
    std::cout << std::endl;
  }
}
