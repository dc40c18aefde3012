// The receiver of the console link, not built yet: a received message is taken and ignored.
#include <memapi/mem_api.h>

int TMemAPI::read(int length, const void*) {
  return length;
}
