/* The console I/O of one acnet run and nothing else: the banner, ten
 * prompts each flushed and answered by a number, and the eighteen report
 * lines. What acnet costs beyond this is its arithmetic and its start-up. */
#include <stdio.h>

int main(void)
{
    static const char *const names[10] = {
        "Z2 - realni dio", "Z2 - imaginarni dio", "Z3 - realni dio", "Z3 - imaginarni dio",
        "Z5 - realni dio", "Z5 - imaginarni dio", "Z4 - realni dio", "Z4 - imaginarni dio",
        "Z1 - realni dio", "Z1 - imaginarni dio",
    };
    float x[10] = {0};
    fputs("Napomena, zadatak je sastavljen za napon koji je jednak 220 pod kutem 0 stupnjeva\n\n",
          stdout);
    for (int i = 0; i < 10; ++i) {
        printf("Unesi %s ", names[i]);
        fflush(stdout);
        if (scanf("%f", &x[i]) != 1)
            return 1;
    }
    for (int line = 0; line < 10; ++line)
        printf("Linija %d = %14.10f + %14.10fi\n", line, (double)x[line], (double)x[9 - line]);
    for (int line = 0; line < 6; ++line)
        printf("Linija %d efektivno je %14.10f\n", line, (double)x[line]);
    return ferror(stdout) ? 1 : 0;
}
