/* What acnet-zadaci costs at the least, without its arithmetic: reads the
 * same CSV table, takes the ten entries with strtof, and writes each row's
 * cells and as many numbers as acnet-zadaci writes, each with "%.10f".
 * Usage: zadaci_floor TABLE > OUT (a ',' table, a name first, no quotes);
 * or zadaci_floor -n ROWS NUMBERS > OUT: ROWS rows of an id and NUMBERS
 * numbers each, as drawn variants of any network are written. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv)
{
    if (argc == 4 && strcmp(argv[1], "-n") == 0) {
        const long rows = atol(argv[2]), numbers = atol(argv[3]);
        float x = 1.0f;
        for (long r = 0; r < rows; ++r) {
            printf("V%06ld", r + 1);
            for (long k = 0; k < numbers; ++k) {
                x = x * 1.37f + 0.25f;
                if (x > 5000.0f)
                    x *= 0.0007f;
                printf(",%.10f", (double)x);
            }
            fputs("\r\n", stdout);
        }
        return ferror(stdout) ? 1 : 0;
    }
    FILE *in = argc > 1 ? fopen(argv[1], "rb") : NULL;
    static char line[1 << 16];
    if (in == NULL || fgets(line, sizeof line, in) == NULL)
        return 1;
    fwrite(line, 1, strcspn(line, "\r\n"), stdout);
    for (int k = 0; k < 92; ++k)
        printf(",q%d", k);
    fputs("\r\n", stdout);
    while (fgets(line, sizeof line, in) != NULL) {
        float x[10] = {0};
        char *cell = strchr(line, ',');
        for (int k = 0; k < 10 && cell != NULL; ++k, cell = strchr(cell + 1, ','))
            x[k] = strtof(cell + 1, NULL);
        fwrite(line, 1, strcspn(line, "\r\n"), stdout);
        /* Numbers of the sizes acnet-zadaci writes: ohms, amperes, volts,
         * watts, degrees. */
        for (int k = 0; k < 92; ++k)
            printf(",%.10f", (double)(x[k % 10] * (float)(k % 7 + 1) * (k % 3 == 0 ? 12.5f : 0.8f)));
        fputs("\r\n", stdout);
    }
    return ferror(stdout) ? 1 : 0;
}
