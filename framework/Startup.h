// Start-up of the object framework: class registration and program-wide
// defaults, called once in subsystem order by the program and the test main.
#pragma once

namespace lhp {
void StartupFramework();
// Creates the one world of the run and stores it in `World` (later calls keep
// it). The program calls it when the main window is created, after every
// subsystem's start-up; test mains that need the world call it likewise. The
// world lives to the end of the process.
void CreateWorld();
}
