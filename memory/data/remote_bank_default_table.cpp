// The factory remote-layer banks: title, channel names, the on-switch, fader and encoder
// message templates of every channel, and the switch latch. Banks 0 and 1 send control changes
// (volume and pan, effect send), bank 2 the parameter messages of the sound modules' parts
// (volume and pan of part n), bank 3 the control changes of a DAW's mixer, with its on switch.
#include "element/factory_default_tables.h"

namespace mem {
namespace {

constexpr uint16_t kCh = kRemoteCodePlusChannel;  // + the channel within the bank
constexpr uint16_t kVal = kRemoteCodeValue;
constexpr uint16_t kEnd = kRemoteCodeEnd;

}  // namespace

// clang-format off
const std::array<RemoteBankDefault, kNumRemoteBanks> RemoteBankDefaultTable = {{
    // Bank 0
    {
        "General MIDI 1  ",
        {{
            {"GM1 ", "GM-CH1  VOLUME  "},
            {"GM2 ", "GM-CH2  VOLUME  "},
            {"GM3 ", "GM-CH3  VOLUME  "},
            {"GM4 ", "GM-CH4  VOLUME  "},
            {"GM5 ", "GM-CH5  VOLUME  "},
            {"GM6 ", "GM-CH6  VOLUME  "},
            {"GM7 ", "GM-CH7  VOLUME  "},
            {"GM8 ", "GM-CH8  VOLUME  "},
            {"GM9 ", "GM-CH9  VOLUME  "},
            {"GM10", "GM-CH10 VOLUME  "},
            {"GM11", "GM-CH11 VOLUME  "},
            {"GM12", "GM-CH12 VOLUME  "},
            {"GM13", "GM-CH13 VOLUME  "},
            {"GM14", "GM-CH14 VOLUME  "},
            {"GM15", "GM-CH15 VOLUME  "},
            {"GM16", "GM-CH16 VOLUME  "},
        }},
        {kEnd},  // on switch
        {0xB0 | kCh, 7, kVal, kEnd},  // fader
        {0xB0 | kCh, 10, kVal, kEnd},  // encoder
        1,
    },
    // Bank 1
    {
        "General MIDI 2  ",
        {{
            {"GM1 ", "GM-CH1  EFFECT1 "},
            {"GM2 ", "GM-CH2  EFFECT1 "},
            {"GM3 ", "GM-CH3  EFFECT1 "},
            {"GM4 ", "GM-CH4  EFFECT1 "},
            {"GM5 ", "GM-CH5  EFFECT1 "},
            {"GM6 ", "GM-CH6  EFFECT1 "},
            {"GM7 ", "GM-CH7  EFFECT1 "},
            {"GM8 ", "GM-CH8  EFFECT1 "},
            {"GM9 ", "GM-CH9  EFFECT1 "},
            {"GM10", "GM-CH10 EFFECT1 "},
            {"GM11", "GM-CH11 EFFECT1 "},
            {"GM12", "GM-CH12 EFFECT1 "},
            {"GM13", "GM-CH13 EFFECT1 "},
            {"GM14", "GM-CH14 EFFECT1 "},
            {"GM15", "GM-CH15 EFFECT1 "},
            {"GM16", "GM-CH16 EFFECT1 "},
        }},
        {kEnd},  // on switch
        {0xB0 | kCh, 91, kVal, kEnd},  // fader
        {0xB0 | kCh, 91, kVal, kEnd},  // encoder
        1,
    },
    // Bank 2
    {
        "MIDI SysEx Parts",
        {{
            {"SX1 ", "SX-CH1  VOLUME  "},
            {"SX2 ", "SX-CH2  VOLUME  "},
            {"SX3 ", "SX-CH3  VOLUME  "},
            {"SX4 ", "SX-CH4  VOLUME  "},
            {"SX5 ", "SX-CH5  VOLUME  "},
            {"SX6 ", "SX-CH6  VOLUME  "},
            {"SX7 ", "SX-CH7  VOLUME  "},
            {"SX8 ", "SX-CH8  VOLUME  "},
            {"SX9 ", "SX-CH9  VOLUME  "},
            {"SX10", "SX-CH10 VOLUME  "},
            {"SX11", "SX-CH11 VOLUME  "},
            {"SX12", "SX-CH12 VOLUME  "},
            {"SX13", "SX-CH13 VOLUME  "},
            {"SX14", "SX-CH14 VOLUME  "},
            {"SX15", "SX-CH15 VOLUME  "},
            {"SX16", "SX-CH16 VOLUME  "},
        }},
        {kEnd},  // on switch
        {0xF0, 0x43, 0x10, 0x4C, 0x08, kCh, 0x0B, kVal, 0xF7, kEnd},  // fader
        {0xF0, 0x43, 0x10, 0x4C, 0x08, kCh, 0x0E, kVal, 0xF7, kEnd},  // encoder
        1,
    },
    // Bank 3
    {
        "DAW Mixer       ",
        {{
            {"CH1 ", "DAW MIXER CH1"},
            {"CH2 ", "DAW MIXER CH2"},
            {"CH3 ", "DAW MIXER CH3"},
            {"CH4 ", "DAW MIXER CH4"},
            {"CH5 ", "DAW MIXER CH5"},
            {"CH6 ", "DAW MIXER CH6"},
            {"CH7 ", "DAW MIXER CH7"},
            {"CH8 ", "DAW MIXER CH8"},
            {"CH9 ", "DAW MIXER CH9"},
            {"CH10", "DAW MIXER CH10"},
            {"CH11", "DAW MIXER CH11"},
            {"CH12", "DAW MIXER CH12"},
            {"CH13", "DAW MIXER CH13"},
            {"CH14", "DAW MIXER CH14"},
            {"CH15", "DAW MIXER CH15"},
            {"CH16", "DAW MIXER CH16"},
        }},
        {0xB0 | kCh, 64, kVal, kEnd},  // on switch
        {0xB0 | kCh, 7, kVal, kEnd},  // fader
        {0xB0 | kCh, 10, kVal, kEnd},  // encoder
        1,
    },
}};
// clang-format on

}  // namespace mem
