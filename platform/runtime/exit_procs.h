#pragma once
// Exit procedures: routines that must run when the program ends, however it
// ends (normal return, halt after an unhandled exception, or std::exit).

// Registers a procedure; procedures run in the reverse order of registration.
void AddExitProc(void (*proc)());

// Runs every registered procedure once and forgets them.
void RunExitProcs();
