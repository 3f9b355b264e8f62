// kq_cli: the RAID controller management shell. The platform it runs on is
// chosen, and the library started on it, by sim/process_platform.cc, linked
// in beside this file.
#include "shell/program_entry.h"

int main(int argc, char** argv) { return runProgram(argc, argv); }
