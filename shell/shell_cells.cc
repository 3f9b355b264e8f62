// The Shell's table cells and value texts are the core ones.
#include "core/table_cells.h"
#include "shell/shell.h"

std::string Shell::cellFromString(const std::string& value, int32_t width) {
  return TableCells::cellFromString(value, width);
}

std::string Shell::cellFromText(const char* value, int32_t width) {
  return TableCells::cellFromText(value, width);
}

std::string Shell::cellFromInt(int32_t value, int32_t width) {
  return TableCells::cellFromInt(value, width);
}

std::string Shell::cellFromUnsigned(uint32_t value, int32_t width) {
  return TableCells::cellFromUnsigned(value, width);
}

std::string Shell::cellFromInt64(int64_t value, int32_t width) {
  return TableCells::cellFromInt64(value, width);
}

int32_t Shell::unitTypeText(int32_t type, char* buffer) {
  return TableCells::unitTypeText(type, buffer);
}

int32_t Shell::unitModeText(int32_t status, char* buffer) {
  return TableCells::unitModeText(status, buffer);
}

int32_t Shell::capacityText(uint64_t sectors, char* buffer) {
  return TableCells::capacityText(sectors, buffer);
}
