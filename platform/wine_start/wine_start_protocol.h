/* What the generator and its Wine start helper (runvale_start.c, a Windows program in C) agree
   on: where the helper finds the command line, how it is asked whether Wine runs it, and the
   exit codes it answers with besides the started program's own. Plain C, for both sides. */
#ifndef RUNVALE_WINE_START_PROTOCOL_H
#define RUNVALE_WINE_START_PROTOCOL_H

/* The environment variable that holds the command line, as the hexadecimal digits of its UTF-8
   bytes (so that no locale or quoting on the way can change it). */
#define RUNVALE_START_LINE_VARIABLE "RUNVALE_COMMAND_LINE"
/* The only argument the helper takes: it ends at once with RUNVALE_START_PROBE_ANSWER. */
#define RUNVALE_START_PROBE_OPTION "--probe"

enum {
    /* The command line was missing or malformed, or its program could not be started. */
    RUNVALE_START_NOT_STARTED = 53,
    /* The answer to the probe: Wine runs this build of the helper. */
    RUNVALE_START_PROBE_ANSWER = 77
};

#endif
