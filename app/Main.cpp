/*
 * Prints one status line and exits with 0, opening nothing.
 */
#include <cstdio>

int main()
{
    std::puts("Parvane: the document and its files are built; there is no window yet.");
    return 0;
}
