#pragma once
// What the portable file code needs to know about the running system; BestandPosix.cpp and
// BestandWindows.cpp each implement it for their systems.

#include <string>

namespace tuinzin::platform {

// The id of this process.
long procesNummer();

// This computer's name, as the system gives it ("" when it cannot tell).
std::string computerNaam();

// False only when it is certain that no process with this id runs on this computer.
bool procesLeeft(long nummer);

// The home folder of the account running the program, as the system's account list gives it ("" when
// it cannot tell); not the environment's HOME.
std::string accountMap();

}  // namespace tuinzin::platform
