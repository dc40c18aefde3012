// The auto-doppler controls' tests: the effect controls' live memory API with effect unit kUnit
// holding "AUTO DOPPLER", its parameters stored as a scene brings them (nothing sent) and read
// back as the model holds them.
#pragma once

#include "effect_fixture.h"
#include "plain_pictures.h"

#include <effectcontrols/auto_doppler_field.h>
#include <effectcontrols/auto_doppler_helpers.h>
#include <effectcontrols/control_clock.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>

namespace dopplertest {

using controltest::runPosted;
using controltest::runUntil;
using effecttest::effectParam;

inline constexpr int kAutoDopplerType = 63;
inline constexpr int kUnit = 1;
inline constexpr long kSecond = 600;  // ticks

class DopplerFixture : public effecttest::EffectFixture {
 protected:
  void SetUp() override {
    effecttest::EffectFixture::SetUp();
    sceneStores(mem::kEffect, mem::kEffectType, kUnit, kAutoDopplerType);
    // A straight trajectory north through the listener, 100 km/h, doppler on, stopped, the
    // transit at ten seconds, start and end five seconds either side, 30 frames per second.
    store({{1, 61}, {2, 1}, {5, 3200}, {6, 3200}, {7, 180}, {8, 64}, {9, 0}});
    storeTimes(5 * kSecond, 10 * kSecond, 15 * kSecond);
    storeTransitPoint(0, 0);
    storeFrames(0);
    AutoDopplerHelpers::getSoundSourcePosBuffer(kUnit).clear();
    AutoDopplerHelpers::soundSourcePosChanged(kUnit);
  }

  // kEffectParamN = value, for each pair.
  void store(std::initializer_list<std::pair<int, long>> values) {
    for (auto [n, v] : values) sceneStores(mem::kEffect, effectParam(n), kUnit, static_cast<int>(v));
  }
  void storeTimes(long start, long transit, long end) {
    store({{17, (start >> 14) & 0x3FFF}, {18, start & 0x3FFF}, {19, (transit >> 14) & 0x3FFF},
           {20, transit & 0x3FFF}, {21, (end >> 14) & 0x3FFF}, {22, end & 0x3FFF}});
  }
  // The transit point in logical units (as the model stores it, offset by 6400).
  void storeTransitPoint(long x, long y) { store({{27, x + 6400}, {28, y + 6400}}); }
  void storeFrames(int setting) {
    sceneStores(mem::kSetupTimeReference, mem::kTimeRefFrames, 0, setting);
  }
  long param(int n) const { return effectValue(kUnit, effectParam(n)); }

  // The memory API online with the console present (a ping arrived).
  void consolePresent() {
    api->setOnline(true);
    api->setHardOnline();
    runPosted();
  }
};

// A trajectory field bound to kUnit with its animations on a manual clock, at zoom slider 50
// (a visible width of 160 m, zoom factor 8), computed once.
class FieldFixture : public DopplerFixture {
 protected:
  void SetUp() override {
    DopplerFixture::SetUp();
    field = std::make_unique<CAutoDopplerField>(nullptr, "cAutoDopplerField1");
    field->resize(CAutoDopplerField::kWidth, CAutoDopplerField::kHeight);
    field->setClock(&clock);
    (void)api->assignServerChannel(field.get(), kUnit);
    field->setZoom(50);
    field->calcFieldArea();
  }
  void TearDown() override {
    field.reset();
    DopplerFixture::TearDown();
  }
  // The field again, drawn from the plain pictures.
  void usePlainPictures() {
    field = std::make_unique<CAutoDopplerField>(nullptr, "cAutoDopplerField1", plainPicture);
    field->resize(CAutoDopplerField::kWidth, CAutoDopplerField::kHeight);
    field->setClock(&clock);
    (void)api->assignServerChannel(field.get(), kUnit);
    field->setZoom(50);
    field->calcFieldArea();
  }
  // Plays every animation to its end.
  void finishAnimations() {
    clock.advance(200);
    (void)field->grab();
  }
  QImage picture() const { return field->grab().toImage(); }
  QColor pixel(QPoint p) const { return picture().pixelColor(p); }
  QPoint device(const CAutoDopplerField::Vector2d& p) const { return field->logicalToDevice(p); }
  // Where the pointer must be for a hit on a device point (hit tests move the pointer by
  // MacOffset first).
  static QPoint pointerOn(QPoint p) { return p - CAutoDopplerField::MacOffset; }
  QPoint handleAt(CAutoDopplerField::HandleType t) const {
    return field->getHandleDeviceRect(t).center();
  }
  // The pointer on a handle, as the hit test wants it.
  QPoint on(CAutoDopplerField::HandleType t) const { return pointerOn(handleAt(t)); }

  // Real pointer events as the toolkit sends them: a move holds the button while dragging.
  void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    const bool move = type == QEvent::MouseMove;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || (move && !field->isDragging())
                                      ? Qt::MouseButtons()
                                      : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(pos), QPointF(pos), move ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(field.get(), &e);
  }
  void move(QPoint pos) { mouse(QEvent::MouseMove, pos); }
  void press(QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseButtonPress, pos, button);
  }
  void release(QPoint pos) { mouse(QEvent::MouseButtonRelease, pos); }
  void enter() {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(field.get(), &e);
  }
  void leave() {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(field.get(), &e);
  }

  effectcontrols::CManualControlClock clock;
  std::unique_ptr<CAutoDopplerField> field;
};

}  // namespace dopplertest
