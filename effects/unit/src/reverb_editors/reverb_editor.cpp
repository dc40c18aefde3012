// The reverb editor window: construction from its form, captions and images (languageChange),
// the connections, the set-up before binding, the parameter panel and the zoom.
#include "reverb_editor.h"

#include "reverb_marks.h"

#include <reverbgraph/reverb_graph.h>

#include <widgets/anim_menu.h>
#include <widgets/fader.h>
#include <widgets/form_builder.h>
#include <widgets/on_off_button.h>
#include <widgets/pixmap_meter.h>
#include <widgets/pixmap_switcher.h>
#include <widgets/pull_down_menu.h>
#include <widgets/text_slider.h>
#include <widgets/toggle_control.h>

#include <QAbstractButton>
#include <QBrush>
#include <QPalette>

namespace {

using reverbeditor::Role;

// The colour of the captions the window writes over its pictures.
const QColor kCaptionColour(170, 182, 200);
// The dynamic property by which a widget says that its parent cuts it off by design (the
// window-look check reads it).
constexpr char kCutProperty[] = "lookCut";

QPixmap texture(const QWidget& w) {
  return w.palette().brush(QPalette::Window).texture();
}

void setTexture(QWidget& w, const QPixmap& picture) {
  if (picture.isNull()) return;
  QPalette p = w.palette();
  QBrush brush = p.brush(QPalette::Window);
  brush.setTexture(picture);
  p.setBrush(QPalette::Window, brush);
  w.setPalette(p);
}

// A widget's place in the coordinates of another widget of the same window.
QRect placeIn(const QWidget& window, const QWidget& in, const QWidget& w) {
  // Going through the window's coordinates lets the two widgets be siblings or nested differently;
  // both must lie inside the window. A widget at (300, 200) seen from one at (20, 50) is at (280,
  // 150).
  return QRect(w.mapTo(&window, QPoint(0, 0)) - in.mapTo(&window, QPoint(0, 0)), w.size());
}

}  // namespace

// The steps depend on one another: the form and the graph supply the widgets that
// languageChange(), drawMarks() and makeConnections() look up by role, and init() comes last. No
// memory API is bound yet; postInitialize() does that.
ReverbEditorWindow::ReverbEditorWindow(reverbeditor::ReverbKind kind, QWidget* parent,
                                       const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_kind(kind) {
  setObjectName(name ? QString::fromLatin1(name) : QLatin1String(info().className));
  QFont f = font();
  f.setFamily(QLatin1String(reverbeditor::kFormFont));
  f.setPointSize(reverbeditor::kFormFontSize);
  setFont(f);

  widgets::FormBuilder builder(*this);
  builder.build(reverbeditor::formRows(kind));
  for (auto it = builder.widgets().cbegin(); it != builder.widgets().cend(); ++it)
    m_widgets.insert(it.key(), it.value());
  // Assigned, not appended, so it has to precede the steps below that add problems of their own.
  m_buildProblems = builder.problems();
  buildGraph();
  if (m_kind == reverbeditor::ReverbKind::kPlate)
    if (QWidget* background = widget(Role::kBackground)) background->setProperty(kCutProperty, true);

  languageChange();
  drawMarks();
  resize(minimumSizeHint().expandedTo(
      QSize(reverbeditor::kWindowWidth, reverbeditor::kWindowHeight)));
  makeConnections();
  init();
}

ReverbEditorWindow::~ReverbEditorWindow() = default;

QWidget* ReverbEditorWindow::widget(Role role) const {
  if (role == Role::kGraph) return m_graph;
  return widget(reverbeditor::objectName(m_kind, role));
}

void ReverbEditorWindow::buildGraph() {
  auto* frame = widgetAs<CPixmapSwitcher>(Role::kGraphFrame);
  if (!frame) {
    m_buildProblems << QStringLiteral("no graph frame for the reverb graph");
    return;
  }
  const QString name = reverbeditor::objectName(m_kind, Role::kGraph);
  m_graph = new CReverbGraph(frame, name.toLatin1().constData());
  m_graph->setGeometry(reverbeditor::kGraphGeometry);
  m_graph->setProperty(widgets::kFormGeometryProperty, reverbeditor::kGraphGeometry);
  // The hall keeps the graph's own type.
  if (info().graphType != CReverbGraph::Large_Hall)
    m_graph->setReverbType(CReverbGraph::revType(info().graphType));
  m_widgets.insert(name, m_graph);
}

// A missing image holder, readout or control to bind is noted in m_buildProblems and the rest is
// still set up; a missing menu, meter or zoom button is passed over silently.
void ReverbEditorWindow::languageChange() {
  setWindowTitle(tr(info().caption));
  const QString prefix = QLatin1String(reverbeditor::kPathPrefix);
  for (const reverbeditor::RoleImages& images : reverbeditor::roleImages(m_kind)) {
    QWidget* w = widget(images.role);
    // setProperty() returns true only for a property the class declares, so a widget of the wrong
    // class counts as a problem too, not just a missing one.
    if (!w || !w->setProperty("pathPrefix", prefix) ||
        !w->setProperty("imageList", images.images))
      m_buildProblems << QStringLiteral("%1: no image list").arg(images.images);
  }
  if (auto* menu = widgetAs<CPullDownMenu>(Role::kZoomMenu))
    menu->setMenuItemList(QLatin1String(reverbeditor::kZoomEntries));
  for (Role meter : {Role::kLeftMeter, Role::kRightMeter})
    if (auto* m = widgetAs<CPixmapMeter>(meter)) m->setBoundList(QString());
  if (auto* button = widgetAs<QAbstractButton>(Role::kAutoZoomButton)) button->setText(QString());
  for (const reverbeditor::ReadoutRow& row : reverbeditor::readoutRows()) {
    auto* readout = qobject_cast<CTextSlider*>(widget(reverbeditor::readoutName(m_kind, row)));
    if (!readout) {
      m_buildProblems << QStringLiteral("%1: no readout").arg(QLatin1String(row.name));
      continue;
    }
    if (row.plainNumber) {
      readout->setFormatLabel(QStringLiteral("%3.0f"));
      readout->setValueLabel(QString());
      readout->setRangeDiv(1);
    } else {
      // The console's text of the value, as the effect display of the unit gives it.
      readout->setUseTableId(true);
      // Each unit has a block of 256 ids: unit 2 and slot 5 give 4096 + 512 + 5 = 4613.
      // postInitialize() sets the id again once it knows the selected unit.
      readout->setTableId(0x1000 + 256 * m_unit + row.displaySlot);
    }
    readout->setNamedAddress(QLatin1String(row.address));
  }
  for (const reverbeditor::RoleBinding& b : reverbeditor::roleBindings()) {
    // The cast gives null for a missing widget and for one that is no memory proxy, so both end up
    // as a problem.
    auto* proxy = dynamic_cast<TMemProxy*>(widget(b.role));
    if (proxy)
      proxy->setNamedAddress(QLatin1String(b.address));
    else
      m_buildProblems << QStringLiteral("%1: no control to bind").arg(QLatin1String(b.address));
  }
}

// Draws into the background pictures themselves, starting from the picture now in the palette, so
// a second call would draw over an already marked one.
void ReverbEditorWindow::drawMarks() {
  // The captions over the pictures, where the controls they name lie.
  if (QWidget* params = widget(Role::kParamFrame)) {
    QList<QRect> places;
    QStringList texts;
    for (const reverbeditor::ReadoutRow& row : reverbeditor::readoutRows()) {
      places << QRect(QPoint(row.x, row.y), reverbeditor::kReadoutSize);
      texts << tr(row.caption);
    }
    setTexture(*params, reverbeditor::withCaptions(
                            texture(*params), reverbeditor::readoutCaptions(places, texts),
                            kCaptionColour));
  }
  QWidget* background = widget(Role::kBackground);
  auto* fader = widgetAs<CFader>(Role::kMixFader);
  QWidget* left = widget(Role::kLeftMeter);
  QWidget* right = widget(Role::kRightMeter);
  // Without any one of the four widgets the marks are left out, with no entry in m_buildProblems.
  // Places are converted to the background's coordinates, and the two meters count as one
  // rectangle spanning both.
  if (background && fader && left && right)
    setTexture(*background, reverbeditor::withFaderAndMeterMarks(
                                texture(*background), placeIn(*this, *background, *fader),
                                fader->thumbImage().width(),
                                placeIn(*this, *background, *left)
                                    .united(placeIn(*this, *background, *right)),
                                kCaptionColour));
}

// A failed link is noted by its names and the others are still made.
void ReverbEditorWindow::makeConnections() {
  for (const reverbeditor::RoleLink& link : reverbeditor::roleLinks()) {
    if (!widgets::connectByName(widget(link.sender), link.signal, widget(link.receiver),
                                link.slot))
      m_buildProblems << QStringLiteral("%1 %2 -> %3 %4")
                             .arg(reverbeditor::objectName(m_kind, link.sender),
                                  QLatin1String(link.signal),
                                  reverbeditor::objectName(m_kind, link.receiver),
                                  QLatin1String(link.slot));
  }
}

void ReverbEditorWindow::init() {
  // Stays on top until the window commands place the window in the workspace.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Freezes the size the constructor has just set, so its resize() must come before.
  setFixedSize(size());
  // With no API held, postInitialize() does not take its early return and binds afresh, even to
  // the same API.
  m_api.clear();
  if (QWidget* params = widget(Role::kParamFrame)) params->hide();
  if (auto* menu = widgetAs<CPullDownMenu>(Role::kZoomMenu)) menu->indexChanged(info().initialZoom);
  setMenuStatus(1);
}

// Any state but kOpen reads as 0, as does a missing animation, so ppdSave() stores the panel as
// closed in all those cases.
int ReverbEditorWindow::menuStatus() const {
  const auto* menu = widgetAs<CAnimMenu>(Role::kMenuAnimation);
  return menu && menu->status() == CAnimMenu::kOpen ? 1 : 0;
}

// Any non-zero status opens. The tab and the button are refreshed after setOpen(), as they copy
// the state it leaves.
void ReverbEditorWindow::setMenuStatus(int status) {
  if (auto* menu = widgetAs<CAnimMenu>(Role::kMenuAnimation)) menu->setOpen(status != 0);
  showMenuState();
}

// Reads the animation's state without changing it. The state's number picks the tab's picture, so
// the label's images must keep the order of the states; the button knows only open or not.
void ReverbEditorWindow::showMenuState() {
  const auto* menu = widgetAs<CAnimMenu>(Role::kMenuAnimation);
  if (!menu) return;
  // The tab's pictures are one per state of the panel; a jump is a single state change, which
  // would move the tab one picture from wherever it was.
  if (auto* label = widgetAs<CPixmapSwitcher>(Role::kOpenCloseLabel))
    label->setCurrentImage(int(menu->status()));
  if (auto* button = widgetAs<CToggleControl>(Role::kMenuButton))
    button->setState(menu->status() == CAnimMenu::kOpen);
}

int ReverbEditorWindow::ppdSave(QVariant& value) const {
  value = menuStatus();
  return 0;
}

// toInt() gives 0 for a value that is no number, so an empty or unreadable entry closes the panel;
// the return value is 0 either way.
int ReverbEditorWindow::ppdLoad(const QVariant& value) {
  setMenuStatus(value.toInt());
  return 0;
}

// Relies on the reverb time being the first readout row; reordering the table would reload another
// readout.
void ReverbEditorWindow::reloadReverbTime() {
  const reverbeditor::ReadoutRow& time = reverbeditor::readoutRows().front();
  if (auto* readout = qobject_cast<CTextSlider*>(widget(reverbeditor::readoutName(m_kind, time))))
    readout->reloadMemoryAPIValues();
}

// The graph picks its zoom first, otherwise the menu would be set to the old one. The zoom number
// serves as the menu's index, so both must number the entries alike.
void ReverbEditorWindow::openingAutoZoom() {
  if (!m_graph) return;
  m_graph->OpeningAutoZoom(m_unit);
  if (auto* menu = widgetAs<CPullDownMenu>(Role::kZoomMenu)) menu->indexChanged(m_graph->zoom());
}
