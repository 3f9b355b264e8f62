// kq_cli: the RAID controller management shell.
#include "shell/program_entry.h"

int main(int argc, char** argv) { return runProgram(argc, argv); }
