#include "provjera.h"

// The banner and the ten prompts of acnet, then the student's own results
// one a line; or any network with --mreza: see acnet-provjera --help.
int main(int argc, char** argv)
{
    return run_provjera(argc, argv);
}
