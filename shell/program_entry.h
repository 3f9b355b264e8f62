#ifndef KQ_SHELL_PROGRAM_ENTRY_H_
#define KQ_SHELL_PROGRAM_ENTRY_H_

/// kq_cli's whole run: checks the machine and the user, then runs the
/// interactive prompt, a command file or one command formed from the
/// arguments. Returns the exit status, 0 or 1.
int runProgram(int argc, char** argv);

#endif  // KQ_SHELL_PROGRAM_ENTRY_H_
