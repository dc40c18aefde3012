// Element procs of the gates, compressors and equalisers of every kind, and the EQ and dynamics
// group memberships.
//
// Members of an EQ group share every EQ setting; members of a dynamics group share their
// compressor settings. A pair shares EQ, gate and compressor; two unpaired neighbouring inputs
// can link their gates or compressors (kGateLink, kCompLink) and then share them too. The
// compressor's ratio and knee are limited by its type. An EQ write raises display hints: it marks
// the parameters whose meaning depends on the written one for the windows (bit 3) without
// changing them.
#pragma once

#include <cstdint>

#include <memory/element.h>

#include "procs/group_records.h"

namespace mem {

bool ChGateProc(CElement** elements, ElementParams* params, uint32_t flags);
bool ChCompProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusCompProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXCompProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixCompProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoCompProc(CElement** elements, ElementParams* params, uint32_t flags);
bool ChEQProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusEQProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXEQProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixEQProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoEQProc(CElement** elements, ElementParams* params, uint32_t flags);

// The common forms of the output EQs and compressors.
bool OutEQProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                     uint32_t pairElement);
bool OutCompProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                       uint32_t pairElement, uint32_t groupElement);

// Ratio and knee limits by compressor type, applied to the write in the record (which it may
// redirect) and to the channel's stored ratio or knee when the type changes.
void LimitCompParam(CElement** elements, ElementParams* params, uint32_t flags);

// All 16 EQ parameters of the source channel into the target.
void CopyEQParams(CElement** elements, uint32_t srcElement, uint32_t srcChannel,
                  uint32_t dstElement, uint32_t dstChannel, uint32_t flags);
// The compressor settings (every parameter but kCompLink) of the source into the target.
void CopyCompParams(CElement** elements, uint32_t srcElement, uint32_t srcChannel,
                    uint32_t dstElement, uint32_t dstChannel, uint32_t flags);
// The same leaving out `skippedParam` (and kCompLocComp when `skipLocation`); nothing while a
// recall runs.
void ForceCopyCompParam(CElement** elements, uint32_t srcElement, uint32_t skippedParam,
                        uint32_t srcChannel, uint32_t dstElement, uint32_t dstChannel,
                        uint32_t flags, bool skipLocation);

// An EQ (dynamics) membership written on a channel: a newcomer takes the EQ (compressor) of a
// member already in the group and leaves the other groups of the kind; the partner follows.
bool CommonEQGroupProc(CElement** elements, ElementParams* params, const GroupProcParam& record,
                       uint32_t flags);
bool CommonDynamicsGroupProc(CElement** elements, ElementParams* params,
                             const GroupProcParam& record, uint32_t flags);

}  // namespace mem
