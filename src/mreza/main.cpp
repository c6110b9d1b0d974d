#include "mreza.h"

// Any series-parallel network: see acnet-mreza --help.
int main(int argc, char** argv)
{
    return run_mreza(argc, argv);
}
