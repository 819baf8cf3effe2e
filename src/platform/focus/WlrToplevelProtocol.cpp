// The toplevel list's generated glue (C) compiled as part of this C++ library: its
// header first, so that the interface objects it defines keep the C linkage the header
// declares them with.
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include "wlr-foreign-toplevel-management-unstable-v1-protocol.c"
