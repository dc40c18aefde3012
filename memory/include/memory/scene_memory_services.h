// What the element procs need of the scene memory: how much of it is still free, and the shadow
// copies that scene auto mode keeps of every stored scene. The mixer memory hands the procs the
// services that the scene memory registered with it; while none is registered, an empty scene
// memory answers.
#pragma once

namespace mem {

class CSceneMemoryServices {
 public:
  virtual ~CSceneMemoryServices() = default;
  // Free scene memory in percent of what scenes may take (integer division).
  virtual int FreeMemRatio() = 0;
  // back 0: every stored scene copied to its shadow; otherwise every shadow copied back. 0 when
  // all copies succeed, else the first error.
  virtual int CopySceneShadow(int back) = 0;
  // Empties the shadow of every stored scene. Answers 0.
  virtual int FreeShadow() = 0;
};

// An empty scene memory: all of it free, no scene to copy, no shadow to free.
class CEmptySceneMemoryServices final : public CSceneMemoryServices {
 public:
  int FreeMemRatio() override { return 100; }
  int CopySceneShadow(int /*back*/) override { return 0; }
  int FreeShadow() override { return 0; }
};

// The one empty scene memory that answers for every mixer memory without a registered one.
CSceneMemoryServices& EmptySceneMemoryServices();

}  // namespace mem
