#include "dialogue.h"

// acnet's dialogue and report, then the voltages, polar forms and powers.
// Arguments and environment are ignored.
int main()
{
    return run_calculator(report_extent::whole_exercise);
}
