/*
 * Gives the counter declared extern in the header its one definition.
 */
#include "com/component.h"

std::atomic<std::int32_t> g_cComponents{0};
