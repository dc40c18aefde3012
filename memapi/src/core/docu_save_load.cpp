/*
 * Keeps file extensions and their descriptions in two parallel lists paired by index; replacing an
 * extension leaves its description as it was.
 */
#include <memapi/docu_save_load.h>

namespace NS_Utilities {

TDocuSaveLoad::~TDocuSaveLoad() = default;

void TDocuSaveLoad::RegisterExtension(const QString& ext, const QString& description) {
  m_extensions.append(ext);
  m_descriptions.append(description);
}

void TDocuSaveLoad::ReplaceExtension(int index, const QString& ext) {
  if (index >= 0 && index < m_extensions.size()) m_extensions[index] = ext;
}

}  // namespace NS_Utilities
