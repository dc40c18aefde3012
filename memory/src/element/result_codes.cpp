#include <memory/result_codes.h>
