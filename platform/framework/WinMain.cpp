// The program's entry point, apart from the rest of the framework so that a program with a main of its
// own (a test) never links this one.

#include "WinApp.h"

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
