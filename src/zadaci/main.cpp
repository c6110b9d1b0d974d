#include "zadaci.h"

// Answer keys for a class: see acnet-zadaci --help.
int main(int argc, char** argv)
{
    return run_zadaci(argc, argv);
}
