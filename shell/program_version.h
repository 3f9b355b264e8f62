// The program's version, printed by the help overview and by "show ver".
#ifndef KQ_SHELL_PROGRAM_VERSION_H_
#define KQ_SHELL_PROGRAM_VERSION_H_

/// A literal, so that page texts can be joined with it at compile time.
#define KQ_CLI_VERSION "2.00.07.009"

#endif  // KQ_SHELL_PROGRAM_VERSION_H_
