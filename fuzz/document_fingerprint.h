// Everything of the open document a load may change, as bytes to compare: every entry a document
// carries (the live scene as its image, not compressed), the UI section, the document's name,
// state and plug-in card data. The document fuzz targets compare it before and after an input
// the loader refused, which must change nothing.
#pragma once

#include <memapi/document_stream.h>
#include <memapi/mem_api.h>

#include "bulk/library_info.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <cstdint>
#include <cstdlib>
#include <vector>

inline QByteArray documentFingerprint(TMemAPI& memory) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  std::vector<uint8_t> entry;
  for (TLibraryInfo* info : std::as_const(*memory.libMapper(false))) {
    for (const memapi::TIndexRange& range : info->documentRanges()) {
      const bool current = range.offset > 255;
      for (int i = range.first; i <= range.last; ++i) {
        const auto index = static_cast<unsigned short>(info->normalize(i));
        const int need = info->accessor()->getDataInfo(current, index, 0);
        entry.assign(size_t(need > 0 ? need : 0), 0);
        unsigned long size = entry.size();
        const int result =
            need > 0 ? info->accessor()->getData(current, index,
                                                 static_cast<unsigned short>(i - range.offset),
                                                 entry.data(), size, 0, false)
                     : 0;
        s << qint32(result) << qint32(need);
        if (result == 0 && need > 0)
          s.writeRawData(reinterpret_cast<const char*>(entry.data()), int(size));
      }
    }
  }
  if (memory.saveLoadUIstate(s, true, false) != memapi::kResultOk) std::abort();
  s << memory.fileName() << quint8(memory.documentFlags()) << memory.pluginEffectCardData();
  return bytes;
}
