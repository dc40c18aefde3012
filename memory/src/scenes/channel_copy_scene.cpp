// Copy from and paste into a stored scene: the scene is expanded into a temporary image, the
// model's current scene base is pointed at the image while the channel is collected or
// delivered, and a paste compresses the image back into the scene.
#include <memory/channel_copy.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

namespace mem {
namespace {

// A scene-sized heap block for the time of one copy or paste. It holds the scene memory's work
// size, not its data size: a scene stored in an older layout expands to that layout's image,
// which may be larger than the current one, before it is converted.
class TempSceneImage {
 public:
  explicit TempSceneImage(const CSceneMemory& scenes)
      : image_(static_cast<uint8_t*>(mem_MallocTemp(scenes.GetWorkSize()))) {}
  ~TempSceneImage() { mem_FreeTemp(image_); }
  TempSceneImage(const TempSceneImage&) = delete;
  TempSceneImage& operator=(const TempSceneImage&) = delete;
  uint8_t* get() const { return image_; }

 private:
  uint8_t* image_;
};

// Points the elements at a scene image for its lifetime, and back at the edit buffer after.
class SceneBaseRedirect {
 public:
  SceneBaseRedirect(CMixerMemory& mixer, uint8_t* image) : mixer_(mixer) {
    mixer_.SetCurrentSceneBase(image);
  }
  ~SceneBaseRedirect() { mixer_.ResetCurrentSceneBase(); }
  SceneBaseRedirect(const SceneBaseRedirect&) = delete;
  SceneBaseRedirect& operator=(const SceneBaseRedirect&) = delete;

 private:
  CMixerMemory& mixer_;
};

}  // namespace

int CChCopy::CopyFromScene(uint16_t scene, uint16_t module, uint16_t moduleChannel) {
  CSceneMemory* scenes = GetMixerMemory().GetSceneMemory();
  if (!scenes || !scenes->HasValidData(scene)) return kNotAvailable;
  TempSceneImage image(*scenes);
  if (!image.get()) return kDestinationTooSmall;
  bool converted = false;
  const int expanded = scenes->GetDataWithExpand(scene, image.get(), converted);
  if (expanded != kOk) return expanded;
  SceneBaseRedirect redirect(GetMixerMemory(), image.get());
  return CopyCore(module, moduleChannel);
}

int CChCopy::PasteToScene(uint16_t scene, uint16_t module, uint16_t moduleChannel) {
  CSceneMemory* scenes = GetMixerMemory().GetSceneMemory();
  if (!scenes || !scenes->HasValidData(scene)) return kNotAvailable;
  if (scenes->IsReadOnly(scene)) return kReadOnly;
  if (scenes->GetProtect(scene)) return kProtected;
  TempSceneImage image(*scenes);
  if (!image.get()) return kDestinationTooSmall;
  bool converted = false;
  const int expanded = scenes->GetDataWithExpand(scene, image.get(), converted);
  if (expanded != kOk) return expanded;
  int result = kOk;
  {
    SceneBaseRedirect redirect(GetMixerMemory(), image.get());
    result = PasteCore(module, moduleChannel, 0);
  }
  if (result != kOk) return result;
  return scenes->SetDataWithCompress(scene, image.get());
}

}  // namespace mem
