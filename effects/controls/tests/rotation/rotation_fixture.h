// The field rotation controls over a live memory API (the controls' fixture: the change dispatch
// runs, the image library serves the pictures), with effect unit kUnit holding the field
// rotation effect, bound as the window command binds them.
#pragma once

#include <testsupport/control_fixture.h>
#include <testsupport/paint_counter.h>

#include <memapi/module_utilities.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QApplication>
#include <QBrush>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <utility>

namespace rotationtest {

using controltest::runPosted;
using controltest::runUntil;

inline constexpr int kFieldRotationType = 64;
inline constexpr int kUnit = 1;

// kEffectParamN's parameter index.
constexpr int fx(int n) { return mem::kEffectParam1 + n - 1; }

using testsupport::PaintCounter;

class RotationFixture : public controltest::ControlFixture {
 protected:
  void SetUp() override {
    controltest::ControlFixture::SetUp();
    sceneStores(mem::kEffect, mem::kEffectType, kUnit, kFieldRotationType);
    // Standing still, radius 30 (stored 29) on a circle at the centre, both keys apart; the
    // console's degree step 1 (the first of its steps).
    const std::pair<int, int> values[] = {
        {1, 0},  {2, 0},  {5, 29}, {6, 9},   {7, 63},  {8, 63},  {9, 0},   {10, 64}, {11, 2},
        {12, 19}, {13, 49}, {14, 64}, {15, 2}, {16, 4},  {17, 14}, {18, 64}, {19, 2},
        {20, 30}, {21, 90}, {22, 64}, {23, 2}, {24, 100}, {25, 40}, {26, 0},  {30, 0}};
    for (auto [n, value] : values) scene(n, value);
  }

  void scene(int n, int value) { sceneStores(mem::kEffect, fx(n), kUnit, value); }
  // A change as another window makes it: written, reported to the observers.
  void edit(int n, long value) {
    editorStores(mem::kEffect, fx(n), kUnit, value);
    settle();
  }
  long param(int n) const { return stored(mem::kEffect, fx(n), kUnit); }
  void bind(QObject* root) {
    (void)api->assignServerChannel(root, kUnit);
    settle();
  }

  // A panel with the field rotation editor's background, shown.
  std::unique_ptr<QWidget> panel(QSize size = QSize(889, 335)) {
    auto w = std::make_unique<QWidget>();
    w->resize(size);
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, QBrush(backgroundPicture()));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    return w;
  }
  static QPixmap backgroundPicture() {
    const QString prefix = QStringLiteral("images/");
    return NS_Utilities::loadPixmap(QStringLiteral("frot_bak_all.png"), &prefix);
  }
};

}  // namespace rotationtest
