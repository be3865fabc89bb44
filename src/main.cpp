/*
 * Program entry point; hands the arguments to qv_default_main and returns its status.
 */
#include "runtime/process.h"

int main(int argc, char** argv) { return qv_default_main(argc, argv); }
