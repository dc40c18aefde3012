// The rows the mixer windows' forms keep beside their widgets: a binding gives a control its
// images, text and address or says which part did not take, and a link that cannot be made is
// reported by its sender and signal.
#include "form_tables.h"

#include <widgets/label_display.h>
#include <widgets/state_display.h>

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form of one widget of each kind a binding meets.
struct SmallForm {
  // Every control is a child of form, so Qt deletes them all when form is destroyed. The pointers
  // below own nothing and must not outlive the struct.
  SmallForm() {
    section = new StateDisplayWidget(&form, "section");
    label = new QLabel(&form);
    key = new QPushButton(&form);
    display = new CLabelDisplay(&form);
    plain = new QWidget(&form);
  }
  // An empty name answers the form itself and an unknown name answers null. The tests use
  // "missing" as such an unknown name to provoke a failed row.
  QObject* lookup(const QString& name) {
    if (name == QLatin1String("section")) return section;
    if (name == QLatin1String("label")) return label;
    if (name == QLatin1String("key")) return key;
    if (name == QLatin1String("display")) return display;
    if (name == QLatin1String("plain")) return plain;
    return name.isEmpty() ? &form : nullptr;
  }
  // Dereferences without a check, so the name must be one that lookup knows.
  QWidget& widget(const char* name) { return *qobject_cast<QWidget*>(lookup(QLatin1String(name))); }

  QWidget form;
  StateDisplayWidget* section;
  QLabel* label;
  QPushButton* key;
  CLabelDisplay* display;
  QWidget* plain;
};

TEST(FormTables, ABindingSaysWhetherEachPartTook) {
  const struct {
    const char* what;
    // The parts stand in the order control, address, images, image prefix, text. A null part is
    // not asked for, which is why the row with nothing but a control counts as taken.
    mixer::FormBinding binding;
    bool ok;
  } cases[] = {
      {"images with their prefix on a section", {"section", nullptr, "a.png;b.png", "images/", nullptr}, true},
      {"images on a widget without an image list", {"label", nullptr, "a.png", nullptr, nullptr}, false},
      {"images and prefix on a widget without them", {"label", nullptr, "a.png", "images/", nullptr}, false},
      {"a text on a label", {"label", nullptr, nullptr, nullptr, "Pre EQ"}, true},
      {"a text on a key", {"key", nullptr, nullptr, nullptr, "Pre EQ"}, true},
      {"a text on a display", {"display", nullptr, nullptr, nullptr, "Pre EQ"}, true},
      {"a text on a widget that shows none", {"plain", nullptr, nullptr, nullptr, "Pre EQ"}, false},
      {"an address on a section", {"section", "00kSetupSolo/kSoloStatus", nullptr, nullptr, nullptr}, true},
      {"an address on a widget without one", {"plain", "00kSetupSolo/kSoloStatus", nullptr, nullptr, nullptr}, false},
      {"nothing at all", {"plain", nullptr, nullptr, nullptr, nullptr}, true},
  };
  for (const auto& c : cases) {
    // A new form for each case, so that no image, text or address set by an earlier row can affect
    // the next result.
    SmallForm f;
    // The text goes in as its own argument beside the row, and a null one becomes an empty string.
    EXPECT_EQ(mixer::applyFormBinding(f.widget(c.binding.control), c.binding,
                                      QLatin1String(c.binding.text ? c.binding.text : "")),
              c.ok)
        << c.what;
  }
}

TEST(FormTables, ABindingGivesEachPartToItsControl) {
  SmallForm f;
  const mixer::FormBinding rows[] = {
      {"section", "00kSetupSolo/kSoloStatus", "a.png;b.png", "images/", nullptr},
      {"label", nullptr, nullptr, nullptr, "Pre EQ"},
      {"key", nullptr, nullptr, nullptr, "Solo"},
      {"display", nullptr, nullptr, nullptr, "label"},
  };
  const QStringList failed = mixer::applyFormBindings(
      rows, [&](const QString& name) { return f.lookup(name); },
      [](const char* text) { return QLatin1String(text) + QLatin1Char('!'); });
  EXPECT_TRUE(failed.isEmpty()) << failed.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(f.section->imageList(), QStringLiteral("a.png;b.png"));
  EXPECT_EQ(f.section->pathPrefix(), QStringLiteral("images/"));
  EXPECT_EQ(f.section->property("namedAddress").toString(),
            QStringLiteral("00kSetupSolo/kSoloStatus"));
  // Each text through the translation.
  EXPECT_EQ(f.label->text(), QStringLiteral("Pre EQ!"));
  EXPECT_EQ(f.key->text(), QStringLiteral("Solo!"));
  EXPECT_EQ(f.display->text(), QStringLiteral("label!"));
}

TEST(FormTables, RowsThatDidNotTakeAreNamed) {
  SmallForm f;
  const mixer::FormBinding rows[] = {
      {"missing", nullptr, nullptr, nullptr, "x"},
      {"plain", nullptr, nullptr, nullptr, "x"},
      {"label", nullptr, nullptr, nullptr, "x"},
  };
  const QStringList failed = mixer::applyFormBindings(
      rows, [&](const QString& name) { return f.lookup(name); },
      [](const char* text) { return QLatin1String(text); });
  // Failures come back in row order, and the label's row, which took, adds no entry. In the first
  // entry "missing" is the name of the control that was looked up; the second control exists but
  // cannot show a text.
  EXPECT_EQ(failed, (QStringList{QStringLiteral("no control missing"),
                                 QStringLiteral("plain: binding")}));

  // Each row names sender, signal, receiver and slot, with plain signatures. The second fails on
  // its signal, the third on its sender.
  const mixer::FormLink links[] = {
      {"key", "clicked()", "label", "clear()"},
      {"key", "noSuchSignal()", "label", "clear()"},
      {"missing", "clicked()", "label", "clear()"},
  };
  EXPECT_EQ(mixer::connectFormLinks(links, [&](const QString& name) { return f.lookup(name); }),
            (QStringList{QStringLiteral("key noSuchSignal()"), QStringLiteral("missing clicked()")}));
  // A new label is empty, so it needs a text first; otherwise the check after the click would pass
  // even without a connection.
  f.label->setText(QStringLiteral("text"));
  f.key->click();
  EXPECT_TRUE(f.label->text().isEmpty()) << "the link that took is made";
}

}  // namespace
