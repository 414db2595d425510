#pragma once
// How the process is set up before the toolkit starts.

// GTK is told not to load OpenGL, which the program never draws with: on a machine without a graphics
// driver, Mesa's software renderer alone adds some 50 MB to the process and time to its start.
void AfxPrepareProcess();
