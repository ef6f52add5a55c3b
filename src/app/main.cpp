/*
 * Program entry point: passes the arguments to velmarin_main and returns its result.
 */
#include "frame.h"

int main(int argc, char** argv) { return velmarin_main(argc, argv); }
