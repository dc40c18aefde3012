/*
 * Draws an animated preview of a moving ellipse and keeps it in step with the effect parameters. A
 * notifier triggers a slot; the slot reads its parameter afresh through readParam, stores the
 * converted value in the shared motion object and, where needed, rebuilds its buffer or restarts
 * the once cycle. Separately, a single-shot timer ticks the motion, asks for a repaint and starts
 * itself again. paintEvent takes the ellipse and the degree line from the stored frame, but the
 * key points and the offset path from the live values.
 */
#include <effectcontrols/frot_preview.h>

#include "preview_motion.h"
#include "rotation_tables.h"
#include "scope_geometry.h"

#include <effectcontrols/image_control.h>

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QPainter>
#include <QPen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

using frot::kPreviewScale;

// The listed slots ignore their int argument and pass a number of their own to readParam, so a
// row's param has to equal the number used inside its slot: 26 here goes with readParam(26) in
// setIpModeOffset.
struct Followed {
  int param;
  const char* slot;
};

// In the order the notifiers are made.
const Followed kFollowed[] = {
    {26, SLOT(setIpModeOffset(int))}, {30, SLOT(setRotMode(int))},
    {12, SLOT(setRadiusKey1(int))},   {13, SLOT(setRadiusKey2(int))},
    {16, SLOT(setRratioKey1(int))},   {17, SLOT(setRratioKey2(int))},
    {20, SLOT(setOffsetXKey1(int))},  {24, SLOT(setOffsetXKey2(int))},
    {21, SLOT(setOffsetYKey1(int))},  {25, SLOT(setOffsetYKey2(int))},
    {14, SLOT(setSpRadius(int))},     {18, SLOT(setSpRRatio(int))},
    {22, SLOT(setSpOffset(int))},     {10, SLOT(setSpDegree(int))},
    {11, SLOT(setPbModeDegree(int))}, {15, SLOT(setPbModeRadius(int))},
    {19, SLOT(setPbModeRRatio(int))}, {23, SLOT(setPbModeOffset(int))},
    {5, SLOT(setRadius(int))},        {6, SLOT(setRratio(int))},
    {7, SLOT(setOffsetX(int))},       {8, SLOT(setOffsetY(int))},
    {1, SLOT(setDegree(int))},
};

int truncInt(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

CFrotPreview::CFrotPreview(QWidget* parent, const char* name)
    : QWidget(parent),
      m_motion(std::make_unique<frot::TFrotPreviewMotion>()),
      m_rateTimer(new QTimer(this)) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::ClickFocus);
  setAutoFillBackground(false);
  setNamedAddress(QStringLiteral("FEkEffect/"));
  // Single shot, because the wait can differ from one tick to the next; rateTimerSlot starts it
  // again each time.
  m_rateTimer->setSingleShot(true);
  connect(m_rateTimer, &QTimer::timeout, this, &CFrotPreview::rateTimerSlot);
  // The motion starts in once mode with an empty cycle: the chain opens with its pause.
  m_rateTimer->start(m_motion->onceMode() ? m_pauseMs : m_frameMs);
}

CFrotPreview::~CFrotPreview() = default;

const frot::PreviewFrame& CFrotPreview::currentFrame() const { return m_motion->frame(); }

// Negative times become 0. A wait already running keeps its length; the new times count from the
// next start of the timer.
void CFrotPreview::setIntervals(int frameMs, int pauseMs) {
  m_frameMs = std::max(0, frameMs);
  m_pauseMs = std::max(0, pauseMs);
}

void CFrotPreview::connectMemAPI() {
  if (!memAPIReady() || !m_memAPI) return;
  for (const Followed& f : kFollowed)
    CSimpleNotifier::Create(*m_memAPI, this,
                            QStringLiteral("FEkEffect/kEffectParam%1").arg(f.param), channel(),
                            f.slot);
}

// n counts from 1 and is added to the first parameter's id, so the ids have to be consecutive.
// Without a memory API or a channel the answer is 0, which the slots still convert: a speed then
// becomes 3 * 0 - 192 = -192 and an offset -63.
long CFrotPreview::readParam(int n) const {
  if (!m_memAPI || channel() < 0) return 0;
  return m_memAPI->getIndParam(mem::kEffect, static_cast<unsigned long>(mem::kEffectParam1 + n - 1),
                               channel(), 0);
}

// Starting a running QTimer restarts it, so a new once cycle replaces the pending tick with a full
// pause on the starting frame. If no moving quantity plays once, the timer is left alone and the
// change shows from the next tick.
void CFrotPreview::evaluateOnceMode() {
  if (!m_motion->evaluateOnceMode()) return;
  m_rateTimer->start(m_pauseMs);
  update();
}

// The rebuild has to come first: evaluateOnceMode takes a frame from the buffer, which would
// otherwise still hold the old keys.
void CFrotPreview::keyChanged() {
  m_motion->rebuildBuffer();
  evaluateOnceMode();
}

// ---- The values ---------------------------------------------------------------------------------

void CFrotPreview::setIpModeOffset(int) {
  m_motion->offsetPath = static_cast<int>(readParam(26));
  evaluateOnceMode();
}

// The mode changes the angle a phase stands for, not the phase itself, so the frame is taken again
// at once and the running cycle goes on.
void CFrotPreview::setRotMode(int) {
  m_motion->rotationMode = static_cast<int>(readParam(30));
  m_motion->rebuildBuffer();
  m_motion->updateFrame();
  update();
}

void CFrotPreview::setRadiusKey1(int) {
  m_motion->key1.radius = frot::previewRadiusFromValue(readParam(12));
  keyChanged();
}

void CFrotPreview::setRadiusKey2(int) {
  m_motion->key2.radius = frot::previewRadiusFromValue(readParam(13));
  keyChanged();
}

void CFrotPreview::setRratioKey1(int) {
  m_motion->key1.ratioRow = static_cast<int>(readParam(16));
  keyChanged();
}

void CFrotPreview::setRratioKey2(int) {
  m_motion->key2.ratioRow = static_cast<int>(readParam(17));
  keyChanged();
}

void CFrotPreview::setOffsetXKey1(int) {
  m_motion->key1.offsetX = frot::previewOffsetFromValue(readParam(20));
  keyChanged();
}

void CFrotPreview::setOffsetXKey2(int) {
  m_motion->key2.offsetX = frot::previewOffsetFromValue(readParam(24));
  keyChanged();
}

void CFrotPreview::setOffsetYKey1(int) {
  m_motion->key1.offsetY = frot::previewOffsetFromValue(readParam(21));
  keyChanged();
}

void CFrotPreview::setOffsetYKey2(int) {
  m_motion->key2.offsetY = frot::previewOffsetFromValue(readParam(25));
  keyChanged();
}

// The buffer does not depend on speed, so it stays as it is; the cycle's length does, so once mode
// is evaluated again.
void CFrotPreview::setSpRadius(int) {
  m_motion->speed[frot::kRadiusQ] = frot::previewSpeedFromValue(readParam(14));
  evaluateOnceMode();
}

void CFrotPreview::setSpRRatio(int) {
  m_motion->speed[frot::kRatioQ] = frot::previewSpeedFromValue(readParam(18));
  evaluateOnceMode();
}

void CFrotPreview::setSpOffset(int) {
  m_motion->speed[frot::kOffsetQ] = frot::previewSpeedFromValue(readParam(22));
  evaluateOnceMode();
}

void CFrotPreview::setSpDegree(int) {
  m_motion->speed[frot::kDegreeQ] = frot::previewSpeedFromValue(readParam(10));
  evaluateOnceMode();
}

void CFrotPreview::setPbModeRadius(int) {
  m_motion->playMode[frot::kRadiusQ] = static_cast<int>(readParam(15));
  evaluateOnceMode();
}

void CFrotPreview::setPbModeRRatio(int) {
  m_motion->playMode[frot::kRatioQ] = static_cast<int>(readParam(19));
  evaluateOnceMode();
}

void CFrotPreview::setPbModeOffset(int) {
  m_motion->playMode[frot::kOffsetQ] = static_cast<int>(readParam(23));
  evaluateOnceMode();
}

void CFrotPreview::setPbModeDegree(int) {
  m_motion->playMode[frot::kDegreeQ] = static_cast<int>(readParam(11));
  evaluateOnceMode();
}

// computeFrame shows this radius only while the radius speed is 0; otherwise it shows the series
// between the keys. No repaint is asked for here, so the value appears with the next tick.
void CFrotPreview::setRadius(int) {
  m_motion->radius = frot::previewRadiusFromValue(readParam(5));
  if (m_motion->speed[frot::kRadiusQ] == 0) m_motion->rebuildBuffer();
}

void CFrotPreview::setRratio(int) {
  m_motion->ratioRow = static_cast<int>(readParam(6));
  if (m_motion->speed[frot::kRatioQ] == 0) m_motion->rebuildBuffer();
}

void CFrotPreview::setOffsetX(int) {
  m_motion->offsetX = frot::previewOffsetFromValue(readParam(7));
  if (m_motion->speed[frot::kOffsetQ] == 0) m_motion->rebuildBuffer();
}

void CFrotPreview::setOffsetY(int) {
  m_motion->offsetY = frot::previewOffsetFromValue(readParam(8));
  if (m_motion->speed[frot::kOffsetQ] == 0) m_motion->rebuildBuffer();
}

void CFrotPreview::setDegree(int) { m_motion->degree = static_cast<int>(readParam(1)); }

void CFrotPreview::setDegreeStep(int step) { m_motion->setDegreeStep(step); }

// ---- Frames and painting ------------------------------------------------------------------------

void CFrotPreview::rateTimerSlot() {
  // The answer only tells which kind of wait comes next; its length comes from the members that
  // setIntervals changes.
  const int next = m_motion->tick();
  update();
  m_rateTimer->start(next == frot::kPreviewPauseMs ? m_pauseMs : m_frameMs);
}

void CFrotPreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  (void)effectcontrols::TImageControl::paintParentTiled(p, *this);
  const frot::PreviewFrame& f = m_motion->frame();
  const frot::TFrotPreviewMotion& m = *m_motion;

  // The rotation ellipse.
  const int x = GraphCenter.x() + f.offsetX;
  // f.offsetY already points down the screen and is added, while the key offsets below keep the
  // model's upward sign and are subtracted.
  const int y = GraphCenter.y() + f.offsetY;
  // A half-axis is at least 1, so a tiny ellipse still draws and ellipsePoint has no zero to
  // divide by. A radius of 6 with factor 0.1 gives 1.1.
  const double rx = std::max(1.0, f.radius * f.ratioX + 0.5);
  const double ry = std::max(1.0, f.radius * f.ratioY + 0.5);
  const QColor cyan(0, 255, 255);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(cyan, 2, Qt::SolidLine));
  p.drawEllipse(truncInt(x - rx + 1.0), truncInt(y - ry + 1.0), truncInt(2 * rx) + 1,
                truncInt(2 * ry) + 1);

  // The line to the degree.
  p.setPen(QPen(cyan, 1, Qt::SolidLine));
  const frot::DPoint d = frot::ellipsePoint(rx, ry, f.degree);
  p.drawLine(x, y, x + truncInt(d.x), y - truncInt(d.y));

  // The key points.
  const QPoint k1(GraphCenter.x() + truncInt(m.key1.offsetX * kPreviewScale),
                  GraphCenter.y() - truncInt(m.key1.offsetY * kPreviewScale));
  const QPoint k2(GraphCenter.x() + truncInt(m.key2.offsetX * kPreviewScale),
                  GraphCenter.y() - truncInt(m.key2.offsetY * kPreviewScale));
  p.fillRect(k1.x() - 3, k1.y() - 3, 7, 7, cyan);
  p.fillRect(k2.x() - 3, k2.y() - 3, 7, 7, cyan);

  // The offset path between them.
  p.setPen(QPen(QColor(29, 57, 121), 1, Qt::SolidLine));
  const double kdx = m.key2.offsetX - m.key1.offsetX;
  const double kdy = m.key2.offsetY - m.key1.offsetY;
  // The keys are the ends of a diameter, so the circle's radius is half their distance in pixels:
  // keys 20 apart give 20 * 0.6508 * 0.5 + 0.5, about 7.
  const double r = std::sqrt(kdx * kdx + kdy * kdy) * kPreviewScale * 0.5 + 0.5;
  if (m.offsetPath == 0) {
    p.drawLine(k1, k2);
  } else {
    const QPoint mid(k1.x() / 2 + k2.x() / 2, k1.y() / 2 + k2.y() / 2);
    p.drawEllipse(mid.x() - truncInt(r), mid.y() - truncInt(r) + 1, truncInt(2 * r) + 1,
                  truncInt(2 * r) + 1);
  }
}
