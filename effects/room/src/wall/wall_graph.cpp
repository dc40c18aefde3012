/*
 * Draws the wall's character from two effect parameters and lets the user drag the plateau's end
 * to change them. A press copies both stored values into running ones, each move adds the
 * pointer's step and writes them, and the release applies the last step. Painting reads the stored
 * values again, so the curve shows what the model holds, not the running values. Two flags steer
 * valueChange(), which the notifiers and the drag share.
 */
#include "wall_graph.h"

#include "wall_geometry.h"

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>
#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <memory/element_ids.h>
#include <memory/mixer_memory.h>

#include <QBitmap>
#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr char kHandleImage[] = "rmer_hnd_wal.png";
constexpr int kHandleSize = 9;
const QColor kLineColour(108, 13, 107);

}  // namespace

CWallCharacterGraph::CWallCharacterGraph(QWidget* parent, const char* name) : QFrame(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::ClickFocus);
  setNamedAddress(QStringLiteral("FEkEffect/"));
  const QString prefix = QStringLiteral("images/");
  const QPixmap strip = NS_Utilities::loadPixmap(QLatin1String(kHandleImage), &prefix);
  if (!strip.isNull()) {
    // The strip stacks two 9 x 9 cells: the drag handle at y = 0 and the hover handle at y = 9.
    // Only the hover handle gets a mask.
    dragHandleImage = strip.copy(0, 0, kHandleSize, kHandleSize);
    hoverHandleImage = strip.copy(0, kHandleSize, kHandleSize, kHandleSize);
    hoverHandleImage.setMask(hoverHandleImage.createHeuristicMask(true));
  }
}

CWallCharacterGraph::~CWallCharacterGraph() = default;

void CWallCharacterGraph::connectMemAPI() {
  if (!memAPIReady() || !m_memAPI) return;
  notifiers.clear();
  // The order here is also the order in which process() writes the records.
  for (const char* address : {"FEkEffect/kEffectParam11", "FEkEffect/kEffectParam12"})
    notifiers.append(CSimpleNotifier::Create(*m_memAPI, this, QLatin1String(address), channel(),
                                             SLOT(valueChange())));
}

void CWallCharacterGraph::valueChange() {
  if (!acceptValueChange) return;
  if (repaintNow)
    repaint();
  else
    update();
}

void CWallCharacterGraph::process(const UINT8* bytes, int action, UInt32) {
  if (!memAPIReady() || !m_memAPI || !mainThreadRunning() || action != kCopy || !bytes) return;
  // For a copy request the byte pointer is taken as a QDataStream, not as raw bytes.
  auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(bytes));
  for (CSimpleNotifier* n : notifiers) (void)TParamInfoWriter(*n, n->getValue(), stream, -1);
}

long CWallCharacterGraph::param(int index) const {
  // Uses m_memAPI unchecked, so callers test it first.
  return m_memAPI->getIndParam(mem::kEffect, static_cast<unsigned long>(index), channel(), 0);
}

void CWallCharacterGraph::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || dragging || !m_memAPI) return;
  // The hit test needs current values, so they are read before it; a press that misses has still
  // replaced the running ones.
  dragHeight = static_cast<int>(param(kReflectionParam));
  dragWidth = static_cast<int>(param(kLowPassParam));
  const QPoint pos = event->position().toPoint();
  if (!roomgeo::wallHandleHit({pos.x(), pos.y()}, dragHeight, dragWidth)) return;
  dragging = true;
  lastMousePos = pos;
  update();
}

void CWallCharacterGraph::applyMove(QPoint pos) {
  // Screen y grows downwards, so the height's difference is reversed: from y = 40 to y = 37 adds
  // 3.
  dragHeight += lastMousePos.y() - pos.y();
  dragWidth += pos.x() - lastMousePos.x();
  const unsigned long flags = m_memAPI->dirtyAllFlags();
  (void)m_memAPI->setIndParam(mem::kEffect, kReflectionParam, channel(), dragHeight, flags,
                              kPostToConsole);
  (void)m_memAPI->setIndParam(mem::kEffect, kLowPassParam, channel(), dragWidth, flags,
                              kPostToConsole);
}

void CWallCharacterGraph::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging || !(event->buttons() & Qt::LeftButton) || !m_memAPI) return;
  const QPoint pos = event->position().toPoint();
  {
    // Keeps the notifiers from triggering repaints while the two values are written one after the
    // other.
    mem::ScopedSwitch<bool> quiet(acceptValueChange, false);
    applyMove(pos);
  }
  {
    // Needs the switch above to have ended, as valueChange() returns early while changes are not
    // accepted.
    mem::ScopedSwitch<bool> now(repaintNow, true);
    valueChange();
  }
  // Moved on only after applyMove() has used the old position; otherwise the step would be zero.
  lastMousePos = pos;
}

void CWallCharacterGraph::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging) return;
  // Picks up movement since the last move event. Without m_memAPI the drag still ends.
  if (m_memAPI) applyMove(event->position().toPoint());
  dragging = false;
  update();
}

void CWallCharacterGraph::enterEvent(QEnterEvent*) {
  if (mouseInside) return;
  mouseInside = true;
  update();
}

void CWallCharacterGraph::leaveEvent(QEvent*) {
  if (!mouseInside) return;
  mouseInside = false;
  update();
}

void CWallCharacterGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!m_memAPI) return;
  const int h = static_cast<int>(param(kReflectionParam));
  const int w = static_cast<int>(param(kLowPassParam));
  const roomgeo::WallShape shape = roomgeo::wallShape(h, w);
  painter.setPen(kLineColour);
  painter.drawLine(shape.plateauStart.x, shape.plateauStart.y, shape.plateauEnd.x,
                   shape.plateauEnd.y);
  painter.drawLine(shape.plateauEnd.x, shape.plateauEnd.y, shape.slopeEnd.x, shape.slopeEnd.y);
  if (!mouseInside) return;
  const QPixmap& handle = dragging ? dragHandleImage : hoverHandleImage;
  if (!handle.isNull()) painter.drawPixmap(shape.handle.x, shape.handle.y, handle);
}
