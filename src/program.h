// The program as a whole: every module puts its handlers and hooks into the
// shell's tables, lowest module first. main.cpp registers them so before the
// shell starts up, and the program's own tests so before they take it through
// what a user does.
#pragma once

void RegisterProgramHandlers();
