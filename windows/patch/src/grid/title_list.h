// The title lists of the patch grid's row and column strips and the free functions both strips
// (and the cell canvas) share: reading a string table, parsing title entries, finding the line of
// an entry, and reading, writing and observing the console names the titles show.
//
// Title text: entries separated by ";;" (a string table's strings joined so), each split at ";"
// with empty fields dropped: label; count; kind ("NUM", "LR", "NUMLR", "SURR8", "MMX7"; anything
// else counts as "NUM"); and, for titles with names, channel start; named address of the first
// name parameter; name length; pairing flag. Fewer than 3 fields: skipped; fewer than 7: no
// names. GUI thread (names are read and written through the memory API, which locks).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TMemAPIBasic;
class TMemProxyBasic;

struct MatrixTitleElement {
  enum Kind : int { kNum = 0, kLR = 1, kNumLR = 2, kSurr8 = 3, kMmx7 = 4 };

  QString label;
  int count = 0;
  int kind = kNum;
  int channelStart = 0;
  int element = -1;  // global element index of the name parameters; −1 none
  int paramStart = 0;
  int length = 0;
  int flag = 0;  // non-zero: the numbers follow the console's channel pairing
};

using MatrixTitleList = QList<MatrixTitleElement>;

// Empties out and appends one element per accepted entry; without a memory API out stays as it was.
void parseTitleStringList(TMemAPIBasic* api, const QStringList& entries, MatrixTitleList& out);
// Empties list and, with a memory API and an id of 1 or more, fills it from that string table.
void createDynamicStringList(TMemAPIBasic* api, int id, QStringList& list);
// The entry holding line i: its element, parameter start and length, and the line's channel.
// Element −1, parameter start −1, length 0, channel 0 when no entry holds it.
void mapToMemAPI(const MatrixTitleList& titles, unsigned i, int* element, int* paramStart,
                 int* length, int* channel);
// The name in length character parameters from paramStart, trailing blanks removed; the two
// channels of a stereo pair share one name. Null without a memory API.
QString GetChannelName(TMemAPIBasic* api, int element, int paramStart, int length, int channel);
// Writes the name padded with blanks to length (0 for a character outside Latin-1), every
// character sent to the console.
void SetChannelName(TMemAPIBasic* api, int element, int paramStart, int length, int channel,
                    const QString& name);
// Registers (unregisters) proxy under every name parameter of every channel the entries show.
void regist_title_helper(TMemAPIBasic* api, const MatrixTitleList& titles, TMemProxyBasic* proxy);
void unregist_title_helper(TMemAPIBasic* api, const MatrixTitleList& titles,
                           TMemProxyBasic* proxy);

// The label of line i of an entry, as the row strip shows it (the column strip numbers "NUMLR"
// like "NUM" and shows the surround kinds by number too: columnTitles).
QString lineLabel(TMemAPIBasic* api, const MatrixTitleElement& entry, int i, int pairMode0,
                  int pairMode1, bool columnTitles);
// The total of the entries' counts.
int lineCount(const MatrixTitleList& titles);
// Resolves a named address to its global element and parameter (its channel code plays no part).
bool resolveAddress(const QString& address, int& global, int& param);
