// The strip rules: which pictures a widget of each class shows, as frames of which size, and
// where it draws its texts.
#include "strip_rules.h"

#include <widgets/anim_menu.h>
#include <widgets/composite_aux.h>
#include <widgets/composite_router.h>
#include <widgets/meter.h>
#include <widgets/param_control.h>
#include <widgets/pixmap_meter.h>
#include <widgets/pixmap_switcher.h>
#include <widgets/popup.h>
#include <widgets/pull_down_menu.h>
#include <widgets/state_display.h>
#include <widgets/surround.h>
#include <widgets/text_slider.h>
#include <widgets/toggle_control.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QStyle>

namespace windowlook {

namespace {

// The size the window's form gave a widget, which the form builders record on it; the widget's
// own size without one. A widget that sizes itself to its picture (a dial) is measured by it.
QSize formSize(const QWidget& w) {
  const QRect g = w.property("formGeometry").toRect();
  return g.isValid() ? g.size() : w.size();
}

void pictureProperties(const QWidget& w, Looks& looks, const QStringList& skip = {}) {
  const QMetaObject* meta = w.metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    if (p.metaType().id() != QMetaType::QPixmap) continue;
    const QString name = QString::fromLatin1(p.name());
    if (skip.contains(name)) continue;
    looks.picture(name, p.read(&w).value<QPixmap>());
  }
}

// Each picture of a list that names one picture per state or value.
void listedPictures(const QWidget& w, Looks& looks, const QString& list, const QString& prefix,
                    int rows, const QSize& expected) {
  for (const QString& name : widgets::splitImageList(list))
    looks.frame(name, stripCell(widgets::loadControlPixmap(name, prefix), 1, rows), expected);
  (void)w;
}

// A knob drawn from its strip (the widget library's and the effect editors'): read through its
// properties, which both kinds of knob share.
void dialLooks(const QWidget& w, Looks& looks) {
  const QString list = w.property("imageList").toString();
  const std::vector<QPixmap> images =
      widgets::loadImageList(list, w.property("pathPrefix").toString());
  const QStringList names = widgets::splitImageList(list);
  if (w.property("imageLookup").toBool() && !images.empty()) {
    looks.frame(names.value(0) + QLatin1String(" (strip)"),
                stripCell(images.front(), w.property("nImageCategories").toInt(),
                          w.property("nSubImages").toInt()),
                formSize(w));
  } else {
    for (size_t i = 0; i < images.size(); ++i)
      looks.frame(names.value(qsizetype(i)), images[i].size(), formSize(w));
  }
  looks.picture(QStringLiteral("disabledState"), w.property("disabledState").value<QPixmap>());
}

void surroundLooks(const QWidget& w, Looks& looks) {
  const auto& pad = static_cast<const CSurround&>(w);
  looks.frame(QStringLiteral("m_imageBgnd"), pad.pixmapBgnd().size(), formSize(w));
  looks.movingPart(QStringLiteral("m_imageMain"), pad.pixmapMain().size(),
                   pad.pixmapBgnd().isNull() ? w.size() : pad.pixmapBgnd().size());
}

// A meter draws one of its pictures: the reduction image in reduction mode (where it has one),
// else the meter image.
void meterLooks(const QWidget& w, Looks& looks) {
  const auto& meter = static_cast<const CMeter&>(w);
  if (meter.reductionMode() && !meter.reductionImage().isNull())
    looks.picture(QStringLiteral("reductionImage"), meter.reductionImage());
  else
    looks.picture(QStringLiteral("meterImage"), meter.meterImage());
}

// A thumb that slides along its slot.
void thumbLooks(const QWidget& w, Looks& looks) {
  const QPixmap thumb = w.property("thumbImage").value<QPixmap>();
  looks.movingPart(QStringLiteral("thumbImage"), thumb.size(), w.size());
  pictureProperties(w, looks, {QStringLiteral("thumbImage")});
}

// A send bar: its picture is the whole bar, shown from the left up to the value.
void barLooks(const QWidget& w, Looks& looks) {
  const QPixmap bar = w.property("thumbImage").value<QPixmap>();
  looks.frame(QStringLiteral("thumbImage"), bar.size(), formSize(w));
  pictureProperties(w, looks, {QStringLiteral("thumbImage")});
}

// A column of send bars: each picture is one bar, right of the switch zone, within the rows one
// bar has.
void sendColumnLooks(const QWidget& w, Looks& looks) {
  const auto& c = static_cast<const CCompositeAux&>(w);
  const int width = formSize(w).width() - CCompositeAux::kSwitchZoneWidth;
  const struct {
    const char* name;
    QPixmap picture;
  } bars[] = {{"thumbImage", c.thumbImage()},
              {"offPreFader", c.offPreFader()},
              {"onPreFader", c.onPreFader()},
              {"offPostFader", c.offPostFader()}};
  for (const auto& b : bars) {
    if (b.picture.isNull()) continue;
    looks.frame(QLatin1String(b.name), b.picture.size(),
                QSize(width, qMin(b.picture.height(), c.separation())));
  }
}

// The effect editors' picture fader: its face is one frame of its film strip, frames side by side
// for a vertical fader and stacked for a horizontal one.
void filmStripLooks(const QWidget& w, Looks& looks) {
  const QPixmap strip = w.property("thumbImage").value<QPixmap>();
  const bool vertical = w.property("orientation").value<Qt::Orientation>() == Qt::Vertical;
  const QSize size = formSize(w);
  if (!strip.isNull() && !size.isEmpty()) {
    const int frames = vertical ? strip.width() / size.width() : strip.height() / size.height();
    looks.frame(QStringLiteral("thumbImage (film strip)"),
                stripCell(strip, vertical ? frames : 1, vertical ? 1 : frames), size);
  }
  pictureProperties(w, looks, {QStringLiteral("thumbImage")});
}

// The effect editors' value indicator: a frame of its picture centred, or its text from the text
// offset, in its bitmap font (one glyph cell a character) or in the widget's font.
void indicatorLooks(const QWidget& w, Looks& looks) {
  const QPixmap image = w.property("image").value<QPixmap>();
  const QSize frame = stripCell(image, 1, w.property("nSubImages").toInt());
  if (!frame.isEmpty() && (frame.width() > w.width() || frame.height() > w.height()))
    looks.faults << QStringLiteral("picture image: frame %1x%2, the widget gives %3x%4")
                        .arg(frame.width()).arg(frame.height()).arg(w.width()).arg(w.height());
  if (w.property("showsPicture").toBool()) return;
  const QString text = w.property("valueText").toString();
  const QPoint offset = w.property("fontOffset").toPoint();
  const QPixmap font = w.property("fontImage").value<QPixmap>();
  const QString letters = w.property("fontLetter").toString();
  if (font.isNull() || letters.isEmpty()) {
    const bool right = w.property("fontOffsetRight").toBool();
    looks.text(text,
               QRect(right ? 0 : offset.x(), offset.y(), w.width() - offset.x(),
                     w.height() - offset.y()),
               (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, w.font());
    return;
  }
  const QSize cell = stripCell(font, 1, int(letters.size()));
  const QRect box(offset, QSize(cell.width() * int(text.size()), cell.height()));
  if (!text.isEmpty() && !w.rect().contains(box))
    looks.faults << QStringLiteral("text \"%1\" in its bitmap font: %2x%3 at %4,%5 outside the widget")
                        .arg(text).arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y());
}

// The effect editors' digit display: its places of glyphs, right-aligned and centred.
void digitLooks(const QWidget& w, Looks& looks) {
  const QPixmap glyphs = w.property("digitImage").value<QPixmap>();
  const int digits = w.property("digits").toInt();
  if (glyphs.isNull()) {
    looks.text(QString::number(qMax(0, w.property("value").toInt())).rightJustified(qMax(0, digits)),
               w.rect(), Qt::AlignRight | Qt::AlignVCenter, w.font());
    return;
  }
  const QSize glyph = stripCell(glyphs, 1, 10);
  const int interval = w.property("digitInterval").toInt();
  const QSize places(digits * glyph.width() + qMax(0, digits - 1) * interval, glyph.height());
  if (places.width() > w.width() || places.height() > w.height())
    looks.faults << QStringLiteral("picture digitImage: %1 places of %2x%3 need %4x%5, the widget gives %6x%7")
                        .arg(digits).arg(glyph.width()).arg(glyph.height()).arg(places.width())
                        .arg(places.height()).arg(w.width()).arg(w.height());
}

// The effect editors' buttons, switches and surround panel: one strip of nSubImages frames
// stacked top to bottom (the whole strip with fewer than one), the frame the widget's size.
void imageStripLooks(const QWidget& w, Looks& looks) {
  const QPixmap strip = w.property("image").value<QPixmap>();
  const int frames = w.property("nSubImages").toInt();
  looks.frame(QStringLiteral("image (strip)"),
              frames < 1 ? strip.size() : stripCell(strip, 1, frames), formSize(w));
  pictureProperties(w, looks, {QStringLiteral("image")});
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
    looks.text(button->text(), button->contentsRect(), Qt::AlignCenter, button->font());
}

// The effect editors' combo box: two rows of its height per item, as wide as the box.
void comboLooks(const QWidget& w, Looks& looks) {
  const QPixmap rows = w.property("itemImage").value<QPixmap>();
  if (rows.isNull() || w.height() < 1) return;
  const int pairs = rows.height() / (2 * w.height());
  looks.frame(QStringLiteral("itemImage (rows)"), stripCell(rows, 1, qMax(1, 2 * pairs)), w.size());
  if (rows.height() % (2 * w.height()) != 0 || pairs < 1 || pairs > 3)
    looks.faults << QStringLiteral("picture itemImage: %1 rows high, not two rows of %2 for one to three items")
                        .arg(rows.height()).arg(w.height());
}

// The effect editors' edit fields: the value text right-aligned in the display rectangle (the
// whole field without one), the digit editor's places of glyphs there, the pan editor's centre
// picture centred in the field. While the in-place editor is open the editor shows the text.
void editFieldLooks(const QWidget& w, Looks& looks) {
  if (w.property("editing").toBool()) return;
  const QRect display = w.property("display").toRect();
  const QRect place = display.isValid() ? display : w.rect();
  const QPixmap glyphs = w.property("digitImage").value<QPixmap>();
  if (!glyphs.isNull()) {
    const QSize glyph = stripCell(glyphs, 1, 10);
    const int digits = w.property("digits").toInt();
    const int interval = w.property("digitInterval").toInt();
    const QSize places(digits * glyph.width() + qMax(0, digits - 1) * interval, glyph.height());
    if (places.width() > place.width() || places.height() > place.height())
      looks.faults << QStringLiteral("picture digitImage: %1 places of %2x%3 need %4x%5, its place gives %6x%7")
                          .arg(digits).arg(glyph.width()).arg(glyph.height()).arg(places.width())
                          .arg(places.height()).arg(place.width()).arg(place.height());
    return;
  }
  const QPixmap centre = w.property("centerImage").value<QPixmap>();
  const bool atCentre = w.property("value").toInt() + w.property("rangeOffset").toInt() == 0;
  if (!centre.isNull() && atCentre) {
    if (centre.width() > w.width() || centre.height() > w.height())
      looks.faults << QStringLiteral("picture centerImage: %1x%2 in a field of %3x%4")
                          .arg(centre.width()).arg(centre.height()).arg(w.width()).arg(w.height());
    return;
  }
  // The field right-aligns its text in its text place, narrowed so that the ink stays in the
  // place; a field that does not say where, in the place itself.
  const QString text = w.property("valueText").toString();
  const QRect textPlace = w.property("textPlace").toRect();
  const QRect ink = inkRect(w.font(), textPlace.isValid() ? textPlace : place,
                            Qt::AlignRight | Qt::AlignVCenter, text);
  if (!text.trimmed().isEmpty() && !place.contains(ink))
    looks.faults << QStringLiteral("text \"%1\": ink %2x%3 at %4,%5 outside its place %6x%7 at %8,%9")
                        .arg(text).arg(ink.width()).arg(ink.height()).arg(ink.x()).arg(ink.y())
                        .arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y());
}

void stateDisplayLooks(const QWidget& w, Looks& looks) {
  const auto& d = static_cast<const StateDisplayWidget&>(w);
  listedPictures(w, looks, d.imageList(), d.pathPrefix(), 1, w.size());
  pictureProperties(w, looks);
}

// A switcher sizes itself to its current picture: its pictures are measured by its form.
void switcherLooks(const QWidget& w, Looks& looks) {
  const auto& s = static_cast<const CPixmapSwitcher&>(w);
  listedPictures(w, looks, s.imageList(), s.pathPrefix(), qMax(1, s.nSubImages()), formSize(w));
}

// A toggle control shows each picture of its list (a frame of its animation) at its size, which
// it takes from them; the pressed picture too.
void toggleLooks(const QWidget& w, Looks& looks) {
  const auto& t = static_cast<const CToggleControl&>(w);
  listedPictures(w, looks, t.imageList(), t.pathPrefix(), 1, formSize(w));
  looks.frame(QStringLiteral("trackingState"), t.trackingState().size(), formSize(w));
}

// A pull-down menu shows one picture per value: one per name of its list, or the rows of its
// first picture when it has more than one sub-image.
void pullDownLooks(const QWidget& w, Looks& looks) {
  const auto& m = static_cast<const CPullDownMenu&>(w);
  const QStringList names = widgets::splitImageList(m.imageList());
  if (m.nSubImages() > 1 && !names.isEmpty())
    looks.frame(names.front() + QLatin1String(" (strip)"),
                stripCell(widgets::loadControlPixmap(names.front(), m.pathPrefix()), 1,
                          m.nSubImages()),
                formSize(w));
  else
    listedPictures(w, looks, m.imageList(), m.pathPrefix(), 1, formSize(w));
}

// A picture meter shows one sub-image of its strip, the sub-images stacked or side by side.
void pixmapMeterLooks(const QWidget& w, Looks& looks) {
  const auto& m = static_cast<const CPixmapMeter&>(w);
  const bool rows = m.subDirection() == CPixmapMeter::ColImages;
  const int n = qMax(1, m.nSubImages());
  for (const QString& name : widgets::splitImageList(m.imageList()))
    looks.frame(name + QLatin1String(" (strip)"),
                stripCell(widgets::loadControlPixmap(name, m.pathPrefix()), rows ? 1 : n,
                          rows ? n : 1),
                formSize(w));
}

// A sliding panel takes the size of its pictures: they are measured by its form.
void animMenuLooks(const QWidget& w, Looks& looks) {
  const auto& m = static_cast<const CAnimMenu&>(w);
  looks.frame(QStringLiteral("closeImage"), m.closeImage().size(), formSize(w));
  looks.frame(QStringLiteral("moveImage"), m.moveImage().size(), formSize(w));
  looks.frame(QStringLiteral("openImage"), m.openImage().size(), formSize(w));
}

// A text slider writes its value's text centred in itself.
void textSliderLooks(const QWidget& w, Looks& looks) {
  const auto& t = static_cast<const CTextSlider&>(w);
  looks.text(t.valueText(), t.rect(), Qt::AlignCenter, t.font());
}

void routerLooks(const QWidget& w, Looks& looks) {
  const auto& r = static_cast<const CCompositeRouter&>(w);
  for (const QString& list : {r.offImageList(), r.onImageList(), r.trackingImageList(),
                              r.offImageList2(), r.onImageList2(), r.trackingImageList2()})
    listedPictures(w, looks, list, QString(), 1, r.childSize());
}

// The patch grid's ball: drawn at the centre of each connected cell, inside it.
void patchGridLooks(const QWidget& w, Looks& looks) {
  const int cell = w.property("cellSize").toInt();
  looks.movingPart(QStringLiteral("ballImg"), w.property("ballImg").value<QPixmap>().size(),
                   QSize(cell, cell));
}

void popupLooks(const QWidget& w, Looks& looks) {
  const auto& p = static_cast<const CPopup&>(w);
  looks.text(p.text(), p.rect(), Qt::AlignCenter, p.font());
}

// The library lists' drop marks stand in a row of the list: one text line of its font high (the
// panel's font is its list's).
void libraryMarkLooks(const QWidget& w, Looks& looks) {
  const int line = QFontMetrics(w.font()).height();
  for (const char* name : {"triMarkImg", "crossMarkImg"}) {
    const QPixmap mark = w.property(name).value<QPixmap>();
    looks.frame(QLatin1String(name), mark.size(), QSize(mark.width(), line));
  }
}

QHash<QByteArray, StripRule>& rules() {
  static QHash<QByteArray, StripRule> table = {
      {"CDial", dialLooks},
      {"CDialHighPrecision", dialLooks},
      {"CFaderImages", filmStripLooks},
      {"CIndicator", indicatorLooks},
      {"CShowDigit", digitLooks},
      {"CEditSlider", editFieldLooks},
      {"COnOffButtonImages", imageStripLooks},
      {"CRadioButtonImages", imageStripLooks},
      {"CToggleControlImages", imageStripLooks},
      {"CSurroundPanel2", imageStripLooks},
      {"CComboBoxImages", comboLooks},
      {"CSurround", surroundLooks},
      {"CMeter", meterLooks},
      {"CFader", thumbLooks},
      {"CAux", barLooks},
      {"CCompositeAux", sendColumnLooks},
      {"StateDisplayWidget", stateDisplayLooks},
      {"CPixmapSwitcher", switcherLooks},
      {"CToggleControl", toggleLooks},
      {"CPullDownMenu", pullDownLooks},
      {"CPixmapMeter", pixmapMeterLooks},
      {"CAnimMenu", animMenuLooks},
      {"CTextSlider", textSliderLooks},
      {"CCompositeRouter", routerLooks},
      {"CPopup", popupLooks},
      {"CLibraryPanel", libraryMarkLooks},
      {"CLibraryList", libraryMarkLooks},
      {"CPatchMatrix", patchGridLooks},
  };
  return table;
}

}  // namespace

void defaultLooks(const QWidget& w, Looks& looks) {
  const auto* label = qobject_cast<const QLabel*>(&w);
  // A label's picture is measured against its contents, below.
  pictureProperties(w, looks, label ? QStringList{QStringLiteral("pixmap")} : QStringList{});
  if (label) {
    const int m = label->margin();
    const QRect box = label->contentsRect().adjusted(m, m, -m, -m);
    const QPixmap picture = label->pixmap();
    if (!picture.isNull()) {
      if (!label->hasScaledContents()) looks.picture(QStringLiteral("pixmap"), picture, box.size());
    } else if (!label->wordWrap() && label->textFormat() != Qt::RichText) {
      // The text is laid out inside the margin; its ink may reach into the margin, which the
      // label paints itself.
      looks.text(label->text(), box, int(label->alignment()), label->font(), label->contentsRect());
    }
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) {
    // The line editor's text margins: its frame, two pixels either side and one above and below.
    const int f = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins t = edit->textMargins();
    const QRect box = edit->contentsRect().adjusted(f + 2 + t.left(), f + 1 + t.top(),
                                                    -f - 2 - t.right(), -f - 1 - t.bottom());
    looks.text(edit->displayText(), box, int(edit->alignment()), edit->font());
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
    looks.text(button->text(), button->contentsRect(), Qt::AlignCenter, button->font());
  }
}

void setStripRule(const char* className, StripRule rule) {
  if (rule)
    rules().insert(QByteArray(className), std::move(rule));
  else
    rules().remove(QByteArray(className));
}

const StripRule& lookRuleOf(const QWidget& w) {
  static const StripRule fallback = defaultLooks;
  for (const QMetaObject* m = w.metaObject(); m; m = m->superClass()) {
    const auto found = rules().constFind(QByteArray(m->className()));
    if (found != rules().constEnd()) return *found;
  }
  return fallback;
}

}  // namespace windowlook
