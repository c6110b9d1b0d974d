#include "provjera.h"

// The banner and the ten prompts of acnet, then the student's own results
// one a line; arguments and environment are ignored.
int main()
{
    return run_provjera();
}
