// The element-name lookup: element and parameter names to (type, element, parameter) and back.
//
// The table is built on first use and kept until the module unloads. A reference makes it
// reachable: without one every lookup fails. Lookups read the table without a lock from any
// thread; only the reference count is locked.
#pragma once

#include <cstdint>
#include <string>

namespace memapi::NS_LookupUtility {

// What a lookup answers: type-local element, parameter number and element type (0: not found).
struct element_s {
  uint16_t element = 0;
  uint8_t param = 0;
  uint8_t type = 0;
};

// Takes a reference; answers the new count.
int AddRef();
// Drops a reference; the last one makes the table unreachable (it stays built). A release without
// a reference changes nothing. Answers the new count.
int Release();
// Makes the table unreachable until the next AddRef.
void terminateLookup();

// The element of that name and, with param null, its parameter 0, else the parameter of that
// name. Names match exactly (case-sensitive). False, out unchanged, when either is not found.
[[nodiscard]] bool lookup(element_s& out, const char* element, const char* param);
// The names of in's element (by in.element and in.type) and of the parameter at position
// in.param of its list. False when no element matches or its list is shorter.
[[nodiscard]] bool reverselookup(const element_s& in, std::string& element, std::string& param);

}  // namespace memapi::NS_LookupUtility
