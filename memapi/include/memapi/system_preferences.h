// The module's preferences: fourteen numbered settings saved with the session document. A
// preference that was never set reads its default (13 and 14 have none and read invalid).
// Changing one marks the owning document dirty, except while a load is in progress. The boolean
// preferences and the device number are mirrored into a flags byte and a device byte that the
// parameter road and the message code read without decoding variants.
//
// No lock of its own: read and written under the memory API's model lock or on the GUI thread.
#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QUuid>
#include <QVariant>

#include <cstdint>

class QDataStream;

namespace NS_Utilities {
class TDocuSaveLoad;
}

class TSystemPreferences {
 public:
  enum Id : int {
    kDeviceNumber = 1,          // n of every system-exclusive message, 0-15
    kSendChannelSelection = 2,  // the editor's channel selection goes to the console
    kFollowChannelSelection = 3,
    kSendLayerSelection = 4,
    kFollowLayerSelection = 5,
    kPatchConfirmation = 6,
    kStoreConfirmation = 7,
    kRecallConfirmation = 8,
    kInputPortId = 9,  // a QUuid in text form
    kOutputPortId = 10,
    kWindowControlFromConsole = 11,
    kSoundMode = 12,  // ESoundSelector
    kInputPortName = 13,
    kOutputPortName = 14,
  };
  // Bits of the flags byte.
  enum FlagBit : std::uint8_t {
    kFlagSendChannel = 0x01,    // preference 2
    kFlagFollowChannel = 0x02,  // 3
    kFlagSendLayer = 0x04,      // 4
    kFlagFollowLayer = 0x08,    // 5
    kFlagWindowControl = 0x10,  // 11
    kFlagSurround = 0x20,       // 12
  };
  static constexpr int kMaxDeviceNumber = 15;

  TSystemPreferences();

  // The owning document, whose dirty bit a change sets.
  void setOwner(NS_Utilities::TDocuSaveLoad* owner) { m_owner = owner; }

  // The value, or the default when it was never set.
  QVariant getProperty(int id) const;
  // Stores a value that differs from the stored one and updates the mirrors; the document
  // becomes dirty unless a load is in progress. Answers 0. A device number outside 0-15 (or not
  // a number) is refused with -1 and the previous value kept.
  [[nodiscard]] int setProperty(int id, QVariant& value);
  QVariant getDefault(int id) const;
  void setDefault(int id, QVariant& value);
  // Enters the defaults of the table.
  void initDefaults();
  // The port id of preference 10 (output) or 9 (input).
  QUuid getGUID(bool output) const;
  // Whether a value was set for the preference.
  bool hasProperty(int id) const { return m_values.contains(id); }

  // The preferences in the session document: a count, then each stored value with its id, in
  // ascending id order; only the values that were set. Loading replaces the stored values (with
  // keepPorts the port ids 9 and 10 stay as they were) and brings the mirrors in line with what
  // was loaded. A damaged stream answers kResultFailure and changes nothing.
  [[nodiscard]] long saveViaStream(QDataStream& stream, bool keepPorts);
  [[nodiscard]] long loadViaStream(QDataStream& stream, bool keepPorts);
  // The two halves of loadViaStream: reading without changing anything, then applying.
  using TStoredValues = QList<QPair<int, QVariant>>;
  [[nodiscard]] static long readViaStream(QDataStream& stream, TStoredValues& values);
  void applyLoaded(const TStoredValues& values, bool keepPorts);

  std::uint8_t flags() const { return m_flags; }
  bool flag(FlagBit bit) const { return (m_flags & bit) != 0; }
  std::uint8_t deviceNumber() const { return m_deviceNumber; }

  // While one is alive, changes do not make the document dirty (a load is in progress).
  class TLoading {
   public:
    explicit TLoading(TSystemPreferences& prefs) : m_prefs(prefs) { ++m_prefs.m_loading; }
    ~TLoading() { --m_prefs.m_loading; }
    TLoading(const TLoading&) = delete;
    TLoading& operator=(const TLoading&) = delete;

   private:
    TSystemPreferences& m_prefs;
  };
  bool loading() const { return m_loading != 0; }

 private:
  void updateMirror(int id, const QVariant& value);
  // Every mirror from the value or default it mirrors.
  void refreshMirrors();

  std::uint8_t m_flags = kFlagSendChannel | kFlagFollowChannel | kFlagSendLayer | kFlagFollowLayer |
                         kFlagWindowControl;
  std::uint8_t m_deviceNumber = 0;
  QMap<int, QVariant> m_values;
  QMap<int, QVariant> m_defaults;
  NS_Utilities::TDocuSaveLoad* m_owner = nullptr;
  int m_loading = 0;
};
