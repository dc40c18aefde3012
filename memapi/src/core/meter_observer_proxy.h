// The memory API's single meter proxy: the observer proxy registered under the meter key, which
// groups the meter widgets by console meter group, requests and renews their readings and hands
// them to the widgets at the refresh rate.
#pragma once

#include "core/observer_proxy.h"

class TMemAPI;

class TMeterObserverProxy : public TObserverProxy {
  Q_OBJECT
 public:
  explicit TMeterObserverProxy(TMemAPI* api) : TObserverProxy(false), m_api(api) {}

  TMemAPI* memAPI() const { return m_api; }

 private:
  TMemAPI* m_api;
};
