// Element descriptor table: word 0 holds the number of descriptors; each descriptor follows
// in global-index order as flags, channels | name id << 16, parameters | groups << 16, then one
// word per parameter: its record in gParamDesc | its group << 16.
#include <memory/element_ids.h>
#include <memory/element_table.h>

namespace mem {
namespace {
// ELEMENT(memory kind, dirty bitmaps (flag bits 0-11), edit flags, play buffer, channels,
//         name id, parameters, groups)
constexpr uint32_t E = 1, A = 1, _ = 0;
}  // namespace
// Expands to three array words, which is why it is a macro: a function call could supply only one
// initializer. The arguments name edit before play, but edit is bit 26 and play is bit 27. For
// kSetupRemoteFunc, kind 0x3, dirty 0xA2C and edit E give 0x34000A2C. Words are unsigned because
// kind 0xA sets bit 31. No offsets are stored, so a descriptor's length follows from its parameter
// count: kInputEQ has 16 and takes 3 + 16 = 19 words. That count must equal the PARAM entries
// below it, or every later descriptor is read from the wrong word.
#define ELEMENT(mem, dirty, edit, play, channels, name, params, groups)                  \
  (uint32_t{mem} << 28 | uint32_t{edit} << 26 | uint32_t{play} << 27 | uint32_t{dirty}), \
      (uint32_t{channels} | uint32_t{name} << 16), (uint32_t{params} | uint32_t{groups} << 16)
// Packs one parameter into one word, with the record in the low 16 bits and the group in the high
// 16. The parameter's number is not stored; it is the position after the ELEMENT words, so
// reordering entries renumbers parameters. In kInputAUX the first three entries become 0x00000051,
// 0x00000052 and 0x00010053: two records in group 0, then one in group 1. Entries may repeat a
// record, as kGEQ does with 216, and groups need not rise: the last entry of kInputSurround
// returns to group 4. Inserting a record inside gParamDesc means renumbering every higher record
// used here.
#define PARAM(record, group) (uint32_t{record} | uint32_t{group} << 16)

// clang-format off
const uint32_t gElementDescData[kElementDescWords] = {
    kNumElementDesc,
    // 0 kSceneTitle
    ELEMENT(0x0, 0x028, _, _, 1, kSceneTitle, 16, 1),
    PARAM(0, 0), PARAM(1, 0), PARAM(2, 0), PARAM(3, 0), PARAM(4, 0), PARAM(5, 0), PARAM(6, 0),
    PARAM(7, 0), PARAM(8, 0), PARAM(9, 0), PARAM(10, 0), PARAM(11, 0), PARAM(12, 0), PARAM(13, 0),
    PARAM(14, 0), PARAM(15, 0),
    // 1 kSceneVersion
    ELEMENT(0x0, 0x024, _, _, 1, kSceneVersion, 1, 1),
    PARAM(16, 0),
    // 2 kSceneAttribute
    ELEMENT(0x0, 0x024, _, _, 1, kSceneAttribute, 1, 1),
    PARAM(17, 0),
    // 3 kNumModules
    ELEMENT(0x0, 0x000, _, _, 1, kNumModules, 10, 10),
    PARAM(18, 0), PARAM(19, 1), PARAM(19, 2), PARAM(20, 3), PARAM(21, 4), PARAM(20, 5),
    PARAM(22, 6), PARAM(23, 7), PARAM(23, 8), PARAM(20, 9),
    // 4 kScenePairMode
    ELEMENT(0x0, 0x03D, _, _, 1, kScenePairMode, 1, 1),
    PARAM(24, 0),
    // 5 kSceneDirectOutPre
    ELEMENT(0x0, 0x02D, _, _, 1, kSceneDirectOutPre, 1, 1),
    PARAM(25, 0),
    // 6 kSceneMatrixSend
    ELEMENT(0x0, 0x03F, E, _, 0, kSceneMatrixSend, 1, 1),
    PARAM(26, 0),
    // 7 kSceneRecallSafeIn
    ELEMENT(0x0, 0x02C, _, _, 40, kSceneRecallSafeIn, 1, 1),
    PARAM(27, 0),
    // 8 kSceneRecallSafeBus
    ELEMENT(0x0, 0x02C, _, _, 8, kSceneRecallSafeBus, 1, 1),
    PARAM(28, 0),
    // 9 kSceneRecallSafeAUX
    ELEMENT(0x0, 0x02C, _, _, 8, kSceneRecallSafeAUX, 1, 1),
    PARAM(29, 0),
    // 10 kSceneRecallSafeMatrix
    ELEMENT(0x0, 0x02C, _, _, 0, kSceneRecallSafeMatrix, 1, 1),
    PARAM(30, 0),
    // 11 kSceneRecallSafeStereo
    ELEMENT(0x0, 0x02C, _, _, 1, kSceneRecallSafeStereo, 1, 1),
    PARAM(31, 0),
    // 12 kSceneRecallSafeEffect
    ELEMENT(0x0, 0x02C, _, _, 1, kSceneRecallSafeEffect, 1, 1),
    PARAM(32, 0),
    // 13 kSceneRecallSafeGEQ
    ELEMENT(0x0, 0x02C, _, _, 0, kSceneRecallSafeGEQ, 1, 1),
    PARAM(33, 0),
    // 14 kSceneRecallSafeEnable
    ELEMENT(0x0, 0x02C, _, _, 1, kSceneRecallSafeEnable, 3, 2),
    PARAM(34, 0), PARAM(35, 1), PARAM(36, 1),
    // 15 kScenePatchLink
    ELEMENT(0x0, 0x02C, _, _, 1, kScenePatchLink, 4, 4),
    PARAM(37, 0), PARAM(37, 1), PARAM(38, 2), PARAM(38, 3),
    // 16 kScenePanMode
    ELEMENT(0x0, 0x03C, _, _, 1, kScenePanMode, 7, 7),
    PARAM(39, 0), PARAM(39, 1), PARAM(39, 2), PARAM(39, 3), PARAM(39, 4), PARAM(39, 5),
    PARAM(39, 6),
    // 17 kScenePanLink
    ELEMENT(0x0, 0x02C, _, _, 1, kScenePanLink, 6, 6),
    PARAM(40, 0), PARAM(40, 1), PARAM(40, 2), PARAM(40, 3), PARAM(40, 4), PARAM(40, 5),
    // 18 kSceneDelayMode
    ELEMENT(0x0, 0x02C, _, _, 1, kSceneDelayMode, 1, 1),
    PARAM(41, 0),
    // 19 kSceneSurroundMode
    ELEMENT(0x0, 0x03D, _, _, 1, kSceneSurroundMode, 1, 1),
    PARAM(42, 0),
    // 20 kSceneInputGroup
    ELEMENT(0x0, 0x03D, E, _, 1, kSceneInputGroup, 27, 7),
    PARAM(43, 0), PARAM(43, 0), PARAM(43, 0), PARAM(43, 0), PARAM(43, 0), PARAM(43, 0),
    PARAM(43, 0), PARAM(43, 0), PARAM(44, 1), PARAM(44, 1), PARAM(44, 1), PARAM(44, 1),
    PARAM(44, 1), PARAM(44, 1), PARAM(44, 1), PARAM(44, 1), PARAM(44, 2), PARAM(44, 2),
    PARAM(44, 2), PARAM(44, 2), PARAM(44, 3), PARAM(44, 3), PARAM(44, 3), PARAM(44, 3),
    PARAM(45, 4), PARAM(44, 5), PARAM(44, 6),
    // 21 kSceneOutputGroup
    ELEMENT(0x0, 0x03D, E, _, 1, kSceneOutputGroup, 19, 7),
    PARAM(46, 0), PARAM(46, 0), PARAM(46, 0), PARAM(46, 0), PARAM(46, 1), PARAM(46, 1),
    PARAM(46, 1), PARAM(46, 1), PARAM(46, 2), PARAM(46, 2), PARAM(46, 2), PARAM(46, 2),
    PARAM(46, 3), PARAM(46, 3), PARAM(46, 3), PARAM(46, 3), PARAM(47, 4), PARAM(46, 5),
    PARAM(46, 6),
    // 22 kInputPhase
    ELEMENT(0x0, 0x03D, _, _, 40, kInputPhase, 1, 1),
    PARAM(48, 0),
    // 23 kInputPair
    ELEMENT(0x0, 0x03D, E, _, 40, kInputPair, 2, 2),
    PARAM(49, 0), PARAM(50, 0),
    // 24 kInputInsert
    ELEMENT(0x0, 0x03D, _, _, 32, kInputInsert, 3, 3),
    PARAM(51, 0), PARAM(51, 1), PARAM(52, 2),
    // 25 kInputChannelOn
    ELEMENT(0x0, 0x03F, E, A, 40, kInputChannelOn, 1, 1),
    PARAM(53, 0),
    // 26 kInputChannelPan
    ELEMENT(0x0, 0x03F, E, A, 40, kInputChannelPan, 1, 1),
    PARAM(54, 0),
    // 27 kInputFader
    ELEMENT(0x0, 0x03F, E, A, 40, kInputFader, 2, 2),
    PARAM(55, 0), PARAM(56, 1),
    // 28 kInputAttenuator
    ELEMENT(0x0, 0x03D, _, _, 40, kInputAttenuator, 2, 1),
    PARAM(57, 0), PARAM(58, 0),
    // 29 kInputGate
    ELEMENT(0x0, 0x03D, _, _, 32, kInputGate, 11, 11),
    PARAM(59, 0), PARAM(59, 1), PARAM(60, 2), PARAM(60, 3), PARAM(61, 4), PARAM(59, 5),
    PARAM(60, 6), PARAM(62, 7), PARAM(60, 8), PARAM(60, 9), PARAM(63, 10),
    // 30 kInputComp
    ELEMENT(0x0, 0x03D, _, _, 32, kInputComp, 10, 10),
    PARAM(64, 0), PARAM(65, 1), PARAM(65, 2), PARAM(66, 3), PARAM(64, 4), PARAM(64, 5),
    PARAM(67, 6), PARAM(64, 7), PARAM(68, 8), PARAM(69, 9),
    // 31 kInputEQ
    ELEMENT(0x0, 0x03F, E, A, 40, kInputEQ, 16, 6),
    PARAM(70, 0), PARAM(71, 1), PARAM(72, 1), PARAM(73, 1), PARAM(70, 1), PARAM(74, 2),
    PARAM(75, 2), PARAM(73, 2), PARAM(74, 3), PARAM(75, 3), PARAM(73, 3), PARAM(76, 4),
    PARAM(75, 4), PARAM(73, 4), PARAM(70, 4), PARAM(70, 5),
    // 32 kInputDelay
    ELEMENT(0x0, 0x03D, _, _, 32, kInputDelay, 4, 4),
    PARAM(77, 0), PARAM(78, 1), PARAM(78, 2), PARAM(79, 3),
    // 33 kInputRouting
    ELEMENT(0x0, 0x03D, _, _, 40, kInputRouting, 11, 4),
    PARAM(80, 0), PARAM(80, 1), PARAM(80, 2), PARAM(80, 3), PARAM(80, 3), PARAM(80, 3),
    PARAM(80, 3), PARAM(80, 3), PARAM(80, 3), PARAM(80, 3), PARAM(80, 3),
    // 34 kInputAUX
    ELEMENT(0x0, 0x03F, E, A, 40, kInputAUX, 36, 24),
    PARAM(81, 0), PARAM(82, 0), PARAM(83, 1), PARAM(81, 2), PARAM(82, 2), PARAM(83, 3),
    PARAM(81, 4), PARAM(82, 4), PARAM(83, 5), PARAM(81, 6), PARAM(82, 6), PARAM(83, 7),
    PARAM(81, 8), PARAM(82, 8), PARAM(83, 9), PARAM(81, 10), PARAM(82, 10), PARAM(83, 11),
    PARAM(81, 12), PARAM(82, 12), PARAM(83, 13), PARAM(81, 14), PARAM(82, 14), PARAM(83, 15),
    PARAM(81, 16), PARAM(82, 16), PARAM(83, 17), PARAM(81, 18), PARAM(82, 18), PARAM(83, 19),
    PARAM(81, 20), PARAM(82, 20), PARAM(83, 21), PARAM(81, 22), PARAM(82, 22), PARAM(83, 23),
    // 35 kInputAUXPan
    ELEMENT(0x0, 0x03F, E, A, 40, kInputAUXPan, 6, 6),
    PARAM(84, 0), PARAM(84, 1), PARAM(84, 2), PARAM(84, 3), PARAM(84, 4), PARAM(84, 5),
    // 36 kInputSurround
    ELEMENT(0x0, 0x03F, E, A, 40, kInputSurround, 13, 10),
    PARAM(85, 0), PARAM(86, 1), PARAM(87, 2), PARAM(88, 3), PARAM(88, 4), PARAM(89, 4),
    PARAM(89, 4), PARAM(89, 5), PARAM(89, 6), PARAM(89, 7), PARAM(89, 8), PARAM(86, 9),
    PARAM(88, 4),
    // 37 kInputGroup
    ELEMENT(0x0, 0x03D, E, _, 40, kInputGroup, 27, 7),
    PARAM(90, 0), PARAM(90, 0), PARAM(90, 0), PARAM(90, 0), PARAM(90, 0), PARAM(90, 0),
    PARAM(90, 0), PARAM(90, 0), PARAM(90, 1), PARAM(90, 1), PARAM(90, 1), PARAM(90, 1),
    PARAM(90, 1), PARAM(90, 1), PARAM(90, 1), PARAM(90, 1), PARAM(90, 2), PARAM(90, 2),
    PARAM(90, 2), PARAM(90, 2), PARAM(90, 3), PARAM(90, 3), PARAM(90, 3), PARAM(90, 3),
    PARAM(91, 4), PARAM(92, 5), PARAM(92, 6),
    // 38 kBusPair
    ELEMENT(0x0, 0x03D, E, _, 8, kBusPair, 1, 1),
    PARAM(93, 0),
    // 39 kBusInsert
    ELEMENT(0x0, 0x03D, _, _, 8, kBusInsert, 3, 3),
    PARAM(94, 0), PARAM(94, 1), PARAM(95, 2),
    // 40 kBusChannelOn
    ELEMENT(0x0, 0x03F, E, A, 8, kBusChannelOn, 1, 1),
    PARAM(96, 0),
    // 41 kBusBalance
    ELEMENT(0x0, 0x03F, E, A, 8, kBusBalance, 1, 1),
    PARAM(97, 0),
    // 42 kBusFader
    ELEMENT(0x0, 0x03F, E, A, 8, kBusFader, 2, 2),
    PARAM(98, 0), PARAM(99, 1),
    // 43 kBusAttenuator
    ELEMENT(0x0, 0x03D, _, _, 8, kBusAttenuator, 2, 1),
    PARAM(100, 0), PARAM(101, 0),
    // 44 kBusComp
    ELEMENT(0x0, 0x03D, _, _, 8, kBusComp, 10, 10),
    PARAM(102, 0), PARAM(103, 1), PARAM(103, 2), PARAM(104, 3), PARAM(102, 4), PARAM(102, 5),
    PARAM(105, 6), PARAM(102, 7), PARAM(106, 8), PARAM(107, 9),
    // 45 kBusEQ
    ELEMENT(0x0, 0x03F, E, A, 8, kBusEQ, 16, 6),
    PARAM(108, 0), PARAM(109, 1), PARAM(110, 1), PARAM(111, 1), PARAM(108, 1), PARAM(112, 2),
    PARAM(113, 2), PARAM(111, 2), PARAM(112, 3), PARAM(113, 3), PARAM(111, 3), PARAM(114, 4),
    PARAM(113, 4), PARAM(111, 4), PARAM(108, 4), PARAM(108, 5),
    // 46 kBusDelay
    ELEMENT(0x0, 0x03D, _, _, 8, kBusDelay, 2, 2),
    PARAM(115, 0), PARAM(116, 1),
    // 47 kBusToMatrix
    ELEMENT(0x0, 0x03F, E, A, 0, kBusToMatrix, 16, 8),
    PARAM(117, 0), PARAM(118, 0), PARAM(117, 1), PARAM(118, 1), PARAM(117, 2), PARAM(118, 2),
    PARAM(117, 3), PARAM(118, 3), PARAM(117, 4), PARAM(118, 4), PARAM(117, 5), PARAM(118, 5),
    PARAM(117, 6), PARAM(118, 6), PARAM(117, 7), PARAM(118, 7),
    // 48 kBusToMatrixPan
    ELEMENT(0x0, 0x03F, E, A, 0, kBusToMatrixPan, 4, 4),
    PARAM(119, 0), PARAM(119, 1), PARAM(119, 2), PARAM(119, 3),
    // 49 kBusToStereo
    ELEMENT(0x0, 0x03F, E, A, 8, kBusToStereo, 3, 3),
    PARAM(120, 0), PARAM(121, 1), PARAM(122, 2),
    // 50 kBusOutGroup
    ELEMENT(0x0, 0x03D, E, _, 8, kBusOutGroup, 19, 7),
    PARAM(123, 0), PARAM(123, 0), PARAM(123, 0), PARAM(123, 0), PARAM(123, 1), PARAM(123, 1),
    PARAM(123, 1), PARAM(123, 1), PARAM(123, 2), PARAM(123, 2), PARAM(123, 2), PARAM(123, 2),
    PARAM(123, 3), PARAM(123, 3), PARAM(123, 3), PARAM(123, 3), PARAM(124, 4), PARAM(125, 5),
    PARAM(125, 6),
    // 51 kAUXPair
    ELEMENT(0x0, 0x03D, E, _, 8, kAUXPair, 2, 2),
    PARAM(126, 0), PARAM(126, 1),
    // 52 kAUXInsert
    ELEMENT(0x0, 0x03D, _, _, 8, kAUXInsert, 3, 3),
    PARAM(127, 0), PARAM(127, 1), PARAM(128, 2),
    // 53 kAUXChannelOn
    ELEMENT(0x0, 0x03F, E, A, 8, kAUXChannelOn, 1, 1),
    PARAM(129, 0),
    // 54 kAUXType
    ELEMENT(0x0, 0x03D, E, _, 8, kAUXType, 1, 1),
    PARAM(130, 0),
    // 55 kAUXBalance
    ELEMENT(0x0, 0x03F, E, A, 8, kAUXBalance, 1, 1),
    PARAM(131, 0),
    // 56 kAUXFader
    ELEMENT(0x0, 0x03F, E, A, 8, kAUXFader, 2, 2),
    PARAM(132, 0), PARAM(133, 1),
    // 57 kAUXAttenuator
    ELEMENT(0x0, 0x03D, _, _, 8, kAUXAttenuator, 2, 1),
    PARAM(134, 0), PARAM(135, 0),
    // 58 kAUXComp
    ELEMENT(0x0, 0x03D, _, _, 8, kAUXComp, 10, 10),
    PARAM(136, 0), PARAM(137, 1), PARAM(137, 2), PARAM(138, 3), PARAM(136, 4), PARAM(136, 5),
    PARAM(139, 6), PARAM(136, 7), PARAM(140, 8), PARAM(141, 9),
    // 59 kAUXEQ
    ELEMENT(0x0, 0x03F, E, A, 8, kAUXEQ, 16, 6),
    PARAM(142, 0), PARAM(143, 1), PARAM(144, 1), PARAM(145, 1), PARAM(142, 1), PARAM(146, 2),
    PARAM(147, 2), PARAM(145, 2), PARAM(146, 3), PARAM(147, 3), PARAM(145, 3), PARAM(148, 4),
    PARAM(147, 4), PARAM(145, 4), PARAM(142, 4), PARAM(142, 5),
    // 60 kAUXDelay
    ELEMENT(0x0, 0x03D, _, _, 8, kAUXDelay, 2, 2),
    PARAM(149, 0), PARAM(150, 1),
    // 61 kAUXToMatrix
    ELEMENT(0x0, 0x03F, E, A, 0, kAUXToMatrix, 16, 8),
    PARAM(151, 0), PARAM(152, 0), PARAM(151, 1), PARAM(152, 1), PARAM(151, 2), PARAM(152, 2),
    PARAM(151, 3), PARAM(152, 3), PARAM(151, 4), PARAM(152, 4), PARAM(151, 5), PARAM(152, 5),
    PARAM(151, 6), PARAM(152, 6), PARAM(151, 7), PARAM(152, 7),
    // 62 kAUXToMatrixPan
    ELEMENT(0x0, 0x03F, E, A, 0, kAUXToMatrixPan, 4, 4),
    PARAM(153, 0), PARAM(153, 1), PARAM(153, 2), PARAM(153, 3),
    // 63 kAUXOutGroup
    ELEMENT(0x0, 0x03D, E, _, 8, kAUXOutGroup, 19, 7),
    PARAM(154, 0), PARAM(154, 0), PARAM(154, 0), PARAM(154, 0), PARAM(154, 1), PARAM(154, 1),
    PARAM(154, 1), PARAM(154, 1), PARAM(154, 2), PARAM(154, 2), PARAM(154, 2), PARAM(154, 2),
    PARAM(154, 3), PARAM(154, 3), PARAM(154, 3), PARAM(154, 3), PARAM(155, 4), PARAM(156, 5),
    PARAM(156, 6),
    // 64 kMatrixPair
    ELEMENT(0x0, 0x03C, E, _, 0, kMatrixPair, 1, 1),
    PARAM(157, 0),
    // 65 kMatrixInsert
    ELEMENT(0x0, 0x03D, _, _, 0, kMatrixInsert, 3, 3),
    PARAM(158, 0), PARAM(158, 1), PARAM(159, 2),
    // 66 kMatrixChannelOn
    ELEMENT(0x0, 0x03F, E, A, 0, kMatrixChannelOn, 1, 1),
    PARAM(160, 0),
    // 67 kMatrixBalance
    ELEMENT(0x0, 0x03F, E, A, 0, kMatrixBalance, 1, 1),
    PARAM(161, 0),
    // 68 kMatrixFader
    ELEMENT(0x0, 0x03F, E, A, 0, kMatrixFader, 2, 2),
    PARAM(162, 0), PARAM(163, 1),
    // 69 kMatrixAttenuator
    ELEMENT(0x0, 0x03D, _, _, 0, kMatrixAttenuator, 2, 1),
    PARAM(164, 0), PARAM(165, 0),
    // 70 kMatrixComp
    ELEMENT(0x0, 0x03D, _, _, 0, kMatrixComp, 10, 10),
    PARAM(166, 0), PARAM(167, 1), PARAM(167, 2), PARAM(168, 3), PARAM(166, 4), PARAM(166, 5),
    PARAM(169, 6), PARAM(166, 7), PARAM(170, 8), PARAM(171, 9),
    // 71 kMatrixEQ
    ELEMENT(0x0, 0x03F, E, A, 0, kMatrixEQ, 16, 6),
    PARAM(172, 0), PARAM(173, 1), PARAM(174, 1), PARAM(175, 1), PARAM(172, 1), PARAM(176, 2),
    PARAM(177, 2), PARAM(175, 2), PARAM(176, 3), PARAM(177, 3), PARAM(175, 3), PARAM(178, 4),
    PARAM(177, 4), PARAM(175, 4), PARAM(172, 4), PARAM(172, 5),
    // 72 kMatrixDelay
    ELEMENT(0x0, 0x03D, _, _, 0, kMatrixDelay, 2, 2),
    PARAM(179, 0), PARAM(180, 1),
    // 73 kMatrixOutGroup
    ELEMENT(0x0, 0x03D, E, _, 0, kMatrixOutGroup, 19, 7),
    PARAM(181, 0), PARAM(181, 0), PARAM(181, 0), PARAM(181, 0), PARAM(181, 1), PARAM(181, 1),
    PARAM(181, 1), PARAM(181, 1), PARAM(181, 2), PARAM(181, 2), PARAM(181, 2), PARAM(181, 2),
    PARAM(181, 3), PARAM(181, 3), PARAM(181, 3), PARAM(181, 3), PARAM(182, 4), PARAM(183, 5),
    PARAM(183, 6),
    // 74 kStereoPair
    ELEMENT(0x0, 0x03C, E, _, 2, kStereoPair, 1, 1),
    PARAM(184, 0),
    // 75 kStereoInsert
    ELEMENT(0x0, 0x03D, _, _, 2, kStereoInsert, 3, 3),
    PARAM(185, 0), PARAM(185, 1), PARAM(186, 2),
    // 76 kStereoChannelOn
    ELEMENT(0x0, 0x03F, E, A, 2, kStereoChannelOn, 1, 1),
    PARAM(187, 0),
    // 77 kStereoBalance
    ELEMENT(0x0, 0x03F, E, A, 2, kStereoBalance, 1, 1),
    PARAM(188, 0),
    // 78 kStereoFader
    ELEMENT(0x0, 0x03F, E, A, 2, kStereoFader, 2, 2),
    PARAM(189, 0), PARAM(190, 1),
    // 79 kStereoAttenuator
    ELEMENT(0x0, 0x03D, _, _, 2, kStereoAttenuator, 2, 1),
    PARAM(191, 0), PARAM(192, 0),
    // 80 kStereoComp
    ELEMENT(0x0, 0x03D, _, _, 2, kStereoComp, 10, 10),
    PARAM(193, 0), PARAM(194, 1), PARAM(194, 2), PARAM(195, 3), PARAM(193, 4), PARAM(193, 5),
    PARAM(196, 6), PARAM(193, 7), PARAM(197, 8), PARAM(198, 9),
    // 81 kStereoEQ
    ELEMENT(0x0, 0x03F, E, A, 2, kStereoEQ, 16, 6),
    PARAM(199, 0), PARAM(200, 1), PARAM(201, 1), PARAM(202, 1), PARAM(199, 1), PARAM(203, 2),
    PARAM(204, 2), PARAM(202, 2), PARAM(203, 3), PARAM(204, 3), PARAM(202, 3), PARAM(205, 4),
    PARAM(204, 4), PARAM(202, 4), PARAM(199, 4), PARAM(199, 5),
    // 82 kStereoDelay
    ELEMENT(0x0, 0x03D, _, _, 2, kStereoDelay, 2, 2),
    PARAM(206, 0), PARAM(207, 1),
    // 83 kStereoToMatrix
    ELEMENT(0x0, 0x03F, E, A, 0, kStereoToMatrix, 16, 8),
    PARAM(208, 0), PARAM(209, 0), PARAM(208, 1), PARAM(209, 1), PARAM(208, 2), PARAM(209, 2),
    PARAM(208, 3), PARAM(209, 3), PARAM(208, 4), PARAM(209, 4), PARAM(208, 5), PARAM(209, 5),
    PARAM(208, 6), PARAM(209, 6), PARAM(208, 7), PARAM(209, 7),
    // 84 kStereoToMatrixPan
    ELEMENT(0x0, 0x03F, E, A, 0, kStereoToMatrixPan, 4, 4),
    PARAM(210, 0), PARAM(210, 1), PARAM(210, 2), PARAM(210, 3),
    // 85 kStereoOutGroup
    ELEMENT(0x0, 0x03D, E, _, 2, kStereoOutGroup, 19, 7),
    PARAM(211, 0), PARAM(211, 0), PARAM(211, 0), PARAM(211, 0), PARAM(211, 1), PARAM(211, 1),
    PARAM(211, 1), PARAM(211, 1), PARAM(211, 2), PARAM(211, 2), PARAM(211, 2), PARAM(211, 2),
    PARAM(211, 3), PARAM(211, 3), PARAM(211, 3), PARAM(211, 3), PARAM(212, 4), PARAM(213, 5),
    PARAM(213, 6),
    // 86 kGEQ
    ELEMENT(0x0, 0x03D, _, _, 0, kGEQ, 40, 37),
    PARAM(214, 0), PARAM(214, 1), PARAM(215, 1), PARAM(214, 2), PARAM(216, 3), PARAM(216, 4),
    PARAM(216, 5), PARAM(216, 6), PARAM(216, 7), PARAM(216, 8), PARAM(216, 9), PARAM(216, 10),
    PARAM(216, 11), PARAM(216, 12), PARAM(216, 13), PARAM(216, 14), PARAM(216, 15), PARAM(216, 16),
    PARAM(216, 17), PARAM(216, 18), PARAM(216, 19), PARAM(216, 20), PARAM(216, 21), PARAM(216, 22),
    PARAM(216, 23), PARAM(216, 24), PARAM(216, 25), PARAM(216, 26), PARAM(216, 27), PARAM(216, 28),
    PARAM(216, 29), PARAM(216, 30), PARAM(216, 31), PARAM(216, 32), PARAM(216, 33), PARAM(215, 34),
    PARAM(214, 35), PARAM(215, 35), PARAM(215, 35), PARAM(215, 36),
    // 87 kEffect
    ELEMENT(0x0, 0x03F, E, A, 4, kEffect, 55, 9),
    PARAM(217, 0), PARAM(218, 0), PARAM(219, 0), PARAM(220, 0), PARAM(221, 0), PARAM(222, 0),
    PARAM(223, 0), PARAM(224, 0), PARAM(225, 0), PARAM(226, 0), PARAM(227, 0), PARAM(228, 0),
    PARAM(229, 0), PARAM(230, 0), PARAM(231, 0), PARAM(232, 0), PARAM(233, 1), PARAM(233, 1),
    PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1),
    PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1),
    PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1),
    PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1),
    PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1), PARAM(233, 1),
    PARAM(234, 2), PARAM(235, 3), PARAM(236, 4), PARAM(237, 5), PARAM(238, 6), PARAM(239, 7),
    PARAM(237, 8),
    // 88 kPlugin
    ELEMENT(0x0, 0x0BE, E, A, 1, kPlugin, 38, 7),
    PARAM(240, 0), PARAM(240, 1), PARAM(240, 2), PARAM(241, 3), PARAM(242, 4), PARAM(243, 5),
    PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5),
    PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5),
    PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5),
    PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5),
    PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5), PARAM(243, 5),
    PARAM(243, 5), PARAM(240, 6),
    // 89 kOstral
    ELEMENT(0x0, 0x23C, _, _, 0, kOstral, 34, 6),
    PARAM(244, 0), PARAM(245, 1), PARAM(245, 1), PARAM(245, 1), PARAM(245, 1), PARAM(245, 1),
    PARAM(245, 1), PARAM(245, 1), PARAM(245, 1), PARAM(246, 2), PARAM(246, 2), PARAM(246, 2),
    PARAM(246, 2), PARAM(246, 2), PARAM(246, 2), PARAM(246, 2), PARAM(246, 2), PARAM(245, 3),
    PARAM(245, 3), PARAM(245, 3), PARAM(245, 3), PARAM(245, 3), PARAM(245, 3), PARAM(245, 3),
    PARAM(245, 3), PARAM(244, 4), PARAM(244, 4), PARAM(244, 4), PARAM(244, 4), PARAM(244, 4),
    PARAM(244, 4), PARAM(244, 4), PARAM(244, 4), PARAM(244, 5),
    // 90 kRemote
    ELEMENT(0x0, 0x0BE, E, A, 1, kRemote, 74, 5),
    PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0),
    PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0),
    PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0),
    PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0), PARAM(247, 0),
    PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1),
    PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1),
    PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1),
    PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1), PARAM(248, 1),
    PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2),
    PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2),
    PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2),
    PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2), PARAM(248, 2),
    PARAM(248, 3), PARAM(248, 4),
    // 91 kInFaderGrpMaster
    ELEMENT(0x0, 0x03F, E, A, 8, kInFaderGrpMaster, 3, 3),
    PARAM(249, 0), PARAM(250, 1), PARAM(251, 2),
    // 92 kInMuteGrpMaster
    ELEMENT(0x0, 0x03D, _, _, 8, kInMuteGrpMaster, 1, 1),
    PARAM(252, 0),
    // 93 kOutFaderGrpMaster
    ELEMENT(0x0, 0x03F, E, A, 4, kOutFaderGrpMaster, 3, 3),
    PARAM(253, 0), PARAM(254, 1), PARAM(255, 2),
    // 94 kOutMuteGrpMaster
    ELEMENT(0x0, 0x03D, _, _, 4, kOutMuteGrpMaster, 1, 1),
    PARAM(256, 0),
    // 95 kAuxSendPrePoint
    ELEMENT(0x0, 0x03D, _, _, 8, kAuxSendPrePoint, 1, 1),
    PARAM(257, 0),
    // 96 kSceneRecallSafeRemote
    ELEMENT(0x0, 0x02C, _, _, 1, kSceneRecallSafeRemote, 1, 1),
    PARAM(258, 0),
    // 97 kSceneRecallSafePlugIn
    ELEMENT(0x0, 0x02C, _, _, 1, kSceneRecallSafePlugIn, 1, 1),
    PARAM(259, 0),
    // 98 kSceneRecallSafeOstral
    ELEMENT(0x0, 0x02C, _, _, 0, kSceneRecallSafeOstral, 1, 1),
    PARAM(260, 0),
    // 99 kSceneRecallSafeInMasterFader
    ELEMENT(0x0, 0x02C, _, _, 1, kSceneRecallSafeInMasterFader, 1, 1),
    PARAM(261, 0),
    // 100 kSceneRecallSafeInMasterMute
    ELEMENT(0x0, 0x02C, _, _, 1, kSceneRecallSafeInMasterMute, 1, 1),
    PARAM(262, 0),
    // 101 kSceneRecallSafeOutMasterFader
    ELEMENT(0x0, 0x02C, _, _, 1, kSceneRecallSafeOutMasterFader, 1, 1),
    PARAM(263, 0),
    // 102 kSceneRecallSafeOutMasterMute
    ELEMENT(0x0, 0x02C, _, _, 1, kSceneRecallSafeOutMasterMute, 1, 1),
    PARAM(264, 0),
    // 103 kSceneReserved
    ELEMENT(0x0, 0x000, _, _, 140, kSceneReserved, 1, 1),
    PARAM(265, 0),
    // 104 kSceneCheckSum
    ELEMENT(0x0, 0x000, _, _, 1, kSceneCheckSum, 1, 1),
    PARAM(266, 0),
    // 105 kChannelInput
    ELEMENT(0x1, 0x02D, _, _, 40, kChannelInput, 1, 1),
    PARAM(267, 0),
    // 106 kChannelInsertInput
    ELEMENT(0x1, 0x02D, _, _, 32, kChannelInsertInput, 1, 1),
    PARAM(268, 0),
    // 107 kEffectInput
    ELEMENT(0x1, 0x02D, _, _, 4, kEffectInput, 8, 1),
    PARAM(269, 0), PARAM(269, 0), PARAM(269, 0), PARAM(269, 0), PARAM(269, 0), PARAM(269, 0),
    PARAM(269, 0), PARAM(269, 0),
    // 108 kInputChannelName
    ELEMENT(0x1, 0x038, _, _, 32, kInputChannelName, 20, 2),
    PARAM(270, 0), PARAM(270, 0), PARAM(270, 0), PARAM(270, 0), PARAM(271, 1), PARAM(271, 1),
    PARAM(271, 1), PARAM(271, 1), PARAM(271, 1), PARAM(271, 1), PARAM(271, 1), PARAM(271, 1),
    PARAM(271, 1), PARAM(271, 1), PARAM(271, 1), PARAM(271, 1), PARAM(271, 1), PARAM(271, 1),
    PARAM(271, 1), PARAM(271, 1),
    // 109 kSlotOutput
    ELEMENT(0x2, 0x02D, _, _, 2, kSlotOutput, 16, 1),
    PARAM(272, 0), PARAM(272, 0), PARAM(272, 0), PARAM(272, 0), PARAM(272, 0), PARAM(272, 0),
    PARAM(272, 0), PARAM(272, 0), PARAM(272, 0), PARAM(272, 0), PARAM(272, 0), PARAM(272, 0),
    PARAM(272, 0), PARAM(272, 0), PARAM(272, 0), PARAM(272, 0),
    // 110 kOmniOutput
    ELEMENT(0x2, 0x02D, _, _, 4, kOmniOutput, 1, 1),
    PARAM(273, 0),
    // 111 kBusInsertInput
    ELEMENT(0x2, 0x02D, _, _, 8, kBusInsertInput, 1, 1),
    PARAM(274, 0),
    // 112 kAUXInsertInput
    ELEMENT(0x2, 0x02D, _, _, 8, kAUXInsertInput, 1, 1),
    PARAM(275, 0),
    // 113 kMatrixInsertInput
    ELEMENT(0x2, 0x02D, _, _, 0, kMatrixInsertInput, 1, 1),
    PARAM(276, 0),
    // 114 kStereoInsertInput
    ELEMENT(0x2, 0x02D, _, _, 2, kStereoInsertInput, 1, 1),
    PARAM(277, 0),
    // 115 kDirectOut
    ELEMENT(0x2, 0x02D, _, _, 32, kDirectOut, 1, 1),
    PARAM(278, 0),
    // 116 kDigital2trOut
    ELEMENT(0x2, 0x02D, _, _, 2, kDigital2trOut, 1, 1),
    PARAM(279, 0),
    // 117 kStereoOut
    ELEMENT(0x2, 0x02D, _, _, 2, kStereoOut, 1, 1),
    PARAM(280, 0),
    // 118 kGEQInsertion
    ELEMENT(0x2, 0x02D, _, _, 0, kGEQInsertion, 1, 1),
    PARAM(281, 0),
    // 119 kBusModuleName
    ELEMENT(0x2, 0x038, _, _, 8, kBusModuleName, 20, 2),
    PARAM(282, 0), PARAM(282, 0), PARAM(282, 0), PARAM(282, 0), PARAM(283, 1), PARAM(283, 1),
    PARAM(283, 1), PARAM(283, 1), PARAM(283, 1), PARAM(283, 1), PARAM(283, 1), PARAM(283, 1),
    PARAM(283, 1), PARAM(283, 1), PARAM(283, 1), PARAM(283, 1), PARAM(283, 1), PARAM(283, 1),
    PARAM(283, 1), PARAM(283, 1),
    // 120 kAUXModuleName
    ELEMENT(0x2, 0x038, _, _, 8, kAUXModuleName, 20, 2),
    PARAM(284, 0), PARAM(284, 0), PARAM(284, 0), PARAM(284, 0), PARAM(285, 1), PARAM(285, 1),
    PARAM(285, 1), PARAM(285, 1), PARAM(285, 1), PARAM(285, 1), PARAM(285, 1), PARAM(285, 1),
    PARAM(285, 1), PARAM(285, 1), PARAM(285, 1), PARAM(285, 1), PARAM(285, 1), PARAM(285, 1),
    PARAM(285, 1), PARAM(285, 1),
    // 121 kMatrixModuleName
    ELEMENT(0x2, 0x038, _, _, 0, kMatrixModuleName, 20, 2),
    PARAM(286, 0), PARAM(286, 0), PARAM(286, 0), PARAM(286, 0), PARAM(287, 1), PARAM(287, 1),
    PARAM(287, 1), PARAM(287, 1), PARAM(287, 1), PARAM(287, 1), PARAM(287, 1), PARAM(287, 1),
    PARAM(287, 1), PARAM(287, 1), PARAM(287, 1), PARAM(287, 1), PARAM(287, 1), PARAM(287, 1),
    PARAM(287, 1), PARAM(287, 1),
    // 122 kStereoOutModuleName
    ELEMENT(0x2, 0x038, _, _, 1, kStereoOutModuleName, 20, 2),
    PARAM(288, 0), PARAM(288, 0), PARAM(288, 0), PARAM(288, 0), PARAM(289, 1), PARAM(289, 1),
    PARAM(289, 1), PARAM(289, 1), PARAM(289, 1), PARAM(289, 1), PARAM(289, 1), PARAM(289, 1),
    PARAM(289, 1), PARAM(289, 1), PARAM(289, 1), PARAM(289, 1), PARAM(289, 1), PARAM(289, 1),
    PARAM(289, 1), PARAM(289, 1),
    // 123 kBusCascadeInput
    ELEMENT(0x1, 0x02D, _, _, 8, kBusCascadeInput, 1, 1),
    PARAM(290, 0),
    // 124 kAUXCascadeInput
    ELEMENT(0x1, 0x02D, _, _, 8, kAUXCascadeInput, 1, 1),
    PARAM(291, 0),
    // 125 kStereoCascadeInput
    ELEMENT(0x1, 0x02D, _, _, 2, kStereoCascadeInput, 1, 1),
    PARAM(292, 0),
    // 126 kSoloCascadeInput
    ELEMENT(0x1, 0x02D, _, _, 2, kSoloCascadeInput, 1, 1),
    PARAM(293, 0),
    // 127 kStereoInChannelName
    ELEMENT(0x1, 0x038, _, _, 4, kStereoInChannelName, 20, 2),
    PARAM(294, 0), PARAM(294, 0), PARAM(294, 0), PARAM(294, 0), PARAM(295, 1), PARAM(295, 1),
    PARAM(295, 1), PARAM(295, 1), PARAM(295, 1), PARAM(295, 1), PARAM(295, 1), PARAM(295, 1),
    PARAM(295, 1), PARAM(295, 1), PARAM(295, 1), PARAM(295, 1), PARAM(295, 1), PARAM(295, 1),
    PARAM(295, 1), PARAM(295, 1),
    // 128 kSetupPreference
    ELEMENT(0x3, 0x07D, _, _, 47, kSetupPreference, 1, 1),
    PARAM(296, 0),
    // 129 kSetupDelayFunc
    ELEMENT(0x3, 0x02C, _, _, 1, kSetupDelayFunc, 3, 3),
    PARAM(297, 0), PARAM(297, 1), PARAM(298, 2),
    // 130 kSetupGPIFunc
    ELEMENT(0x3, 0x06C, _, _, 0, kSetupGPIFunc, 2, 2),
    PARAM(299, 0), PARAM(300, 1),
    // 131 kSetupEncoderFunc
    ELEMENT(0x3, 0x02C, _, _, 0, kSetupEncoderFunc, 1, 1),
    PARAM(301, 0),
    // 132 kSetupUserDefine
    ELEMENT(0x3, 0x078, _, _, 8, kSetupUserDefine, 48, 3),
    PARAM(302, 0), PARAM(302, 0), PARAM(302, 0), PARAM(302, 0), PARAM(302, 0), PARAM(302, 0),
    PARAM(302, 0), PARAM(302, 0), PARAM(302, 0), PARAM(302, 0), PARAM(302, 0), PARAM(302, 0),
    PARAM(302, 0), PARAM(302, 0), PARAM(302, 0), PARAM(302, 0), PARAM(302, 1), PARAM(302, 1),
    PARAM(302, 1), PARAM(302, 1), PARAM(302, 1), PARAM(302, 1), PARAM(302, 1), PARAM(302, 1),
    PARAM(302, 1), PARAM(302, 1), PARAM(302, 1), PARAM(302, 1), PARAM(302, 1), PARAM(302, 1),
    PARAM(302, 1), PARAM(302, 1), PARAM(303, 2), PARAM(303, 2), PARAM(303, 2), PARAM(303, 2),
    PARAM(303, 2), PARAM(303, 2), PARAM(303, 2), PARAM(303, 2), PARAM(303, 2), PARAM(303, 2),
    PARAM(303, 2), PARAM(303, 2), PARAM(303, 2), PARAM(303, 2), PARAM(303, 2), PARAM(303, 2),
    // 133 kSetupUserDefineBank
    ELEMENT(0x3, 0x07C, _, _, 1, kSetupUserDefineBank, 1, 1),
    PARAM(304, 2),
    // 134 kSetupOstral
    ELEMENT(0x3, 0x23C, _, _, 0, kSetupOstral, 10, 3),
    PARAM(305, 0), PARAM(306, 1), PARAM(306, 1), PARAM(306, 1), PARAM(306, 1), PARAM(306, 1),
    PARAM(306, 1), PARAM(306, 1), PARAM(306, 1), PARAM(306, 2),
    // 135 kSetupRemoteFunc
    ELEMENT(0x3, 0xA2C, E, _, 1, kSetupRemoteFunc, 1, 1),
    PARAM(307, 0),
    // 136 kSetupTalkback
    ELEMENT(0x3, 0x03D, _, _, 1, kSetupTalkback, 4, 3),
    PARAM(308, 0), PARAM(309, 0), PARAM(308, 1), PARAM(310, 2),
    // 137 kSetupTalkbackSlot
    ELEMENT(0x3, 0x03D, _, _, 1, kSetupTalkbackSlot, 16, 1),
    PARAM(311, 0), PARAM(311, 0), PARAM(311, 0), PARAM(311, 0), PARAM(311, 0), PARAM(311, 0),
    PARAM(311, 0), PARAM(311, 0), PARAM(311, 0), PARAM(311, 0), PARAM(311, 0), PARAM(311, 0),
    PARAM(311, 0), PARAM(311, 0), PARAM(311, 0), PARAM(311, 0),
    // 138 kSetupTalkbackOmni
    ELEMENT(0x3, 0x03D, _, _, 1, kSetupTalkbackOmni, 16, 1),
    PARAM(312, 0), PARAM(312, 0), PARAM(312, 0), PARAM(312, 0), PARAM(312, 0), PARAM(312, 0),
    PARAM(312, 0), PARAM(312, 0), PARAM(312, 0), PARAM(312, 0), PARAM(312, 0), PARAM(312, 0),
    PARAM(312, 0), PARAM(312, 0), PARAM(312, 0), PARAM(312, 0),
    // 139 kSetupMeterSetup
    ELEMENT(0x3, 0x07D, _, _, 1, kSetupMeterSetup, 9, 9),
    PARAM(313, 0), PARAM(313, 1), PARAM(313, 2), PARAM(314, 3), PARAM(314, 4), PARAM(314, 5),
    PARAM(314, 6), PARAM(313, 7), PARAM(313, 8),
    // 140 kSetupMachineControl
    ELEMENT(0x3, 0x02C, _, _, 1, kSetupMachineControl, 61, 21),
    PARAM(315, 0), PARAM(315, 0), PARAM(315, 0), PARAM(315, 0), PARAM(315, 1), PARAM(315, 1),
    PARAM(315, 1), PARAM(315, 1), PARAM(315, 2), PARAM(315, 2), PARAM(315, 2), PARAM(315, 2),
    PARAM(315, 3), PARAM(315, 3), PARAM(315, 3), PARAM(315, 3), PARAM(315, 4), PARAM(315, 4),
    PARAM(315, 4), PARAM(315, 4), PARAM(315, 5), PARAM(315, 5), PARAM(315, 5), PARAM(315, 5),
    PARAM(315, 6), PARAM(315, 6), PARAM(315, 6), PARAM(315, 6), PARAM(315, 7), PARAM(315, 7),
    PARAM(315, 7), PARAM(315, 7), PARAM(315, 8), PARAM(315, 8), PARAM(315, 8), PARAM(315, 8),
    PARAM(315, 9), PARAM(315, 9), PARAM(315, 9), PARAM(315, 9), PARAM(315, 10), PARAM(315, 10),
    PARAM(315, 10), PARAM(315, 10), PARAM(315, 11), PARAM(315, 12), PARAM(315, 13), PARAM(316, 14),
    PARAM(316, 14), PARAM(316, 14), PARAM(316, 14), PARAM(316, 14), PARAM(316, 14), PARAM(316, 14),
    PARAM(316, 14), PARAM(316, 15), PARAM(316, 16), PARAM(316, 17), PARAM(315, 18), PARAM(315, 19),
    PARAM(315, 20),
    // 141 kAutomixCopyBank
    ELEMENT(0x3, 0x008, _, _, 0, kAutomixCopyBank, 33, 33),
    PARAM(317, 0), PARAM(318, 1), PARAM(318, 2), PARAM(318, 3), PARAM(318, 4), PARAM(318, 5),
    PARAM(318, 6), PARAM(318, 7), PARAM(318, 8), PARAM(318, 9), PARAM(318, 10), PARAM(318, 11),
    PARAM(318, 12), PARAM(318, 13), PARAM(318, 14), PARAM(318, 15), PARAM(318, 16), PARAM(318, 17),
    PARAM(318, 18), PARAM(318, 19), PARAM(318, 20), PARAM(318, 21), PARAM(318, 22), PARAM(318, 23),
    PARAM(318, 24), PARAM(318, 25), PARAM(318, 26), PARAM(318, 27), PARAM(318, 28), PARAM(318, 29),
    PARAM(318, 30), PARAM(318, 31), PARAM(318, 32),
    // 142 kAutomixEditBank
    ELEMENT(0x3, 0x008, _, _, 0, kAutomixEditBank, 41, 17),
    PARAM(319, 0), PARAM(319, 1), PARAM(319, 1), PARAM(319, 1), PARAM(319, 1), PARAM(319, 2),
    PARAM(319, 2), PARAM(319, 2), PARAM(319, 2), PARAM(319, 3), PARAM(319, 3), PARAM(319, 3),
    PARAM(319, 3), PARAM(319, 4), PARAM(319, 4), PARAM(319, 4), PARAM(319, 4), PARAM(319, 5),
    PARAM(319, 5), PARAM(319, 5), PARAM(319, 5), PARAM(319, 6), PARAM(319, 6), PARAM(319, 6),
    PARAM(319, 6), PARAM(319, 7), PARAM(319, 7), PARAM(319, 7), PARAM(319, 7), PARAM(319, 8),
    PARAM(319, 8), PARAM(319, 8), PARAM(319, 8), PARAM(320, 9), PARAM(320, 10), PARAM(320, 11),
    PARAM(320, 12), PARAM(320, 13), PARAM(320, 14), PARAM(320, 15), PARAM(320, 16),
    // 143 kSetupArmingGroup
    ELEMENT(0x3, 0x03C, _, _, 1, kSetupArmingGroup, 24, 1),
    PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0),
    PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0),
    PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0),
    PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0), PARAM(321, 0),
    // 144 kSetupMachineConfig
    ELEMENT(0x3, 0x938, _, _, 1, kSetupMachineConfig, 8, 8),
    PARAM(322, 0), PARAM(323, 1), PARAM(323, 2), PARAM(324, 3), PARAM(324, 4), PARAM(325, 5),
    PARAM(326, 6), PARAM(324, 7),
    // 145 kSetupTrackConfig
    ELEMENT(0x3, 0x13C, _, _, 24, kSetupTrackConfig, 2, 2),
    PARAM(327, 0), PARAM(327, 1),
    // 146 kSetupMasterConfig
    ELEMENT(0x3, 0x12C, _, _, 24, kSetupMasterConfig, 2, 2),
    PARAM(328, 0), PARAM(328, 1),
    // 147 kSetupPluginUDTPort
    ELEMENT(0x3, 0x82C, _, _, 1, kSetupPluginUDTPort, 6, 6),
    PARAM(329, 0), PARAM(330, 1), PARAM(331, 2), PARAM(332, 3), PARAM(332, 4), PARAM(333, 5),
    // 148 kSetupPluginUDFTitle
    ELEMENT(0x3, 0x028, _, _, 0, kSetupPluginUDFTitle, 16, 1),
    PARAM(334, 0), PARAM(334, 0), PARAM(334, 0), PARAM(334, 0), PARAM(334, 0), PARAM(334, 0),
    PARAM(334, 0), PARAM(334, 0), PARAM(334, 0), PARAM(334, 0), PARAM(334, 0), PARAM(334, 0),
    PARAM(334, 0), PARAM(334, 0), PARAM(334, 0), PARAM(334, 0),
    // 149 kSetupPluginUDFKnob
    ELEMENT(0x3, 0x028, _, _, 0, kSetupPluginUDFKnob, 35, 5),
    PARAM(335, 0), PARAM(335, 0), PARAM(335, 0), PARAM(335, 0), PARAM(335, 0), PARAM(335, 0),
    PARAM(335, 0), PARAM(335, 0), PARAM(335, 0), PARAM(335, 0), PARAM(335, 0), PARAM(335, 0),
    PARAM(335, 0), PARAM(335, 0), PARAM(335, 0), PARAM(335, 0), PARAM(336, 1), PARAM(336, 2),
    PARAM(337, 3), PARAM(337, 3), PARAM(337, 3), PARAM(337, 3), PARAM(337, 3), PARAM(337, 3),
    PARAM(337, 3), PARAM(337, 3), PARAM(337, 3), PARAM(337, 3), PARAM(337, 3), PARAM(337, 3),
    PARAM(337, 3), PARAM(337, 3), PARAM(337, 3), PARAM(337, 3), PARAM(338, 4),
    // 150 kSetupRemote
    ELEMENT(0x3, 0x83E, _, _, 1, kSetupRemote, 9, 9),
    PARAM(339, 0), PARAM(340, 1), PARAM(341, 2), PARAM(341, 3), PARAM(341, 4), PARAM(341, 5),
    PARAM(341, 6), PARAM(340, 7), PARAM(342, 8),
    // 151 kSetupRemoteUDFBank
    ELEMENT(0x3, 0x028, _, _, 4, kSetupRemoteUDFBank, 17, 2),
    PARAM(343, 0), PARAM(343, 0), PARAM(343, 0), PARAM(343, 0), PARAM(343, 0), PARAM(343, 0),
    PARAM(343, 0), PARAM(343, 0), PARAM(343, 0), PARAM(343, 0), PARAM(343, 0), PARAM(343, 0),
    PARAM(343, 0), PARAM(343, 0), PARAM(343, 0), PARAM(343, 0), PARAM(344, 1),
    // 152 kSetupRemoteUDFBCName
    ELEMENT(0x3, 0x028, _, _, 64, kSetupRemoteUDFBCName, 20, 2),
    PARAM(345, 0), PARAM(345, 0), PARAM(345, 0), PARAM(345, 0), PARAM(345, 1), PARAM(345, 1),
    PARAM(345, 1), PARAM(345, 1), PARAM(345, 1), PARAM(345, 1), PARAM(345, 1), PARAM(345, 1),
    PARAM(345, 1), PARAM(345, 1), PARAM(345, 1), PARAM(345, 1), PARAM(345, 1), PARAM(345, 1),
    PARAM(345, 1), PARAM(345, 1),
    // 153 kSetupRemoteUDFBDForm
    ELEMENT(0x3, 0x028, _, _, 64, kSetupRemoteUDFBDForm, 48, 3),
    PARAM(346, 0), PARAM(346, 0), PARAM(346, 0), PARAM(346, 0), PARAM(346, 0), PARAM(346, 0),
    PARAM(346, 0), PARAM(346, 0), PARAM(346, 0), PARAM(346, 0), PARAM(346, 0), PARAM(346, 0),
    PARAM(346, 0), PARAM(346, 0), PARAM(346, 0), PARAM(346, 0), PARAM(346, 1), PARAM(346, 1),
    PARAM(346, 1), PARAM(346, 1), PARAM(346, 1), PARAM(346, 1), PARAM(346, 1), PARAM(346, 1),
    PARAM(346, 1), PARAM(346, 1), PARAM(346, 1), PARAM(346, 1), PARAM(346, 1), PARAM(346, 1),
    PARAM(346, 1), PARAM(346, 1), PARAM(346, 2), PARAM(346, 2), PARAM(346, 2), PARAM(346, 2),
    PARAM(346, 2), PARAM(346, 2), PARAM(346, 2), PARAM(346, 2), PARAM(346, 2), PARAM(346, 2),
    PARAM(346, 2), PARAM(346, 2), PARAM(346, 2), PARAM(346, 2), PARAM(346, 2), PARAM(346, 2),
    // 154 kSetupRemoteFreeChAss
    ELEMENT(0x3, 0x029, _, _, 1, kSetupRemoteFreeChAss, 24, 1),
    PARAM(347, 0), PARAM(347, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0),
    PARAM(348, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0),
    PARAM(348, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0),
    PARAM(348, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0), PARAM(348, 0),
    // 155 kSetupPortNameAD
    ELEMENT(0x3, 0x028, _, _, 16, kSetupPortNameAD, 20, 2),
    PARAM(349, 0), PARAM(349, 0), PARAM(349, 0), PARAM(349, 0), PARAM(349, 1), PARAM(349, 1),
    PARAM(349, 1), PARAM(349, 1), PARAM(349, 1), PARAM(349, 1), PARAM(349, 1), PARAM(349, 1),
    PARAM(349, 1), PARAM(349, 1), PARAM(349, 1), PARAM(349, 1), PARAM(349, 1), PARAM(349, 1),
    PARAM(349, 1), PARAM(349, 1),
    // 156 kSetupPortNameSlotIn
    ELEMENT(0x3, 0x028, _, _, 16, kSetupPortNameSlotIn, 20, 2),
    PARAM(350, 0), PARAM(350, 0), PARAM(350, 0), PARAM(350, 0), PARAM(350, 1), PARAM(350, 1),
    PARAM(350, 1), PARAM(350, 1), PARAM(350, 1), PARAM(350, 1), PARAM(350, 1), PARAM(350, 1),
    PARAM(350, 1), PARAM(350, 1), PARAM(350, 1), PARAM(350, 1), PARAM(350, 1), PARAM(350, 1),
    PARAM(350, 1), PARAM(350, 1),
    // 157 kSetupPortNameD2TrIn
    ELEMENT(0x3, 0x028, _, _, 2, kSetupPortNameD2TrIn, 20, 2),
    PARAM(351, 0), PARAM(351, 0), PARAM(351, 0), PARAM(351, 0), PARAM(351, 1), PARAM(351, 1),
    PARAM(351, 1), PARAM(351, 1), PARAM(351, 1), PARAM(351, 1), PARAM(351, 1), PARAM(351, 1),
    PARAM(351, 1), PARAM(351, 1), PARAM(351, 1), PARAM(351, 1), PARAM(351, 1), PARAM(351, 1),
    PARAM(351, 1), PARAM(351, 1),
    // 158 kSetupPortNameA2Tr
    ELEMENT(0x3, 0x028, _, _, 0, kSetupPortNameA2Tr, 20, 2),
    PARAM(352, 0), PARAM(352, 0), PARAM(352, 0), PARAM(352, 0), PARAM(352, 1), PARAM(352, 1),
    PARAM(352, 1), PARAM(352, 1), PARAM(352, 1), PARAM(352, 1), PARAM(352, 1), PARAM(352, 1),
    PARAM(352, 1), PARAM(352, 1), PARAM(352, 1), PARAM(352, 1), PARAM(352, 1), PARAM(352, 1),
    PARAM(352, 1), PARAM(352, 1),
    // 159 kSetupPortNameSlotOut
    ELEMENT(0x3, 0x028, _, _, 16, kSetupPortNameSlotOut, 20, 2),
    PARAM(353, 0), PARAM(353, 0), PARAM(353, 0), PARAM(353, 0), PARAM(353, 1), PARAM(353, 1),
    PARAM(353, 1), PARAM(353, 1), PARAM(353, 1), PARAM(353, 1), PARAM(353, 1), PARAM(353, 1),
    PARAM(353, 1), PARAM(353, 1), PARAM(353, 1), PARAM(353, 1), PARAM(353, 1), PARAM(353, 1),
    PARAM(353, 1), PARAM(353, 1),
    // 160 kSetupPortNameOmniOut
    ELEMENT(0x3, 0x028, _, _, 4, kSetupPortNameOmniOut, 20, 2),
    PARAM(354, 0), PARAM(354, 0), PARAM(354, 0), PARAM(354, 0), PARAM(354, 1), PARAM(354, 1),
    PARAM(354, 1), PARAM(354, 1), PARAM(354, 1), PARAM(354, 1), PARAM(354, 1), PARAM(354, 1),
    PARAM(354, 1), PARAM(354, 1), PARAM(354, 1), PARAM(354, 1), PARAM(354, 1), PARAM(354, 1),
    PARAM(354, 1), PARAM(354, 1),
    // 161 kSetupPortNameD2TrOut
    ELEMENT(0x3, 0x028, _, _, 2, kSetupPortNameD2TrOut, 20, 2),
    PARAM(355, 0), PARAM(355, 0), PARAM(355, 0), PARAM(355, 0), PARAM(355, 1), PARAM(355, 1),
    PARAM(355, 1), PARAM(355, 1), PARAM(355, 1), PARAM(355, 1), PARAM(355, 1), PARAM(355, 1),
    PARAM(355, 1), PARAM(355, 1), PARAM(355, 1), PARAM(355, 1), PARAM(355, 1), PARAM(355, 1),
    PARAM(355, 1), PARAM(355, 1),
    // 162 kSetupDIOParam
    ELEMENT(0x3, 0x23D, _, _, 1, kSetupDIOParam, 70, 18),
    PARAM(356, 0), PARAM(357, 1), PARAM(357, 1), PARAM(357, 1), PARAM(357, 2), PARAM(357, 2),
    PARAM(357, 2), PARAM(357, 3), PARAM(357, 3), PARAM(357, 3), PARAM(358, 4), PARAM(358, 4),
    PARAM(358, 4), PARAM(358, 4), PARAM(358, 4), PARAM(358, 4), PARAM(358, 5), PARAM(358, 5),
    PARAM(358, 5), PARAM(358, 5), PARAM(358, 5), PARAM(358, 5), PARAM(357, 6), PARAM(357, 6),
    PARAM(357, 6), PARAM(357, 6), PARAM(357, 7), PARAM(357, 7), PARAM(357, 7), PARAM(357, 7),
    PARAM(357, 8), PARAM(357, 8), PARAM(357, 8), PARAM(357, 8), PARAM(357, 9), PARAM(357, 9),
    PARAM(357, 9), PARAM(357, 9), PARAM(357, 10), PARAM(357, 10), PARAM(357, 10), PARAM(357, 10),
    PARAM(357, 11), PARAM(357, 11), PARAM(357, 11), PARAM(357, 11), PARAM(359, 12), PARAM(359, 12),
    PARAM(359, 12), PARAM(359, 12), PARAM(359, 13), PARAM(359, 13), PARAM(359, 13), PARAM(359, 13),
    PARAM(359, 14), PARAM(359, 14), PARAM(359, 14), PARAM(359, 14), PARAM(359, 15), PARAM(359, 15),
    PARAM(359, 15), PARAM(359, 15), PARAM(359, 16), PARAM(359, 16), PARAM(359, 16), PARAM(359, 16),
    PARAM(359, 17), PARAM(359, 17), PARAM(359, 17), PARAM(359, 17),
    // 163 kSetupDIODitherSlot
    ELEMENT(0x3, 0x02D, _, _, 2, kSetupDIODitherSlot, 8, 1),
    PARAM(360, 0), PARAM(360, 0), PARAM(360, 0), PARAM(360, 0), PARAM(360, 0), PARAM(360, 0),
    PARAM(360, 0), PARAM(360, 0),
    // 164 kSetupDIODitherD2Tr
    ELEMENT(0x3, 0x02D, _, _, 1, kSetupDIODitherD2Tr, 3, 1),
    PARAM(361, 0), PARAM(361, 0), PARAM(361, 0),
    // 165 kSetupDIOCascade
    ELEMENT(0x3, 0x06D, _, _, 1, kSetupDIOCascade, 47, 11),
    PARAM(362, 0), PARAM(362, 0), PARAM(362, 0), PARAM(362, 0), PARAM(362, 0), PARAM(362, 0),
    PARAM(362, 0), PARAM(362, 0), PARAM(362, 1), PARAM(362, 1), PARAM(362, 1), PARAM(362, 1),
    PARAM(362, 1), PARAM(362, 1), PARAM(362, 1), PARAM(362, 1), PARAM(362, 1), PARAM(362, 1),
    PARAM(362, 1), PARAM(362, 1), PARAM(362, 2), PARAM(362, 3), PARAM(363, 4), PARAM(363, 4),
    PARAM(363, 4), PARAM(363, 4), PARAM(363, 4), PARAM(363, 4), PARAM(363, 4), PARAM(363, 4),
    PARAM(363, 5), PARAM(363, 5), PARAM(363, 5), PARAM(363, 5), PARAM(363, 5), PARAM(363, 5),
    PARAM(363, 5), PARAM(363, 5), PARAM(363, 5), PARAM(363, 5), PARAM(363, 5), PARAM(363, 5),
    PARAM(363, 6), PARAM(363, 7), PARAM(362, 8), PARAM(362, 9), PARAM(362, 10),
    // 166 kSetupDIOTASCAM
    ELEMENT(0x3, 0x02D, _, _, 1, kSetupDIOTASCAM, 1, 1),
    PARAM(364, 0),
    // 167 kSoloSafeInput
    ELEMENT(0x3, 0x02C, _, _, 40, kSoloSafeInput, 1, 1),
    PARAM(365, 0),
    // 168 kSoloSafeBus
    ELEMENT(0x3, 0x02C, _, _, 8, kSoloSafeBus, 1, 1),
    PARAM(366, 0),
    // 169 kSoloSafeAUX
    ELEMENT(0x3, 0x02C, _, _, 8, kSoloSafeAUX, 1, 1),
    PARAM(367, 0),
    // 170 kSoloSafeMatrix
    ELEMENT(0x3, 0x02C, _, _, 0, kSoloSafeMatrix, 1, 1),
    PARAM(368, 0),
    // 171 kSoloSafeStereo
    ELEMENT(0x3, 0x02C, _, _, 1, kSoloSafeStereo, 1, 1),
    PARAM(369, 0),
    // 172 kSetupSolo
    ELEMENT(0x3, 0x07D, _, _, 1, kSetupSolo, 10, 10),
    PARAM(370, 0), PARAM(371, 1), PARAM(371, 2), PARAM(372, 3), PARAM(373, 4), PARAM(371, 5),
    PARAM(371, 6), PARAM(371, 7), PARAM(374, 8), PARAM(371, 9),
    // 173 kSetupSoloChOn
    ELEMENT(0x3, 0x03D, _, _, 40, kSetupSoloChOn, 3, 3),
    PARAM(375, 0), PARAM(375, 1), PARAM(375, 2),
    // 174 kSetupSoloMasterOn
    ELEMENT(0x3, 0x03D, _, _, 16, kSetupSoloMasterOn, 3, 3),
    PARAM(376, 0), PARAM(376, 1), PARAM(376, 2),
    // 175 kSetupSurrMonitor
    ELEMENT(0x3, 0x03D, _, _, 0, kSetupSurrMonitor, 50, 49),
    PARAM(377, 0), PARAM(378, 1), PARAM(378, 2), PARAM(378, 3), PARAM(378, 4), PARAM(378, 5),
    PARAM(378, 6), PARAM(378, 7), PARAM(378, 8), PARAM(378, 9), PARAM(378, 10), PARAM(378, 11),
    PARAM(378, 12), PARAM(377, 13), PARAM(379, 14), PARAM(377, 15), PARAM(377, 16), PARAM(377, 17),
    PARAM(378, 18), PARAM(377, 19), PARAM(379, 20), PARAM(379, 21), PARAM(379, 22), PARAM(379, 23),
    PARAM(379, 24), PARAM(377, 24), PARAM(379, 25), PARAM(379, 26), PARAM(379, 27), PARAM(377, 28),
    PARAM(378, 29), PARAM(378, 30), PARAM(378, 31), PARAM(378, 32), PARAM(378, 33), PARAM(378, 34),
    PARAM(378, 35), PARAM(378, 36), PARAM(378, 37), PARAM(378, 38), PARAM(378, 39), PARAM(378, 40),
    PARAM(378, 41), PARAM(378, 42), PARAM(378, 43), PARAM(378, 44), PARAM(377, 45), PARAM(377, 46),
    PARAM(378, 47), PARAM(379, 48),
    // 176 kSetupSurrMoniAssign
    ELEMENT(0x3, 0x03D, _, _, 0, kSetupSurrMoniAssign, 2, 2),
    PARAM(380, 0), PARAM(380, 1),
    // 177 kSetupSurrMoniBus
    ELEMENT(0x3, 0x03D, _, _, 0, kSetupSurrMoniBus, 6, 6),
    PARAM(381, 0), PARAM(382, 1), PARAM(383, 2), PARAM(383, 3), PARAM(383, 4), PARAM(383, 5),
    // 178 kSetupSurrMonitorPatch
    ELEMENT(0x3, 0x02D, _, _, 0, kSetupSurrMonitorPatch, 33, 33),
    PARAM(384, 0), PARAM(384, 1), PARAM(384, 2), PARAM(384, 3), PARAM(384, 4), PARAM(384, 5),
    PARAM(384, 6), PARAM(384, 7), PARAM(385, 8), PARAM(384, 9), PARAM(384, 10), PARAM(384, 11),
    PARAM(384, 12), PARAM(384, 13), PARAM(384, 14), PARAM(384, 15), PARAM(384, 16), PARAM(384, 17),
    PARAM(384, 18), PARAM(384, 19), PARAM(384, 20), PARAM(384, 21), PARAM(384, 22), PARAM(384, 23),
    PARAM(384, 24), PARAM(384, 25), PARAM(384, 26), PARAM(384, 27), PARAM(384, 28), PARAM(384, 29),
    PARAM(384, 30), PARAM(384, 31), PARAM(384, 32),
    // 179 kMuteSafeInput
    ELEMENT(0x3, 0x02C, _, _, 40, kMuteSafeInput, 1, 1),
    PARAM(386, 0),
    // 180 kMuteSafeBus
    ELEMENT(0x3, 0x02C, _, _, 8, kMuteSafeBus, 1, 1),
    PARAM(387, 0),
    // 181 kMuteSafeAUX
    ELEMENT(0x3, 0x02C, _, _, 8, kMuteSafeAUX, 1, 1),
    PARAM(388, 0),
    // 182 kMuteSafeMatrix
    ELEMENT(0x3, 0x02C, _, _, 0, kMuteSafeMatrix, 1, 1),
    PARAM(389, 0),
    // 183 kMuteSafeStereo
    ELEMENT(0x3, 0x02C, _, _, 1, kMuteSafeStereo, 1, 1),
    PARAM(390, 0),
    // 184 kSetupAutomixSetup
    ELEMENT(0x3, 0x07A, E, _, 0, kSetupAutomixSetup, 27, 22),
    PARAM(391, 0), PARAM(392, 1), PARAM(393, 2), PARAM(394, 3), PARAM(394, 4), PARAM(392, 5),
    PARAM(392, 6), PARAM(391, 7), PARAM(392, 8), PARAM(392, 9), PARAM(392, 10), PARAM(392, 11),
    PARAM(392, 12), PARAM(392, 13), PARAM(392, 14), PARAM(392, 15), PARAM(392, 16), PARAM(392, 17),
    PARAM(392, 18), PARAM(391, 19), PARAM(391, 20), PARAM(391, 20), PARAM(391, 20), PARAM(391, 20),
    PARAM(391, 20), PARAM(391, 20), PARAM(391, 21),
    // 185 kAutomixEditInput
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditInput, 1, 1),
    PARAM(395, 0),
    // 186 kAutomixEditBus
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditBus, 1, 1),
    PARAM(396, 0),
    // 187 kAutomixEditAUX
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditAUX, 1, 1),
    PARAM(397, 0),
    // 188 kAutomixEditMatrix
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditMatrix, 1, 1),
    PARAM(398, 0),
    // 189 kAutomixEditStereo
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditStereo, 1, 1),
    PARAM(399, 0),
    // 190 kAutomixEditEffect
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditEffect, 1, 1),
    PARAM(400, 0),
    // 191 kAutomixEditPlugIn
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditPlugIn, 1, 1),
    PARAM(401, 0),
    // 192 kAutomixEditRemote
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditRemote, 1, 1),
    PARAM(402, 0),
    // 193 kAutomixEditParameter
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditParameter, 56, 21),
    PARAM(403, 0), PARAM(403, 1), PARAM(403, 2), PARAM(403, 3), PARAM(403, 4), PARAM(403, 5),
    PARAM(403, 6), PARAM(403, 7), PARAM(403, 7), PARAM(403, 7), PARAM(403, 7), PARAM(403, 7),
    PARAM(403, 7), PARAM(403, 7), PARAM(403, 7), PARAM(403, 7), PARAM(403, 7), PARAM(403, 7),
    PARAM(403, 7), PARAM(403, 8), PARAM(403, 8), PARAM(403, 8), PARAM(403, 8), PARAM(403, 8),
    PARAM(403, 8), PARAM(403, 8), PARAM(403, 8), PARAM(403, 8), PARAM(403, 8), PARAM(403, 8),
    PARAM(403, 8), PARAM(403, 9), PARAM(403, 9), PARAM(403, 9), PARAM(403, 9), PARAM(403, 10),
    PARAM(403, 10), PARAM(403, 10), PARAM(403, 10), PARAM(403, 11), PARAM(403, 12), PARAM(403, 13),
    PARAM(403, 14), PARAM(403, 15), PARAM(403, 16), PARAM(403, 17), PARAM(403, 18), PARAM(403, 19),
    PARAM(403, 20), PARAM(403, 20), PARAM(403, 20), PARAM(403, 20), PARAM(403, 20), PARAM(403, 20),
    PARAM(403, 20), PARAM(403, 20),
    // 194 kAutomixEdit
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEdit, 14, 12),
    PARAM(404, 0), PARAM(404, 1), PARAM(405, 2), PARAM(406, 3), PARAM(406, 4), PARAM(405, 5),
    PARAM(405, 6), PARAM(407, 7), PARAM(404, 8), PARAM(405, 9), PARAM(407, 9), PARAM(405, 9),
    PARAM(405, 9), PARAM(405, 9),
    // 195 kAutomixSafeInput
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixSafeInput, 1, 1),
    PARAM(408, 0),
    // 196 kAutomixSafeBus
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixSafeBus, 1, 1),
    PARAM(409, 0),
    // 197 kAutomixSafeAUX
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixSafeAUX, 1, 1),
    PARAM(410, 0),
    // 198 kAutomixSafeMatrix
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixSafeMatrix, 1, 1),
    PARAM(411, 0),
    // 199 kAutomixSafeStereo
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixSafeStereo, 1, 1),
    PARAM(412, 0),
    // 200 kAutomixSafeEffect
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixSafeEffect, 1, 1),
    PARAM(413, 0),
    // 201 kAutomixSafePlugIn
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixSafePlugIn, 1, 1),
    PARAM(414, 0),
    // 202 kAutomixSafeRemote
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixSafeRemote, 1, 1),
    PARAM(415, 0),
    // 203 kSetupNameAutoCopy
    ELEMENT(0x3, 0x038, _, _, 1, kSetupNameAutoCopy, 4, 4),
    PARAM(416, 0), PARAM(416, 0), PARAM(416, 0), PARAM(416, 0),
    // 204 kSetupToHostSerial
    ELEMENT(0x3, 0x028, _, _, 1, kSetupToHostSerial, 1, 1),
    PARAM(417, 0),
    // 205 kSetupMIDIRx
    ELEMENT(0x3, 0x828, _, _, 1, kSetupMIDIRx, 3, 3),
    PARAM(418, 0), PARAM(419, 1), PARAM(420, 2),
    // 206 kSetupMIDITx
    ELEMENT(0x3, 0x828, _, _, 1, kSetupMIDITx, 3, 3),
    PARAM(421, 0), PARAM(422, 1), PARAM(423, 2),
    // 207 kSetupMIDIThruPort
    ELEMENT(0x3, 0x828, _, _, 2, kSetupMIDIThruPort, 2, 2),
    PARAM(424, 0), PARAM(424, 1),
    // 208 kSetupProToolsPort
    ELEMENT(0x3, 0x828, _, _, 1, kSetupProToolsPort, 2, 2),
    PARAM(425, 0), PARAM(426, 1),
    // 209 kSetupQuorvelPort
    ELEMENT(0x3, 0x828, _, _, 1, kSetupQuorvelPort, 3, 3),
    PARAM(427, 0), PARAM(427, 1), PARAM(427, 2),
    // 210 kSetupTimeReference
    ELEMENT(0x3, 0x86A, E, _, 1, kSetupTimeReference, 5, 5),
    PARAM(428, 0), PARAM(429, 1), PARAM(429, 0), PARAM(429, 1), PARAM(430, 4),
    // 211 kSetupTimeSignature
    ELEMENT(0x3, 0x028, E, _, 56, kSetupTimeSignature, 2, 2),
    PARAM(431, 0), PARAM(432, 1),
    // 212 kSetupMIDITxEnable
    ELEMENT(0x3, 0x828, _, _, 1, kSetupMIDITxEnable, 7, 7),
    PARAM(433, 0), PARAM(433, 1), PARAM(433, 2), PARAM(433, 3), PARAM(433, 4), PARAM(433, 5),
    PARAM(434, 6),
    // 213 kSetupMIDIRxEnable
    ELEMENT(0x3, 0x828, _, _, 1, kSetupMIDIRxEnable, 6, 6),
    PARAM(435, 0), PARAM(435, 1), PARAM(435, 2), PARAM(435, 3), PARAM(435, 4), PARAM(435, 5),
    // 214 kSetupMIDIOmniEnable
    ELEMENT(0x3, 0x828, _, _, 1, kSetupMIDIOmniEnable, 6, 6),
    PARAM(436, 0), PARAM(436, 1), PARAM(436, 2), PARAM(436, 3), PARAM(436, 4), PARAM(436, 5),
    // 215 kSetupMIDIEchoEnable
    ELEMENT(0x3, 0x828, _, _, 1, kSetupMIDIEchoEnable, 6, 6),
    PARAM(437, 0), PARAM(437, 1), PARAM(437, 2), PARAM(437, 3), PARAM(437, 4), PARAM(437, 5),
    // 216 kSetupMIDIControl
    ELEMENT(0x3, 0x828, _, _, 1, kSetupMIDIControl, 1, 1),
    PARAM(438, 0),
    // 217 kSetupPGMChangeTable
    ELEMENT(0x3, 0x828, _, _, 128, kSetupPGMChangeTable, 1, 1),
    PARAM(439, 0),
    // 218 kSetupCntrlChangeTable
    ELEMENT(0x3, 0x828, _, _, 114, kSetupCntrlChangeTable, 48, 16),
    PARAM(440, 0), PARAM(440, 0), PARAM(440, 0), PARAM(440, 1), PARAM(440, 1), PARAM(440, 1),
    PARAM(440, 2), PARAM(440, 2), PARAM(440, 2), PARAM(440, 3), PARAM(440, 3), PARAM(440, 3),
    PARAM(440, 4), PARAM(440, 4), PARAM(440, 4), PARAM(440, 5), PARAM(440, 5), PARAM(440, 5),
    PARAM(440, 6), PARAM(440, 6), PARAM(440, 6), PARAM(440, 7), PARAM(440, 7), PARAM(440, 7),
    PARAM(440, 8), PARAM(440, 8), PARAM(440, 8), PARAM(440, 9), PARAM(440, 9), PARAM(440, 9),
    PARAM(440, 10), PARAM(440, 10), PARAM(440, 10), PARAM(440, 11), PARAM(440, 11), PARAM(440, 11),
    PARAM(440, 12), PARAM(440, 12), PARAM(440, 12), PARAM(440, 13), PARAM(440, 13), PARAM(440, 13),
    PARAM(440, 14), PARAM(440, 14), PARAM(440, 14), PARAM(440, 15), PARAM(440, 15), PARAM(440, 15),
    // 219 kSetupSurrBusAssign
    ELEMENT(0x3, 0x02D, _, _, 8, kSetupSurrBusAssign, 3, 3),
    PARAM(441, 0), PARAM(442, 1), PARAM(443, 2),
    // 220 kSetupGPIInFunc
    ELEMENT(0x3, 0x06C, _, _, 0, kSetupGPIInFunc, 2, 2),
    PARAM(444, 0), PARAM(445, 1),
    // 221 kSetupMIDISetup
    ELEMENT(0x3, 0x02C, _, _, 1, kSetupMIDISetup, 1, 1),
    PARAM(446, 0),
    // 222 kUserAssignableLayer
    ELEMENT(0x3, 0x03E, _, _, 4, kUserAssignableLayer, 16, 1),
    PARAM(447, 0), PARAM(447, 0), PARAM(447, 0), PARAM(447, 0), PARAM(447, 0), PARAM(447, 0),
    PARAM(447, 0), PARAM(447, 0), PARAM(447, 0), PARAM(447, 0), PARAM(447, 0), PARAM(447, 0),
    PARAM(447, 0), PARAM(447, 0), PARAM(447, 0), PARAM(447, 0),
    // 223 kSetupUserAssignLayer
    ELEMENT(0x3, 0x03E, _, _, 1, kSetupUserAssignLayer, 1, 1),
    PARAM(448, 0),
    // 224 kSetupMIDICasLink
    ELEMENT(0x3, 0x028, _, _, 1, kSetupMIDICasLink, 2, 2),
    PARAM(449, 0), PARAM(449, 1),
    // 225 kSetupSurrLRtoSTOut
    ELEMENT(0x3, 0x03D, _, _, 1, kSetupSurrLRtoSTOut, 1, 1),
    PARAM(450, 0),
    // 226 kOutPortAttLevel
    ELEMENT(0x3, 0x02D, _, _, 34, kOutPortAttLevel, 1, 1),
    PARAM(451, 0),
    // 227 kGlobalRecallSafeIn
    ELEMENT(0x3, 0x02C, _, _, 40, kGlobalRecallSafeIn, 1, 1),
    PARAM(452, 0),
    // 228 kGlobalRecallSafeBus
    ELEMENT(0x3, 0x02C, _, _, 8, kGlobalRecallSafeBus, 1, 1),
    PARAM(453, 0),
    // 229 kGlobalRecallSafeAUX
    ELEMENT(0x3, 0x02C, _, _, 8, kGlobalRecallSafeAUX, 1, 1),
    PARAM(454, 0),
    // 230 kGlobalRecallSafeMatrix
    ELEMENT(0x3, 0x02C, _, _, 0, kGlobalRecallSafeMatrix, 1, 1),
    PARAM(455, 0),
    // 231 kGlobalRecallSafeStereo
    ELEMENT(0x3, 0x02C, _, _, 1, kGlobalRecallSafeStereo, 1, 1),
    PARAM(456, 0),
    // 232 kGlobalRecallSafeEffect
    ELEMENT(0x3, 0x02C, _, _, 1, kGlobalRecallSafeEffect, 1, 1),
    PARAM(457, 0),
    // 233 kGlobalRecallSafeGEQ
    ELEMENT(0x3, 0x02C, _, _, 0, kGlobalRecallSafeGEQ, 1, 1),
    PARAM(458, 0),
    // 234 kGlobalRecallSafeEnable
    ELEMENT(0x3, 0x02C, _, _, 1, kGlobalRecallSafeEnable, 3, 2),
    PARAM(459, 0), PARAM(460, 1), PARAM(461, 1),
    // 235 kGlobalInputFadeTime
    ELEMENT(0x3, 0x03D, _, _, 40, kGlobalInputFadeTime, 1, 1),
    PARAM(462, 0),
    // 236 kGlobalBusFadeTime
    ELEMENT(0x3, 0x03D, _, _, 8, kGlobalBusFadeTime, 1, 1),
    PARAM(463, 0),
    // 237 kGlobalAUXFadeTime
    ELEMENT(0x3, 0x03D, _, _, 8, kGlobalAUXFadeTime, 1, 1),
    PARAM(464, 0),
    // 238 kGlobalMatrixFadeTime
    ELEMENT(0x3, 0x03D, _, _, 0, kGlobalMatrixFadeTime, 1, 1),
    PARAM(465, 0),
    // 239 kGlobalStereoFadeTime
    ELEMENT(0x3, 0x03D, _, _, 2, kGlobalStereoFadeTime, 1, 1),
    PARAM(466, 0),
    // 240 kGlobalInGroupFadeTime
    ELEMENT(0x3, 0x03D, _, _, 8, kGlobalInGroupFadeTime, 1, 1),
    PARAM(467, 0),
    // 241 kGlobalOutGroupFadeTime
    ELEMENT(0x3, 0x03D, _, _, 4, kGlobalOutGroupFadeTime, 1, 1),
    PARAM(468, 0),
    // 242 kAutomixEditInputGroup
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditInputGroup, 1, 1),
    PARAM(469, 0),
    // 243 kAutomixEditOutputGroup
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixEditOutputGroup, 1, 1),
    PARAM(470, 0),
    // 244 kAutomixSafeInputGroup
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixSafeInputGroup, 1, 1),
    PARAM(471, 0),
    // 245 kAutomixSafeOutputGroup
    ELEMENT(0x3, 0x028, _, _, 0, kAutomixSafeOutputGroup, 1, 1),
    PARAM(472, 0),
    // 246 kSetupGroupSoloChOn
    ELEMENT(0x3, 0x03C, _, _, 8, kSetupGroupSoloChOn, 1, 1),
    PARAM(473, 0),
    // 247 kSetupGroupSoloMasterOn
    ELEMENT(0x3, 0x03C, _, _, 4, kSetupGroupSoloMasterOn, 2, 2),
    PARAM(474, 0), PARAM(474, 1),
    // 248 kGlobalRecallSafeRemote
    ELEMENT(0x3, 0x02C, _, _, 1, kGlobalRecallSafeRemote, 1, 1),
    PARAM(475, 0),
    // 249 kGlobalRecallSafePlugIn
    ELEMENT(0x3, 0x02C, _, _, 1, kGlobalRecallSafePlugIn, 1, 1),
    PARAM(476, 0),
    // 250 kGlobalRecallSafeOstral
    ELEMENT(0x3, 0x02C, _, _, 0, kGlobalRecallSafeOstral, 1, 1),
    PARAM(477, 0),
    // 251 kGlobalRecallSafeInMasterFader
    ELEMENT(0x3, 0x02C, _, _, 1, kGlobalRecallSafeInMasterFader, 1, 1),
    PARAM(478, 0),
    // 252 kGlobalRecallSafeInMasterMute
    ELEMENT(0x3, 0x02C, _, _, 1, kGlobalRecallSafeInMasterMute, 1, 1),
    PARAM(479, 0),
    // 253 kGlobalRecallSafeOutMasterFader
    ELEMENT(0x3, 0x02C, _, _, 1, kGlobalRecallSafeOutMasterFader, 1, 1),
    PARAM(480, 0),
    // 254 kGlobalRecallSafeOutMasterMute
    ELEMENT(0x3, 0x02C, _, _, 1, kGlobalRecallSafeOutMasterMute, 1, 1),
    PARAM(481, 0),
    // 255 kEsamSetup
    ELEMENT(0x3, 0x83D, _, _, 0, kEsamSetup, 4, 4),
    PARAM(482, 0), PARAM(483, 1), PARAM(484, 2), PARAM(483, 3),
    // 256 kEsamMachine
    ELEMENT(0x3, 0x83D, _, _, 0, kEsamMachine, 1, 1),
    PARAM(485, 0),
    // 257 kSetupCheckSum
    ELEMENT(0x3, 0x020, _, _, 1, kSetupCheckSum, 1, 1),
    PARAM(486, 0),
    // 258 kBackupLCD
    ELEMENT(0x4, 0x058, _, _, 1, kBackupLCD, 6, 6),
    PARAM(487, 0), PARAM(488, 1), PARAM(488, 2), PARAM(488, 3), PARAM(488, 4), PARAM(488, 5),
    // 259 kBackupLCDPage
    ELEMENT(0x4, 0x058, _, _, 32, kBackupLCDPage, 1, 1),
    PARAM(489, 0),
    // 260 kBackupLCDCursorPos
    ELEMENT(0x4, 0x018, _, _, 512, kBackupLCDCursorPos, 1, 1),
    PARAM(490, 0),
    // 261 kBackupGEQCursorPos
    ELEMENT(0x4, 0x008, _, _, 0, kBackupGEQCursorPos, 1, 1),
    PARAM(491, 0),
    // 262 kBackupEffectCursorPos
    ELEMENT(0x4, 0x008, _, _, 4, kBackupEffectCursorPos, 1, 1),
    PARAM(492, 0),
    // 263 kBackupPluginCursorPos
    ELEMENT(0x4, 0x008, _, _, 1, kBackupPluginCursorPos, 1, 1),
    PARAM(493, 0),
    // 264 kBackupLCDHistory
    ELEMENT(0x4, 0x008, _, _, 8, kBackupLCDHistory, 2, 2),
    PARAM(494, 0), PARAM(495, 1),
    // 265 kBackupSurrLCDPage
    ELEMENT(0x4, 0x008, _, _, 1, kBackupSurrLCDPage, 1, 1),
    PARAM(496, 0),
    // 266 kBackupKeySelect
    ELEMENT(0x4, 0x07A, E, _, 1, kBackupKeySelect, 44, 11),
    PARAM(497, 0), PARAM(498, 0), PARAM(497, 0), PARAM(497, 0), PARAM(497, 1), PARAM(497, 1),
    PARAM(497, 1), PARAM(497, 1), PARAM(498, 2), PARAM(498, 2), PARAM(498, 2), PARAM(498, 2),
    PARAM(498, 2), PARAM(497, 2), PARAM(498, 2), PARAM(498, 2), PARAM(498, 2), PARAM(498, 2),
    PARAM(498, 2), PARAM(498, 3), PARAM(498, 3), PARAM(498, 3), PARAM(498, 3), PARAM(499, 4),
    PARAM(500, 4), PARAM(497, 4), PARAM(497, 4), PARAM(497, 4), PARAM(497, 4), PARAM(498, 5),
    PARAM(498, 5), PARAM(498, 5), PARAM(498, 5), PARAM(498, 5), PARAM(498, 6), PARAM(497, 6),
    PARAM(498, 7), PARAM(497, 8), PARAM(498, 8), PARAM(498, 8), PARAM(498, 8), PARAM(498, 8),
    PARAM(497, 9), PARAM(497, 10),
    // 267 kBackupMemoryScene
    ELEMENT(0x4, 0x07C, E, _, 1, kBackupMemoryScene, 6, 6),
    PARAM(501, 0), PARAM(501, 1), PARAM(502, 2), PARAM(502, 3), PARAM(503, 4), PARAM(503, 5),
    // 268 kBackupMemoryInPatch
    ELEMENT(0x4, 0x018, _, _, 1, kBackupMemoryInPatch, 6, 6),
    PARAM(504, 0), PARAM(504, 1), PARAM(505, 2), PARAM(505, 3), PARAM(504, 4), PARAM(504, 5),
    // 269 kBackupMemoryOutPatch
    ELEMENT(0x4, 0x018, _, _, 1, kBackupMemoryOutPatch, 6, 6),
    PARAM(506, 0), PARAM(506, 1), PARAM(507, 2), PARAM(507, 3), PARAM(506, 4), PARAM(506, 5),
    // 270 kBackupMemoryChLibrary
    ELEMENT(0x4, 0x018, E, _, 1, kBackupMemoryChLibrary, 6, 6),
    PARAM(508, 0), PARAM(508, 1), PARAM(509, 2), PARAM(509, 3), PARAM(508, 4), PARAM(508, 5),
    // 271 kBackupMemoryEQLibrary
    ELEMENT(0x4, 0x018, E, _, 1, kBackupMemoryEQLibrary, 6, 6),
    PARAM(510, 0), PARAM(510, 1), PARAM(511, 2), PARAM(511, 3), PARAM(510, 4), PARAM(510, 5),
    // 272 kBackupMemoryGtLibrary
    ELEMENT(0x4, 0x018, E, _, 1, kBackupMemoryGtLibrary, 6, 6),
    PARAM(512, 0), PARAM(512, 1), PARAM(513, 2), PARAM(513, 3), PARAM(512, 4), PARAM(512, 5),
    // 273 kBackupMemoryCoLibrary
    ELEMENT(0x4, 0x018, E, _, 1, kBackupMemoryCoLibrary, 6, 6),
    PARAM(514, 0), PARAM(514, 1), PARAM(515, 2), PARAM(515, 3), PARAM(514, 4), PARAM(514, 5),
    // 274 kBackupMemoryEfLibrary
    ELEMENT(0x4, 0x018, E, _, 4, kBackupMemoryEfLibrary, 6, 6),
    PARAM(516, 0), PARAM(516, 1), PARAM(517, 2), PARAM(517, 3), PARAM(516, 4), PARAM(516, 5),
    // 275 kBackupMemoryGEQLibrary
    ELEMENT(0x4, 0x018, E, _, 1, kBackupMemoryGEQLibrary, 6, 6),
    PARAM(518, 0), PARAM(518, 1), PARAM(519, 2), PARAM(519, 3), PARAM(518, 4), PARAM(518, 5),
    // 276 kBackupMemoryB2SLibrary
    ELEMENT(0x4, 0x018, _, _, 1, kBackupMemoryB2SLibrary, 6, 6),
    PARAM(520, 0), PARAM(520, 1), PARAM(521, 2), PARAM(521, 3), PARAM(520, 4), PARAM(520, 5),
    // 277 kBackupMemoryMonLibrary
    ELEMENT(0x4, 0x018, _, _, 1, kBackupMemoryMonLibrary, 6, 6),
    PARAM(522, 0), PARAM(522, 1), PARAM(523, 2), PARAM(523, 3), PARAM(522, 4), PARAM(522, 5),
    // 278 kBackupMonitor
    ELEMENT(0x4, 0x03D, _, _, 1, kBackupMonitor, 27, 17),
    PARAM(524, 0), PARAM(525, 0), PARAM(525, 0), PARAM(525, 0), PARAM(526, 1), PARAM(526, 1),
    PARAM(526, 2), PARAM(526, 2), PARAM(527, 3), PARAM(525, 4), PARAM(525, 5), PARAM(525, 6),
    PARAM(525, 7), PARAM(525, 8), PARAM(528, 8), PARAM(525, 9), PARAM(526, 10), PARAM(525, 11),
    PARAM(525, 11), PARAM(529, 12), PARAM(525, 13), PARAM(528, 14), PARAM(525, 15), PARAM(525, 15),
    PARAM(525, 16), PARAM(525, 16), PARAM(525, 16),
    // 279 kBackupOscAsignAUX
    ELEMENT(0x4, 0x03D, _, _, 8, kBackupOscAsignAUX, 1, 1),
    PARAM(530, 0),
    // 280 kBackupOscAsignMatrix
    ELEMENT(0x4, 0x03D, _, _, 0, kBackupOscAsignMatrix, 1, 1),
    PARAM(531, 0),
    // 281 kBackupOscAsignBus
    ELEMENT(0x4, 0x03D, _, _, 8, kBackupOscAsignBus, 1, 1),
    PARAM(532, 0),
    // 282 kBackupOscAsignStereo
    ELEMENT(0x4, 0x03D, _, _, 2, kBackupOscAsignStereo, 1, 1),
    PARAM(533, 0),
    // 283 kBackupOscSetting
    ELEMENT(0x4, 0x03D, _, _, 1, kBackupOscSetting, 3, 3),
    PARAM(534, 0), PARAM(535, 1), PARAM(536, 2),
    // 284 kBackupAutomix
    ELEMENT(0x4, 0x048, _, _, 0, kBackupAutomix, 2, 2),
    PARAM(537, 0), PARAM(537, 1),
    // 285 kBackupCascade
    ELEMENT(0x4, 0x049, _, _, 1, kBackupCascade, 3, 3),
    PARAM(538, 0), PARAM(538, 1), PARAM(538, 2),
    // 286 kBackupFadCalibFlag
    ELEMENT(0x4, 0x000, _, _, 1, kBackupFadCalibFlag, 1, 1),
    PARAM(539, 0),
    // 287 kBackupFadCalibFdRank
    ELEMENT(0x4, 0x000, _, _, 16, kBackupFadCalibFdRank, 1, 1),
    PARAM(540, 0),
    // 288 kBackupDIOSlot
    ELEMENT(0x4, 0x208, _, _, 2, kBackupDIOSlot, 68, 12),
    PARAM(541, 0), PARAM(541, 1), PARAM(541, 2), PARAM(541, 3), PARAM(541, 3), PARAM(541, 3),
    PARAM(541, 3), PARAM(541, 3), PARAM(541, 3), PARAM(541, 3), PARAM(541, 3), PARAM(541, 4),
    PARAM(541, 4), PARAM(541, 4), PARAM(541, 4), PARAM(541, 4), PARAM(541, 4), PARAM(541, 4),
    PARAM(541, 4), PARAM(542, 5), PARAM(542, 5), PARAM(542, 5), PARAM(542, 5), PARAM(542, 5),
    PARAM(542, 5), PARAM(542, 5), PARAM(542, 5), PARAM(541, 6), PARAM(541, 6), PARAM(541, 6),
    PARAM(541, 6), PARAM(541, 6), PARAM(541, 6), PARAM(541, 6), PARAM(541, 6), PARAM(542, 7),
    PARAM(542, 7), PARAM(542, 7), PARAM(542, 7), PARAM(542, 7), PARAM(542, 7), PARAM(542, 7),
    PARAM(542, 7), PARAM(542, 8), PARAM(542, 8), PARAM(542, 8), PARAM(542, 8), PARAM(542, 8),
    PARAM(542, 8), PARAM(542, 8), PARAM(542, 8), PARAM(542, 9), PARAM(542, 9), PARAM(542, 9),
    PARAM(542, 9), PARAM(542, 9), PARAM(542, 9), PARAM(542, 9), PARAM(542, 9), PARAM(542, 10),
    PARAM(542, 10), PARAM(542, 10), PARAM(542, 10), PARAM(542, 10), PARAM(542, 10), PARAM(542, 10),
    PARAM(542, 10), PARAM(542, 11),
    // 289 kBackupIntClock
    ELEMENT(0x4, 0x008, _, _, 4, kBackupIntClock, 1, 1),
    PARAM(543, 0),
    // 290 kBackupWCIn
    ELEMENT(0x4, 0x008, _, _, 1, kBackupWCIn, 1, 1),
    PARAM(544, 0),
    // 291 kBackupCascadeIn
    ELEMENT(0x4, 0x008, _, _, 1, kBackupCascadeIn, 1, 1),
    PARAM(545, 0),
    // 292 kBackupD2TrIn
    ELEMENT(0x4, 0x018, _, _, 1, kBackupD2TrIn, 9, 9),
    PARAM(546, 0), PARAM(547, 1), PARAM(547, 2), PARAM(547, 3), PARAM(547, 4), PARAM(547, 5),
    PARAM(548, 6), PARAM(548, 7), PARAM(548, 8),
    // 293 kBackupCurrentFs
    ELEMENT(0x4, 0x238, _, _, 1, kBackupCurrentFs, 2, 2),
    PARAM(549, 0), PARAM(550, 1),
    // 294 kBackupBLUKCategory
    ELEMENT(0x4, 0x008, _, _, 1, kBackupBLUKCategory, 20, 5),
    PARAM(551, 0), PARAM(552, 1), PARAM(551, 2), PARAM(551, 3), PARAM(551, 3), PARAM(551, 3),
    PARAM(551, 3), PARAM(551, 3), PARAM(551, 3), PARAM(552, 3), PARAM(551, 3), PARAM(552, 3),
    PARAM(552, 3), PARAM(552, 3), PARAM(551, 4), PARAM(551, 4), PARAM(551, 4), PARAM(551, 4),
    PARAM(551, 4), PARAM(551, 4),
    // 295 kBackupTrackArm
    ELEMENT(0x4, 0x118, _, _, 2, kBackupTrackArm, 32, 1),
    PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0),
    PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0),
    PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0),
    PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0),
    PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0), PARAM(553, 0),
    PARAM(553, 0), PARAM(553, 0),
    // 296 kBackupMachine
    ELEMENT(0x4, 0x118, _, _, 4, kBackupMachine, 29, 10),
    PARAM(554, 0), PARAM(554, 0), PARAM(554, 0), PARAM(554, 0), PARAM(554, 0), PARAM(554, 0),
    PARAM(554, 0), PARAM(554, 0), PARAM(554, 0), PARAM(554, 0), PARAM(554, 0), PARAM(554, 0),
    PARAM(554, 0), PARAM(554, 0), PARAM(554, 0), PARAM(554, 0), PARAM(554, 1), PARAM(554, 1),
    PARAM(554, 1), PARAM(554, 1), PARAM(554, 1), PARAM(554, 2), PARAM(554, 3), PARAM(554, 4),
    PARAM(554, 5), PARAM(554, 6), PARAM(554, 7), PARAM(554, 8), PARAM(554, 9),
    // 297 kBackupTrackMaster
    ELEMENT(0x4, 0x118, _, _, 1, kBackupTrackMaster, 1, 1),
    PARAM(555, 0),
    // 298 kBackupLocateMaster
    ELEMENT(0x4, 0x118, _, _, 1, kBackupLocateMaster, 1, 1),
    PARAM(556, 0),
    // 299 kHuiChannel
    ELEMENT(0xA, 0x018, _, _, 24, kHuiChannel, 16, 12),
    PARAM(557, 0), PARAM(557, 1), PARAM(557, 2), PARAM(557, 3), PARAM(558, 4), PARAM(557, 5),
    PARAM(557, 6), PARAM(557, 7), PARAM(559, 8), PARAM(560, 9), PARAM(560, 9), PARAM(560, 9),
    PARAM(560, 9), PARAM(559, 10), PARAM(559, 11), PARAM(559, 11),
    // 300 kHuiPanel
    ELEMENT(0xA, 0x018, _, _, 1, kHuiPanel, 140, 140),
    PARAM(561, 0), PARAM(561, 1), PARAM(561, 2), PARAM(561, 3), PARAM(561, 4), PARAM(561, 5),
    PARAM(561, 6), PARAM(561, 7), PARAM(561, 8), PARAM(561, 9), PARAM(561, 10), PARAM(561, 11),
    PARAM(561, 12), PARAM(561, 13), PARAM(561, 14), PARAM(561, 15), PARAM(561, 16), PARAM(561, 17),
    PARAM(561, 18), PARAM(561, 19), PARAM(561, 20), PARAM(561, 21), PARAM(561, 22), PARAM(561, 23),
    PARAM(561, 24), PARAM(561, 25), PARAM(561, 26), PARAM(561, 27), PARAM(561, 28), PARAM(561, 29),
    PARAM(561, 30), PARAM(561, 31), PARAM(561, 32), PARAM(561, 33), PARAM(561, 34), PARAM(562, 35),
    PARAM(561, 36), PARAM(561, 37), PARAM(561, 38), PARAM(561, 39), PARAM(561, 40), PARAM(561, 41),
    PARAM(561, 42), PARAM(561, 43), PARAM(561, 44), PARAM(561, 45), PARAM(561, 46), PARAM(561, 47),
    PARAM(561, 48), PARAM(561, 49), PARAM(561, 50), PARAM(561, 51), PARAM(561, 52), PARAM(561, 53),
    PARAM(561, 54), PARAM(561, 55), PARAM(561, 56), PARAM(561, 57), PARAM(561, 58), PARAM(561, 59),
    PARAM(561, 60), PARAM(561, 61), PARAM(561, 62), PARAM(561, 63), PARAM(561, 64), PARAM(561, 65),
    PARAM(561, 66), PARAM(561, 67), PARAM(561, 68), PARAM(561, 69), PARAM(561, 70), PARAM(561, 71),
    PARAM(561, 72), PARAM(561, 73), PARAM(561, 74), PARAM(561, 75), PARAM(561, 76), PARAM(561, 77),
    PARAM(561, 78), PARAM(561, 79), PARAM(561, 80), PARAM(561, 81), PARAM(561, 82), PARAM(561, 83),
    PARAM(561, 84), PARAM(561, 85), PARAM(561, 86), PARAM(561, 87), PARAM(561, 88), PARAM(561, 89),
    PARAM(561, 90), PARAM(561, 91), PARAM(561, 92), PARAM(561, 93), PARAM(561, 94), PARAM(561, 95),
    PARAM(561, 96), PARAM(561, 97), PARAM(561, 98), PARAM(561, 99), PARAM(561, 100),
    PARAM(561, 101), PARAM(561, 102), PARAM(561, 103), PARAM(561, 104), PARAM(561, 105),
    PARAM(561, 106), PARAM(561, 107), PARAM(561, 108), PARAM(561, 109), PARAM(561, 110),
    PARAM(561, 111), PARAM(561, 112), PARAM(561, 113), PARAM(561, 114), PARAM(561, 115),
    PARAM(561, 116), PARAM(561, 117), PARAM(562, 118), PARAM(562, 119), PARAM(561, 120),
    PARAM(561, 121), PARAM(561, 122), PARAM(561, 123), PARAM(561, 124), PARAM(561, 125),
    PARAM(561, 126), PARAM(561, 127), PARAM(561, 128), PARAM(561, 129), PARAM(561, 130),
    PARAM(561, 131), PARAM(561, 132), PARAM(561, 133), PARAM(561, 134), PARAM(561, 135),
    PARAM(561, 136), PARAM(561, 137), PARAM(561, 138), PARAM(561, 139),
    // 301 kHuiDisplay
    ELEMENT(0xA, 0x018, _, _, 1, kHuiDisplay, 114, 5),
    PARAM(563, 0), PARAM(563, 0), PARAM(563, 0), PARAM(563, 0), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1), PARAM(563, 1),
    PARAM(564, 2), PARAM(564, 2), PARAM(564, 2), PARAM(564, 2), PARAM(565, 3), PARAM(565, 3),
    PARAM(565, 3), PARAM(565, 3), PARAM(565, 3), PARAM(565, 3), PARAM(565, 3), PARAM(565, 3),
    PARAM(563, 4), PARAM(563, 4), PARAM(563, 4), PARAM(563, 4), PARAM(563, 4), PARAM(563, 4),
    PARAM(563, 4), PARAM(563, 4), PARAM(563, 4), PARAM(563, 4), PARAM(563, 4), PARAM(563, 4),
    PARAM(563, 4), PARAM(563, 4), PARAM(563, 4), PARAM(563, 4), PARAM(563, 4), PARAM(563, 4),
    // 302 kBackupEffect
    ELEMENT(0x4, 0x039, _, _, 4, kBackupEffect, 47, 13),
    PARAM(566, 0), PARAM(566, 1), PARAM(566, 2), PARAM(566, 2), PARAM(567, 3), PARAM(566, 4),
    PARAM(568, 5), PARAM(566, 6), PARAM(566, 6), PARAM(566, 6), PARAM(566, 7), PARAM(569, 8),
    PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8),
    PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8),
    PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8),
    PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8),
    PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8), PARAM(569, 8),
    PARAM(569, 8), PARAM(569, 9), PARAM(568, 10), PARAM(568, 11), PARAM(568, 12),
    // 303 kBackupEffectKnobLine
    ELEMENT(0x4, 0x019, E, _, 4, kBackupEffectKnobLine, 2, 2),
    PARAM(570, 0), PARAM(570, 1),
    // 304 kBackupJoyStick
    ELEMENT(0x4, 0x018, _, _, 1, kBackupJoyStick, 2, 2),
    PARAM(571, 0), PARAM(571, 1),
    // 305 kBackupSolo
    ELEMENT(0x4, 0x071, _, _, 1, kBackupSolo, 5, 5),
    PARAM(572, 0), PARAM(572, 1), PARAM(573, 2), PARAM(574, 3), PARAM(574, 4),
    // 306 kBackupInPatchTitle
    ELEMENT(0x4, 0x008, _, _, 1, kBackupInPatchTitle, 16, 1),
    PARAM(575, 0), PARAM(575, 0), PARAM(575, 0), PARAM(575, 0), PARAM(575, 0), PARAM(575, 0),
    PARAM(575, 0), PARAM(575, 0), PARAM(575, 0), PARAM(575, 0), PARAM(575, 0), PARAM(575, 0),
    PARAM(575, 0), PARAM(575, 0), PARAM(575, 0), PARAM(575, 0),
    // 307 kBackupOutPatchTitle
    ELEMENT(0x4, 0x008, _, _, 1, kBackupOutPatchTitle, 16, 1),
    PARAM(576, 0), PARAM(576, 0), PARAM(576, 0), PARAM(576, 0), PARAM(576, 0), PARAM(576, 0),
    PARAM(576, 0), PARAM(576, 0), PARAM(576, 0), PARAM(576, 0), PARAM(576, 0), PARAM(576, 0),
    PARAM(576, 0), PARAM(576, 0), PARAM(576, 0), PARAM(576, 0),
    // 308 kBackupChLibraryTitle
    ELEMENT(0x4, 0x008, _, _, 1, kBackupChLibraryTitle, 16, 1),
    PARAM(577, 0), PARAM(577, 0), PARAM(577, 0), PARAM(577, 0), PARAM(577, 0), PARAM(577, 0),
    PARAM(577, 0), PARAM(577, 0), PARAM(577, 0), PARAM(577, 0), PARAM(577, 0), PARAM(577, 0),
    PARAM(577, 0), PARAM(577, 0), PARAM(577, 0), PARAM(577, 0),
    // 309 kBackupEQLibraryTitle
    ELEMENT(0x4, 0x008, _, _, 1, kBackupEQLibraryTitle, 16, 1),
    PARAM(578, 0), PARAM(578, 0), PARAM(578, 0), PARAM(578, 0), PARAM(578, 0), PARAM(578, 0),
    PARAM(578, 0), PARAM(578, 0), PARAM(578, 0), PARAM(578, 0), PARAM(578, 0), PARAM(578, 0),
    PARAM(578, 0), PARAM(578, 0), PARAM(578, 0), PARAM(578, 0),
    // 310 kBackupGtLibraryTitle
    ELEMENT(0x4, 0x008, _, _, 1, kBackupGtLibraryTitle, 16, 1),
    PARAM(579, 0), PARAM(579, 0), PARAM(579, 0), PARAM(579, 0), PARAM(579, 0), PARAM(579, 0),
    PARAM(579, 0), PARAM(579, 0), PARAM(579, 0), PARAM(579, 0), PARAM(579, 0), PARAM(579, 0),
    PARAM(579, 0), PARAM(579, 0), PARAM(579, 0), PARAM(579, 0),
    // 311 kBackupCoLibraryTitle
    ELEMENT(0x4, 0x008, _, _, 1, kBackupCoLibraryTitle, 16, 1),
    PARAM(580, 0), PARAM(580, 0), PARAM(580, 0), PARAM(580, 0), PARAM(580, 0), PARAM(580, 0),
    PARAM(580, 0), PARAM(580, 0), PARAM(580, 0), PARAM(580, 0), PARAM(580, 0), PARAM(580, 0),
    PARAM(580, 0), PARAM(580, 0), PARAM(580, 0), PARAM(580, 0),
    // 312 kBackupEfLibraryTitle
    ELEMENT(0x4, 0x008, _, _, 1, kBackupEfLibraryTitle, 16, 1),
    PARAM(581, 0), PARAM(581, 0), PARAM(581, 0), PARAM(581, 0), PARAM(581, 0), PARAM(581, 0),
    PARAM(581, 0), PARAM(581, 0), PARAM(581, 0), PARAM(581, 0), PARAM(581, 0), PARAM(581, 0),
    PARAM(581, 0), PARAM(581, 0), PARAM(581, 0), PARAM(581, 0),
    // 313 kBackupGEQLibraryTitle
    ELEMENT(0x4, 0x008, _, _, 1, kBackupGEQLibraryTitle, 16, 1),
    PARAM(582, 0), PARAM(582, 0), PARAM(582, 0), PARAM(582, 0), PARAM(582, 0), PARAM(582, 0),
    PARAM(582, 0), PARAM(582, 0), PARAM(582, 0), PARAM(582, 0), PARAM(582, 0), PARAM(582, 0),
    PARAM(582, 0), PARAM(582, 0), PARAM(582, 0), PARAM(582, 0),
    // 314 kBackupB2SLibraryTitle
    ELEMENT(0x4, 0x008, _, _, 1, kBackupB2SLibraryTitle, 16, 1),
    PARAM(583, 0), PARAM(583, 0), PARAM(583, 0), PARAM(583, 0), PARAM(583, 0), PARAM(583, 0),
    PARAM(583, 0), PARAM(583, 0), PARAM(583, 0), PARAM(583, 0), PARAM(583, 0), PARAM(583, 0),
    PARAM(583, 0), PARAM(583, 0), PARAM(583, 0), PARAM(583, 0),
    // 315 kBackupMonLibraryTitle
    ELEMENT(0x4, 0x008, _, _, 1, kBackupMonLibraryTitle, 16, 1),
    PARAM(584, 0), PARAM(584, 0), PARAM(584, 0), PARAM(584, 0), PARAM(584, 0), PARAM(584, 0),
    PARAM(584, 0), PARAM(584, 0), PARAM(584, 0), PARAM(584, 0), PARAM(584, 0), PARAM(584, 0),
    PARAM(584, 0), PARAM(584, 0), PARAM(584, 0), PARAM(584, 0),
    // 316 kBackupPanelPrefs
    ELEMENT(0x4, 0x018, _, _, 1, kBackupPanelPrefs, 2, 2),
    PARAM(585, 0), PARAM(585, 0),
    // 317 kAutomixScene
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixScene, 1, 1),
    PARAM(586, 0),
    // 318 kAutomixInPatchLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixInPatchLib, 1, 1),
    PARAM(587, 0),
    // 319 kAutomixOutPatchLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixOutPatchLib, 1, 1),
    PARAM(588, 0),
    // 320 kAutomixInputLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixInputLib, 4, 4),
    PARAM(589, 0), PARAM(589, 1), PARAM(589, 2), PARAM(589, 3),
    // 321 kAutomixBusLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixBusLib, 4, 4),
    PARAM(590, 0), PARAM(590, 1), PARAM(590, 2), PARAM(590, 3),
    // 322 kAutomixAUXLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixAUXLib, 4, 4),
    PARAM(591, 0), PARAM(591, 1), PARAM(591, 2), PARAM(591, 3),
    // 323 kAutomixMatrixLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixMatrixLib, 4, 4),
    PARAM(592, 0), PARAM(592, 1), PARAM(592, 2), PARAM(592, 3),
    // 324 kAutomixStereoLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixStereoLib, 4, 4),
    PARAM(593, 0), PARAM(593, 1), PARAM(593, 2), PARAM(593, 3),
    // 325 kAutomixEffectLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixEffectLib, 1, 1),
    PARAM(594, 0),
    // 326 kAutomixGEQLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixGEQLib, 1, 1),
    PARAM(595, 0),
    // 327 kAutomixB2SLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixB2SLib, 1, 1),
    PARAM(596, 0),
    // 328 kAutomixMonLib
    ELEMENT(0x4, 0x002, E, _, 0, kAutomixMonLib, 1, 1),
    PARAM(597, 0),
    // 329 kOutPortTrimParam
    ELEMENT(0x4, 0x008, E, _, 1, kOutPortTrimParam, 2, 2),
    PARAM(598, 0), PARAM(599, 1),
    // 330 kOutPortTrimLevel
    ELEMENT(0x4, 0x009, E, _, 34, kOutPortTrimLevel, 1, 1),
    PARAM(600, 0),
    // 331 kBackupSurroundFast
    ELEMENT(0x4, 0x008, E, _, 1, kBackupSurroundFast, 1, 1),
    PARAM(601, 0),
    // 332 kBackupDimmBack
    ELEMENT(0x4, 0x000, _, _, 1, kBackupDimmBack, 1, 1),
    PARAM(602, 0),
    // 333 kEQBand
    ELEMENT(0x4, 0x038, _, _, 1, kEQBand, 1, 1),
    PARAM(603, 0),
    // 334 kSetupMachineDaw
    ELEMENT(0x3, 0x03C, _, _, 1, kSetupMachineDaw, 1, 1),
    PARAM(604, 0),
    // 335 kOperationLock
    ELEMENT(0x4, 0x018, _, _, 1, kOperationLock, 17, 3),
    PARAM(605, 0), PARAM(605, 0), PARAM(605, 0), PARAM(605, 0), PARAM(606, 1), PARAM(607, 2),
    PARAM(607, 2), PARAM(607, 2), PARAM(607, 2), PARAM(607, 2), PARAM(607, 2), PARAM(607, 2),
    PARAM(607, 2), PARAM(607, 2), PARAM(607, 2), PARAM(607, 2), PARAM(607, 2),
    // 336 kBackupLCDGeneral
    ELEMENT(0x4, 0x008, _, _, 1, kBackupLCDGeneral, 6, 5),
    PARAM(608, 0), PARAM(608, 0), PARAM(608, 1), PARAM(608, 2), PARAM(608, 3), PARAM(608, 4),
    // 337 kInputAutoStatus
    ELEMENT(0xA, 0x030, _, _, 40, kInputAutoStatus, 1, 1),
    PARAM(609, 0),
    // 338 kBusAutoStatus
    ELEMENT(0xA, 0x030, _, _, 8, kBusAutoStatus, 1, 1),
    PARAM(610, 0),
    // 339 kAUXAutoStatus
    ELEMENT(0xA, 0x030, _, _, 8, kAUXAutoStatus, 1, 1),
    PARAM(611, 0),
    // 340 kMatrixAutoStatus
    ELEMENT(0xA, 0x030, _, _, 0, kMatrixAutoStatus, 1, 1),
    PARAM(612, 0),
    // 341 kStereoAutoStatus
    ELEMENT(0xA, 0x030, _, _, 2, kStereoAutoStatus, 1, 1),
    PARAM(613, 0),
    // 342 kRemoteAutoStatus
    ELEMENT(0xA, 0x030, _, _, 1, kRemoteAutoStatus, 24, 1),
    PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0),
    PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0),
    PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0),
    PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0), PARAM(614, 0),
    // 343 kAutomixInfo
    ELEMENT(0xA, 0x038, _, _, 0, kAutomixInfo, 4, 2),
    PARAM(615, 0), PARAM(616, 1), PARAM(616, 1), PARAM(616, 1),
    // 344 kInGrpMasterAutoStatus
    ELEMENT(0xA, 0x030, _, _, 8, kInGrpMasterAutoStatus, 1, 1),
    PARAM(617, 0),
    // 345 kOutGrpMasterAutoStatus
    ELEMENT(0xA, 0x030, _, _, 4, kOutGrpMasterAutoStatus, 1, 1),
    PARAM(618, 0),
    // 346 (reserved)
    ELEMENT(0xA, 0x009, _, _, 68, 346, 1, 1),
    PARAM(619, 0),
    // 347 kInputChannelDSPOn
    ELEMENT(0x4, 0x039, _, _, 40, kInputChannelDSPOn, 1, 1),
    PARAM(620, 0),
    // 348 kBusChannelDSPOn
    ELEMENT(0x4, 0x039, _, _, 8, kBusChannelDSPOn, 1, 1),
    PARAM(621, 0),
    // 349 kAUXChannelDSPOn
    ELEMENT(0x4, 0x039, _, _, 8, kAUXChannelDSPOn, 1, 1),
    PARAM(622, 0),
    // 350 kMatrixChannelDSPOn
    ELEMENT(0x4, 0x039, _, _, 0, kMatrixChannelDSPOn, 1, 1),
    PARAM(623, 0),
    // 351 kStereoChannelDSPOn
    ELEMENT(0x4, 0x039, _, _, 2, kStereoChannelDSPOn, 1, 1),
    PARAM(624, 0),
    // 352 kGlobalPasteIn
    ELEMENT(0x4, 0x008, _, _, 40, kGlobalPasteIn, 1, 1),
    PARAM(625, 0),
    // 353 kGlobalPasteBus
    ELEMENT(0x4, 0x008, _, _, 8, kGlobalPasteBus, 1, 1),
    PARAM(626, 0),
    // 354 kGlobalPasteAUX
    ELEMENT(0x4, 0x008, _, _, 8, kGlobalPasteAUX, 1, 1),
    PARAM(627, 0),
    // 355 kGlobalPasteMatrix
    ELEMENT(0x4, 0x008, _, _, 0, kGlobalPasteMatrix, 1, 1),
    PARAM(628, 0),
    // 356 kGlobalPasteStereo
    ELEMENT(0x4, 0x008, _, _, 1, kGlobalPasteStereo, 1, 1),
    PARAM(629, 0),
    // 357 kGlobalPasteEffect
    ELEMENT(0x4, 0x008, _, _, 1, kGlobalPasteEffect, 1, 1),
    PARAM(630, 0),
    // 358 kGlobalPasteGEQ
    ELEMENT(0x4, 0x008, _, _, 0, kGlobalPasteGEQ, 1, 1),
    PARAM(631, 0),
    // 359 kGlobalPasteRemote
    ELEMENT(0x4, 0x008, _, _, 1, kGlobalPasteRemote, 1, 1),
    PARAM(632, 0),
    // 360 kGlobalPastePlugIn
    ELEMENT(0x4, 0x008, _, _, 1, kGlobalPastePlugIn, 1, 1),
    PARAM(633, 0),
    // 361 kGlobalPasteOstral
    ELEMENT(0x4, 0x008, _, _, 0, kGlobalPasteOstral, 1, 1),
    PARAM(634, 0),
    // 362 kGlobalPasteInMasterFader
    ELEMENT(0x4, 0x008, _, _, 1, kGlobalPasteInMasterFader, 1, 1),
    PARAM(635, 0),
    // 363 kGlobalPasteInMasterMute
    ELEMENT(0x4, 0x008, _, _, 1, kGlobalPasteInMasterMute, 1, 1),
    PARAM(636, 0),
    // 364 kGlobalPasteOutMasterFader
    ELEMENT(0x4, 0x008, _, _, 1, kGlobalPasteOutMasterFader, 1, 1),
    PARAM(637, 0),
    // 365 kGlobalPasteOutMasterMute
    ELEMENT(0x4, 0x008, _, _, 1, kGlobalPasteOutMasterMute, 1, 1),
    PARAM(638, 0),
    // 366 kGlobalPasteEnable
    ELEMENT(0x4, 0x008, _, _, 1, kGlobalPasteEnable, 4, 2),
    PARAM(639, 0), PARAM(640, 0), PARAM(641, 1), PARAM(641, 1),
    // 367 kEffectAdditional
    ELEMENT(0x4, 0x03D, _, _, 0, kEffectAdditional, 4, 1),
    PARAM(642, 0), PARAM(642, 0), PARAM(642, 0), PARAM(642, 0),
    // 368 kCardFiler
    ELEMENT(0xA, 0x000, _, _, 0, kCardFiler, 1, 1),
    PARAM(643, 0),
    // 369 kTouchSenseSel
    ELEMENT(0xA, 0x000, _, _, 0, kTouchSenseSel, 1, 1),
    PARAM(644, 0),
    // 370 kMeterInputRaw
    ELEMENT(0xA, 0x000, _, _, 40, kMeterInputRaw, 6, 4),
    PARAM(645, 0), PARAM(645, 1), PARAM(645, 2), PARAM(645, 2), PARAM(645, 3), PARAM(645, 3),
    // 371 kMeterInput12P
    ELEMENT(0xA, 0x000, _, _, 40, kMeterInput12P, 6, 4),
    PARAM(646, 0), PARAM(646, 1), PARAM(646, 2), PARAM(646, 2), PARAM(646, 3), PARAM(646, 3),
    // 372 kMeterInput12H
    ELEMENT(0xA, 0x000, _, _, 40, kMeterInput12H, 4, 4),
    PARAM(647, 0), PARAM(647, 1), PARAM(647, 2), PARAM(647, 3),
    // 373 kMeterBusRaw
    ELEMENT(0xA, 0x000, _, _, 8, kMeterBusRaw, 4, 3),
    PARAM(648, 0), PARAM(648, 1), PARAM(648, 2), PARAM(648, 2),
    // 374 kMeterBus12P
    ELEMENT(0xA, 0x000, _, _, 8, kMeterBus12P, 4, 3),
    PARAM(649, 0), PARAM(649, 1), PARAM(649, 2), PARAM(649, 2),
    // 375 kMeterBus12H
    ELEMENT(0xA, 0x000, _, _, 8, kMeterBus12H, 3, 3),
    PARAM(650, 0), PARAM(650, 1), PARAM(650, 2),
    // 376 kMeterAUXRaw
    ELEMENT(0xA, 0x000, _, _, 8, kMeterAUXRaw, 4, 3),
    PARAM(651, 0), PARAM(651, 1), PARAM(651, 2), PARAM(651, 2),
    // 377 kMeterAUX12P
    ELEMENT(0xA, 0x000, _, _, 8, kMeterAUX12P, 4, 3),
    PARAM(652, 0), PARAM(652, 1), PARAM(652, 2), PARAM(652, 2),
    // 378 kMeterAUX12H
    ELEMENT(0xA, 0x000, _, _, 8, kMeterAUX12H, 3, 3),
    PARAM(653, 0), PARAM(653, 1), PARAM(653, 2),
    // 379 kMeterMatrixRaw
    ELEMENT(0xA, 0x000, _, _, 0, kMeterMatrixRaw, 4, 3),
    PARAM(654, 0), PARAM(654, 1), PARAM(654, 2), PARAM(654, 2),
    // 380 kMeterMatrix12P
    ELEMENT(0xA, 0x000, _, _, 0, kMeterMatrix12P, 4, 3),
    PARAM(655, 0), PARAM(655, 1), PARAM(655, 2), PARAM(655, 2),
    // 381 kMeterMatrix12H
    ELEMENT(0xA, 0x000, _, _, 0, kMeterMatrix12H, 3, 3),
    PARAM(656, 0), PARAM(656, 1), PARAM(656, 2),
    // 382 kMeterStereoRaw
    ELEMENT(0xA, 0x000, _, _, 2, kMeterStereoRaw, 4, 3),
    PARAM(657, 0), PARAM(657, 1), PARAM(657, 2), PARAM(657, 2),
    // 383 kMeterStereo12P
    ELEMENT(0xA, 0x000, _, _, 2, kMeterStereo12P, 4, 3),
    PARAM(658, 0), PARAM(658, 1), PARAM(658, 2), PARAM(658, 2),
    // 384 kMeterStereo12H
    ELEMENT(0xA, 0x000, _, _, 2, kMeterStereo12H, 3, 3),
    PARAM(659, 0), PARAM(659, 1), PARAM(659, 2),
    // 385 kMeterStereo32P
    ELEMENT(0xA, 0x000, _, _, 2, kMeterStereo32P, 4, 3),
    PARAM(660, 0), PARAM(660, 1), PARAM(660, 2), PARAM(660, 2),
    // 386 kMeterStereo32H
    ELEMENT(0xA, 0x000, _, _, 2, kMeterStereo32H, 3, 3),
    PARAM(661, 0), PARAM(661, 1), PARAM(661, 2),
    // 387 kMeterEffectRaw
    ELEMENT(0xA, 0x000, _, _, 4, kMeterEffectRaw, 32, 4),
    PARAM(662, 0), PARAM(662, 0), PARAM(662, 0), PARAM(662, 0), PARAM(662, 0), PARAM(662, 0),
    PARAM(662, 0), PARAM(662, 0), PARAM(662, 1), PARAM(662, 1), PARAM(662, 1), PARAM(662, 1),
    PARAM(662, 1), PARAM(662, 1), PARAM(662, 1), PARAM(662, 1), PARAM(662, 2), PARAM(662, 2),
    PARAM(662, 2), PARAM(662, 2), PARAM(662, 2), PARAM(662, 2), PARAM(662, 2), PARAM(662, 2),
    PARAM(662, 3), PARAM(662, 3), PARAM(662, 3), PARAM(662, 3), PARAM(662, 3), PARAM(662, 3),
    PARAM(662, 3), PARAM(662, 3),
    // 388 kMeterEffect12P
    ELEMENT(0xA, 0x000, _, _, 4, kMeterEffect12P, 32, 4),
    PARAM(663, 0), PARAM(663, 0), PARAM(663, 0), PARAM(663, 0), PARAM(663, 0), PARAM(663, 0),
    PARAM(663, 0), PARAM(663, 0), PARAM(663, 1), PARAM(663, 1), PARAM(663, 1), PARAM(663, 1),
    PARAM(663, 1), PARAM(663, 1), PARAM(663, 1), PARAM(663, 1), PARAM(663, 2), PARAM(663, 2),
    PARAM(663, 2), PARAM(663, 2), PARAM(663, 2), PARAM(663, 2), PARAM(663, 2), PARAM(663, 2),
    PARAM(663, 3), PARAM(663, 3), PARAM(663, 3), PARAM(663, 3), PARAM(663, 3), PARAM(663, 3),
    PARAM(663, 3), PARAM(663, 3),
    // 389 kMeterEffect12H
    ELEMENT(0xA, 0x000, _, _, 4, kMeterEffect12H, 16, 2),
    PARAM(664, 0), PARAM(664, 0), PARAM(664, 0), PARAM(664, 0), PARAM(664, 0), PARAM(664, 0),
    PARAM(664, 0), PARAM(664, 0), PARAM(664, 1), PARAM(664, 1), PARAM(664, 1), PARAM(664, 1),
    PARAM(664, 1), PARAM(664, 1), PARAM(664, 1), PARAM(664, 1),
    // 390 kMeterGEQRaw
    ELEMENT(0xA, 0x000, _, _, 0, kMeterGEQRaw, 2, 2),
    PARAM(665, 0), PARAM(665, 1),
    // 391 kMeterGEQ12P
    ELEMENT(0xA, 0x000, _, _, 0, kMeterGEQ12P, 2, 2),
    PARAM(666, 0), PARAM(666, 1),
    // 392 kMeterGEQ12H
    ELEMENT(0xA, 0x000, _, _, 0, kMeterGEQ12H, 2, 2),
    PARAM(667, 0), PARAM(667, 1),
    // 393 kMeterCRRaw
    ELEMENT(0xA, 0x000, _, _, 2, kMeterCRRaw, 1, 1),
    PARAM(668, 0),
    // 394 kMeterCR32P
    ELEMENT(0xA, 0x000, _, _, 2, kMeterCR32P, 1, 1),
    PARAM(669, 0),
    // 395 kMeterCR32H
    ELEMENT(0xA, 0x000, _, _, 2, kMeterCR32H, 1, 1),
    PARAM(670, 0),
    // 396 kMeterMonitorRaw
    ELEMENT(0xA, 0x000, _, _, 8, kMeterMonitorRaw, 1, 1),
    PARAM(671, 0),
    // 397 kMeterMonitor12P
    ELEMENT(0xA, 0x000, _, _, 8, kMeterMonitor12P, 1, 1),
    PARAM(672, 0),
    // 398 kMeterMonitor12H
    ELEMENT(0xA, 0x000, _, _, 8, kMeterMonitor12H, 1, 1),
    PARAM(673, 0),
    // 399 kMeterOscRaw
    ELEMENT(0xA, 0x000, _, _, 1, kMeterOscRaw, 1, 1),
    PARAM(674, 0),
    // 400 kMeterOsc12P
    ELEMENT(0xA, 0x000, _, _, 1, kMeterOsc12P, 1, 1),
    PARAM(675, 0),
    // 401 kMeterOsc12H
    ELEMENT(0xA, 0x000, _, _, 1, kMeterOsc12H, 1, 1),
    PARAM(676, 0),
    // 402 kFaderTouchSens
    ELEMENT(0xA, 0x010, _, _, 0, kFaderTouchSens, 1, 1),
    PARAM(677, 0),
    // 403 kDawOpPhase
    ELEMENT(0xA, 0x018, _, _, 0, kDawOpPhase, 1, 1),
    PARAM(678, 0),
    // 404 kDawOpInsert
    ELEMENT(0xA, 0x018, _, _, 0, kDawOpInsert, 1, 1),
    PARAM(679, 0),
    // 405 kDawOpDelay
    ELEMENT(0xA, 0x018, _, _, 0, kDawOpDelay, 4, 1),
    PARAM(680, 0), PARAM(681, 0), PARAM(681, 0), PARAM(681, 0),
    // 406 kDawOpRouting
    ELEMENT(0xA, 0x018, _, _, 0, kDawOpRouting, 35, 1),
    PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0),
    PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0),
    PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0),
    PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0),
    PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0),
    PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0), PARAM(682, 0),
    // 407 kDawOpGate
    ELEMENT(0xA, 0x018, _, _, 0, kDawOpGate, 6, 1),
    PARAM(683, 0), PARAM(684, 0), PARAM(684, 0), PARAM(684, 0), PARAM(684, 0), PARAM(684, 0),
    // 408 kDawOpComp
    ELEMENT(0xA, 0x018, _, _, 0, kDawOpComp, 6, 1),
    PARAM(685, 0), PARAM(686, 0), PARAM(686, 0), PARAM(686, 0), PARAM(686, 0), PARAM(686, 0),
    // 409 kDawOpAtt
    ELEMENT(0xA, 0x018, _, _, 0, kDawOpAtt, 1, 1),
    PARAM(687, 0),
    // 410 kDawOpAllEq
    ELEMENT(0xA, 0x018, _, _, 1, kDawOpAllEq, 1, 1),
    PARAM(688, 0),
    // 411 kDawOpEq
    ELEMENT(0xA, 0x018, _, _, 8, kDawOpEq, 16, 4),
    PARAM(689, 0), PARAM(690, 1), PARAM(691, 1), PARAM(691, 1), PARAM(691, 1), PARAM(691, 1),
    PARAM(690, 1), PARAM(691, 1), PARAM(691, 1), PARAM(691, 1), PARAM(691, 1), PARAM(690, 1),
    PARAM(691, 1), PARAM(691, 1), PARAM(691, 1), PARAM(691, 1),
    // 412 kDawOpSend
    ELEMENT(0xA, 0x018, _, _, 0, kDawOpSend, 3, 1),
    PARAM(692, 0), PARAM(692, 0), PARAM(693, 0),
    // 413 kDawOpPanSurround
    ELEMENT(0xA, 0x018, _, _, 0, kDawOpPanSurround, 7, 1),
    PARAM(694, 0), PARAM(694, 0), PARAM(694, 0), PARAM(695, 0), PARAM(695, 0), PARAM(695, 0),
    PARAM(695, 0),
    // 414 kMCSPanner
    ELEMENT(0xA, 0x010, _, _, 0, kMCSPanner, 10, 1),
    PARAM(696, 0), PARAM(696, 0), PARAM(696, 0), PARAM(696, 0), PARAM(696, 0), PARAM(696, 0),
    PARAM(696, 0), PARAM(696, 0), PARAM(696, 0), PARAM(696, 0),
    // 415 kWexlWindow
    ELEMENT(0xA, 0x030, _, _, 1, kWexlWindow, 12, 1),
    PARAM(697, 0), PARAM(697, 0), PARAM(697, 0), PARAM(697, 0), PARAM(697, 0), PARAM(697, 0),
    PARAM(697, 0), PARAM(697, 0), PARAM(697, 0), PARAM(697, 0), PARAM(698, 0), PARAM(698, 0),
};
// clang-format on

#undef ELEMENT
#undef PARAM

}  // namespace mem
