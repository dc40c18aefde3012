// The element-name lookup: the process-wide table of element and parameter names behind every
// named address. It is reference counted; the memory API takes one reference for its lifetime.
// lookup() turns an element name and a parameter name (null: the element's first) into the
// element's type-local number, the parameter and the type; reverselookup() is its inverse. Both
// answer false, leaving the record or the names as they were, when a name is not known.
#pragma once

#include <cstdint>

class QString;

class NS_LookupUtility {
 public:
  // One resolved name: the type-local element number, the parameter and the element type (1-5;
  // 0 when nothing was found).
  struct element_s {
    std::uint16_t element = 0;
    std::uint8_t param = 0;
    std::uint8_t type = 0;
  };

  // Raise and lower the table's use count; answer the new count.
  static int AddRef();
  static int Release();
  static int useCount();

  static bool lookup(element_s& found, const char* elementName, const char* paramName);
  static bool reverselookup(element_s& element, QString& elementName, QString& paramName);
};
